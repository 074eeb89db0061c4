/*
 * Scatters leaves over a car by casting rays downwards and emitting one resting particle at each
 * hit. Initialize does this only for a job that shows leaves and still has its pressure washing
 * pending, then starts a separate routine that keeps the particles alive. HandleHit later takes
 * leaves away near a point, and RemoveAll clears them at once. Without such a job the particle
 * system stays null and these calls do nothing.
 */
#include "car/elements/CarLeafs.h"

#include "car/Car.h"
#include "car/elements/RestingParticles.h"
#include "career/jobs/GameJob.h"
#include "core/AppConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"


namespace Cars::CarElements {

// One array serves all CarLeafs objects. Its size and the particle limit come from the same
// constant, so a full system fits.
std::array<Engine::Particle, CarLeafs::MAX_PARTICLES_COUNT> CarLeafs::_particlesBuffer;

void CarLeafs::SetSpawner(const Engine::Vector2& size, const Engine::Vector3& offset)
{
    _spawnerSize = size;
    _spawnerOffset = offset;
}

Engine::Routine CarLeafs::Initialize(Car& owner)
{
    const std::shared_ptr<Career::GameJob> job = owner.GameJob();
    if (!job || !job->PressureWasher.IsPending() || !job->Car.ShowLeafs)
        co_return;
    CreateParticleSystem();
    _particleSystem->Play();
    co_await Engine::NextFrame();
    DropLeafs();
    // Started as its own routine, so Initialize can finish while the leaves are being kept alive.
    StartRoutine(RestingParticles::Co_KeepAlive(_particleSystem, _particlesBuffer, _particleSize));
    co_await Engine::NextFrame();
}

void CarLeafs::CreateParticleSystem()
{
    std::vector<std::shared_ptr<Engine::Mesh>> meshes;
    if (_mesh)
        meshes.push_back(_mesh);
    // Each leaf gets its own size as it falls.
    _particleSystem = RestingParticles::Create(*gameObject(), MAX_PARTICLES_COUNT, {1.0f, 1.0f}, _leafMaterial, std::move(meshes));
}

// Makes _leafsNumber attempts, not that many leaves: a ray that misses the car leaves nothing.
void CarLeafs::DropLeafs()
{
    if (!_particleSystem)
        return;
    const Engine::Vector3 base = transform()->position();
    const int layerMask = 1 << Core::AppConstants::CarColliderLayerIndex;
    for (int attempt = 0; attempt < _leafsNumber; ++attempt) {
        const float x = Engine::Random::Range(-0.5f, 0.5f) * _spawnerSize.x;
        const float z = Engine::Random::Range(-0.5f, 0.5f) * _spawnerSize.y;
        // The offset is added along world axes, so turning the object does not turn the area. With
        // the default size of 1 by 1 and offset (0, 5, 0), rays start 5 above the object and up to
        // 0.5 to each side.
        const Engine::Vector3 start = base + Engine::Vector3(x + _spawnerOffset.x, _spawnerOffset.y, z + _spawnerOffset.z);
        Engine::RaycastHit hit;
        if (!Engine::Physics::Raycast(start, Engine::Vector3::down(), hit, 9999.0f, layerMask))
            continue;
        const float depth = Engine::Random::Range(0.01f, 0.05f);
        if (_particleSystem->particleCount() >= MAX_PARTICLES_COUNT)
            continue;
        Engine::ParticleEmitParams params;
        // The leaf is sunk 0.01 to 0.05 below the surface along its normal. Positions are stored
        // in local space, and HandleHit converts its point the same way so the two can be
        // compared.
        params.Position(transform()->InverseTransformPoint(hit.point - hit.normal * depth))
            .StartSize(_particleSize)
            .Rotation3D(Engine::Quaternion::LookRotation(-hit.normal).eulerAngles())
            .StartLifetime(RestingParticles::RestingLifetime);
        if (!_leafTints.empty())
            params.StartColor(_leafTints[static_cast<std::size_t>(attempt) % _leafTints.size()]);
        _particleSystem->Emit(params, 1);
    }
    Engine::Log::Info(name() + ": Generated " + std::to_string(_particleSystem->particleCount()) + " partices");
}

void CarLeafs::HandleHit(const Engine::Vector3& point)
{
    if (_particleSystem)
        RestingParticles::Take(*_particleSystem, _particlesBuffer, transform()->InverseTransformPoint(point), _maxHitDistance,
                               MaxTakenPerHit, BlowSeconds);
}

void CarLeafs::RemoveAll()
{
    if (_particleSystem)
        _particleSystem->Clear();
}

int CarLeafs::ParticlesAlive() const { return _particleSystem ? _particleSystem->particleCount() : 0; }

} // namespace Cars::CarElements
