/*
 * Exercises the scene manager frame by frame, through both delayed and immediate requests. The
 * fixture registers three scenes that each build one root object and a fourth whose build throws.
 * A test requests loads, advances time with Step() and then inspects the operation, the world's
 * scene list and `built`, the order in which builders ran. Results of LoadSceneAsync appear in a
 * later Step(), while LoadScene and the unloading of a loaded scene show their effect as soon as
 * they return.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/support/FrameDriver.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::LoadSceneMode;
using Engine::SceneLoadOperation;
using Engine::SceneManager;

// Notes the frame it woke in.
struct WakeProbe : Engine::Component {
    void Awake() override { wokeIn = Engine::Time::frameCount(); }
    long long wokeIn = -1;
};

class SceneManagerTest : public Engine::Testing::FrameDriver {
protected:
    SceneManagerTest()
    {
        auto& catalogue = Engine::Assets::Of(world()).catalogue();
        // The init-capture copies the id into a std::string that the builder owns, so it stays
        // valid when the builder runs long after this loop. The root is named after the scene, for
        // example "HubRoot", and WokeIn relies on that pattern.
        for (const char* id : {"Hub", "Garage", "Preview"})
            catalogue.AddScene(id, [this, id = std::string(id)](Engine::Scene&) {
                built.push_back(id);
                Engine::GameObject::Create(id + "Root")->AddComponent<WakeProbe>();
            });
        // Creates an object before it throws, so the failure leaves a partly filled scene that has
        // to be cleaned up.
        catalogue.AddScene("Broken", [](Engine::Scene&) {
            Engine::GameObject::Create("HalfBuilt");
            throw std::runtime_error("missing mesh");
        });
    }

    SceneManager& scenes() { return SceneManager::Of(world()); }
    // Follows each pointer unchecked, so the scene must be loaded and still hold its root. A root
    // that has not woken gives -1.
    long long WokeIn(const std::string& id) { return scenes().GetSceneById(id)->Find(id + "Root")->GetComponent<WakeProbe>()->wokeIn; }

    std::vector<std::string> built;
};

TEST_F(SceneManagerTest, HeldActivationStaysAtNineTenthsUntilAllowed)
{
    auto operation = scenes().LoadSceneAsync("Hub", LoadSceneMode::Additive);
    // Has to come before the first Step(), because an operation that may activate finishes in that
    // step.
    operation->SetAllowSceneActivation(false);
    EXPECT_EQ(operation->progress(), 0.0f);
    Step();
    EXPECT_FLOAT_EQ(operation->progress(), SceneLoadOperation::HeldProgress);
    Step(10);
    EXPECT_FLOAT_EQ(operation->progress(), SceneLoadOperation::HeldProgress);
    EXPECT_FALSE(operation->isDone());
    EXPECT_TRUE(built.empty()) << "nothing of the scene exists while held";

    operation->SetAllowSceneActivation(true);
    Step();
    EXPECT_TRUE(built.empty()) << "activation lands in the frame after it is allowed";
    Step();
    EXPECT_TRUE(operation->isDone());
    EXPECT_TRUE(operation->succeeded());
    EXPECT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(built, std::vector<std::string>{"Hub"});
    // Two lookups must agree on one Scene object: the world resolving the id carried by the
    // operation, and the manager resolving the catalogue id.
    EXPECT_EQ(world().FindScene(operation->sceneId()), scenes().GetSceneById("Hub"));
}

TEST_F(SceneManagerTest, AdditiveLoadHappensInALaterFrameBesideTheOthers)
{
    bool completed = false;
    auto operation = scenes().LoadSceneAsync("Garage", LoadSceneMode::Additive);
    // Registered before the frame that finishes the load. The operation handed to the callback
    // must already report success.
    operation->Completed([&](const SceneLoadOperation& done) { completed = done.succeeded(); });
    EXPECT_FALSE(scenes().IsLoaded("Garage"));
    Step();
    EXPECT_TRUE(completed);
    EXPECT_TRUE(scenes().IsLoaded("Garage"));
    // The probe starts at -1, so 1 shows both that Awake ran and that it ran with the frame
    // counter at 1, not while the load was being requested.
    EXPECT_EQ(WokeIn("Garage"), 1);
    EXPECT_EQ(world().activeScene(), &scene()) << "an additive load leaves the active scene as it was";
    EXPECT_NE(world().FindScene("Test"), nullptr);
}

TEST_F(SceneManagerTest, UnloadRemovesTheSceneAtOnce)
{
    scenes().LoadScene("Garage", LoadSceneMode::Additive);
    scenes().LoadScene("Preview", LoadSceneMode::Additive);
    // A Ref turns false once its object is destroyed, so it can still be tested after the unload,
    // where a raw pointer would dangle. There is no Step() in between: the object has to be gone
    // when UnloadScene returns.
    Engine::Ref<Engine::GameObject> root = scenes().GetSceneById("Garage")->Find("GarageRoot");
    EXPECT_TRUE(scenes().UnloadScene("Garage"));
    EXPECT_FALSE(root);
    EXPECT_FALSE(scenes().IsLoaded("Garage"));
    EXPECT_EQ(world().FindScene("Garage"), nullptr);
    EXPECT_TRUE(scenes().IsLoaded("Preview"));
    EXPECT_FALSE(scenes().UnloadScene("Garage")) << "nothing left to unload";
}

TEST_F(SceneManagerTest, SingleLoadReplacesEveryOtherSceneAndBecomesActive)
{
    Engine::Ref<Engine::GameObject> testObject = Create("InTestScene");
    Engine::Ref<Engine::GameObject> survivor = Create("Survivor");
    // Takes this object out of reach of the Single load. Without the call it would vanish just as
    // testObject does.
    survivor->DontDestroyOnLoad();
    scenes().LoadScene("Garage", LoadSceneMode::Additive);
    Engine::Scene* hub = scenes().LoadScene("Hub", LoadSceneMode::Single);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(world().activeScene(), hub);
    EXPECT_FALSE(testObject);
    EXPECT_TRUE(survivor) << "persistent objects survive";
    EXPECT_FALSE(scenes().IsLoaded("Garage"));
    EXPECT_EQ(world().scenes().size(), 2u) << "the persistent scene and the new one";
}

TEST_F(SceneManagerTest, FailedBuildIsRemovedAndThePreviousActiveSceneRestored)
{
    bool completed = false;
    // Starts as true so that only the callback can make it false, just as `completed` can only
    // become true there. A callback that never ran would fail both checks.
    bool succeeded = true;
    auto operation = scenes().LoadSceneAsync("Broken", LoadSceneMode::Additive);
    operation->Completed([&](const SceneLoadOperation& done) {
        completed = true;
        succeeded = done.succeeded();
    });
    Step();
    EXPECT_TRUE(completed);
    EXPECT_FALSE(succeeded);
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(world().FindScene("Broken"), nullptr);
    EXPECT_EQ(world().activeScene(), &scene());
    EXPECT_FALSE(scenes().IsLoaded("Broken"));
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "SceneManager: the scene 'Broken' failed to build: missing mesh"));
}

TEST_F(SceneManagerTest, UnknownSceneFailsInALaterFrame)
{
    // An unknown id is not refused on request. The operation comes back pending and turns into a
    // logged failure during the next frame, whereas the immediate LoadScene reports the same
    // mistake with a null pointer.
    auto operation = scenes().LoadSceneAsync("Nowhere", LoadSceneMode::Additive);
    EXPECT_FALSE(operation->isDone());
    Step();
    EXPECT_TRUE(operation->isDone());
    EXPECT_FALSE(operation->succeeded());
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "SceneManager: no scene is registered under 'Nowhere'"));
    EXPECT_EQ(scenes().LoadScene("Nowhere", LoadSceneMode::Additive), nullptr);
}

TEST_F(SceneManagerTest, UnloadWhileLoadingCancelsTheLoadButNotALaterOne)
{
    auto dropped = scenes().LoadSceneAsync("Garage", LoadSceneMode::Additive);
    // Returns true although nothing is loaded yet, because a pending load counts as something to
    // unload. It affects requests made before it, so the second request for the same id goes
    // ahead.
    EXPECT_TRUE(scenes().UnloadScene("Garage"));
    auto kept = scenes().LoadSceneAsync("Garage", LoadSceneMode::Additive);
    Step();
    EXPECT_TRUE(dropped->isDone());
    EXPECT_FALSE(dropped->succeeded());
    EXPECT_TRUE(kept->succeeded());
    // A single entry proves that the builder ran for the kept request and not for the dropped one.
    EXPECT_EQ(built, std::vector<std::string>{"Garage"});
}

TEST_F(SceneManagerTest, SameIdLoadedTwiceGivesTwoScenesAndOneUnloadRemovesBoth)
{
    scenes().LoadScene("Garage", LoadSceneMode::Additive);
    scenes().LoadScene("Garage", LoadSceneMode::Additive);
    // Two scenes exist before any load, so two copies of Garage make four. Unloading by id takes
    // both copies away and leaves the first two.
    EXPECT_EQ(world().scenes().size(), 4u);
    scenes().UnloadScene("Garage");
    EXPECT_EQ(world().scenes().size(), 2u);
}

} // namespace
