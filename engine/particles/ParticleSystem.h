#pragma once
// A CPU particle system: a fixed capacity of particles emitted by rate or by script, moved by
// their velocity and removed when their lifetime runs out, simulated in the object's local
// space or in world space. Cameras draw the particles from particles() and renderer(): one
// instanced draw per mesh (ParticleBatchBuilder), meshes or billboards.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector3.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

class Material;
class Mesh;

struct Particle {
    Vector3 position;           // in simulation space
    Vector3 velocity;
    Vector3 rotation3D;         // Euler degrees
    float startSize = 1.0f;     // the size drawn
    Color startColor = Color::white();
    float startLifetime = 5.0f;
    float remainingLifetime = 5.0f; // 0 or less removes the particle at the next simulation step
    uint32_t randomSeed = 0;
    int meshIndex = 0;          // which of the renderer's meshes draws it

    float age() const { return startLifetime - remainingLifetime; }
};

enum class ParticleSimulationSpace { Local, World };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };
enum class ParticleRenderMode { Billboard, Mesh };
enum class ParticleAlignment { View, World, Local };

// A value drawn uniformly between Min and Max each time a particle starts.
struct ParticleRange {
    float Min = 0.0f;
    float Max = 0.0f;
};

struct ParticleMainSettings {
    int maxParticles = 1000;
    float duration = 5.0f;
    bool loop = true;
    bool prewarm = false;
    bool playOnAwake = true;
    ParticleRange startLifetime{5.0f, 5.0f};
    ParticleRange startSpeed{5.0f, 5.0f};
    ParticleRange startSize{1.0f, 1.0f};
    ParticleRange startRotation{0.0f, 0.0f}; // degrees about z (all three axes with rotation3D)
    bool startRotation3D = false;
    Color startColor = Color::white();
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
};

struct ParticleEmissionSettings {
    bool enabled = true;
    float rateOverTime = 10.0f; // particles a second while emitting
};

// What the renderer draws; the GLES renderer reads it.
struct ParticleRendererSettings {
    bool enabled = true;
    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    ParticleAlignment alignment = ParticleAlignment::View;
    bool enableGpuInstancing = true;
    std::shared_ptr<Material> sharedMaterial;
    std::vector<std::shared_ptr<Mesh>> meshes; // mesh mode: particle i uses meshes[meshIndex % size]
};

// Per-call overrides for Emit; unset fields take the start values.
struct ParticleEmitParams {
    bool hasPosition = false;
    Vector3 position;
    bool hasVelocity = false;
    Vector3 velocity;
    bool hasStartSize = false;
    float startSize = 1.0f;
    bool hasRotation3D = false;
    Vector3 rotation3D;
    bool hasStartLifetime = false;
    float startLifetime = 5.0f;
    bool hasStartColor = false;
    Color startColor;

    ParticleEmitParams& Position(Vector3 p) { hasPosition = true; position = p; return *this; }
    ParticleEmitParams& Velocity(Vector3 v) { hasVelocity = true; velocity = v; return *this; }
    ParticleEmitParams& StartSize(float s) { hasStartSize = true; startSize = s; return *this; }
    ParticleEmitParams& Rotation3D(Vector3 r) { hasRotation3D = true; rotation3D = r; return *this; }
    ParticleEmitParams& StartLifetime(float l) { hasStartLifetime = true; startLifetime = l; return *this; }
    ParticleEmitParams& StartColor(Color c) { hasStartColor = true; startColor = c; return *this; }
};

class ParticleSystem : public Component {
public:
    ParticleMainSettings main;
    ParticleEmissionSettings emission;
    ParticleRendererSettings renderer;

    // -- playback
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emitting, or particles still alive.
    bool isPlaying() const { return _playing && (_emitting || !_particles.empty()); }
    bool isEmitting() const { return _playing && _emitting; }
    bool isStopped() const { return !isPlaying(); }
    float time() const { return _time; }

    // -- scripted particles
    // Emits count particles with the start values (position: the emitter's origin).
    void Emit(int count);
    // Emits count particles with the given overrides; none beyond the capacity.
    void Emit(const ParticleEmitParams& params, int count = 1);
    int particleCount() const { return static_cast<int>(_particles.size()); }
    // Copies up to out.size() particles in order; returns how many.
    int GetParticles(std::span<Particle> out) const;
    // Replaces the particles with the first `size` of in (capped by the capacity).
    void SetParticles(std::span<const Particle> in, int size);
    void SetParticles(std::span<const Particle> in) { SetParticles(in, static_cast<int>(in.size())); }
    // The live particles, for the renderer.
    std::span<const Particle> particles() const { return _particles; }
    // Simulation space to world (identity for world space), for the renderer.
    Matrix4x4 simulationToWorld() const;

    // Advances the system by dt seconds (Update calls it with the frame's time).
    void Simulate(float dt);

    void Awake() override;
    void Update() override;

private:
    float Draw(const ParticleRange& range);
    void EmitOne(const ParticleEmitParams& params);
    std::vector<ParticleSystem*> Targets(bool withChildren);

    std::vector<Particle> _particles;
    bool _playing = false;
    bool _emitting = false;
    float _time = 0.0f;
    float _emitDebt = 0.0f;
    uint32_t _random = 0x9E3779B9u; // its own noise, never the global generator
};

} // namespace Engine
