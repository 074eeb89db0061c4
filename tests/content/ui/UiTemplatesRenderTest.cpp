// The UI templates drawn headless: the loading overlay and a reward popup look like themselves.
#include "content/ui/LoadingScreenTemplate.h"
#include "content/ui/RewardPopupTemplates.h"
#include "core/ui/loading/LoadingScreen.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/OffscreenCapture.h"
#include "ui/hub/rewards/GenericPayoutPopup.h"
#include "content/ui/UiBuild.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

constexpr int Width = 540;
constexpr int Height = 960;

// Pixels whose colour is near the given one.
int CountNear(const Engine::Image& image, int r, int g, int b, int tolerance = 24)
{
    int count = 0;
    for (size_t i = 0; i + 3 < image.Rgba.size(); i += 4)
        if (std::abs(image.Rgba[i] - r) <= tolerance && std::abs(image.Rgba[i + 1] - g) <= tolerance &&
            std::abs(image.Rgba[i + 2] - b) <= tolerance)
            ++count;
    return count;
}

std::optional<Engine::Image> Render(const std::string& file, const std::function<void(Engine::World&)>& build)
{
    std::string error;
    if (Engine::GlesRenderer::CreateHeadless(1, 1, &error) == nullptr)
        return std::nullopt;
    const std::string path = ::testing::TempDir() + file;
    if (!Engine::OffscreenCapture::RenderToPng(path, Width, Height, file, build))
        return std::nullopt;
    return Engine::ImageCodec::ReadFile(path);
}

TEST(UiTemplatesRenderTest, LoadingScreenShowsArtTextAndBar)
{
    auto image = Render("loading_screen.png", [](Engine::World& world) {
        Engine::DiContainer container;
        Engine::GameObject* go = container.InstantiateWithInjection(Content::LoadingScreenTemplate());
        go->GetComponent<UI::LoadingScreen>()->TaskStarted();
        world.StepSeconds(1.2);
    });
    if (!image)
        GTEST_SKIP() << "no headless OpenGL ES";
    EXPECT_GT(CountNear(*image, 41, 158, 240), 500);   // the bar's fill
    EXPECT_GT(CountNear(*image, 255, 255, 255, 10), 200); // the text
}

TEST(UiTemplatesRenderTest, RewardPopupShowsTheCardAfterItsSlide)
{
    auto image = Render("reward_popup.png", [](Engine::World& world) {
        Engine::DiContainer container;
        Engine::GameObject* canvas = Content::UiBuild::CanvasRoot("Popups", nullptr, 0, true);
        Content::UiBuild::Rect(canvas)->Stretch();
        Engine::GameObject* go = container.InstantiateWithInjection(Content::GenericPayoutPopupTemplate(), canvas->transform());
        Career::RewardPayout payout;
        payout.Gold = 100;
        payout.Premium = 5;
        go->GetComponent<UI::GenericPayoutPopup>()->Show(payout, [] {});
        world.StepSeconds(0.6);
    });
    if (!image)
        GTEST_SKIP() << "no headless OpenGL ES";
    EXPECT_GT(CountNear(*image, 242, 178, 38), 5000); // the header
    EXPECT_GT(CountNear(*image, 51, 173, 82), 2000);  // the claim button
}

} // namespace
