// The simulated ad drawn headless: the window covers the game with its card and Skip button.
#include "engine/core/World.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/OffscreenCapture.h"
#include "platform/ads/AdOverlayWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

int CountNear(const Engine::Image& image, int r, int g, int b, int tolerance = 20)
{
    int count = 0;
    for (size_t i = 0; i + 3 < image.Rgba.size(); i += 4)
        if (std::abs(image.Rgba[i] - r) <= tolerance && std::abs(image.Rgba[i + 1] - g) <= tolerance && std::abs(image.Rgba[i + 2] - b) <= tolerance)
            ++count;
    return count;
}

TEST(AdOverlayWindowRenderTest, TheAdCoversTheScreenWithItsCardCountdownAndSkip)
{
    std::string error;
    if (Engine::GlesRenderer::CreateHeadless(1, 1, &error) == nullptr)
        GTEST_SKIP() << "no headless OpenGL ES";
    const std::string path = ::testing::TempDir() + "simulated_ad.png";
    ASSERT_TRUE(Engine::OffscreenCapture::RenderToPng(path, 540, 960, "simulated ad", [](Engine::World& world) {
        auto* window = Platform::Ads::AdOverlayWindow::Build(nullptr);
        window->Show("Rewarded_Android", Platform::Ads::ESimulatedAdOutcome::Completed, 5.0f, [] {});
        world.Step();
    }));
    const auto image = Engine::ImageCodec::ReadFile(path);
    ASSERT_TRUE(image);
    const int pixels = image->Width * image->Height;
    EXPECT_GT(CountNear(*image, 18, 20, 28), pixels / 4) << "the dark backdrop";
    EXPECT_GT(CountNear(*image, 245, 140, 41), pixels / 8) << "the card";
    EXPECT_GT(CountNear(*image, 217, 219, 230), 2000) << "the Skip button";
    EXPECT_GT(CountNear(*image, 255, 255, 255, 10), 300) << "the texts";
}

} // namespace
