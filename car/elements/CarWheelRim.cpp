/*
 * Drives a rim's look from two numbers and one painted mask. Initialize gives the rim its own
 * material, adds the mud mask and then either fills that mask for brushing, when the wheel job is
 * open, or cleans everything at once. Dirt and wet levels reach the shader through WriteLevels,
 * while mud progress comes back from the ratio calculator through a callback and is read with
 * GetMudRatio. Inject and the setters must run before Initialize, since it uses what they supply.
 */
#include "car/elements/CarWheelRim.h"

#include "car/Car.h"
#include "car/coverage/CarPaintableMaskRatioCalculator.h"
#include "car/elements/CarElementCameraTargetUtils.h"
#include "car/elements/CarFenderMud.h"
#include "car/elements/CarWheel.h"
#include "car/masks/MasksCreationUtils.h"
#include "car/masks/TextureUtils.h"
#include "career/jobs/GameJob.h"
#include "core/AppConstants.h"
#include "detailing/minigames/FenderCleaningMiniGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/SpherePainter.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>

namespace Cars::CarElements {

namespace {

// Time between painting the mud mask full and reading it back, so the stroke can land in the
// texture before it is measured.
constexpr float MaskSettleSeconds = 0.1f;

} // namespace

int CarWheelRim::DirtLevelShaderPropertyId()
{
    static const int id = Engine::Shader::PropertyToID("DirtLevel");
    return id;
}

int CarWheelRim::WetLevelShaderPropertyId()
{
    static const int id = Engine::Shader::PropertyToID("WetLevel");
    return id;
}

void CarWheelRim::SetCompletedEffect(Engine::ParticleSystem* effect) { _completedEffect = effect; }

void CarWheelRim::SetHolesGenerator(float radius, int number, const Engine::Vector3& direction)
{
    _holesGeneratorRadius = radius;
    _holesNumber = number;
    _holesGeneratorDirection = direction;
}

void CarWheelRim::Inject(Engine::DiContainer& container)
{
    _carWheelRimMaterial = container.TryResolve<Engine::Material>(Core::EInjectedAssetId::CarWheelRimMaterial);
    _paintSphere = container.TryResolve<Engine::SpherePainter>();
    _carPaintableMaskRatioCalculator = container.TryResolve<Coverage::CarPaintableMaskRatioCalculator>();
    _car = container.TryResolve<Car>();
}

std::string CarWheelRim::CarName(const Car& owner) const { return _car ? _car->name() : owner.name(); }

Engine::Routine CarWheelRim::Initialize(Car& owner)
{
    const std::shared_ptr<Career::GameJob> job = owner.GameJob();
    // The mini-game learns its rim here; without a mini-game the rim still initialises, but the
    // fender mud is hidden further down.
    if (_fenderCleaningMiniGame == nullptr)
        Engine::Log::Error("FenderCleaningMiniGame is not set on CarWheelRim on: " + CarName(owner));
    else
        _fenderCleaningMiniGame->Rim = this;

    _wetLevel = 0.0f;
    _dirtLevel = 1.0f;
    if (_carWheelRimMaterial) {
        // Each rim gets a copy because WriteLevels changes the material; writing to the shared
        // template would alter other rims that use it.
        _material = std::make_shared<Engine::Material>(*_carWheelRimMaterial);
    } else {
        Engine::Log::Error("The rim has no rim material; it keeps its own", name());
        const auto shared = _meshRenderer ? _meshRenderer->sharedMaterial() : nullptr;
        _material = shared ? std::make_shared<Engine::Material>(*shared) : nullptr;
    }
    WriteLevels();
    if (_material && _meshRenderer)
        _meshRenderer->SetMaterial(_material);

    _paintable = gameObject()->AddComponent<Engine::PaintableMesh>();
    auto* mask = gameObject()->AddComponent<Engine::PaintableTexture>();
    mask->Slot = {0, MudMaskProperty};
    mask->Group = Core::AppConstants::PaintableGroupCarWheelRimMudMask;
    mask->Width = MudMaskSize;
    mask->Height = MudMaskSize;
    mask->ClearColor = Engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    _mudMask = mask;
    _paintable->Register(mask);
    co_await Engine::NextFrame();
    // The component can be destroyed during the frame just waited for.
    if (!_paintable)
        co_return;
    _paintable->Activate();

    // A missing job counts as nothing to clean, so the rim takes the ForceClean path like one
    // whose wheels are done.
    const bool wheelsPending = job && job->CleanWheels.Enable && !job->CleanWheels.Completed;
    if (wheelsPending) {
        if (_fenderCleaningMiniGame == nullptr)
            HideFenderMud();
        co_await Co_InitializeMudMask();
        co_return;
    }
    ForceClean();
    if (_fenderCleaningMiniGame != nullptr)
        _fenderCleaningMiniGame->RemoveFenderMud();
    HideFenderMud();
}

Engine::Routine CarWheelRim::Co_InitializeMudMask()
{
    if (!_paintSphere || _carPaintableMaskRatioCalculator == nullptr) {
        Engine::Log::Error("The rim's mud mask cannot be filled or measured without the painter and the calculator", name());
        co_return;
    }
    // Filling the whole mask first shows how much of it the rim's mesh can reach; that measured
    // share becomes the full-mud reference for GetMudRatio.
    Masks::MasksCreationUtils::PaintWhole(*_paintSphere, Engine::Color(1.0f, 1.0f, 1.0f, 1.0f),
                                                  Core::AppConstants::PaintableGroupCarWheelRimMudMask, *transform());
    co_await Engine::WaitForSeconds(MaskSettleSeconds);
    if (!_mudMask)
        co_return;
    {
        const std::unique_ptr<Engine::Texture2D> copy = _mudMask->GetReadableCopy();
        _mudMaskMaxRatio = Masks::TextureUtils::GetMaskRatio(*copy, 64, 2);
    }
    // The callback holds a Ref instead of a bare this, so a measurement that arrives after the rim
    // is destroyed is dropped.
    const Engine::Ref<CarWheelRim> self = this;
    _carPaintableMaskRatioCalculator->Register(_mudMask.get(), [self](Engine::PaintableTexture&, const Coverage::Ratios& ratios) {
        if (!self)
            return;
        self->_mudMaskRatio = ratios.RatioR;
        self->_mudCalculationsActive = true;
    });
    _mudMaskRegistered = true;
}

void CarWheelRim::WriteLevels()
{
    if (!_material)
        return;
    _material->SetFloat(DirtLevelShaderPropertyId(), _dirtLevel);
    _material->SetFloat(WetLevelShaderPropertyId(), _wetLevel);
}

void CarWheelRim::HideFenderMud()
{
    const CarWheel* wheel = GetComponentInParent<CarWheel>();
    if (wheel && wheel->Mud())
        wheel->Mud()->gameObject()->SetActive(false);
}

void CarWheelRim::ForceClean()
{
    RemoveMud();
    _dirtLevel = 0.0f;
    _wetLevel = 0.0f;
    WriteLevels();
}

void CarWheelRim::RemoveDirt(float amount)
{
    // The wet level may not exceed the dirt level after this step: with dirt 0.5 and wet 0.45, an
    // amount of 0.2 leaves dirt at 0.3 and pulls wet down to 0.3.
    _dirtLevel = std::clamp(_dirtLevel - amount, 0.0f, 1.0f);
    _wetLevel = std::min(_wetLevel, _dirtLevel);
    WriteLevels();
}

void CarWheelRim::AddWetness(float amount)
{
    _wetLevel = std::clamp(_wetLevel + amount, 0.0f, 1.0f);
    WriteLevels();
}

void CarWheelRim::RemoveWetness(float amount)
{
    _wetLevel = std::clamp(_wetLevel - amount, 0.0f, 1.0f);
    WriteLevels();
}

void CarWheelRim::RemoveMud()
{
    if (!_mudMask)
        return;
    // Black means no mud: the mask starts filled with white, and progress is how far it has fallen
    // from that.
    _mudMask->ClearColor = Engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    _mudMask->Clear();
}

void CarWheelRim::SetMudCalculations(bool active)
{
    if (_carPaintableMaskRatioCalculator != nullptr && _mudMask)
        _carPaintableMaskRatioCalculator->SetTextureActive(_mudMask.get(), active);
    // Reset both when switching on and when switching off, so GetMudRatio answers 0 until the
    // callback delivers a fresh measurement and an old one is not taken for current progress.
    _mudCalculationsActive = false;
}

float CarWheelRim::GetMudRatio()
{
    if (!_mudCalculationsActive)
        return 0.0f;
    if (_mudMaskMaxRatio <= 0.0f) {
        // A mask the rim's mesh does not reach holds no mud to brush.
        if (!_emptyMudMaskLogged)
            Engine::Log::Warning("The rim's mud mask reaches no texel; it counts as brushed", name());
        _emptyMudMaskLogged = true;
        return 1.0f;
    }
    // Progress is the part of the reachable mud that is gone: with a maximum of 0.4 and 0.1 left,
    // 1 - 0.25 gives 0.75. The clamp covers a measurement above the maximum.
    return std::clamp(1.0f - _mudMaskRatio / _mudMaskMaxRatio, 0.0f, 1.0f);
}

Engine::Vector3 CarWheelRim::GetWorldCenter() const { return CarElementCameraTargetUtils::GetWorldCenterDefault(*this); }

void CarWheelRim::PlayCompleted(std::function<void()> onFinished)
{
    StartRoutine(Co_PlayCompleted(std::move(onFinished)));
}

Engine::Routine CarWheelRim::Co_PlayCompleted(std::function<void()> onFinished)
{
    if (!_completedEffect) {
        Engine::Log::Info("Completed Effect is not set!");
        if (onFinished)
            onFinished();
        co_return;
    }
    // A looping effect would keep playing and the wait below would not end, so looping is turned
    // off first. Stop before Play restarts an effect already under way.
    _completedEffect->main.loop = false;
    _completedEffect->Stop();
    _completedEffect->Play();
    // Read through the rim: a destroyed rim stops this routine with it.
    co_await Engine::WaitWhile([this] { return _completedEffect && _completedEffect->isPlaying(); });
    if (onFinished)
        onFinished();
}

void CarWheelRim::StopCompleted()
{
    // A routine still waiting in Co_PlayCompleted ends here, so its onFinished is not called.
    StopAllRoutines();
    if (_completedEffect)
        _completedEffect->Stop();
}

bool CarWheelRim::GenerateMudCleaningSpots()
{
    // The settings are checked before an old hole is destroyed, so a refused call leaves the
    // existing holes as they were.
    if (_holesGeneratorRadius <= 0.0f) {
        Engine::Log::Error("CleaningSpotsGeneratorRadius must be greater than 0f", name());
        return false;
    }
    if (_holesNumber <= 0) {
        Engine::Log::Error("CleaningSpotsNumber must be greater than 0", name());
        return false;
    }
    if (!_meshRenderer) {
        Engine::Log::Error("MeshRenderer must be set in order to generate cleaning spots", name());
        return false;
    }
    for (Engine::Transform* hole : _rimHoles)
        if (hole)
            Engine::DestroyImmediate(hole->gameObject());
    _rimHoles.clear();

    const Engine::Vector3 centre = _meshRenderer->bounds().center;
    const Engine::Vector3 direction = transform()->rotation() * _holesGeneratorDirection;
    const Engine::Quaternion turn = Engine::Quaternion::FromToRotation(Engine::Vector3::up(), direction);
    for (int i = 0; i < _holesNumber; ++i) {
        // Spots are spaced evenly: six holes stand 60 degrees apart, so with a radius of 0.125
        // spot 0 lies at (0.125, 0, 0) and spot 1 at about (0.0625, 0, 0.108) before turning.
        const float angle = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(_holesNumber);
        auto* spot = Engine::GameObject::Create("Rim Hole " + std::to_string(i), transform());
        spot->transform()->SetLocalRotation(Engine::Quaternion::identity());
        spot->transform()->SetLocalScale(Engine::Vector3::one());
        const Engine::Vector3 onCircle(_holesGeneratorRadius * std::cos(angle), 0.0f, _holesGeneratorRadius * std::sin(angle));
        // The circle is built flat with up as its normal; turn carries up onto the direction and
        // so tilts the circle to face that way.
        spot->transform()->SetPosition(centre + turn * onCircle);
        spot->transform()->SetForward(direction.normalized());
        _rimHoles.push_back(spot->transform());
    }
    return true;
}

void CarWheelRim::GetMeshRenderer() { _meshRenderer = GetComponent<Engine::MeshRenderer>(); }

void CarWheelRim::OnDestroy()
{
    // Applies just to a mask that Co_InitializeMudMask got as far as registering, and takes it out
    // of the calculator before the rim is gone.
    if (_mudMaskRegistered && _carPaintableMaskRatioCalculator != nullptr && _mudMask)
        _carPaintableMaskRatioCalculator->Unregister(_mudMask.get());
    _mudMaskRegistered = false;
}

} // namespace Cars::CarElements
