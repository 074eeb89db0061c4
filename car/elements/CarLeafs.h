#pragma once
// The fallen leaves lying on the car, for jobs whose car comes covered in them while its
// washing is still to come: dropped by rays from an area above the car onto its body, kept
// lying until the washer's stream blows them off (gone 0.2 s later) or the washing ends.
#include "car/elements/ICarElementInitializable.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/particles/ParticleSystem.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {
class Material;
class Mesh;
} // namespace Engine

namespace Cars::CarElements {

class CarLeafs : public Engine::Component, public ICarElementInitializable {
public:
    static constexpr int MAX_PARTICLES_COUNT = 1000;
    static constexpr float BlowSeconds = 0.2f;
    static constexpr int MaxTakenPerHit = 6;

    // -- authored
    void SetLeafMaterial(std::shared_ptr<Engine::Material> material) { _leafMaterial = std::move(material); }
    void SetMesh(std::shared_ptr<Engine::Mesh> mesh) { _mesh = std::move(mesh); }
    void SetParticleSize(float size) { _particleSize = size; }
    // The drop area: along world x and z, centred at the object's position plus the offset.
    void SetSpawner(const Engine::Vector2& size, const Engine::Vector3& offset);
    void SetLeafsNumber(int number) { _leafsNumber = number; }
    void SetMaxHitDistance(float distance) { _maxHitDistance = distance; }
    // Colours the leaves take in turn as they fall (none: the material's own).
    void SetLeafTints(std::vector<Engine::Color> tints) { _leafTints = std::move(tints); }

    // -- ICarElementInitializable
    Engine::Routine Initialize(Car& owner) override;

    void HandleHit(const Engine::Vector3& point);
    void RemoveAll();
    int ParticlesAlive() const;

    // -- state, for tests
    Engine::ParticleSystem* particleSystem() const { return _particleSystem.get(); }
    float particleSize() const { return _particleSize; }

private:
    void CreateParticleSystem();
    void DropLeafs();

    // Read and written within one call or one end-of-frame pass, never across frames.
    static std::array<Engine::Particle, MAX_PARTICLES_COUNT> _particlesBuffer;

    std::shared_ptr<Engine::Material> _leafMaterial;
    std::shared_ptr<Engine::Mesh> _mesh;
    float _particleSize = 0.15f;
    Engine::Vector2 _spawnerSize{1.0f, 1.0f};
    Engine::Vector3 _spawnerOffset{0.0f, 5.0f, 0.0f};
    int _leafsNumber = 800;
    float _maxHitDistance = 0.2f;
    std::vector<Engine::Color> _leafTints;
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
};

} // namespace Cars::CarElements
