/*
 * Keeps a lamp's matte and wet levels as numbers between 0 and 1 and copies them into the lamp's
 * own material after each change. Inject fetches the template material, so it has to run before
 * Initialize, which installs the copy and sets the starting levels. The fields are the source of
 * truth and the material only displays them.
 */
#include "car/elements/CarLight.h"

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

int CarLight::BaseColorPropertyId()
{
    static const int id = Engine::Shader::PropertyToID("BaseColor");
    return id;
}

int CarLight::MattedLevelPropertyId()
{
    static const int id = Engine::Shader::PropertyToID("MattedLevel");
    return id;
}

int CarLight::WetLevelPropertyId()
{
    // Spelled with an underscore, unlike the mirror's wet property; the string has to match the
    // shader's own name.
    static const int id = Engine::Shader::PropertyToID("Wet_Level");
    return id;
}

void CarLight::SetMeshRenderer(Engine::MeshRenderer* renderer, int materialIndex)
{
    _meshRenderer = renderer;
    _materialIndex = materialIndex;
}

void CarLight::SetConnectedLights(const std::vector<CarLight*>& lights)
{
    // Replaces the earlier list and converts each pointer to the interface type. The lamps are not
    // owned and must outlive their use here.
    _connectedLights.assign(lights.begin(), lights.end());
}

void CarLight::Inject(Engine::DiContainer& container)
{
    _carLightMaterial = container.TryResolve<Engine::Material>(Core::EInjectedAssetId::CarLightMaterial);
}

Engine::Routine CarLight::Initialize(Car& owner)
{
    const std::shared_ptr<Career::GameJob> job = owner.GameJob();
    _wetLevel = 0.0f;
    // Fully matte only while the job's light cleaning is pending; without a job the lamp starts
    // clear.
    _mattedLevel = job && job->CleanLights.IsPending() ? 1.0f : 0.0f;
    _mat = GlassMaterialCopy::Install(_carLightMaterial, _meshRenderer.get(), _materialIndex, name());
    if (_mat)
        _mat->SetColor(BaseColorPropertyId(), _baseColor);
    WriteLevels();
    co_return;
}

void CarLight::WriteLevels()
{
    // Without a material the levels still change and can be read; only the display is skipped.
    if (!_mat)
        return;
    _mat->SetFloat(MattedLevelPropertyId(), _mattedLevel);
    _mat->SetFloat(WetLevelPropertyId(), _wetLevel);
}

void CarLight::ForceCleanLight()
{
    _mattedLevel = 0.0f;
    _wetLevel = 0.0f;
    WriteLevels();
}

void CarLight::RemoveMatte(float amount)
{
    // Clamped so that a stroke cannot overshoot: removing 0.3 from 0.2 leaves 0.
    _mattedLevel = std::clamp(_mattedLevel - amount, 0.0f, 1.0f);
    WriteLevels();
}

void CarLight::AddWetness(float amount)
{
    _wetLevel = std::clamp(_wetLevel + amount, 0.0f, 1.0f);
    WriteLevels();
}

Engine::Vector3 CarLight::GetWorldCenter() const { return CarElementCameraTargetUtils::GetWorldCenterDefault(*this); }

} // namespace Cars::CarElements
