/*
 * Lays loose dirt on the car's interior by casting rays down from random points in a box, and lets
 * hits take it away again. Initialize copies the material, creates the particle system, waits a
 * frame, places the particles and starts the routine that keeps them alive. After that HandleHit
 * takes particles near a point and Clean drops them all. Without a pending vacuum stage there is
 * no particle system, and the other methods then do nothing or return 0.
 */
#include "car/elements/CarInteriorDirtParticles.h"

#include "car/Car.h"
#include "car/elements/RestingParticles.h"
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

// One buffer serves all dirt places. It has room for a full system, since each is created with the
// same maximum.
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
    // The priority is lowered before the job is looked at, so the camera steps back even where no
    // dirt will be laid.
    if (_virtualCamera)
        _virtualCamera->SetPriority(-1);
    const std::shared_ptr<Career::GameJob> job = owner.GameJob();
    if (!job || !job->InteriorVacuum.IsPending())
        co_return;
    if (_materials.empty() || !_materials.front()) {
        Engine::Log::Error("The dirt place has no material", name());
        co_return;
    }
    // The highlight is written into this copy, so lighting up one place leaves others with the
    // same source material alone.
    _material = std::make_shared<Engine::Material>(*_materials.front());
    SetHighlight(false);
    CreateParticleSystem();
    _particleSystem->Play();
    co_await Engine::NextFrame();
    PlaceParticles();
    StartRoutine(RestingParticles::Co_KeepAlive(_particleSystem, _particlesBuffer, 1.0f));
    co_await Engine::NextFrame();
}

void CarInteriorDirtParticles::CreateParticleSystem()
{
    _particleSystem = RestingParticles::Create(*gameObject(), MAX_PARTICLES_COUNT, {_minScale, _maxScale}, _material,
                                               Ravkit::Modules::Utils::ListExtensions::GetRandomMaxElements(_meshes, 4));
}

void CarInteriorDirtParticles::PlaceParticles()
{
    // A frame has passed since the system was created, so it is checked again before use.
    if (!_particleSystem)
        return;
    // The mask has one bit set, so the rays see the interior layer alone; a layer index of 3, for
    // example, would give 8.
    const int layerMask = 1 << Core::AppConstants::CarInteriorLayerIndex;
    // This counts attempts, not particles. A ray that misses is not repeated, so 200 attempts with
    // 50 misses leave 150 particles.
    for (int attempt = 0; attempt < MAX_PARTICLES_COUNT; ++attempt) {
        // The box is centred on the transform: an x size of 2 gives local x from -1 to 1.
        // TransformPoint then applies the place's own position, rotation and scale.
        const Engine::Vector3 local(Engine::Random::Range(-0.5f, 0.5f) * _emitterSize.x,
                                    Engine::Random::Range(-0.5f, 0.5f) * _emitterSize.y,
                                    Engine::Random::Range(-0.5f, 0.5f) * _emitterSize.z);
        Engine::RaycastHit hit;
        if (!Engine::Physics::Raycast(transform()->TransformPoint(local), Engine::Vector3::down(), hit, 999999.0f, layerMask))
            continue;
        Engine::ParticleEmitParams params;
        // The hit is in world space and is taken back to local space for the particle. HandleHit
        // converts its point the same way, so the two must change together.
        params.Position(transform()->InverseTransformPoint(hit.point)).StartLifetime(RestingLifetime);
        _particleSystem->Emit(params, 1);
    }
    Engine::Log::Info(name() + ": Generated " + std::to_string(_particleSystem->particleCount()) + " partices");
}

int CarInteriorDirtParticles::ParticlesAlive() const { return _particleSystem ? _particleSystem->particleCount() : 0; }

void CarInteriorDirtParticles::SetHighlight(bool active)
{
    // Before Initialize has made the copy a request is dropped, not remembered.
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
    return RestingParticles::Take(*_particleSystem, _particlesBuffer, transform()->InverseTransformPoint(pos), range, MaxTakenPerHit,
                                  SuckSeconds);
}

} // namespace Cars::CarElements
