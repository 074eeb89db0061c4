#include "core/scenes/DefaultSceneLoader.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "tests/support/FrameDriver.h"

#include <stdexcept>

using Core::Scenes::DefaultSceneLoader;

namespace {

class DefaultSceneLoaderTest : public Engine::Testing::FrameDriver {
protected:
    DefaultSceneLoaderTest()
    {
        auto* go = Create("SceneLoader", nullptr, false);
        loader = go->AddComponent<DefaultSceneLoader>();
        container.Inject(*loader);
        Core::Scenes::ScenesLookUp lookUp;
        lookUp.Scenes.push_back({"garage_1", [] { Engine::GameObject::Create("Garage1Floor"); }});
        lookUp.Scenes.push_back({"garage_2", [] { Engine::GameObject::Create("Garage2Floor"); }});
        lookUp.Scenes.push_back({"broken", [] { throw std::runtime_error("missing mesh"); }});
        loader->SetScenesLookUp(std::move(lookUp));
        go->SetActive(true);
    }

    Engine::DiContainer container;
    DefaultSceneLoader* loader = nullptr;
};

TEST_F(DefaultSceneLoaderTest, RecordedAtOnceAndLoadingUntilEveryLoadEnds)
{
    std::vector<bool> results;
    loader->Load("garage_1", true, [&](bool ok) { results.push_back(ok); });
    loader->Load("garage_2", false, [&](bool ok) { results.push_back(ok); });
    EXPECT_TRUE(loader->IsLoaded("garage_1"));
    EXPECT_TRUE(loader->IsLoading());
    EXPECT_TRUE(results.empty());
    Step(2);
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    ASSERT_NE(world().FindScene("garage_1"), nullptr);
    EXPECT_EQ(world().activeScene(), world().FindScene("garage_1"));
}

TEST_F(DefaultSceneLoaderTest, UnknownIdChangesNothing)
{
    bool called = false;
    loader->Load("nope", true, [&](bool) { called = true; });
    Step(2);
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
    loader->Unload("garage_1");
    EXPECT_TRUE(loader->GetLoadedScenes().empty());
    EXPECT_EQ(world().FindScene("garage_1"), nullptr);
}

TEST_F(DefaultSceneLoaderTest, UnloadAllInOrderAndEmptyListIsHarmless)
{
    loader->UnloadAll();
    loader->Load("garage_1", false, nullptr);
    loader->Load("garage_2", false, nullptr);
    Step(2);
    loader->UnloadAll();
    EXPECT_TRUE(loader->GetLoadedScenes().empty());
    EXPECT_EQ(world().FindScene("garage_2"), nullptr);
}

TEST_F(DefaultSceneLoaderTest, FailedLoadIsReportedAsAFailure)
{
    std::vector<bool> results;
    loader->Load("broken", true, [&](bool ok) { results.push_back(ok); });
    Step(2);
    EXPECT_EQ(results, (std::vector<bool>{false}));
    EXPECT_FALSE(loader->IsLoaded("broken"));
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_EQ(world().FindScene("broken"), nullptr);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "couldn't load scene, id: broken"));
}

} // namespace
