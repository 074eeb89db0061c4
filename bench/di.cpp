// The container on the start-up path: a resolve through a parent, and the start of a scene
// whose objects each resolve a few services (the boot budget is 0.5 s in all).
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/SceneContext.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace Engine;

namespace {

struct Wallet {};
struct Settings {};
struct Inventory {};

class Widget : public Component, public IInjectable {
public:
    void Inject(DiContainer& c) override
    {
        _wallet = c.Resolve<Wallet>();
        _settings = c.Resolve<Settings>();
        _inventory = c.Resolve<Inventory>("main");
    }

private:
    Wallet* _wallet = nullptr;
    Settings* _settings = nullptr;
    Inventory* _inventory = nullptr;
};

void BindServices(DiContainer& c)
{
    c.Bind<Wallet>().AsSingle();
    c.Bind<Settings>().AsSingle();
    c.Bind<Inventory>().WithId("main").AsSingle();
}

void BM_ResolveThroughParent(benchmark::State& state)
{
    DiContainer app;
    BindServices(app);
    DiContainer scene(&app);
    scene.Resolve<Wallet>();
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.Resolve<Inventory>("main"));
}
BENCHMARK(BM_ResolveThroughParent);

// Objects in a scene, three injected components each, injected and woken by the scene start.
void BM_SceneStart(benchmark::State& state)
{
    const int objects = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        DiContainer app;
        BindServices(app);
        Scene& main = world->CreateScene("Main");
        for (int i = 0; i < objects; ++i) {
            GameObject* go = GameObject::Create("Object" + std::to_string(i));
            for (int k = 0; k < 3; ++k)
                go->AddComponent<Widget>();
        }
        SceneContext context(main, &app);
        state.ResumeTiming();
        context.Run();
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * objects * 3);
}
BENCHMARK(BM_SceneStart)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
