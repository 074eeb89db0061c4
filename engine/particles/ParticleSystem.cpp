/*
 * Runs a particle system: playback calls flip two flags, and each simulation step ages, moves and
 * compacts the particles before emitting new ones from a fractional debt. Playing and emitting are
 * separate, so a system told only to stop emitting keeps simulating until its last particle is
 * gone. Timed and scripted emission both end in EmitOne. Random values come from one per-system
 * state, so the order of draws decides what each particle gets.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// The state must not be zero: shifts and xors would then return zero forever.
uint32_t NextRandom(uint32_t& state)
{
    // xorshift32
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

} // namespace

void ParticleSystem::Awake()
{
    // Mixes the instance id into the seed so that systems draw different sequences; the zero check
    // below keeps the generator alive.
    _random ^= static_cast<uint32_t>(GetInstanceID() * 2654435761u);
    if (_random == 0)
        _random = 1;
    if (main.playOnAwake)
        Play(false);
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren)
{
    if (!withChildren)
        return {this};
    return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren)
{
    for (ParticleSystem* ps : Targets(withChildren)) {
        // A system already emitting is left alone, so repeated calls do not restart its cycle.
        if (!ps->_playing || !ps->_emitting) {
            if (!ps->_playing)
                ps->_time = 0.0f;
            ps->_playing = true;
            ps->_emitting = true;
        }
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior)
{
    for (ParticleSystem* ps : Targets(withChildren)) {
        // Without clearing the debt, a later Play would begin with the leftover fraction of a
        // particle. Live particles stay unless clearing was asked for, and _playing stays set so
        // that Simulate can age them out.
        ps->_emitting = false;
        ps->_emitDebt = 0.0f;
        ps->_time = 0.0f;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
            ps->_particles.clear();
            ps->_playing = false;
        }
    }
}

void ParticleSystem::Clear(bool withChildren)
{
    for (ParticleSystem* ps : Targets(withChildren))
        ps->_particles.clear();
}

float ParticleSystem::Draw(const ParticleRange& range)
{
    // The upper 24 bits fit a float exactly, so unit runs from 0 to just below 1. A range of 2 to
    // 4 with unit 0.5 gives 3.
    const float unit = static_cast<float>(NextRandom(_random) >> 8) / static_cast<float>(1u << 24);
    return range.Min + (range.Max - range.Min) * unit;
}

void ParticleSystem::Emit(int count)
{
    Emit(ParticleEmitParams{}, count);
}

void ParticleSystem::Emit(const ParticleEmitParams& params, int count)
{
    // Capacity is checked before each particle, so the excess is dropped silently; a negative
    // count emits nothing.
    for (int i = 0; i < count && particleCount() < main.maxParticles; ++i)
        EmitOne(params);
}

void ParticleSystem::EmitOne(const ParticleEmitParams& params)
{
    Particle p;
    const Transform* t = transform();
    const bool world = main.simulationSpace == ParticleSimulationSpace::World;
    // Overrides are taken as simulation-space values and not converted. In world space the
    // emitter's current position is baked in, so the particle does not follow it later.
    p.position = params.hasPosition ? params.position : (world ? t->position() : Vector3::zero());
    if (params.hasVelocity) {
        p.velocity = params.velocity;
    } else {
        // Start speed along the emitter's forward.
        const Vector3 forward = world ? t->forward() : Vector3::forward();
        p.velocity = forward * Draw(main.startSpeed);
    }
    // An overridden value skips its draw, which shifts the random values of everything drawn after
    // it.
    p.startSize = params.hasStartSize ? params.startSize : Draw(main.startSize);
    if (params.hasRotation3D) {
        p.rotation3D = params.rotation3D;
    } else if (main.startRotation3D) {
        p.rotation3D = Vector3(Draw(main.startRotation), Draw(main.startRotation), Draw(main.startRotation));
    } else {
        p.rotation3D = Vector3(0.0f, 0.0f, Draw(main.startRotation));
    }
    p.startLifetime = params.hasStartLifetime ? params.startLifetime : Draw(main.startLifetime);
    p.remainingLifetime = p.startLifetime;
    p.startColor = params.hasStartColor ? params.startColor : main.startColor;
    p.randomSeed = NextRandom(_random);
    // The mesh is fixed at birth: seed 7 with 3 meshes gives 1. The batch builder wraps the index
    // again, as the list may have changed since.
    p.meshIndex = renderer.meshes.empty() ? 0 : static_cast<int>(p.randomSeed % renderer.meshes.size());
    _particles.push_back(p);
}

int ParticleSystem::GetParticles(std::span<Particle> out) const
{
    const int n = std::min(static_cast<int>(out.size()), particleCount());
    std::copy_n(_particles.begin(), n, out.begin());
    return n;
}

void ParticleSystem::SetParticles(std::span<const Particle> in, int size)
{
    // A negative size becomes 0 and empties the system. The input must not view this system's own
    // particles, since vector::assign forbids iterators into itself.
    size = std::clamp(size, 0, std::min(static_cast<int>(in.size()), main.maxParticles));
    _particles.assign(in.begin(), in.begin() + size);
}

Matrix4x4 ParticleSystem::simulationToWorld() const
{
    return main.simulationSpace == ParticleSimulationSpace::Local ? transform()->localToWorldMatrix() : Matrix4x4::identity();
}

void ParticleSystem::Simulate(float dt)
{
    if (!_playing || dt < 0.0f)
        return;
    // Age and move, removing the expired ones in place (order kept: callers walk in order).
    size_t kept = 0;
    // Survivors slide down over the gaps: if B of A, B, C expires, C is copied to slot 1 and the
    // list is cut to 2. New particles come after this loop, so they do not age in their birth
    // step.
    for (size_t i = 0; i < _particles.size(); ++i) {
        Particle& p = _particles[i];
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0.0f)
            continue;
        p.position += p.velocity * dt;
        if (kept != i)
            _particles[kept] = p;
        ++kept;
    }
    _particles.resize(kept);

    if (_emitting) {
        float emitTime = dt;
        // The last step of a non-looping system emits only for the time left: duration 5, time 4.9
        // and dt 0.25 give 0.1 seconds.
        if (!main.loop && _time + dt >= main.duration) {
            emitTime = std::max(0.0f, main.duration - _time);
            _emitting = false;
        }
        _time += dt;
        // Keeps the overshoot, so 5.15 of 5 becomes 0.15. A zero duration is kept out because fmod
        // by zero gives NaN.
        if (main.loop && main.duration > 0.0f)
            _time = std::fmod(_time, main.duration);
        if (emission.enabled && emission.rateOverTime > 0.0f) {
            // Carries fractions between steps: at rate 10 and dt 0.016 each step adds 0.16, the
            // seventh reaches 1.12, emits one and keeps 0.12.
            _emitDebt += emission.rateOverTime * emitTime;
            const int whole = static_cast<int>(_emitDebt);
            _emitDebt -= static_cast<float>(whole);
            Emit(whole);
        }
    }
    // Checked after emission, so particles born in the final step keep the system playing.
    if (!_emitting && _particles.empty())
        _playing = false;
}

} // namespace Engine
