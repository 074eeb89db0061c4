// One frame of simulation for 1000 particles, and the instance data the renderer builds from
// them each frame (one batch per mesh).
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleBatchBuilder.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/PrimitiveMeshes.h"

#include <benchmark/benchmark.h>

namespace {

// Times two per-frame costs of a particle system: moving its particles on by one step, and turning
// them into batches of instance data. MakeSystem turns off emission over time, and each benchmark
// then emits its own particles with a lifetime far beyond the run, so their number holds steady
// while timed. Both create a World and a scene before calling it, as GameObject::Create is not
// told which world to use.
Engine::ParticleSystem* MakeSystem(int count)
{
    auto* ps = Engine::GameObject::Create("particles")->AddComponent<Engine::ParticleSystem>();
    ps->main.maxParticles = count;
    ps->emission.rateOverTime = 0.0f;
    ps->Play();
    return ps;
}

void BM_SimulateFrame(benchmark::State& state)
{
    Engine::World world;
    world.CreateScene("bench");
    Engine::ParticleSystem* ps = MakeSystem(static_cast<int>(state.range(0)));
    for (int i = 0; i < state.range(0); ++i)
        ps->Emit(Engine::ParticleEmitParams().Velocity({0.1f, 0.2f, 0.3f}).StartLifetime(1e9f), 1);
    for (auto _ : state) {
        // A lifetime of 1e9 s at 1/60 s a step lasts 60 billion steps, so no particle runs out
        // during the timing.
        ps->Simulate(1.0f / 60.0f);
        benchmark::DoNotOptimize(ps->particles().data());
    }
    state.counters["particles"] = ps->particleCount();
}

// range(0): particles; range(1): 0 camera-facing billboards turned about z, 1 world-aligned
// meshes of four kinds turned in 3D (the leaves and the interior dirt).
void BM_BuildInstances(benchmark::State& state)
{
    Engine::World world;
    world.CreateScene("bench");
    Engine::ParticleSystem* ps = MakeSystem(static_cast<int>(state.range(0)));
    ps->renderer.sharedMaterial = std::make_shared<Engine::Material>("Particles");
    const bool meshes = state.range(1) == 1;
    if (meshes) {
        ps->renderer.renderMode = Engine::ParticleRenderMode::Mesh;
        ps->renderer.alignment = Engine::ParticleAlignment::World;
        // Four entries of the same cube size, so the work differs by the number of meshes and not
        // by their shape.
        for (int i = 0; i < 4; ++i)
            ps->renderer.meshes.push_back(Engine::PrimitiveMeshes::Cube(0.1f));
    }
    for (int i = 0; i < state.range(0); ++i) {
        const float f = static_cast<float>(i);
        // Angles grow with the index so that particles differ: number 10 gets (70, 130, 30) as a
        // mesh and (0, 0, 30) as a billboard.
        const Engine::Vector3 rotation = meshes ? Engine::Vector3(f * 7.0f, f * 13.0f, f * 3.0f) : Engine::Vector3(0, 0, f * 3.0f);
        ps->Emit(Engine::ParticleEmitParams().Position({f * 0.01f, 0.0f, f * 0.02f}).Rotation3D(rotation).StartLifetime(1e9f), 1);
    }
    std::vector<Engine::ParticleBatch> batches;
    for (auto _ : state) {
        // Stops batches of earlier passes from piling up, while the vector keeps its capacity for
        // the next pass.
        batches.clear();
        Engine::ParticleBatchBuilder::Build(*ps, Engine::Vector3(0, 1, -5), batches);
        benchmark::DoNotOptimize(batches.data());
    }
    state.counters["batches"] = static_cast<double>(batches.size());
    // The particle count is multiplied by the iterations, divided by the time and inverted: 1000
    // particles built in 20 us give 20 ns each.
    state.counters["ns_per_particle"] =
        benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_SimulateFrame)->Arg(1000);
BENCHMARK(BM_BuildInstances)->Args({1000, 0})->Args({1000, 1});
