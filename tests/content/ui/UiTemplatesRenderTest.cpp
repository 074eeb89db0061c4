// The UI templates drawn headless: the loading overlay and a reward popup look like themselves.
#include "career/levels/LevelSystem.h"
#include "content/ContentCatalogue.h"
#include "content/ui/ConfirmAppExitPanelTemplate.h"
#include "content/ui/FlyingIconsTemplate.h"
#include "content/ui/LoadingScreenTemplate.h"
#include "content/ui/UiParticlesBuild.h"
#include "core/ui/particles/ParticlesOverUI.h"
#include "core/ui/particles/ParticlesUI2d.h"
#include "core/ui/UIManager.h"
#include "core/ui/rewards/RewardAnimationFlyingParticles.h"
#include "core/signals/SignalCatalogue.h"
#include "engine/di/BindingBuilder.h"
#include "engine/signals/SignalBus.h"
#include "tests/support/MemoryPersistentManager.h"
#include "content/ui/ResourcesPanelTemplate.h"
#include "core/ui/resources/ResourcesPanel.h"
#include "content/ui/RewardPopupTemplates.h"
#include "core/ui/loading/LoadingScreen.h"
#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/OffscreenCapture.h"
#include "ui/hub/rewards/GenericPayoutPopup.h"
#include "engine/ui/UiBuild.h"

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
        Content::RegisterContent(Engine::Assets::Of(world).catalogue()); // the loading art by address
        Engine::DiContainer container;
        Engine::GameObject* go = container.InstantiateWithInjection(Content::LoadingScreenTemplate());
        auto* screen = go->GetComponent<UI::LoadingScreen>();
        screen->SetArts({"LoadingArt0"}); // one of the template's own, so the picture is always the same
        screen->TaskStarted();
        world.StepSeconds(1.2);
    });
    if (!image)
        GTEST_SKIP() << "no headless OpenGL ES";
    EXPECT_LT(CountNear(*image, 13, 13, 18, 6), Width * Height / 20); // the art covers the backdrop
    EXPECT_GT(CountNear(*image, 41, 158, 240), 500);   // the bar's fill
    EXPECT_GT(CountNear(*image, 255, 255, 255, 10), 200); // the text
}

// A player at level 1 with 60 of the 100 experience the level needs.
struct LevelFixture {
    LevelFixture()
    {
        Core::Signals::AllSignals::ForEach([this]<typename T>() { bus.DeclareSignal<T>(); });
        Career::LevelSystem::Settings settings;
        settings.Levels = {{100, false, ""}, {200, false, ""}};
        level = std::make_unique<Career::LevelSystem>(settings);
        level->Construct(persistent, bus, nullptr, nullptr);
        persistent.State->LevelSaveData.Level = 1;
        persistent.State->LevelSaveData.Experience = 60;
    }
    Engine::Testing::MemoryPersistentManager persistent;
    Engine::SignalBus bus;
    std::unique_ptr<Career::LevelSystem> level;
};

// The generic popup for a payout, shown and slid into place, for a player at level 1.
void ShowPopupInPlace(Engine::World& world, const Career::RewardPayout& payout)
{
    LevelFixture levels;
    Engine::DiContainer container;
    container.BindInstance(*levels.level);
    Engine::GameObject* canvas = Engine::UiBuild::CanvasRoot("Popups", nullptr, 0, true);
    Engine::UiBuild::Rect(canvas)->Stretch();
    Engine::GameObject* go = container.InstantiateWithInjection(Content::GenericPayoutPopupTemplate(), canvas->transform());
    go->GetComponent<UI::GenericPayoutPopup>()->Show(payout, [] {});
    world.StepSeconds(0.6);
}

TEST(UiTemplatesRenderTest, RewardPopupShowsTheCardAfterItsSlide)
{
    auto image = Render("reward_popup.png", [](Engine::World& world) {
        Career::RewardPayout payout;
        payout.Gold = 100;
        payout.Premium = 5;
        ShowPopupInPlace(world, payout);
    });
    if (!image)
        GTEST_SKIP() << "no headless OpenGL ES";
    EXPECT_GT(CountNear(*image, 242, 178, 38), 5000); // the header
    EXPECT_GT(CountNear(*image, 51, 173, 82), 2000);  // the claim button
    EXPECT_GT(CountNear(*image, 140, 102, 242), 1000); // the level bar's fill
    EXPECT_GT(CountNear(*image, 15, 18, 26, 8), 1000);   // and the rest of its track
}

// The large bar with its widest amounts, drawn over a dim backdrop.
TEST(UiTemplatesRenderTest, ResourcesBarShowsItsPillsWithIconsAndAmounts)
{
    auto image = Render("resources_bar.png", [](Engine::World& world) {
        Engine::DiContainer container;
        Engine::GameObject* canvas = Engine::UiBuild::CanvasRoot("UI", nullptr, 0, true);
        Engine::UiBuild::Rect(canvas)->Stretch();
        Engine::UiBuild::Box("Backdrop", canvas->transform(), Engine::Color(0.3f, 0.42f, 0.55f))->rectTransform()->Stretch();
        Engine::GameObject* go = container.InstantiateWithInjection(Content::ResourcesPanelTemplate(), canvas->transform());
        go->GetComponent<UI::ResourcesPanel>()->ShowLargeBar(false);
        const char* amounts[] = {"999999", "1250", "48"};
        int i = 0;
        for (const char* pill : {"LargeBar/Gold/Amount", "LargeBar/Premium/Amount", "LargeBar/Likes/Amount"})
            go->FindChild(pill)->GetComponent<Engine::Label>()->SetText(amounts[i++]);
        world.Step();
    });
    if (!image)
        GTEST_SKIP() << "no headless OpenGL ES";
    EXPECT_GT(CountNear(*image, 27, 35, 48, 12), 3000);   // the dark pills over the backdrop
    EXPECT_GT(CountNear(*image, 255, 204, 38, 30), 200);  // the gold coin
    EXPECT_GT(CountNear(*image, 250, 77, 115, 30), 100);  // the heart
    EXPECT_GT(CountNear(*image, 255, 255, 255, 10), 300); // the amounts and plus signs
}

TEST(UiTemplatesRenderTest, PacksPopupShowsThePacksAndTheLevel)
{
    auto image = Render("reward_popup_packs.png", [](Engine::World& world) {
        Career::RewardPayout payout;
        payout.PayoutType = Career::ERewardPayoutType::Packs;
        payout.CommonPacksCount = 1;
        payout.LegendaryPacksCount = 3;
        ShowPopupInPlace(world, payout);
    });
    if (!image)
        GTEST_SKIP() << "no headless OpenGL ES";
    EXPECT_GT(CountNear(*image, 242, 153, 25, 20), 1000); // the legendary pack
    EXPECT_GT(CountNear(*image, 140, 153, 173, 20), 1000); // the common pack
}

// Accepting a gold payout: the coins are on their way from the popup to the bar's coin.
TEST(UiTemplatesRenderTest, CoinsFlyFromThePopupToTheResourcesBar)
{
    auto image = Render("reward_flight.png", [](Engine::World& world) {
        LevelFixture levels;
        Engine::DiContainer container;
        container.BindInstance(*levels.level);
        container.BindInstance(levels.bus);
        container.Bind<UI::RewardAnimationFlyingParticles>().FromTemplate(Content::FlyingIconsTemplate("gold")).AsSingle().WithId("gold");
        Engine::GameObject* ui = Engine::UiBuild::CanvasRoot("UI", nullptr, 0, false);
        Engine::UiBuild::Rect(ui)->Stretch();
        Content::ResourcesPanelTemplate().build(ui->transform());
        auto* manager = ui->AddComponent<UI::UIManager>();
        container.InjectGameObject(*ui);
        container.BindInstance(*manager);
        ui->SetActive(true);
        manager->Show<UI::ResourcesPanel>();

        Engine::GameObject* popups = Engine::UiBuild::CanvasRoot("Popups", nullptr, 500, true);
        Engine::UiBuild::Rect(popups)->Stretch();
        Engine::GameObject* go = container.InstantiateWithInjection(Content::GenericPayoutPopupTemplate(), popups->transform());
        Career::RewardPayout payout;
        payout.Gold = 250;
        auto* popup = go->GetComponent<UI::GenericPayoutPopup>();
        popup->Show(payout, [] {});
        world.StepSeconds(0.5);
        popup->OnAcceptPressed();
        world.StepSeconds(0.45);
    });
    if (!image)
        GTEST_SKIP() << "no headless OpenGL ES";
    // Coins between the card and the bar: the band above the card holds coin gold.
    int coins = 0;
    for (int y = Height * 6 / 100; y < Height * 22 / 100; ++y)
        for (int x = 0; x < Width; ++x) {
            const size_t i = (static_cast<size_t>(y) * Width + x) * 4; // rows from the top
            if (std::abs(image->Rgba[i] - 255) < 30 && std::abs(image->Rgba[i + 1] - 204) < 30 && std::abs(image->Rgba[i + 2] - 38) < 40)
                ++coins;
        }
    EXPECT_GT(coins, 100);
}

// A second into the gold rain: coins spread over the upper part of the screen.
TEST(UiTemplatesRenderTest, GoldRainFillsTheScreenWithCoins)
{
    auto image = Render("gold_rain.png", [](Engine::World& world) {
        Engine::GameObject* canvas = Engine::UiBuild::CanvasRoot("UI", nullptr, 0, true);
        Engine::UiBuild::Rect(canvas)->Stretch();
        UI::ParticlesUI2d* particles = Content::BuildParticlesUI2d(canvas->transform());
        world.Step();
        particles->Play(UI::ParticlesUI2d::EEffectId::GoldRain, 3.0f, 600);
        world.StepSeconds(1.0);
    });
    if (!image)
        GTEST_SKIP() << "no headless OpenGL ES";
    EXPECT_GT(CountNear(*image, 255, 204, 38, 30), 2000); // coin faces
}

// While the over-UI layer plays, its texture is clear where no particle is: the UI shows
// through it instead of being covered.
TEST(UiTemplatesRenderTest, ParticlesOverUiLeaveTheUiVisible)
{
    auto image = Render("particles_over_ui.png", [](Engine::World& world) {
        Engine::GameObject* canvas = Engine::UiBuild::CanvasRoot("UI", nullptr, 0, true);
        Engine::UiBuild::Rect(canvas)->Stretch();
        Engine::UiBuild::Box("Panel", canvas->transform(), Engine::Color(0.1f, 0.3f, 0.5f))->rectTransform()->Stretch();
        UI::ParticlesOverUI* overUi = Content::BuildParticlesOverUI(canvas->transform());
        world.Step();
        overUi->Play();
        world.StepSeconds(0.5);
    });
    if (!image)
        GTEST_SKIP() << "no headless OpenGL ES";
    EXPECT_GT(CountNear(*image, 26, 77, 128, 6), Width * Height * 9 / 10); // the panel shows through
}

// The exit question over the screen: its card with the question and the two buttons.
TEST(UiTemplatesRenderTest, ExitQuestionShowsItsTwoButtons)
{
    auto image = Render("exit_question.png", [](Engine::World& world) {
        Engine::GameObject* canvas = Engine::UiBuild::CanvasRoot("UI", nullptr, 0, true);
        Engine::UiBuild::Rect(canvas)->Stretch();
        Content::ConfirmAppExitPanelTemplate().build(canvas->transform())->SetActive(true);
        world.Step();
    });
    if (!image)
        GTEST_SKIP() << "no headless OpenGL ES";
    EXPECT_GT(CountNear(*image, 217, 64, 64, 20), 2000);  // the quit button
    EXPECT_GT(CountNear(*image, 51, 153, 77, 20), 2000);  // the stay button
    EXPECT_GT(CountNear(*image, 255, 255, 255, 10), 300); // the question and the labels
}

} // namespace
