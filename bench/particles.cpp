// One frame of simulation for 1000 particles.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SimulateFrame(benchmark::State& state)
{
    Engine::World world;
    world.CreateScene("bench");
    auto* ps = Engine::GameObject::Create("particles")->AddComponent<Engine::ParticleSystem>();
    ps->main.maxParticles = static_cast<int>(state.range(0));
    ps->emission.rateOverTime = 0.0f;
    ps->Play();
    for (int i = 0; i < state.range(0); ++i)
        ps->Emit(Engine::ParticleEmitParams().Velocity({0.1f, 0.2f, 0.3f}).StartLifetime(1e9f), 1);
    for (auto _ : state) {
        ps->Simulate(1.0f / 60.0f);
        benchmark::DoNotOptimize(ps->particles().data());
    }
    state.counters["particles"] = ps->particleCount();
}

} // namespace

BENCHMARK(BM_SimulateFrame)->Arg(1000);
