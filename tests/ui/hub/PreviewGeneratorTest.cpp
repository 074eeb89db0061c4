// The preview generator: memory, disk and render paths, shared pictures released once, the
// disk cache's atomic files and corrupt ones, an asset that never comes, and camera framing.
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/File.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "tests/support/FrameDriver.h"
#include "ui/gameplay/PreviewGenerator.h"
#include "ui/gameplay/PreviewGeneratorController.h"
#include "ui/gameplay/PreviewsStorageCache.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using UI::PreviewGenerationHandle;
using UI::PreviewGenerator;
using UI::PreviewOrder;

// The last argument of Create leaves the cube switched off until somebody activates it, as the
// framing test at the end does itself.
Engine::GameObject* BuildCube(Engine::Transform* parent)
{
    Engine::GameObject* go = Engine::GameObject::Create("Cube", parent, false);
    go->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::PrimitiveMeshes::Cube(2.0f));
    go->AddComponent<Engine::MeshRenderer>();
    return go;
}

// Runs a generator in a stepped world, with a cube and a camera rig registered in the asset
// catalogue. Drawing needs frames to run, so a test can look at a request's state between Generate
// and the first step.
class PreviewGeneratorTest : public Engine::Testing::FrameDriver {
protected:
    PreviewGeneratorTest()
    {
        // Both templates go in before the generator is created, so that they are there whenever it
        // asks the catalogue for them.
        auto& catalogue = Engine::Assets::Of(world()).catalogue();
        catalogue.AddTemplate("test/cube", Engine::Template(&BuildCube, true, "test/cube"));
        catalogue.AddTemplate(PreviewGenerator::SceneAddress, Engine::Template(
                                                                  [](Engine::Transform* parent) {
                                                                      Engine::GameObject* rig = Engine::GameObject::Create("Rig", parent, false);
                                                                      auto* camera = Engine::GameObject::Create("Camera", rig->transform())->AddComponent<Engine::Camera>();
                                                                      camera->SetEnabled(false);
                                                                      auto* light = Engine::GameObject::Create("Light", rig->transform())->AddComponent<Engine::Light>();
                                                                      rig->AddComponent<UI::PreviewGeneratorController>()->SetParts(camera, light, 30);
                                                                      return rig;
                                                                  },
                                                                  true, PreviewGenerator::SceneAddress));
        generator = Create("PreviewGenerator")->AddComponent<PreviewGenerator>();
    }

    // The id and not the asset names the picture: the tests find it under the id plus its size, so
    // tool_a becomes tool_a_256x256. Orders with different ids can draw the same cube without
    // sharing a picture.
    static PreviewOrder Order(const std::string& id, const std::string& asset = "test/cube", bool disableCaching = false)
    {
        PreviewOrder order;
        order.Id = id;
        order.Asset = asset;
        order.DisableCaching = disableCaching;
        return order;
    }

    // Until the handle is answered and the generator has taken the picture (one frame later).
    bool RunUntilDone(const std::shared_ptr<PreviewGenerationHandle>& handle, int frames = 600)
    {
        // False means the frames ran out first. Callers assert on it, because the checks that
        // follow would otherwise read an unfinished handle.
        const bool done = RunUntil([&] { return handle->Completed; }, frames);
        Step(2);
        return done;
    }

    PreviewGenerator* generator = nullptr;
};

// A holder is counted per Generate: the count goes to 1 and 2, then back to 1 and 0 with the two
// releases, and the texture stays reachable by its key until the 0.
TEST_F(PreviewGeneratorTest, ARenderedPictureIsSharedFromMemoryAndGoesAtTheLastRelease)
{
    auto first = generator->Generate(Order("tool_a"));
    EXPECT_FALSE(first->Completed) << "neither in memory nor on disk: it is drawn";
    ASSERT_TRUE(RunUntilDone(first));
    ASSERT_NE(first->Result, nullptr);
    EXPECT_EQ(first->Result->name(), "tool_a_256x256");

    auto second = generator->Generate(Order("tool_a"));
    EXPECT_TRUE(second->Completed) << "a memory hit completes inside Generate";
    EXPECT_EQ(second->Result, first->Result);
    EXPECT_EQ(generator->Count("tool_a_256x256"), 2);

    generator->Release("tool_a_256x256");
    EXPECT_NE(generator->TextureOf("tool_a_256x256"), nullptr) << "one holder is left";
    generator->Release("tool_a_256x256");
    EXPECT_EQ(generator->Count("tool_a_256x256"), 0);
    EXPECT_EQ(generator->TextureOf("tool_a_256x256"), nullptr);
    generator->Release("tool_a_256x256"); // a release too many finds nothing
    generator->Release("");
    // The wording and the numbers of both log lines are checked, so changing either message means
    // changing this test.
    EXPECT_TRUE(log().Contains("Pushing managed texture tool_a_256x256, count: 1"));
    EXPECT_TRUE(log().Contains("Increase texture tool_a_256x256, count: 1"));
}

TEST_F(PreviewGeneratorTest, TheDiskCacheServesLaterRequestsUnlessCachingIsOffAndPurgeEmptiesIt)
{
    auto drawn = generator->Generate(Order("tool_b"));
    ASSERT_TRUE(RunUntilDone(drawn));
    // Giving up the one holder takes the picture out of memory, so the next Generate for this id
    // has to find it on disk.
    generator->Release("tool_b_256x256");
    EXPECT_TRUE(Engine::File::Exists(UI::PreviewsStorageCache::FilePath("tool_b_256x256")));
    // This counts the whole folder, so it holds just when no other file was there before the test.
    EXPECT_TRUE(Engine::File::ListFiles(UI::PreviewsStorageCache::Path()).size() == 1) << "no temporary file is left beside it";

    auto cached = generator->Generate(Order("tool_b"));
    EXPECT_TRUE(cached->Completed) << "read from disk inside Generate";
    ASSERT_NE(cached->Result, nullptr);
    EXPECT_EQ(cached->Result->width(), 256);

    // The wait below matters: the file is looked for after the render is over, when an order with
    // caching on would have written it.
    auto part = generator->Generate(Order("carpart_c", "test/cube", true));
    ASSERT_TRUE(RunUntilDone(part));
    EXPECT_FALSE(Engine::File::Exists(UI::PreviewsStorageCache::FilePath("carpart_c_256x256")));

    generator->PurgeCache();
    EXPECT_TRUE(Engine::File::ListFiles(UI::PreviewsStorageCache::Path()).empty());
    generator->PurgeCache(); // an empty folder is fine
}

TEST_F(PreviewGeneratorTest, ACorruptCachedPictureIsDeletedAndDrawnAgain)
{
    // No picture has been written in this test yet, so the folder is made here before the bad file
    // goes in.
    Engine::File::CreateDirectory(UI::PreviewsStorageCache::Path());
    // The name has to be the id plus the size, or Generate would not come across the bad file and
    // the error below would not be logged.
    const std::string path = UI::PreviewsStorageCache::FilePath("tool_d_256x256");
    Engine::File::WriteAllTextAtomic(path, "not a png");
    auto handle = generator->Generate(Order("tool_d"));
    // A file that does not decode counts as a miss: the order waits to be drawn instead of
    // failing.
    EXPECT_FALSE(handle->Completed);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "The cached preview tool_d_256x256 does not decode; it is deleted and drawn again"));
    ASSERT_TRUE(RunUntilDone(handle));
    EXPECT_NE(handle->Result, nullptr);
    EXPECT_TRUE(Engine::File::Exists(path)) << "written again after the render";
}

TEST_F(PreviewGeneratorTest, ReleasingWhileQueuedOrWhileDrawnGivesNoPicture)
{
    auto drawnFirst = generator->Generate(Order("tool_e"));
    auto queued = generator->Generate(Order("tool_f"));
    // No frame has run since the two calls, so both orders are still waiting and the number is
    // exact.
    EXPECT_EQ(generator->QueueSize(), 2u);
    generator->Release("tool_f_256x256");
    // Releasing a waiting order answers its handle at once, without a picture, and takes it out of
    // the queue.
    EXPECT_TRUE(queued->Completed);
    EXPECT_EQ(queued->Result, nullptr);
    EXPECT_EQ(generator->QueueSize(), 1u);

    // Wait until the renderer works on tool_e, then release it.
    ASSERT_TRUE(RunUntil([&] { return generator->Controller() && generator->Controller()->IsBusy(); }));
    // A release does not stop a render under way: it runs to its end and the picture is dropped,
    // while the file is written as usual.
    generator->Release("tool_e_256x256");
    // The wait above tests Controller() for null because it may not exist in the first frames;
    // once seen busy, it is used directly.
    ASSERT_TRUE(RunUntil([&] { return !generator->Controller()->IsBusy(); }));
    EXPECT_TRUE(drawnFirst->Completed);
    EXPECT_EQ(drawnFirst->Result, nullptr) << "the picture drawn for nobody is dropped";
    EXPECT_EQ(generator->Count("tool_e_256x256"), 0);
    EXPECT_TRUE(Engine::File::Exists(UI::PreviewsStorageCache::FilePath("tool_e_256x256"))) << "its PNG is still kept";
}

TEST_F(PreviewGeneratorTest, AnAssetThatNeverComesFailsAndTheRequestsBehindItAreServed)
{
    auto missing = generator->Generate(Order("tool_missing", "no/such/asset"));
    // Queued second, so it is drawn after the missing asset has been given up, and waiting for it
    // covers both requests.
    auto next = generator->Generate(Order("tool_g"));
    ASSERT_TRUE(RunUntilDone(next));
    EXPECT_TRUE(missing->Completed);
    // The flag tells a failure apart from the plain null result, which a released request has too.
    EXPECT_TRUE(missing->Failed);
    EXPECT_EQ(missing->Result, nullptr);
    EXPECT_NE(next->Result, nullptr);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error) > 0, true);
    EXPECT_FALSE(Engine::File::Exists(UI::PreviewsStorageCache::FilePath("tool_missing_256x256")));
}

TEST_F(PreviewGeneratorTest, ReleasingANullTextureIsLoggedAndPrintListsWhatIsHeld)
{
    // The empty pointer is typed to pick the Release that takes a texture, not the one that takes
    // a key.
    generator->Release(std::shared_ptr<Engine::Texture2D>());
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Cannot release null texture"));
    // No frame runs after this: the count is already 1 from the request itself, while the texture
    // is still False because nothing has been drawn.
    generator->Generate(Order("tool_h"));
    EXPECT_EQ(generator->Print(), "tool_h_256x256: texture False count: 1");
}

TEST_F(PreviewGeneratorTest, FitInFrameKeepsTheDirectionAndDerivesTheDistance)
{
    auto* controller = Create("Rig")->AddComponent<UI::PreviewGeneratorController>();
    auto* camera = Create("Camera")->AddComponent<Engine::Camera>();
    controller->SetParts(camera, nullptr, 30);
    // Without a parent the cube sits at the origin, so the camera's distance from it is simply the
    // length of the camera's position.
    Engine::GameObject* cube = BuildCube(nullptr);
    cube->SetActive(true);
    UI::PreviewCameraSettings settings; // (1, 1, 1), Fov 70, fit in frame
    controller->PlaceCamera(*cube->transform(), settings);
    const Engine::Vector3 position = camera->transform()->position();
    // Half of the 70 degree field is 35 degrees, and a sphere of radius 1 just fits that cone from
    // 1 / sin 35 = 1 / 0.5736, about 1.743 units. The direction (1, 1, 1) is kept when the three
    // coordinates are equal, near 1.743 / 1.732 = 1.006.
    EXPECT_NEAR(position.magnitude(), 1.0f / std::sin(35.0f * 3.14159265f / 180.0f), 1e-3f);
    EXPECT_NEAR(position.x, position.y, 1e-3f);
    EXPECT_NEAR(position.y, position.z, 1e-3f);
    EXPECT_NEAR(camera->fieldOfView(), 70.0f, 1e-5f);
}

} // namespace
