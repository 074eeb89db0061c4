#include "car/elements/CarInteriorDirtParticles.h"

#include "car/Car.h"
#include "career/jobs/GameJob.h"
#include "core/AppConstants.h"
#include "core/ravkit/utils/ListExtensions.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <span>

namespace Cars::CarElements {

std::array<Engine::Particle, CarInteriorDirtParticles::MAX_PARTICLES_COUNT> CarInteriorDirtParticles::_particlesBuffer;

int CarInteriorDirtParticles::HighlightPropertyId()
{
    static const int id = Engine::Shader::PropertyToID("_Highlight");
    return id;
}

void CarInteriorDirtParticles::SetScale(float minScale, float maxScale)
{
    _minScale = minScale;
    _maxScale = maxScale;
}

void CarInteriorDirtParticles::SetVirtualCamera(Engine::VirtualCamera* camera) { _virtualCamera = camera; }

Engine::Routine CarInteriorDirtParticles::Initialize(Car& owner)
{
    if (_virtualCamera)
        _virtualCamera->SetPriority(-1);
    const std::shared_ptr<Career::GameJob> job = owner.GameJob();
    if (!job || !job->InteriorVacuum.IsPending())
        co_return;
    if (_materials.empty() || !_materials.front()) {
        Engine::Log::Error("The dirt place has no material", name());
        co_return;
    }
    _material = std::make_shared<Engine::Material>(*_materials.front());
    SetHighlight(false);
    CreateParticleSystem();
    _particleSystem->Play();
    co_await Engine::NextFrame();
    PlaceParticles();
    StartRoutine(Co_KeepAlive());
    co_await Engine::NextFrame();
}

void CarInteriorDirtParticles::CreateParticleSystem()
{
    auto* system = gameObject()->AddComponent<Engine::ParticleSystem>();
    system->main.maxParticles = MAX_PARTICLES_COUNT;
    system->main.simulationSpace = Engine::ParticleSimulationSpace::Local;
    system->main.prewarm = false;
    system->main.loop = true;
    system->main.startSize = {_minScale, _maxScale};
    system->main.startRotation = {0.0f, 360.0f};
    system->main.startSpeed = {0.0f, 0.0f};
    system->emission.enabled = true;
    system->emission.rateOverTime = 0.0f;
    system->renderer.enabled = true;
    system->renderer.enableGpuInstancing = true;
    system->renderer.sharedMaterial = _material;
    system->renderer.renderMode = Engine::ParticleRenderMode::Mesh;
    system->renderer.alignment = Engine::ParticleAlignment::World;
    system->renderer.meshes = Ravkit::Modules::Utils::ListExtensions::GetRandomMaxElements(_meshes, 4);
    _particleSystem = system;
}

void CarInteriorDirtParticles::PlaceParticles()
{
    if (!_particleSystem)
        return;
    const int layerMask = 1 << Core::AppConstants::CarInteriorLayerIndex;
    for (int attempt = 0; attempt < MAX_PARTICLES_COUNT; ++attempt) {
        const Engine::Vector3 local(Engine::Random::Range(-0.5f, 0.5f) * _emitterSize.x,
                                    Engine::Random::Range(-0.5f, 0.5f) * _emitterSize.y,
                                    Engine::Random::Range(-0.5f, 0.5f) * _emitterSize.z);
        Engine::RaycastHit hit;
        if (!Engine::Physics::Raycast(transform()->TransformPoint(local), Engine::Vector3::down(), hit, 999999.0f, layerMask))
            continue;
        Engine::ParticleEmitParams params;
        params.Position(transform()->InverseTransformPoint(hit.point)).StartLifetime(RestingLifetime);
        _particleSystem->Emit(params, 1);
    }
    Engine::Log::Info(name() + ": Generated " + std::to_string(_particleSystem->particleCount()) + " partices");
}

Engine::Routine CarInteriorDirtParticles::Co_KeepAlive()
{
    while (_particleSystem) {
        co_await Engine::WaitForEndOfFrame();
        if (!_particleSystem)
            co_return;
        const int count = _particleSystem->GetParticles(_particlesBuffer);
        for (int i = 0; i < count; ++i) {
            Engine::Particle& particle = _particlesBuffer[static_cast<std::size_t>(i)];
            if (particle.remainingLifetime > RestingLifetime / 2.0f)
                particle.remainingLifetime = RestingLifetime;
            else
                particle.startSize = 1.0f - Engine::Mathf::Clamp01(particle.remainingLifetime / 0.3f);
        }
        _particleSystem->SetParticles(std::span<const Engine::Particle>(_particlesBuffer.data(), static_cast<std::size_t>(count)));
    }
}

int CarInteriorDirtParticles::ParticlesAlive() const { return _particleSystem ? _particleSystem->particleCount() : 0; }

void CarInteriorDirtParticles::SetHighlight(bool active)
{
    if (_material)
        _material->SetFloat(HighlightPropertyId(), active ? 1.0f : 0.0f);
}

void CarInteriorDirtParticles::Clean()
{
    if (_particleSystem)
        _particleSystem->Clear();
}

int CarInteriorDirtParticles::HandleHit(const Engine::Vector3& pos, float range)
{
    if (!_particleSystem)
        return 0;
    const int count = _particleSystem->GetParticles(_particlesBuffer);
    const Engine::Vector3 h = transform()->InverseTransformPoint(pos);
    int taken = 0;
    for (int i = 0; i < count && taken < MaxTakenPerHit; ++i) {
        Engine::Particle& particle = _particlesBuffer[static_cast<std::size_t>(i)];
        if (particle.remainingLifetime <= RestingLifetime / 2.0f)
            continue; // on its way already
        if ((particle.position - h).sqrMagnitude() > range * range)
            continue;
        particle.remainingLifetime = SuckSeconds;
        particle.velocity = (h - particle.position) * 5.0f;
        ++taken;
    }
    _particleSystem->SetParticles(std::span<const Engine::Particle>(_particlesBuffer.data(), static_cast<std::size_t>(count)));
    return taken;
}

} // namespace Cars::CarElements
