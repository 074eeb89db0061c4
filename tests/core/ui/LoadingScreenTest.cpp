/*
 * Checks the loading overlay through its task counter: the first task shows it, and the last
 * completion starts a fade of 0.2 s after which it is hidden. The tests move time in steps that
 * fall just before or after such limits. The fixture builds the overlay by hand, with its text
 * from an override and its art from the world's asset catalogue, so that label, image and
 * reference counts can be read directly. The art belongs to one showing: it is loaded when the
 * overlay appears and released once the fade has ended.
 */
#include "core/localization/LocalizationSystem.h"
#include "core/ui/loading/LoadingScreen.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TextResources.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/FrameDriver.h"

using UI::LoadingScreen;

namespace {

class LoadingScreenTest : public Engine::Testing::FrameDriver {
protected:
    LoadingScreenTest()
    {
        Localization::LocalizationSystem::Reset();
        // Localization is static and may hold texts from an earlier test, so it is reset first and
        // then given a table with the one key the label needs.
        Engine::TextResources::Override(Localization::LocalizationSystem::LocalizationFile, "key,English\nloading,Loading\n");
        // Inactive until root, background and text have been handed over, so the screen does not
        // start without them.
        auto* go = Create("LoadingScreen", nullptr, false);
        go->AddComponent<Engine::RectTransform>();
        auto* root = Create("Root", go->transform());
        root->AddComponent<Engine::RectTransform>();
        auto* background = Create("Background", root->transform());
        background->AddComponent<Engine::RectTransform>();
        image = background->AddComponent<Engine::UiImage>();
        auto* text = Create("Text", root->transform());
        text->AddComponent<Engine::RectTransform>();
        label = text->AddComponent<Engine::Label>();
        screen = go->AddComponent<LoadingScreen>();
        screen->SetRoot(root);
        screen->SetBackground(image);
        screen->SetLoadingText(label);
        go->SetActive(true);
    }
    ~LoadingScreenTest() override
    {
        // The override and the loaded texts outlive the world, so both are dropped here to keep
        // them out of later tests.
        Engine::TextResources::ClearOverrides();
        Localization::LocalizationSystem::Reset();
    }

    Engine::Assets& assets() { return Engine::Assets::Of(world()); }
    std::shared_ptr<Engine::Sprite> AddArt(const std::string& address)
    {
        auto sprite = std::make_shared<Engine::Sprite>();
        // The catalogue hands out this very sprite, so tests can compare pointers to see which art
        // is shown.
        assets().catalogue().AddAsset<Engine::Sprite>(address, [sprite] { return sprite; });
        return sprite;
    }

    LoadingScreen* screen = nullptr;
    Engine::UiImage* image = nullptr;
    Engine::Label* label = nullptr;
};

TEST_F(LoadingScreenTest, StaysWhileAnyTaskRunsAndFadesOutInTwoTenths)
{
    EXPECT_FALSE(screen->IsVisible());
    screen->TaskStarted();
    screen->TaskStarted();
    EXPECT_TRUE(screen->IsVisible());
    screen->TaskCompleted();
    // One of two tasks is still running, so even a full second, five times the fade, must not hide
    // the overlay.
    StepSeconds(1.0);
    EXPECT_TRUE(screen->IsVisible());
    screen->TaskCompleted();
    // 0.15 s of the 0.2 s fade: partly transparent but still visible. The next 0.1 s takes it past
    // the end.
    StepSeconds(0.15);
    EXPECT_TRUE(screen->IsVisible()); // fading, still up
    EXPECT_LT(image->color().a, 1.0f);
    StepSeconds(0.1);
    EXPECT_FALSE(screen->IsVisible());
}

TEST_F(LoadingScreenTest, SurplusCompletionsAreAbsorbed)
{
    screen->TaskCompleted();
    // The count stops at 0. If it fell to -1, the next TaskStarted would only bring it back to 0
    // and the overlay would not show.
    EXPECT_EQ(screen->TaskCount(), 0);
    EXPECT_FALSE(screen->IsVisible());
    screen->TaskStarted();
    EXPECT_TRUE(screen->IsVisible());
}

TEST_F(LoadingScreenTest, TaskStartedDuringFadeOutKeepsTheOverlay)
{
    screen->TaskStarted();
    screen->TaskCompleted();
    // Half of the fade, so the new task arrives while the overlay is partly transparent.
    StepSeconds(0.1);
    ASSERT_TRUE(screen->IsFadingOut());
    screen->TaskStarted();
    // Far longer than the rest of the fade, so a fade that was not cancelled would have hidden the
    // overlay by now. The opacity must be back to full as well.
    StepSeconds(1.0);
    EXPECT_TRUE(screen->IsVisible());
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);
    screen->TaskCompleted();
    StepSeconds(0.3);
    EXPECT_FALSE(screen->IsVisible());
}

TEST_F(LoadingScreenTest, ScheduledCompletionEndsTheTaskLater)
{
    screen->TaskStarted();
    screen->ScheduleTaskCompletion(3.0f);
    // Just short of the 3 s delay. The next step ends at 3.1 s, about 0.1 s into the fade, so the
    // overlay is still fading when it is checked.
    StepSeconds(2.9);
    EXPECT_FALSE(screen->IsFadingOut());
    StepSeconds(0.2);
    EXPECT_TRUE(screen->IsFadingOut());
}

TEST_F(LoadingScreenTest, DotsGrowEveryHalfSecondAndWrap)
{
    screen->TaskStarted();
    std::vector<std::string> seen{label->text()};
    // Only changes of the text are recorded. The 170 frames must be long enough for five changes
    // and end before the sixth.
    for (int frame = 0; frame < 170; ++frame) {
        Step();
        if (label->text() != seen.back())
            seen.push_back(label->text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...", "Loading", "Loading."}));
}

TEST_F(LoadingScreenTest, BarFillsInTwoSecondsAndRestartsAfterThree)
{
    // No task is started: the bar's value runs on its own while the overlay is hidden. 1 s of 2 s
    // gives 0.5.
    StepSeconds(1.0);
    EXPECT_NEAR(screen->BarFillValue(), 0.5f, 0.02f);
    StepSeconds(1.5);
    // After 2.5 s the value is 2.5 / 2 = 1.25, so it keeps growing past a full bar until the
    // restart at 3 s.
    EXPECT_NEAR(screen->BarFillValue(), 1.25f, 0.02f);
    StepSeconds(0.6);
    // At 3.1 s the new round is 0.1 s old, which gives 0.05.
    EXPECT_LT(screen->BarFillValue(), 0.1f);
}

TEST_F(LoadingScreenTest, PartnerArtServesOneShowing)
{
    auto ordinary = AddArt("Ordinary");
    auto partner = AddArt("Partner");
    screen->SetArts({"Ordinary"});
    screen->SetVexmorArts({"Partner"});
    screen->SetVexmorArt();
    // Asking twice before a showing still buys only one; the second request is not saved for
    // later.
    screen->SetVexmorArt();
    screen->TaskStarted();
    EXPECT_EQ(screen->CurrentArt(), partner);
    screen->TaskCompleted();
    // Longer than the fade, so the next task opens a new showing instead of keeping the current
    // one and its art.
    StepSeconds(0.3);
    screen->TaskStarted();
    EXPECT_EQ(screen->CurrentArt(), ordinary);
}

TEST_F(LoadingScreenTest, ArtIsLoadedByAddressWhenShownAndReleasedOnceFadedOut)
{
    auto art = AddArt("Art");
    screen->SetArts({"Art"});
    screen->TaskStarted();
    // In place at once, before the overlay is drawn.
    EXPECT_EQ(image->sprite(), art);
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(assets().ReferenceCount("Art"), 1);
    screen->TaskCompleted();
    // The reference is held until the fade ends, since releasing it earlier could take the picture
    // away while it is still visible.
    EXPECT_EQ(assets().ReferenceCount("Art"), 1) << "still shown while it fades";
    StepSeconds(0.3);
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_EQ(assets().ReferenceCount("Art"), 0);
    EXPECT_EQ(screen->CurrentArt(), nullptr);
}

TEST_F(LoadingScreenTest, AnEmptyArtPoolIsLoggedAndTheOverlayStillShows)
{
    struct Case {
        bool partner;
        const char* error;
    };
    for (const Case& c : {Case{false, "LoadingScreen: no art in the ordinary pool"},
                          Case{true, "LoadingScreen: no art in the partner pool"}}) {
        // In the partner case the ordinary pool has an entry, so the error must name the partner
        // pool and the ordinary one does not stand in for it.
        screen->SetArts(c.partner ? LoadingScreen::ArtAddresses{"Art"} : LoadingScreen::ArtAddresses{});
        screen->SetVexmorArts({});
        if (c.partner)
            screen->SetVexmorArt();
        screen->TaskStarted();
        EXPECT_TRUE(screen->IsVisible()) << c.error;
        // Without a sprite the image is turned off, while the overlay itself still covers the
        // screen.
        EXPECT_FALSE(image->enabled()) << c.error;
        EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, c.error));
        screen->TaskCompleted();
        // Lets the fade finish, so the next case starts a showing of its own and picks its art
        // anew.
        StepSeconds(0.3);
    }
}

TEST_F(LoadingScreenTest, UnknownArtAddressShowsTheOverlayWithoutArt)
{
    screen->SetArts({"Missing"});
    screen->TaskStarted();
    EXPECT_TRUE(screen->IsVisible());
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_FALSE(image->enabled()) << "no plain box where the art should be";
    // The pool is not empty here, but its address is not in the catalogue. The failed load is
    // reported once and does not keep the overlay from showing.
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 1);
}

} // namespace
