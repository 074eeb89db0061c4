// The game host run headless: the screenshot is the game's own last frame, sized by the
// quality settings' render scale.
#include "app/GameHost.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/io/Device.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/ImageCodec.h"
#include "services/consent/VQJ_Usercentrics_Manager.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace App {
namespace {

class GameHostRun : public ::testing::Test {
protected:
    GameHostRun() { Reset(); }
    ~GameHostRun() override { Reset(); }

    static void Reset()
    {
        Services::Consent::VQJ_Usercentrics_Manager::ResetClassState();
        Engine::Device::ResetToDefaults();
        Engine::Application::SetPersistentDataPath("");
        Engine::Application::ClearQuitRequest();
    }

    void SetUp() override
    {
        std::string error;
        if (Engine::GlesRenderer::CreateHeadless(1, 1, &error) == nullptr)
            GTEST_SKIP() << "No EGL device for headless OpenGL ES 3.0: " << error;
    }

    AppOptions Headless(int frames, const std::string& screenshot) const
    {
        AppOptions options;
        options.headless = true;
        options.frames = frames;
        options.dataDir = _data.File("data");
        options.screenshot = screenshot;
        return options;
    }

    TestSupport::TempFolder _data;
    Engine::LogCapture _log;
};

// Distinct colours, coarsely binned: a cleared screen has one, a drawn screen many.
int DistinctColours(const Engine::Image& image)
{
    std::set<int> colours;
    for (std::size_t i = 0; i + 3 < image.Rgba.size(); i += 4)
        colours.insert((image.Rgba[i] >> 4) << 8 | (image.Rgba[i + 1] >> 4) << 4 | image.Rgba[i + 2] >> 4);
    return static_cast<int>(colours.size());
}

// Frames into the boot, while the loading screen is up.
constexpr int LoadingScreenFrames = 10;

TEST_F(GameHostRun, ScreenshotIsTheGamesLastFrameAtTheScreenSize)
{
    const std::string path = _data.File("boot.png");
    EXPECT_EQ(GameHost(Headless(LoadingScreenFrames, path)).Run(), 0);
    std::optional<Engine::Image> image = Engine::ImageCodec::ReadFile(path);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->Width, 1080);
    EXPECT_EQ(image->Height, 1920);
    // The loading screen's UI over the camera's clear, not a blank screen.
    EXPECT_GT(DistinctColours(*image), 8);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Info, "Wrote " + path));
}

TEST_F(GameHostRun, LowQualityRenderScaleShrinksTheBackBuffer)
{
    // Little memory forces the low settings, whose render scale is 0.75.
    const std::string path = _data.File("low.png");
    AppOptions options = Headless(LoadingScreenFrames, path);
    options.memoryMB = 1024;
    EXPECT_EQ(GameHost(options).Run(), 0);
    std::optional<Engine::Image> image = Engine::ImageCodec::ReadFile(path);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->Width, 810);
    EXPECT_EQ(image->Height, 1440);
    EXPECT_GT(DistinctColours(*image), 8);
}

TEST_F(GameHostRun, AScreenshotThatCannotBeWrittenFailsTheRun)
{
    const std::string path = _data.File("no-such-folder/shot.png");
    EXPECT_EQ(GameHost(Headless(2, path)).Run(), 1);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "The screenshot could not be written: " + path));
}

TEST_F(GameHostRun, HeadlessRunsTheFramesItIsGivenWithoutAScreenshot)
{
    ::testing::internal::CaptureStdout();
    const int code = GameHost(Headless(5, "")).Run();
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    EXPECT_NE(out.find("detailer: ran 5 frames (0.08 s game time)"), std::string::npos) << out;
}

TEST_F(GameHostRun, NothingDrawnYetIsAnOpaqueBlackScreen)
{
    // Before the first frame no camera or canvas exists.
    const std::string path = _data.File("first.png");
    EXPECT_EQ(GameHost(Headless(0, path)).Run(), 0);
    std::optional<Engine::Image> image = Engine::ImageCodec::ReadFile(path);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(DistinctColours(*image), 1);
    EXPECT_EQ(image->Rgba[3], 255);
    EXPECT_EQ(image->Rgba[0], 0);
}

} // namespace
} // namespace App
