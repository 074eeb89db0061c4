// Loading a car from request to ready, through the car loader as a job loads it (the budget is
// 200 ms on one core), and what one loaded car holds in memory.
#include "car/Car.h"
#include "car/CarLoaderHandle.h"
#include "content/cars/CarViewer.h"
#include "core/catalogues/CarsCollection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <string>

namespace {

const std::vector<Cars::CarInfo>& Cars()
{
    static const Core::Catalogues::CarsCollection catalogue = Core::Catalogues::CarsCollection::Load();
    return catalogue.Values();
}

std::shared_ptr<Cars::CarLoaderHandle> LoadToReady(Engine::World& world, Content::CarViewer& viewer, const std::string& id)
{
    auto handle = viewer.Show(id);
    world.RunUntil([&] { return handle->Completed; }, 600);
    return handle;
}

// First car of its model in a run: the model's geometry is generated on the way.
void BM_CarLoadFirst(benchmark::State& state)
{
    Engine::Log::SetEchoToStderr(false);
    const std::string id = Cars()[static_cast<std::size_t>(state.range(0))].Id;
    state.SetLabel(id);
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<Engine::World>();
        world->CreateScene("Bench").Start();
        auto viewer = std::make_unique<Content::CarViewer>(*world);
        state.ResumeTiming();
        benchmark::DoNotOptimize(LoadToReady(*world, *viewer, id)->Car.get());
        state.PauseTiming();
        viewer.reset();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CarLoadFirst)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// A later car of the same model: the geometry is there, the car is built, injected and set up.
void BM_CarLoadAgain(benchmark::State& state)
{
    Engine::Log::SetEchoToStderr(false);
    const std::string id = Cars()[static_cast<std::size_t>(state.range(0))].Id;
    state.SetLabel(id);
    Engine::World world;
    world.CreateScene("Bench").Start();
    Content::CarViewer viewer(world);
    LoadToReady(world, viewer, id);
    for (auto _ : state) {
        auto handle = LoadToReady(world, viewer, id);
        benchmark::DoNotOptimize(handle->Car.get());
        state.PauseTiming();
        Engine::Destroy(handle->Car->gameObject());
        world.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CarLoadAgain)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// What one car holds: its meshes' CPU copies (shared by every car of the model), and its own
// objects and components.
void BM_CarMemory(benchmark::State& state)
{
    Engine::Log::SetEchoToStderr(false);
    const std::string id = Cars()[static_cast<std::size_t>(state.range(0))].Id;
    state.SetLabel(id);
    double meshKb = 0, objects = 0, components = 0;
    for (auto _ : state) {
        Engine::World world;
        world.CreateScene("Bench").Start();
        Content::CarViewer viewer(world);
        auto handle = LoadToReady(world, viewer, id);
        std::set<const Engine::Mesh*> meshes;
        std::size_t bytes = 0;
        const auto all = handle->Car->gameObject()->GetComponentsInChildren<Engine::Component>(true);
        components = static_cast<double>(all.size());
        objects = static_cast<double>(handle->Car->gameObject()->GetComponentsInChildren<Engine::Transform>(true).size());
        for (const auto* filter : handle->Car->gameObject()->GetComponentsInChildren<Engine::MeshFilter>(true)) {
            const Engine::Mesh* mesh = filter->sharedMesh().get();
            if (!mesh || !meshes.insert(mesh).second)
                continue;
            bytes += mesh->vertices().size() * sizeof(Engine::Vector3) + mesh->normals().size() * sizeof(Engine::Vector3) +
                     mesh->tangents().size() * sizeof(Engine::Vector4) + mesh->colors().size() * sizeof(Engine::Color);
            for (int channel = 0; channel < Engine::Mesh::UvSetCount; ++channel)
                bytes += mesh->uv(channel).size() * sizeof(Engine::Vector2);
            bytes += mesh->triangles().size() * sizeof(std::uint32_t);
        }
        meshKb = static_cast<double>(bytes) / 1024.0;
    }
    state.counters["mesh_KB"] = meshKb;
    state.counters["objects"] = objects;
    state.counters["components"] = components;
}
BENCHMARK(BM_CarMemory)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
