/*
 * Fades one patch of mud by a single number, _visibility, which is copied to a material that
 * belongs to this patch alone. Initialize sets the number to 1 and builds the material when the
 * job's hard-dirt removal is pending. Remove and ForceClean then change the number, and both end
 * in WriteVisibility so that the value and the shader agree. The completed effect runs as a
 * routine of its own and does not touch the number.
 */
#include "car/elements/CarHardDirt.h"

#include "car/Car.h"
#include "car/elements/CarElementCameraTargetUtils.h"
#include "car/elements/CompletedEffect.h"
#include "career/jobs/GameJob.h"
#include "core/AppConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

#include <algorithm>

namespace Cars::CarElements {

int CarHardDirt::VisibilityShaderPropertyId()
{
    static const int id = Engine::Shader::PropertyToID("Visibility");
    return id;
}

int CarHardDirt::MudTextureShaderPropertyId()
{
    static const int id = Engine::Shader::PropertyToID("MudTexture");
    return id;
}

void CarHardDirt::Inject(Engine::DiContainer& container)
{
    _hardDirtMaterial = container.TryResolve<Engine::Material>(Core::EInjectedAssetId::HardDirtMaterial);
}

Engine::Routine CarHardDirt::Initialize(Car& owner)
{
    const std::shared_ptr<Career::GameJob> job = owner.GameJob();
    if (!job || !job->RemoveHardDirt.IsPending()) {
        // _visibility starts at 0 and is not raised on this path, so a patch switched off at its
        // first set-up also reads as gone.
        gameObject()->SetActive(false);
        co_return;
    }
    _visibility = 1.0f;
    if (_hardDirtMaterial) {
        // The template belongs to the container, so the patch fades a copy; writing to the
        // template itself would change what later copies start from.
        _material = std::make_shared<Engine::Material>(*_hardDirtMaterial);
    } else {
        // Without the template the patch keeps its own look, and still fades by its value.
        Engine::Log::Error("The hard-dirt patch has no hard-dirt material; it keeps its own", name());
        const auto shared = _meshRenderer ? _meshRenderer->sharedMaterial() : nullptr;
        _material = shared ? std::make_shared<Engine::Material>(*shared) : nullptr;
    }
    if (_material && _meshRenderer)
        _meshRenderer->SetMaterial(_material);
    WriteVisibility();
    if (_material && _mudTexture)
        _material->SetTexture(MudTextureShaderPropertyId(), _mudTexture);
    co_await Engine::NextFrame();
}

void CarHardDirt::ForceClean()
{
    _visibility = 0.0f;
    WriteVisibility();
}

void CarHardDirt::Remove(float amount)
{
    // With 0.05 left, removing 0.2 gives -0.15, which is clamped to 0. A negative amount would
    // raise the value, but not above 1.
    _visibility = std::clamp(_visibility - amount, 0.0f, 1.0f);
    WriteVisibility();
}

void CarHardDirt::WriteVisibility()
{
    // Without a material the number still changes, so GetVisibility keeps reporting progress.
    if (_material)
        _material->SetFloat(VisibilityShaderPropertyId(), _visibility);
}

Engine::Vector3 CarHardDirt::GetWorldCenter() const { return CarElementCameraTargetUtils::GetWorldCenterDefault(*this); }

void CarHardDirt::PlayCompleted(std::function<void()> onFinished)
{
    StartRoutine(CompletedEffect::Co_Play(_completedEffect, std::move(onFinished)));
}

void CarHardDirt::StopCompleted()
{
    // This ends whatever routines the component has started, not just the effect's; the effect
    // itself is then stopped separately.
    StopAllRoutines();
    CompletedEffect::Stop(_completedEffect);
}

} // namespace Cars::CarElements
