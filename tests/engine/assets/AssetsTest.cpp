/*
 * Pins down the life of asset handles: a load or instantiation starts pending, completes in the
 * next frame or at once through WaitForCompletion, then calls its callbacks one time. Loads of the
 * same address share one asset with a reference count, and a count of zero frees nothing until
 * unused assets are unloaded. Instantiated objects belong to their handle, so releasing it
 * destroys them. Failures end in a finished handle with no result and a logged error. The fixture
 * registers one counted asset and one template that the tests draw on.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/TextResources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Sprite.h"
#include "tests/support/FrameDriver.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::AssetHandle;
using Engine::Assets;

struct Palette {
    std::string Name;
};

// The initial values are what a reader sees for members missing from the JSON text.
struct TestConfig {
    int Count = 1;
    std::string Label = "default";
};
DETAILER_SERIALIZE(TestConfig, Count, Label)

class AssetsTest : public Engine::Testing::FrameDriver {
protected:
    AssetsTest()
    {
        // The factory counts its runs, so tests can tell a shared or cancelled load from one that
        // really built the asset.
        assets().catalogue().AddAsset<Palette>("Palette", [this] {
            ++made;
            return std::make_shared<Palette>(Palette{"warm"});
        });
        assets().catalogue().AddTemplate("Crate", Engine::Template([](Engine::Transform* parent) {
            auto* crate = Engine::GameObject::Create("Crate", parent, false);
            crate->transform()->SetLocalPosition(Engine::Vector3(1.0f, 2.0f, 3.0f));
            return crate;
        }));
    }
    // Overrides are set through static calls and would otherwise carry over into the next test.
    ~AssetsTest() override { Engine::TextResources::ClearOverrides(); }

    Assets& assets() { return Assets::Of(world()); }

    // Loads an address that must fail and checks the whole outcome. The handle ends done and still
    // valid, because failing isn't the same as being released, and its callback runs as it would
    // on success. The log is cleared first, so the count of one error belongs to this load.
    template <typename T>
    void ExpectLoadFails(const std::string& address)
    {
        SCOPED_TRACE(address);
        log().Clear();
        AssetHandle<T> handle = assets().LoadAsync<T>(address);
        // Turns true only if the callback ran and saw a failure, so a callback that never fires is
        // caught as well.
        bool heardOfFailure = false;
        handle.Completed([&](const AssetHandle<T>& done) { heardOfFailure = !done.Succeeded(); });
        Step();
        EXPECT_TRUE(handle.IsDone());
        EXPECT_TRUE(handle.IsValid());
        EXPECT_FALSE(handle.Succeeded());
        EXPECT_EQ(handle.Result(), nullptr);
        EXPECT_TRUE(heardOfFailure);
        // Stops here on a wrong count, since the next line reads element 0.
        ASSERT_EQ(log().Count(Engine::LogLevel::Error), 1);
        EXPECT_NE(log().Lines(Engine::LogLevel::Error)[0].find("'" + address + "'"), std::string::npos);
    }

    int made = 0;
};

TEST_F(AssetsTest, LoadCompletesInTheNextFramesInputStep)
{
    AssetHandle<Palette> handle = assets().LoadAsync<Palette>("Palette");
    std::vector<long long> completedIn;
    handle.Completed([&](const AssetHandle<Palette>& done) {
        EXPECT_TRUE(done.Succeeded());
        completedIn.push_back(Engine::Time::frameCount());
    });
    EXPECT_TRUE(handle.IsValid());
    EXPECT_FALSE(handle.IsDone());
    EXPECT_EQ(handle.Result(), nullptr);
    Step();
    // The counter stands at 1 in the first stepped frame, so the vector proves both the frame and
    // the single call.
    EXPECT_EQ(completedIn, std::vector<long long>{1});
    ASSERT_TRUE(handle.Succeeded());
    EXPECT_EQ(handle.Result()->Name, "warm");
    Step(2);
    EXPECT_EQ(completedIn.size(), 1u) << "Completed fires once";
}

TEST_F(AssetsTest, LoadStartedInsideAFrameCompletesInTheNextOne)
{
    // Declared outside the callback so the test can look at the inner load after the frame that
    // started it.
    AssetHandle<Palette> second;
    long long secondDoneIn = 0;
    // The outer handle is a temporary, gone after this statement, yet its callback still runs:
    // dropping a handle doesn't cancel the load, only Release does. The inner load starts while
    // frame 1 is completing loads and has to wait for frame 2 instead of joining the same pass.
    assets().LoadAsync<Palette>("Palette").Completed([&](const AssetHandle<Palette>&) {
        second = assets().LoadAsync<Palette>("Palette");
        second.Completed([&](const AssetHandle<Palette>&) { secondDoneIn = Engine::Time::frameCount(); });
    });
    Step();
    EXPECT_TRUE(second.IsValid());
    EXPECT_FALSE(second.IsDone());
    Step();
    EXPECT_EQ(secondDoneIn, 2);
}

TEST_F(AssetsTest, WaitForCompletionFinishesAtOnceAndFiresCompletedInsideTheCallOnce)
{
    AssetHandle<Palette> handle = assets().LoadAsync<Palette>("Palette");
    int fired = 0;
    handle.Completed([&](const AssetHandle<Palette>&) { ++fired; });
    // The callback runs before this call returns. A second call hands back the same asset, and
    // later frames must not fire the callback again.
    std::shared_ptr<Palette> palette = handle.WaitForCompletion();
    EXPECT_EQ(fired, 1);
    ASSERT_NE(palette, nullptr);
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(handle.WaitForCompletion(), palette);
    Step(2);
    EXPECT_EQ(fired, 1);
}

TEST_F(AssetsTest, CompletedHandlerAddedToAFinishedHandleRunsAtOnce)
{
    AssetHandle<Palette> handle = assets().LoadAsync<Palette>("Palette");
    // No frame is stepped in this test, so the callback below can run only from inside Completed
    // itself.
    handle.WaitForCompletion();
    bool ran = false;
    handle.Completed([&](const AssetHandle<Palette>& done) { ran = done.Succeeded(); });
    EXPECT_TRUE(ran);
}

TEST_F(AssetsTest, ReleaseOfAPendingHandleCancelsItsCallbacks)
{
    AssetHandle<Palette> handle = assets().LoadAsync<Palette>("Palette");
    bool ran = false;
    handle.Completed([&](const AssetHandle<Palette>&) { ran = true; });
    // Released before a frame could process it, so the factory never runs and made stays 0.
    assets().Release(handle);
    EXPECT_FALSE(handle.IsValid());
    EXPECT_TRUE(handle.IsDone()) << "nothing waits on a released handle";
    Step(2);
    EXPECT_FALSE(ran);
    EXPECT_EQ(made, 0);
    // Waiting on a released handle doesn't revive the load; it gives null and leaves the callback
    // silent.
    EXPECT_EQ(handle.WaitForCompletion(), nullptr);
    EXPECT_FALSE(ran);
}

TEST_F(AssetsTest, LoadsOfOneAddressShareOneCountedAsset)
{
    auto first = assets().LoadAsync<Palette>("Palette");
    auto second = assets().LoadAsync<Palette>("Palette");
    Step();
    // Both handles point to the same object from a single factory run, while each adds one to the
    // reference count.
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(assets().ReferenceCount("Palette"), 2);

    // Releasing resets this handle and lowers the count from 2 to 1; the other handle keeps its
    // result.
    assets().Release(first);
    EXPECT_EQ(first.Result(), nullptr);
    EXPECT_EQ(assets().ReferenceCount("Palette"), 1);
    EXPECT_EQ(assets().UnloadUnusedAssets(), 0) << "the second handle still holds it";
    EXPECT_TRUE(assets().IsLoaded("Palette"));

    assets().Release(second);
    EXPECT_EQ(assets().ReferenceCount("Palette"), 0);
    EXPECT_TRUE(assets().IsLoaded("Palette")) << "kept until unused assets are unloaded";
    // The return value is the number of assets freed: 0 while a handle was left, 1 now.
    EXPECT_EQ(assets().UnloadUnusedAssets(), 1);
    EXPECT_FALSE(assets().IsLoaded("Palette"));
}

TEST_F(AssetsTest, ReleasedAndUnloadedAssetIsMadeAgainOnTheNextLoad)
{
    auto handle = assets().LoadAsync<Palette>("Palette");
    // A weak pointer watches the asset without keeping it alive; a shared one would make the
    // expiry check below fail.
    std::weak_ptr<Palette> firstCopy = handle.WaitForCompletion();
    assets().Release(handle);
    // Needed after Release, which leaves the asset loaded with a count of 0, so the next load
    // would reuse it and made would stay 1.
    assets().UnloadUnusedAssets();
    EXPECT_TRUE(firstCopy.expired()) << "nothing holds the freed asset";

    auto again = assets().LoadAsync<Palette>("Palette");
    Step();
    EXPECT_TRUE(again.Succeeded());
    EXPECT_EQ(made, 2);
    EXPECT_EQ(assets().ReferenceCount("Palette"), 1);
}

TEST_F(AssetsTest, ReleasingTwiceIsHarmless)
{
    auto handle = assets().LoadAsync<Palette>("Palette");
    handle.WaitForCompletion();
    assets().Release(handle);
    // The handle is already invalid, so this logs a warning and the count stays at 0 instead of
    // going negative.
    assets().Release(handle);
    EXPECT_EQ(assets().ReferenceCount("Palette"), 0);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning, "Assets: release of a handle that is not valid"));
}

// An address that names nothing of the asked type fails its handle, whatever the type.
TEST_F(AssetsTest, UnknownAddressFailsItsHandleWithALoggedError)
{
    ExpectLoadFails<Palette>("NoSuchPalette");
    ExpectLoadFails<TestConfig>("Palette"); // registered, but as another type
    ExpectLoadFails<TestConfig>("NoSuchConfig");
    ExpectLoadFails<Engine::TextAsset>("NoSuchText");
    ExpectLoadFails<Engine::Sprite>("ui/missing.png");
    ExpectLoadFails<Engine::Texture2D>("ui/notes.txt");
}

TEST_F(AssetsTest, ConfigurationAndTextAssetsReadTheirResources)
{
    // Label is left out on purpose, to show that a partial text still loads.
    Engine::TextResources::Override("TestConfig", R"({"Count": 5})");
    Engine::TextResources::Override("Notes", "first line");
    auto config = assets().LoadAsync<TestConfig>("TestConfig");
    auto notes = assets().LoadAsync<Engine::TextAsset>("Notes");
    Step();
    ASSERT_TRUE(config.Succeeded());
    EXPECT_EQ(config.Result()->Count, 5);
    EXPECT_EQ(config.Result()->Label, "default") << "members the text lacks keep their defaults";
    ASSERT_TRUE(notes.Succeeded());
    EXPECT_EQ(notes.Result()->text, "first line");
}

TEST_F(AssetsTest, MalformedConfigurationFailsTheLoadAndOldReadersStillGetDefaults)
{
    // Valid JSON, but a string where an int belongs, so the fault shows up when the members are
    // read.
    Engine::TextResources::Override("TestConfig", R"({"Count": "many"})");
    auto config = assets().LoadAsync<TestConfig>("TestConfig");
    Step();
    EXPECT_FALSE(config.Succeeded());
    // This reader has no handle to fail, so it returns a default TestConfig. Each path logs its
    // own message, in call order, which is why the two errors are told apart by index.
    const TestConfig fallback = Engine::LoadJsonResource<TestConfig>("TestConfig");
    EXPECT_EQ(fallback.Count, 1);
    const auto errors = log().Lines(Engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("TestConfig: configuration resource does not read ("), std::string::npos)
        << errors[0];
    EXPECT_EQ(errors[1].rfind("Configuration resource TestConfig does not read (", 0), 0u) << errors[1];
}

TEST_F(AssetsTest, InstantiationKeepsLocalPlacementUnderItsParent)
{
    Engine::GameObject* holder = Create("Holder");
    // The parent sits at x 10 and the template places itself at local x 1, so the world position
    // must be 11. Keeping the world position instead would give a local x of -9.
    holder->transform()->SetPosition(Engine::Vector3(10.0f, 0.0f, 0.0f));
    auto handle = assets().InstantiateAsync("Crate", holder->transform());
    EXPECT_EQ(holder->transform()->childCount(), 0) << "built in a later frame";
    Step();
    ASSERT_TRUE(handle.Succeeded());
    Engine::GameObject* crate = handle.Result();
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->parent(), holder);
    EXPECT_TRUE(crate->activeSelf()) << "the template's own active flag";
    EXPECT_EQ(crate->transform()->localPosition(), Engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(crate->transform()->position(), Engine::Vector3(11.0f, 2.0f, 3.0f));
}

TEST_F(AssetsTest, InstantiationWhoseParentWentFailsInsteadOfBuildingAtTheRoot)
{
    // Covers both ways of destroying the parent between the request and the frame that would build
    // the object.
    for (bool immediate : {false, true}) {
        Engine::GameObject* holder = Create("Holder");
        auto handle = assets().InstantiateAsync("Crate", holder->transform());
        if (immediate)
            Engine::DestroyImmediate(holder);
        else
            Engine::Destroy(holder);
        Step();
        EXPECT_TRUE(handle.IsDone());
        EXPECT_FALSE(handle.Succeeded()) << immediate;
        // The request named a parent, so falling back to the scene root would leave an object the
        // caller didn't ask for there.
        EXPECT_EQ(scene().Find("Crate"), nullptr) << immediate;
        EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Assets: the parent of 'Crate' was destroyed before it was built"));
    }
}

TEST_F(AssetsTest, ReleaseOfAnInstantiationDestroysTheInstance)
{
    auto handle = assets().InstantiateAsync("Crate");
    // The Ref turns false once its object is destroyed, so it can be tested after the release,
    // where a raw pointer would dangle.
    Engine::Ref<Engine::GameObject> crate = handle.WaitForCompletion();
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate->scene(), &scene()) << "without a parent it goes into the active scene";
    assets().Release(handle);
    Step();
    EXPECT_FALSE(crate);
    EXPECT_EQ(handle.Result(), nullptr);
}

TEST_F(AssetsTest, ReleaseInstanceByTheObjectAloneDestroysOnlyWhatAnInstantiationBuilt)
{
    struct Case {
        const char* What;
        bool Instantiated;   // else a plain object
        bool KeepHandle;     // the caller still holds the instantiation's handle
        bool ReleasedBefore; // its handle was released already
        bool Released;       // ReleaseInstance's answer
    };
    const Case cases[] = {
        {"handle kept", true, true, false, true},
        {"handle dropped", true, false, false, true},
        {"handle released before", true, true, true, false},
        {"a plain object", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        log().Clear();
        // Starts out invalid and stays so for the plain object, which lets the IsValid check below
        // hold in each case.
        AssetHandle<Engine::GameObject> handle;
        Engine::Ref<Engine::GameObject> object;
        if (c.Instantiated) {
            handle = assets().InstantiateAsync("Crate");
            object = handle.WaitForCompletion();
            if (c.ReleasedBefore) {
                assets().Release(handle);
                Step();
                ASSERT_FALSE(object);
            }
            // Drops the handle without releasing it. The instance lives on and can still be
            // released through the object alone.
            if (!c.KeepHandle)
                handle = {};
        } else {
            object = Create("Plain");
        }
        Engine::GameObject* raw = object.get();
        EXPECT_EQ(assets().ReleaseInstance(raw), c.Released);
        Step();
        // The object survives only if neither this call nor an earlier release destroyed it. The
        // plain object has both flags false and stays; "handle released before" is refused here
        // but its object is already gone.
        EXPECT_EQ(static_cast<bool>(object), !c.Released && !c.ReleasedBefore);
        // For "handle kept" this means that releasing by object also invalidates the handle the
        // caller still holds.
        EXPECT_FALSE(handle.IsValid());
        EXPECT_EQ(log().Count(Engine::LogLevel::Warning), c.Released ? 0 : 1);
        // Removes the surviving plain object before the next case.
        if (object)
            Engine::DestroyImmediate(object.get());
    }
    EXPECT_FALSE(assets().ReleaseInstance(nullptr));
}

TEST_F(AssetsTest, UnknownTemplateFailsItsInstantiation)
{
    auto handle = assets().InstantiateAsync("NoSuchTemplate");
    Step();
    EXPECT_TRUE(handle.IsDone());
    EXPECT_FALSE(handle.Succeeded());
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Assets: no template is registered under 'NoSuchTemplate'"));
}

// The handle is taken by value because the caller passes a temporary, and the coroutine needs its
// own copy after suspending. The string is a reference and must outlive the routine.
Engine::Routine Co_WaitForPalette(AssetHandle<Palette> handle, std::string& seen)
{
    co_await handle;
    seen = handle.Result() ? handle.Result()->Name : "none";
}

TEST_F(AssetsTest, RoutineWaitsOnAHandle)
{
    std::string seen;
    world().routines().Start(Co_WaitForPalette(assets().LoadAsync<Palette>("Palette"), seen));
    EXPECT_TRUE(seen.empty());
    // One frame both completes the load and resumes the routine waiting on it.
    Step();
    EXPECT_EQ(seen, "warm");
}

} // namespace
