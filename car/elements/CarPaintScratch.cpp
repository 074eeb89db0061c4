/*
 * Keeps a visibility value between 0 and 1 that nearby hits push up or down, and can stamp a
 * randomly chosen picture onto the body. Inject has to come before Initialize, which draws the
 * picture from the injected collection; the body and the decal painter must be set before
 * PaintDecalOnBody. Painting and the completion effect both run as routines on this component, so
 * StopCompleted, which stops all routines, affects both.
 */
#include "car/elements/CarPaintScratch.h"

#include "car/Car.h"
#include "car/elements/CarElementCameraTargetUtils.h"
#include "car/elements/CarExteriorBody.h"
#include "car/elements/CompletedEffect.h"
#include "career/jobs/GameJob.h"
#include "core/AppConstants.h"
#include "core/catalogues/ScratchTexturesCollection.h"
#include "core/ravkit/utils/MathFunctions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/paint/DecalPainter.h"
#include "engine/paint/SpherePainter.h"

#include <algorithm>

namespace Cars::CarElements {

void CarPaintScratch::Inject(Engine::DiContainer& container)
{
    _scratchTexturesCollection = container.TryResolve<Core::Catalogues::ScratchTexturesCollection>();
}

void CarPaintScratch::SetTargetBodyElement(CarExteriorBody* body) { _targetBodyElement = body; }

void CarPaintScratch::SetPainters(Engine::DecalPainter* decal, Engine::SpherePainter* sphere)
{
    _paintDecal = decal;
    _paintSphere = sphere;
}

CarExteriorBody* CarPaintScratch::TargetBodyElement() const { return _targetBodyElement.get(); }

Engine::Routine CarPaintScratch::Initialize(Car& owner)
{
    const std::shared_ptr<Career::GameJob> job = owner.GameJob();
    // Without a pending scratch job the object is switched off and no picture is chosen, so
    // _scratchTexture is left unset.
    if (!job || !job->RemoveScratches.IsPending()) {
        gameObject()->SetActive(false);
        co_return;
    }
    if (_scratchTexturesCollection && !_scratchTexturesCollection->Values().empty())
        _scratchTexture = _scratchTexturesCollection->GetRandom();
    else
        Engine::Log::Error("The scratch has no scratch pictures to draw from", name());
    Visibility = 0.0f;
    co_await Engine::NextFrame();
}

bool CarPaintScratch::InReach(const Engine::Vector3& worldPosition) const
{
    // Comparing squares avoids a square root. A reach of 0.2 gives a limit of 0.04: a hit 0.15
    // away yields 0.0225 and counts, and one exactly at the limit counts too.
    return Ravkit::Modules::Utils::MathFunctions::DistanceSquared(worldPosition, transform()->position()) <=
           MinHitDistance * MinHitDistance;
}

void CarPaintScratch::HandleHitLamp(const Engine::Vector3& worldPosition, float amount)
{
    if (InReach(worldPosition))
        Visibility = std::clamp(Visibility + amount, 0.0f, 1.0f);
}

void CarPaintScratch::HandleHitPad(const Engine::Vector3& worldPosition, float amount)
{
    // The clamp absorbs an overshoot: at visibility 0.1 an amount of 0.3 ends at 0, not at -0.2.
    if (InReach(worldPosition))
        Visibility = std::clamp(Visibility - amount, 0.0f, 1.0f);
}

void CarPaintScratch::PaintDecalOnBody() { StartRoutine(Co_PaintDecalOnBody()); }

Engine::Routine CarPaintScratch::Co_PaintDecalOnBody()
{
    // The sphere painter is not required here, since it is merely released at the end.
    if (!_paintDecal || !_targetBodyElement || !_scratchTexture) {
        Engine::Log::Error("The scratch cannot paint itself: no decal painter, body or picture", name());
        co_return;
    }
    _paintDecal->SetGroup(Core::AppConstants::PaintableGroupCarBodyScratches);
    _paintDecal->SetTexture(_scratchTexture);
    _paintDecal->SetTargetModel(_targetBodyElement->Paintable());
    _paintDecal->Mode = Engine::BlendMode::Replace;
    _paintDecal->ReplaceColor = Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    _paintDecal->Scale = _decalScale;
    // The hit is aimed along the object's down axis, so the scratch must be placed with its up
    // axis pointing out of the body.
    const Engine::Vector3 down = -transform()->up();
    _paintDecal->HandleHitPoint(false, 0, 1.0f, 0, transform()->position(),
                                Engine::Quaternion::LookRotation(down, transform()->forward()));
    co_await Engine::NextFrame();
    // The painter was checked before the wait but may have been destroyed during that frame, so it
    // is tested again before its target is released.
    if (_paintDecal)
        _paintDecal->SetTargetModel(nullptr);
    if (_paintSphere)
        _paintSphere->SetTargetModel(nullptr);
}

void CarPaintScratch::PlayCompleted(std::function<void()> onFinished)
{
    StartRoutine(CompletedEffect::Co_Play(_completedEffect, std::move(onFinished)));
}

void CarPaintScratch::StopCompleted()
{
    StopAllRoutines();
    CompletedEffect::Stop(_completedEffect);
}

Engine::Vector3 CarPaintScratch::GetWorldCenter() const { return CarElementCameraTargetUtils::GetWorldCenterDefault(*this); }

} // namespace Cars::CarElements
