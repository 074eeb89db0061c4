#pragma once
// One place of loose dirt inside the car: small meshes laid onto the interior surfaces below
// the place by rays, kept resting until the vacuum sucks them toward its nozzle in 0.2 s. The
// place has a camera of its own, and the dirt is there only while the job's vacuum stage is to
// come.
#include "car/elements/ICarElementInitializable.h"
#include "car/elements/RestingParticles.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/particles/ParticleSystem.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {
class Material;
class Mesh;
class VirtualCamera;
} // namespace Engine

namespace Cars::CarElements {

class CarInteriorDirtParticles : public Engine::Component, public ICarElementInitializable {
public:
    static int HighlightPropertyId();
    static constexpr int MAX_PARTICLES_COUNT = 200;
    // A particle is resting while it has at least this long to live.
    static constexpr float RestingLifetime = RestingParticles::RestingLifetime;
    static constexpr float SuckSeconds = 0.2f;
    static constexpr int MaxTakenPerHit = 6;

    // -- authored
    void SetMeshes(std::vector<std::shared_ptr<Engine::Mesh>> meshes) { _meshes = std::move(meshes); }
    void SetMaterials(std::vector<std::shared_ptr<Engine::Material>> materials) { _materials = std::move(materials); }
    void SetEmitterSize(const Engine::Vector3& size) { _emitterSize = size; }
    void SetScale(float minScale, float maxScale);
    void SetVirtualCamera(Engine::VirtualCamera* camera);

    // -- ICarElementInitializable
    Engine::Routine Initialize(Car& owner) override;

    Engine::VirtualCamera* VirtualCamera() const { return _virtualCamera.get(); }
    // The vacuum's nozzle; set by the vacuum stage and tool, not read here.
    Engine::Transform* ParticlesTargetPosition() const { return _particlesTargetPosition.get(); }
    void SetParticlesTargetPosition(Engine::Transform* target) { _particlesTargetPosition = target; }
    int ParticlesAlive() const;
    void SetHighlight(bool active);
    void Clean();
    // Sucks up to six resting particles within range of the world point; returns how many.
    int HandleHit(const Engine::Vector3& pos, float range);

    // -- state, for tests
    Engine::ParticleSystem* particleSystem() const { return _particleSystem.get(); }
    const std::shared_ptr<Engine::Material>& material() const { return _material; }

private:
    void CreateParticleSystem();
    void PlaceParticles();

    // Read and written within one call or one end-of-frame pass, never across frames.
    static std::array<Engine::Particle, MAX_PARTICLES_COUNT> _particlesBuffer;

    std::vector<std::shared_ptr<Engine::Mesh>> _meshes;
    std::vector<std::shared_ptr<Engine::Material>> _materials;
    Engine::Vector3 _emitterSize{1.0f, 1.0f, 1.0f};
    float _minScale = 0.1f;
    float _maxScale = 0.2f;
    Engine::Ref<Engine::VirtualCamera> _virtualCamera;
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    std::shared_ptr<Engine::Material> _material;
    Engine::Ref<Engine::Transform> _particlesTargetPosition;
};

} // namespace Cars::CarElements
