// The quality settings' render scale sizes the back buffer; draws keep screen coordinates.
// A render step can also skip drawing until a capture needs the frame (the headless host).
#include "engine/render/Camera.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Engine {
namespace {

using Testing::FrameDriver;

std::shared_ptr<const RenderPipelineSettings> Pipeline(float scale)
{
    return std::make_shared<const RenderPipelineSettings>(RenderPipelineSettings{"Test", scale});
}

struct ScaleCase {
    float Asked;
    float Used;
    int BackBufferWidth;  // of a 1080 x 1920 screen
    int BackBufferHeight;
};

// FrameDriver is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class RenderScaleSizing : public FrameDriver, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(RenderScaleSizing, BackBufferIsTheScreenTimesTheClampedScale)
{
    const ScaleCase& c = GetParam();
    auto& system = world().AddSystem(std::make_unique<RenderSystem>(world(), std::make_unique<NullRenderer>(1080, 1920)));
    system.quality().SetRenderPipeline(Pipeline(c.Asked));
    // The quality settings give the clamped scale at once; the renderer is asked after a frame has
    // run with it.
    EXPECT_FLOAT_EQ(system.quality().renderScale(), c.Used);
    Step();
    const IRenderer& renderer = system.renderer();
    EXPECT_FLOAT_EQ(renderer.renderScale(), c.Used);
    EXPECT_EQ(renderer.backBufferWidth(), c.BackBufferWidth);
    EXPECT_EQ(renderer.backBufferHeight(), c.BackBufferHeight);
    // The screen the game lays out and aims at keeps its size.
    EXPECT_EQ(renderer.screenWidth(), 1080);
    EXPECT_EQ(renderer.screenHeight(), 1920);
    std::shared_ptr<Texture2D> shot = system.CaptureScreenshotAsTexture();
    EXPECT_EQ(shot->width(), c.BackBufferWidth);
    EXPECT_EQ(shot->height(), c.BackBufferHeight);
}

// The scale is held between 0.1 and 2: 3 becomes 2, 0.05 becomes 0.1, and 1080 x 0.1 gives 108.
// Infinity lands on the upper limit. NaN compares false with both limits, so a plain clamp would
// let it through; it counts as 1 instead.
INSTANTIATE_TEST_SUITE_P(Scales, RenderScaleSizing,
                         ::testing::Values(ScaleCase{1.0f, 1.0f, 1080, 1920}, ScaleCase{0.75f, 0.75f, 810, 1440},
                                           ScaleCase{0.5f, 0.5f, 540, 960}, ScaleCase{2.0f, 2.0f, 2160, 3840},
                                           ScaleCase{3.0f, 2.0f, 2160, 3840}, ScaleCase{0.05f, 0.1f, 108, 192},
                                           ScaleCase{0.0f, 0.1f, 108, 192}, ScaleCase{-1.0f, 0.1f, 108, 192},
                                           ScaleCase{std::numeric_limits<float>::infinity(), 2.0f, 2160, 3840},
                                           ScaleCase{std::numeric_limits<float>::quiet_NaN(), 1.0f, 1080, 1920}));

TEST(RenderScale, WithoutAPipelineIsOneAndATinyScreenKeepsOnePixel)
{
    QualitySettings quality;
    EXPECT_FLOAT_EQ(quality.renderScale(), 1.0f);
    NullRenderer renderer(3, 5);
    renderer.SetRenderScale(0.1f);
    // 3 x 0.1 and 5 x 0.1 are below one pixel, so the size is raised to 1. The stored scale stays
    // 0.1, which is why 100 x 200 gives 10 x 20 afterwards.
    EXPECT_EQ(renderer.backBufferWidth(), 1);
    EXPECT_EQ(renderer.backBufferHeight(), 1);
    // A new screen size keeps the scale.
    renderer.SetScreenSize(100, 200);
    EXPECT_EQ(renderer.backBufferWidth(), 10);
    EXPECT_EQ(renderer.backBufferHeight(), 20);
}

// A world whose render step skips drawing unless a capture asks for the frame. The camera clears
// to green, so a drawn frame can be told from an empty one.
class DrawOnDemand : public FrameDriver {
protected:
    DrawOnDemand()
    {
        _system = &world().AddSystem(std::make_unique<RenderSystem>(world(), std::make_unique<NullRenderer>(16, 32)));
        _system->SetDrawEveryFrame(false);
        GameObject* camera = Create("Camera");
        camera->AddComponent<Camera>()->SetBackgroundColor(Color(0, 1, 0, 1));
    }

    RenderSystem* _system = nullptr;
};

TEST_F(DrawOnDemand, FramesAreDrawnOnlyForCaptures)
{
    Step(3);
    EXPECT_EQ(_system->framesRendered(), 0);
    bool written = false;
    // The capture is only queued here. The next step draws the frame, writes the file and runs the
    // callback, which holds a reference to a local and so has to run before the test ends.
    _system->CaptureScreenshot(dataPath() + "/frame.png", [&](bool ok) { written = ok; });
    Step();
    EXPECT_TRUE(written);
    EXPECT_EQ(_system->framesRendered(), 1);
    Step();
    EXPECT_EQ(_system->framesRendered(), 1);
}

TEST_F(DrawOnDemand, TheLastFrameIsDrawnOnceWhenItWasSkipped)
{
    Step(2);
    // Both steps skipped drawing, so this call draws the frame itself and counts it.
    std::shared_ptr<Texture2D> shot = _system->CaptureLastFrame();
    EXPECT_EQ(_system->framesRendered(), 1);
    EXPECT_EQ(shot->GetPixel32(0, 0), Color32(0, 255, 0, 255)); // the camera's clear
    // Asked again in the same frame: the image is already there.
    _system->CaptureLastFrame();
    EXPECT_EQ(_system->framesRendered(), 1);

    // A frame drawn by the render step is not drawn again.
    _system->SetDrawEveryFrame(true);
    Step();
    EXPECT_EQ(_system->framesRendered(), 2);
    _system->CaptureLastFrame();
    EXPECT_EQ(_system->framesRendered(), 2);
}

class GlesRenderScale : public FrameDriver {
protected:
    void SetUp() override
    {
        std::string error;
        auto renderer = GlesRenderer::CreateHeadless(64, 128, &error);
        if (renderer == nullptr)
            GTEST_SKIP() << "No EGL device for headless OpenGL ES 3.0: " << error;
        _system = &world().AddSystem(std::make_unique<RenderSystem>(world(), std::move(renderer)));
    }

    RenderSystem* _system = nullptr;
};

TEST_F(GlesRenderScale, HalfScaleDrawsTheWholeScreenIntoAHalfSizeBackBuffer)
{
    GameObject* camera = Create("Camera");
    camera->AddComponent<Camera>()->SetBackgroundColor(Color(1, 0, 0, 1));
    // An overlay in screen pixels over the left half of the 64 x 128 screen.
    auto quad = std::make_shared<Mesh>("Left half");
    // The corners are in screen pixels. At half scale the 32 columns land on 16 of the back
    // buffer's 32, and the 128 rows on its 64.
    quad->SetVertices({{0, 0, 0}, {0, 128, 0}, {32, 128, 0}, {32, 0, 0}});
    quad->SetTriangles({0, 1, 2, 0, 2, 3});
    auto blue = std::make_shared<Material>(ShaderLibrary::Unlit);
    blue->SetMainColor(Color(0, 0, 1, 1));
    blue->SetCullMode(CullMode::Off);
    // quad and blue are captured by value: the pass stays registered and runs again in the second
    // step, so it holds its own share in them. It reads the screen size, not the back buffer's,
    // which keeps its coordinates the same at either scale.
    _system->AddOverlayPass([quad, blue](IRenderer& renderer) {
        RenderView view;
        view.Projection = Matrix4x4::Ortho(0, static_cast<float>(renderer.screenWidth()), 0,
                                           static_cast<float>(renderer.screenHeight()), -1, 1);
        // Clearing depth but not colour keeps the red the camera has drawn.
        view.Clear = ClearFlags::Depth;
        DrawCall draw;
        draw.MeshData = quad;
        draw.MaterialData = blue;
        // The span points at a local, so it is good only for the length of this call.
        renderer.Render(view, std::span<const DrawCall>(&draw, 1));
    });
    _system->quality().SetRenderPipeline(Pipeline(0.5f));
    Step();

    std::shared_ptr<Texture2D> shot = _system->CaptureScreenshotAsTexture();
    ASSERT_EQ(shot->width(), 32);
    ASSERT_EQ(shot->height(), 64);
    int red = 0;
    int blueLeft = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 32; ++x) {
            // Both halves must be exact: 16 x 64 = 1024 pixels each and 2048 together, the whole
            // image, which leaves no room for a blended seam or for blue on the right.
            const Color32 p = shot->GetPixel32(x, y);
            if (p == Color32(255, 0, 0, 255))
                ++red;
            else if (p == Color32(0, 0, 255, 255) && x < 16)
                ++blueLeft;
        }
    EXPECT_EQ(blueLeft, 16 * 64);
    EXPECT_EQ(red, 16 * 64);

    // Back to full scale: the back buffer grows back to the screen.
    _system->quality().SetRenderPipeline(Pipeline(1.0f));
    Step();
    shot = _system->CaptureScreenshotAsTexture();
    EXPECT_EQ(shot->width(), 64);
    EXPECT_EQ(shot->height(), 128);
    // At full scale the overlay ends at column 32, between the two pixels read.
    EXPECT_EQ(shot->GetPixel32(8, 8), Color32(0, 0, 255, 255));
    EXPECT_EQ(shot->GetPixel32(56, 8), Color32(255, 0, 0, 255));
}

} // namespace
} // namespace Engine
