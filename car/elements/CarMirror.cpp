/*
 * Tracks how dirty and how wet a mirror is and shows both through a private copy of the injected
 * material. Initialize installs that copy and picks the starting dirt from the job; the cleaning
 * calls then change a level and push both to the shader. Inject must come first, as the copy is
 * made from the material it finds.
 */
#include "car/elements/CarMirror.h"

#include "car/Car.h"
#include "car/elements/CarElementCameraTargetUtils.h"
#include "car/elements/GlassMaterialCopy.h"
#include "career/jobs/GameJob.h"
#include "core/AppConstants.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <algorithm>

namespace Cars::CarElements {

int CarMirror::DirtLevelShaderPropertyId()
{
    static const int id = Engine::Shader::PropertyToID("DirtLevel");
    return id;
}

int CarMirror::WetLevelShaderPropertyId()
{
    static const int id = Engine::Shader::PropertyToID("WetLevel");
    return id;
}

void CarMirror::SetMeshRenderer(Engine::MeshRenderer* renderer, int materialIndex)
{
    _meshRenderer = renderer;
    _materialIndex = materialIndex;
}

void CarMirror::Inject(Engine::DiContainer& container)
{
    _carMirrorMaterial = container.TryResolve<Engine::Material>(Core::EInjectedAssetId::CarMirrorMaterial);
}

Engine::Routine CarMirror::Initialize(Car& owner)
{
    const std::shared_ptr<Career::GameJob> job = owner.GameJob();
    // Installed before WriteLevels, which would otherwise have no material to write the starting
    // levels to.
    _material = GlassMaterialCopy::Install(_carMirrorMaterial, _meshRenderer.get(), _materialIndex, name());
    _wetLevel = 0.0f;
    _dirtLevel = job && job->CleanMirrors.IsPending() ? 1.0f : 0.0f;
    WriteLevels();
    // The levels are already written by now, so the mirror looks right during this extra frame.
    co_await Engine::NextFrame();
}

void CarMirror::WriteLevels()
{
    // A mirror without a material can still be cleaned, because the getters read the fields.
    if (!_material)
        return;
    _material->SetFloat(DirtLevelShaderPropertyId(), _dirtLevel);
    _material->SetFloat(WetLevelShaderPropertyId(), _wetLevel);
}

void CarMirror::ForceCleanMirror()
{
    _dirtLevel = 0.0f;
    _wetLevel = 0.0f;
    WriteLevels();
}

void CarMirror::AddWetness(float amount)
{
    // Extra water is lost at the top: adding 0.5 to 0.7 gives 1, not 1.2.
    _wetLevel = std::clamp(_wetLevel + amount, 0.0f, 1.0f);
    WriteLevels();
}

void CarMirror::RemoveDirt(float amount)
{
    _dirtLevel = std::clamp(_dirtLevel - amount, 0.0f, 1.0f);
    WriteLevels();
}

Engine::Vector3 CarMirror::GetWorldCenter() const { return CarElementCameraTargetUtils::GetWorldCenterDefault(*this); }

} // namespace Cars::CarElements
