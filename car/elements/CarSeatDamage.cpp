/*
 * Stamps a random damage texture and then a sanding mark at the object's position. The decal
 * painter comes from SetPaintDecal, the sphere painter and the textures from Inject, so both must
 * run before Paint. The two marks are independent: a decal that cannot be painted is logged and
 * the sanding still follows.
 */
#include "car/elements/CarSeatDamage.h"

#include "core/AppConstants.h"
#include "core/catalogues/SeatDamageTexturesCollection.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/paint/DecalPainter.h"
#include "engine/paint/SpherePainter.h"

namespace Cars::CarElements {

void CarSeatDamage::Inject(Engine::DiContainer& container)
{
    _paintSphere = container.TryResolve<Engine::SpherePainter>();
    _seatDamageTexturesCollection = container.TryResolve<Core::Catalogues::SeatDamageTexturesCollection>();
}

Engine::Routine CarSeatDamage::Paint()
{
    const Engine::Vector3 at = transform()->position();
    // The painters look along the negated up axis, which points into the seat.
    const Engine::Quaternion into = Engine::Quaternion::LookRotation(-transform()->up(), transform()->forward());
    if (_paintDecal && _seatDamageTexturesCollection != nullptr && !_seatDamageTexturesCollection->Values().empty()) {
        _paintDecal->SetTexture(_seatDamageTexturesCollection->GetRandom());
        _paintDecal->SetGroup(Core::AppConstants::PaintableGroupInteriorSeatDamage);
        _paintDecal->HandleHitPoint(false, 0, 1.0f, 0, at, into);
    } else {
        Engine::Log::Error("The seat damage has no decal painter or no damage textures", name());
    }
    co_await Engine::WaitForSeconds(0.1f);
    // A missing sphere painter skips the mark without a log entry. Group, colour, opacity and
    // radius are written before the hit, so it does not depend on the painter's earlier settings.
    if (_paintSphere) {
        _paintSphere->SetGroup(Core::AppConstants::PaintableGroupInteriorSeatDamageMask);
        _paintSphere->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
        _paintSphere->SetOpacity(1.0f);
        _paintSphere->SetRadius(SandingRadius);
        _paintSphere->HandleHitPoint(false, 0, 1.0f, 0, at, into);
    }
    co_await Engine::WaitForSeconds(0.1f);
}

} // namespace Cars::CarElements
