/*
 * Checks how DefaultSceneLoader records, loads and unloads scenes by id. An id passes through two
 * tables: the look-up given to the loader turns it into a scene name, and the world's asset
 * catalogue turns that name into a build function. The fixture fills both before the loader wakes.
 * Load records the id during the call but ends in a later frame, so the tests check the loader's
 * state, call Step(2), then check the callbacks, the loaded list and the world's scenes.
 */
#include "core/scenes/DefaultSceneLoader.h"
#include "engine/assets/Assets.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Injectable.h"
#include "tests/support/FrameDriver.h"

#include <stdexcept>

using Core::Scenes::DefaultSceneLoader;

namespace {

// Records whether the garage's container reached it before it woke.
struct InjectionProbe : Engine::Component, Engine::IInjectable {
    void Inject(Engine::DiContainer& container) override { injected = &container; }
    // If the wake came first, injected would still be null here and the flag would stay false.
    void Awake() override { injectedBeforeAwake = injected != nullptr; }
    Engine::DiContainer* injected = nullptr;
    bool injectedBeforeAwake = false;
};

class DefaultSceneLoaderTest : public Engine::Testing::FrameDriver {
protected:
    DefaultSceneLoaderTest()
    {
        auto& catalogue = Engine::Assets::Of(world()).catalogue();
        catalogue.AddScene("Garage1", [](Engine::Scene&) {
            Engine::GameObject::Create("Garage1Floor")->AddComponent<InjectionProbe>();
        });
        catalogue.AddScene("Garage2", [](Engine::Scene&) { Engine::GameObject::Create("Garage2Floor"); });
        // Creates an object before throwing, so that a failed build leaves something behind for
        // the loader to remove.
        catalogue.AddScene("Broken", [](Engine::Scene&) {
            Engine::GameObject::Create("HalfBuilt");
            throw std::runtime_error("missing mesh");
        });

        // The object starts inactive so that the loader gets its injection and its look-up table
        // before SetActive(true) lets it wake.
        auto* go = Create("SceneLoader", nullptr, false);
        loader = go->AddComponent<DefaultSceneLoader>();
        container.Inject(*loader);
        Core::Scenes::ScenesLookUp lookUp;
        lookUp.Scenes.push_back({"garage_1", "Garage1"});
        lookUp.Scenes.push_back({"garage_2", "Garage2"});
        lookUp.Scenes.push_back({"broken", "Broken"});
        // This name is in the look-up table but not in the catalogue, which is a different failure
        // from an id missing in the table itself.
        lookUp.Scenes.push_back({"unregistered", "NoSuchScene"});
        loader->SetScenesLookUp(std::move(lookUp));
        go->SetActive(true);
    }

    // FindScene returns a single scene, so it can't tell one scene from two of the same name; this
    // walks the world's scenes and counts them.
    int ScenesNamed(const std::string& name)
    {
        int count = 0;
        for (Engine::Scene* s : world().scenes())
            count += s->name() == name ? 1 : 0;
        return count;
    }

    Engine::DiContainer container;
    DefaultSceneLoader* loader = nullptr;
};

TEST_F(DefaultSceneLoaderTest, RecordedAtOnceAndLoadingUntilEveryLoadEnds)
{
    std::vector<bool> results;
    loader->Load("garage_1", true, [&](bool ok) { results.push_back(ok); });
    loader->Load("garage_2", false, [&](bool ok) { results.push_back(ok); });
    // No frame has run yet: the id already counts as loaded while its scene is still pending and
    // no callback has come.
    EXPECT_TRUE(loader->IsLoaded("garage_1"));
    EXPECT_TRUE(loader->IsLoading());
    EXPECT_TRUE(results.empty());
    Step(2);
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    ASSERT_NE(world().FindScene("Garage1"), nullptr);
    EXPECT_EQ(world().activeScene(), world().FindScene("Garage1")) << "only the load asked to activate its scene does";
}

TEST_F(DefaultSceneLoaderTest, GarageIsInjectedByItsOwnContainerBeforeItWakes)
{
    loader->Load("garage_1", false, nullptr);
    Step(2);
    Engine::GameObject* floor = world().FindScene("Garage1")->Find("Garage1Floor");
    ASSERT_NE(floor, nullptr);
    auto* probe = floor->GetComponent<InjectionProbe>();
    EXPECT_TRUE(probe->injectedBeforeAwake);
    // A null injected would pass this check as well; the check above rules that out, since it
    // holds only if Inject ran before Awake.
    EXPECT_NE(probe->injected, &container) << "the garage has a container of its own under the app-wide one";
}

TEST_F(DefaultSceneLoaderTest, UnknownIdChangesNothing)
{
    bool called = false;
    loader->Load("nope", true, [&](bool) { called = true; });
    Step(2);
    // With no entry in the look-up table the callback is dropped, not called with false, so a
    // caller can't wait on it for an unknown id.
    EXPECT_FALSE(called);
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_TRUE(loader->GetLoadedScenes().empty());
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "couldn't find scene info, id: nope"));
}

TEST_F(DefaultSceneLoaderTest, SameIdTwiceIsRecordedTwiceAndOneUnloadRemovesBoth)
{
    loader->Load("garage_1", false, nullptr);
    loader->Load("garage_1", false, nullptr);
    EXPECT_EQ(loader->GetLoadedScenes().size(), 2u);
    Step(2);
    EXPECT_EQ(ScenesNamed("Garage1"), 2);
    loader->Unload("garage_1");
    // Unload works within the call: no Step is needed before the list is empty and both scenes are
    // gone.
    EXPECT_TRUE(loader->GetLoadedScenes().empty());
    EXPECT_EQ(world().FindScene("Garage1"), nullptr);
}

TEST_F(DefaultSceneLoaderTest, UnloadAllInOrderAndEmptyListIsHarmless)
{
    loader->UnloadAll();
    loader->Load("garage_1", false, nullptr);
    loader->Load("garage_2", false, nullptr);
    Step(2);
    loader->UnloadAll();
    EXPECT_TRUE(loader->GetLoadedScenes().empty());
    EXPECT_EQ(world().FindScene("Garage1"), nullptr);
    EXPECT_EQ(world().FindScene("Garage2"), nullptr);
}

TEST_F(DefaultSceneLoaderTest, FailedBuildIsRemovedReportedAsAFailureAndTheActiveSceneKept)
{
    std::vector<bool> results;
    loader->Load("broken", true, [&](bool ok) { results.push_back(ok); });
    Step(2);
    EXPECT_EQ(results, (std::vector<bool>{false}));
    EXPECT_FALSE(loader->IsLoaded("broken"));
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_EQ(world().FindScene("Broken"), nullptr) << "the half-built scene is removed";
    EXPECT_EQ(world().activeScene(), &scene());
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "couldn't load scene, id: broken"));
}

TEST_F(DefaultSceneLoaderTest, SceneMissingFromTheCatalogueIsAFailureNotAWait)
{
    std::vector<bool> results;
    loader->Load("unregistered", false, [&](bool ok) { results.push_back(ok); });
    EXPECT_TRUE(results.empty()) << "the failure comes in a later frame, like any load's end";
    Step(2);
    EXPECT_EQ(results, (std::vector<bool>{false}));
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_FALSE(loader->IsLoaded("unregistered"));
}

TEST_F(DefaultSceneLoaderTest, UnloadedWhileLoadingAndLoadedAgainStaysLoaded)
{
    std::vector<std::string> ends;
    loader->Load("garage_1", true, [&](bool ok) { ends.push_back(ok ? "first loaded" : "first dropped"); });
    loader->Unload("garage_1");
    EXPECT_FALSE(loader->IsLoaded("garage_1"));
    loader->Load("garage_1", true, [&](bool ok) { ends.push_back(ok ? "second loaded" : "second dropped"); });
    Step(2);
    // Both loads end within these two frames, each through its own callback: the first reports
    // false because its entry was unloaded, the second true.
    EXPECT_EQ(ends, (std::vector<std::string>{"first dropped", "second loaded"}));
    EXPECT_TRUE(loader->IsLoaded("garage_1")) << "the dropped load does not erase the new one";
    EXPECT_EQ(loader->GetLoadedScenes(), std::vector<std::string>{"garage_1"});
    EXPECT_EQ(ScenesNamed("Garage1"), 1);
    EXPECT_FALSE(loader->IsLoading());
    // A load dropped by Unload is not logged as an error, unlike a build that throws.
    EXPECT_FALSE(log().Contains(Engine::LogLevel::Error, "couldn't load scene, id: garage_1"));
}

TEST_F(DefaultSceneLoaderTest, OneFailedLoadRemovesOnlyItsOwnEntry)
{
    int builds = 0;
    Engine::Assets::Of(world()).catalogue().AddScene("Flaky", [&](Engine::Scene&) {
        // The first build makes builds 1 and throws, the second makes it 2 and succeeds, so two
        // loads of one id end differently: false, then true.
        if (++builds == 1)
            throw std::runtime_error("first build fails");
    });
    Core::Scenes::ScenesLookUp lookUp;
    lookUp.Scenes.push_back({"flaky", "Flaky"});
    loader->SetScenesLookUp(std::move(lookUp));
    std::vector<bool> results;
    loader->Load("flaky", false, [&](bool ok) { results.push_back(ok); });
    loader->Load("flaky", false, [&](bool ok) { results.push_back(ok); });
    Step(2);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    EXPECT_EQ(loader->GetLoadedScenes(), std::vector<std::string>{"flaky"});
    EXPECT_EQ(ScenesNamed("Flaky"), 1);
}

} // namespace
