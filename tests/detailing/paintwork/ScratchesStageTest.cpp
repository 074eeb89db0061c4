// The scratch stage played by a scripted finger through its own panels, and its rules: the
// palette, the mood, the done button, the refill and the restart with a video that fails.
#include "career/wallet/IWalletService.h"
#include "content/ui/ScratchPaintTemplates.h"
#include "core/localization/LocalizationSystem.h"
#include "core/ui/UIManager.h"
#include "detailing/stages/RemoveScratchesState.h"
#include "detailing/tools/ScratchesPaint.h"
#include "engine/core/Random.h"
#include "engine/text/RtlShaper.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiBuild.h"
#include "services/ads/IAdsManager.h"
#include "tests/detailing/paintwork/PaintworkStageFixture.h"
#include "tests/support/ScriptedAds.h"
#include "tests/ui/hub/HubTouch.h"
#include "ui/gameplay/DonePanel.h"
#include "ui/gameplay/RefillPaintPopupPanel.h"
#include "ui/gameplay/RemoveScratchesPanel.h"

#include <gtest/gtest.h>

#include <set>

namespace PaintworkStageTesting {
namespace {

using Detailing::DetailingStates::RemoveScratchesState;
using EStage = RemoveScratchesState::EStage;
using Services::EShowAdResponse;

using Engine::Testing::ScriptedAds;

// A wallet that holds gold only. Tests set `gold` directly and read it back to see what was
// charged; premium is always zero, and gifts of premium or of a PriceInfo change nothing.
class CountingWallet final : public Career::IWalletService {
public:
    int gold = 0;
    int Gold() const override { return gold; }
    int Premium() const override { return 0; }
    bool MakeTransaction(int g, int p) override
    {
        // The check comes before the charge, so a refused purchase leaves the gold as it was. With
        // 80 gold a price of 50 leaves 30; with none it is refused. Any premium price is refused
        // too.
        if (g > gold || p > 0)
            return false;
        gold -= g;
        return true;
    }
    int GiveGold(int amount) override { return gold += amount; }
    int GivePremium(int) override { return 0; }
    void Give(Career::PriceInfo) override {}
};

// The constructor prepares the interface and services, then SetUp builds the car with one scratch
// and makes the stage. That order matters because the stage is injected from the container when
// made. Tests enter the stage themselves, so they can first change the car or skip the stage and
// try a panel or a static rule alone. Reveal and PickColour then carry it from the lamp to the
// brush.
class ScratchesStageTest : public PaintworkStageFixture {
protected:
    // The panel signals are declared before the manager is injected, and the canvas is switched on
    // last, when its panels and services are in place. The event system is there for the button
    // taps.
    ScratchesStageTest()
    {
        bus.DeclareSignal<Core::Signals::PanelShowSignal>();
        bus.DeclareSignal<Core::Signals::PanelHideSignal>();
        container.Bind<Services::IAdsManager>().FromInstance(ads);
        container.Bind<Career::IWalletService>().FromInstance(wallet);
        Engine::GameObject* canvas = Engine::UiBuild::CanvasRoot("UI", nullptr, 0, false);
        ui = canvas->AddComponent<UI::UIManager>();
        ui->SetPanelsToRegister(Content::ScratchPaintTemplates());
        container.BindInstance(*ui);
        container.Inject(*ui);
        canvas->SetActive(true);
        Engine::EventSystem::Of(world());
    }

    void SetUp() override
    {
        job->RemoveScratches = Career::TaskState{true, false};
        // Set before the stage is entered; the finishing test looks for this exact colour among
        // the swatches to find the right one.
        job->Car.PaintColor = Engine::Color(0.7f, 0.1f, 0.1f, 1.0f);
        body = AddPanel();
        auto* go = Create("Scratch", body->transform());
        go->transform()->SetPosition({0.0f, 0.0f, Depth});
        go->transform()->SetRotation(Engine::Quaternion::LookRotation(Vector3::up(), Vector3::back()));
        scratch = go->AddComponent<CarPaintScratch>();
        scratch->SetTargetBodyElement(body);
        auto* decal = Create("Decal", go->transform())->AddComponent<Engine::DecalPainter>();
        scratch->SetPainters(decal, nullptr);
        scratch->SetDecalScale({0.4f, 0.4f, 0.2f});
        StartCar();
        stage = MakeStage<RemoveScratchesState>();
    }

    UI::RemoveScratchesPanel* Panel() const { return ui->Get<UI::RemoveScratchesPanel>(false); }
    // A panel the manager does not have counts as not shown. One that is active itself but sits
    // under an inactive parent does too.
    template <typename TPanel>
    bool Shown() const
    {
        auto* panel = ui->Get<TPanel>(false);
        return panel && panel->gameObject()->activeInHierarchy();
    }
    // A tap on a button through the event system, the stage updated every frame meanwhile.
    void TapOn(const Engine::Component& button)
    {
        // The button's centre is read once, when the tap is laid out, so a button still popping in
        // should settle first. The six frames carry the tap through press and release.
        script->Tap(Engine::Time::time() + 0.02, HubTesting::ScreenCenterOf(button));
        Frame(*stage, 6);
    }
    Detailing::Tools::ScratchesPaint* Paint() const
    {
        return tools->Get<Detailing::Tools::ScratchesPaint>(Detailing::Tools::EToolController::ExteriorScratchesPaint);
    }
    // The lamp held over the scratch until it shows.
    void Reveal()
    {
        // The finger is down from 0.4 to 2.4 s, but the wait below may end sooner, as soon as the
        // palette shows. Playing on to `end` plus 0.1 keeps the lamp's touch from overlapping the
        // first tap. A failed assert here only leaves this helper, not the test.
        const Engine::Vector2 at = FingerFor(scratch->transform()->position());
        const double end = Engine::Time::time() + 2.4;
        script->Drag(at, at, Engine::Time::time() + 0.4, 2.0);
        ASSERT_TRUE(PlayUntil(*stage, [&] { return stage->Stage() == EStage::SelectColor && Shown<UI::RemoveScratchesPanel>(); }, 300));
        PlayTouches(*stage, end + 0.1); // the finger is lifted before the next touch
    }
    // Needs the palette open, so Reveal comes first. The index is a place among the three swatches
    // and says nothing of which is the car's colour. Painting starts only after the swatch's
    // reaction, hence the wait for the stage to change.
    void PickColour(int index)
    {
        Frame(*stage, 40); // the swatches pop in
        const auto& buttons = Panel()->selectColor()->Buttons();
        ASSERT_EQ(buttons.size(), 3u);
        TapOn(*buttons[static_cast<std::size_t>(index)]->button());
        ASSERT_TRUE(PlayUntil(*stage, [&] { return stage->Stage() == EStage::Paint; }, 200));
    }

    ScriptedAds ads;
    CountingWallet wallet;
    UI::UIManager* ui = nullptr;
    CarExteriorBody* body = nullptr;
    CarPaintScratch* scratch = nullptr;
    RemoveScratchesState* stage = nullptr;
};

TEST_F(ScratchesStageTest, AScriptedFingerRevealsPicksPaintsAndFinishesTheScratch)
{
    int& removed = Fired<Detailing::Signals::ScratchRemovedSignal>();
    // Seeded before the stage is entered so that its random choices repeat from run to run. The
    // test still searches for the right swatch instead of relying on its place.
    Engine::Random::InitState(7);
    stage->OnEnterState(nullptr);
    ASSERT_EQ(stage->CurrentScratch(), scratch);
    EXPECT_EQ(stage->Stage(), EStage::Reveal);
    Reveal();
    EXPECT_GT(stage->CurrentScratchMaxRatio(), 0.0f) << "the scratch's picture is in the body's layer";
    // Which swatch is the car's colour: the one whose colour it shows.
    Frame(*stage, 40);
    const auto& buttons = Panel()->selectColor()->Buttons();
    // Stays at -1 if no swatch shows the car's colour, which the assert below catches before the
    // index is used.
    int correctIndex = -1;
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
        if (buttons[static_cast<std::size_t>(i)]->gameObject()->GetComponentInChildren<Engine::Button>()->GetComponent<Engine::UiImage>()->color() ==
            Engine::Color(0.7f, 0.1f, 0.1f, 1.0f))
            correctIndex = i;
    ASSERT_GE(correctIndex, 0);
    PickColour(correctIndex);
    // Picking the car's own colour is worth 0.2 of fame before any paint is laid.
    EXPECT_FLOAT_EQ(stage->FameProgress(), 0.2f);
    ASSERT_TRUE(Panel()->PaintAmountShown());

    // Eight strokes of 0.4 s with 0.05 s gaps last about 3.65 s. They cycle through rows at
    // -0.075, 0 and 0.075 from the centre, every second one running backwards.
    const double end = Scrub(scratch->transform()->position(), 0.15f, 8, 0.4);
    PlayTouches(*stage, end);
    ASSERT_TRUE(PlayUntil(*stage, [&] { return Panel()->DoneButtonShown(); }, 200));
    EXPECT_LT(Paint()->PaintAmount, Paint()->MaxPaintAmount());
    Frame(*stage, 30);
    TapOn(*Panel()->doneButton());
    ASSERT_EQ(stage->Stage(), EStage::AskIfDone);
    ASSERT_TRUE(Shown<UI::DonePanel>());
    TapOn(*ui->Get<UI::DonePanel>(false)->yesButton());
    // The phase changes at once on yes, but the `Completed` flag follows later, so the test waits
    // for it separately.
    EXPECT_EQ(stage->Stage(), EStage::Completed);
    ASSERT_TRUE(PlayUntil(*stage, [&] { return stage->Completed; }, 300));
    EXPECT_EQ(removed, 1);
    stage->OnLeaveState(nullptr);
    EXPECT_FALSE(Shown<UI::RemoveScratchesPanel>());
}

TEST_F(ScratchesStageTest, TheBrushPaintsInThePickedSwatchsOwnColourAndTheSwatchKeepsShowingIt)
{
    stage->OnEnterState(nullptr);
    Reveal();
    Frame(*stage, 40);
    const auto& buttons = Panel()->selectColor()->Buttons();
    ASSERT_EQ(buttons.size(), 3u);
    auto* preview = buttons[1]->button()->GetComponent<Engine::UiImage>();
    // Copied before the tap, because `preview` is the live image and a press could tint it. The
    // copy is what both the swatch and the brush are compared with afterwards.
    const Engine::Color offered = preview->color();
    ASSERT_NE(offered, Engine::Color::white());
    TapOn(*buttons[1]->button());
    EXPECT_EQ(preview->color(), offered) << "the press leaves no tint behind";
    ASSERT_TRUE(PlayUntil(*stage, [&] { return stage->Stage() == EStage::Paint; }, 200));
    EXPECT_EQ(Paint()->_paintSphereBody->color(), offered) << "not the pressed tint of the swatch";
    stage->OnLeaveState(nullptr);
}

TEST_F(ScratchesStageTest, OnlyTheFirstSwatchTappedIsTakenThoughMoreTapsFollowDuringItsReaction)
{
    stage->OnEnterState(nullptr);
    Reveal();
    Frame(*stage, 40);
    const auto& buttons = Panel()->selectColor()->Buttons();
    ASSERT_EQ(buttons.size(), 3u);
    const Engine::Color first = buttons[0]->button()->GetComponent<Engine::UiImage>()->color();
    // Each tap takes six frames, so the three later ones arrive while the first swatch is still
    // reacting. The last repeats the first swatch, which must not count as a new pick either.
    for (int i : {0, 2, 1, 0})
        TapOn(*buttons[static_cast<std::size_t>(i)]->button());
    ASSERT_TRUE(PlayUntil(*stage, [&] { return stage->Stage() == EStage::Paint; }, 200));
    // A later pick that was queued rather than ignored would have taken effect by now and changed
    // the colour or put the brush away.
    Frame(*stage, 120); // long past every reaction
    EXPECT_EQ(Paint()->_paintSphereBody->color(), first);
    EXPECT_TRUE(Paint()->gameObject()->activeSelf()) << "a later pick would have put the brush away";
    stage->OnLeaveState(nullptr);
}

TEST_F(ScratchesStageTest, AFailedVideoForARestartBringsTheDoneQuestionBack)
{
    stage->OnEnterState(nullptr);
    Reveal();
    PickColour(0);
    // No stroke has been made, so the done button does not depend on the scratch being covered.
    ASSERT_TRUE(PlayUntil(*stage, [&] { return Panel()->DoneButtonShown(); }, 200));
    Frame(*stage, 30);
    TapOn(*Panel()->doneButton());
    ASSERT_TRUE(Shown<UI::DonePanel>());
    TapOn(*ui->Get<UI::DonePanel>(false)->restartButton());
    // The question is hidden while the video is pending, and it is the result passed to End that
    // decides what comes next.
    EXPECT_EQ(ads.requests, 1);
    EXPECT_FALSE(Shown<UI::DonePanel>());
    ads.End(false);
    EXPECT_TRUE(Shown<UI::DonePanel>()) << "the player can still finish";
    EXPECT_EQ(stage->Stage(), EStage::AskIfDone);

    // A video that cannot start gives no later result, so the question has to be back right after
    // the tap, without a call to End.
    ads.response = EShowAdResponse::FailedToShow;
    TapOn(*ui->Get<UI::DonePanel>(false)->restartButton());
    EXPECT_TRUE(Shown<UI::DonePanel>());

    // The scripted response stays as last set, so it has to be put back before a video can run to
    // its end.
    ads.response = EShowAdResponse::Showing;
    TapOn(*ui->Get<UI::DonePanel>(false)->restartButton());
    ads.End(true);
    EXPECT_EQ(stage->Stage(), EStage::Reveal) << "a completed video starts the scratch again";
    stage->OnLeaveState(nullptr);
}

TEST_F(ScratchesStageTest, EmptyPaintOpensOneRefillThatGoldOrAVideoPays)
{
    stage->OnEnterState(nullptr);
    Reveal();
    PickColour(0);
    // The tank is emptied by hand instead of by painting, and a few frames let the stage notice
    // it.
    Paint()->PaintAmount = 0.0f;
    Frame(*stage, 3);
    ASSERT_TRUE(Shown<UI::RefillPaintPopupPanel>());
    auto* popup = ui->Get<UI::RefillPaintPopupPanel>(false);
    EXPECT_EQ(popup->buyGoldPriceText()->text(), "50 <sprite=2>");
    TapOn(*popup->buyGoldButton());
    EXPECT_TRUE(Shown<UI::RefillPaintPopupPanel>()) << "no gold: the popup stays";
    // The price is 50, so 80 gold covers one refill and leaves 30. The same button was refused a
    // moment ago with an empty wallet, and the popup stayed open for another try.
    wallet.gold = 80;
    TapOn(*popup->buyGoldButton());
    EXPECT_EQ(wallet.gold, 30);
    EXPECT_FALSE(Shown<UI::RefillPaintPopupPanel>());
    EXPECT_FLOAT_EQ(Paint()->PaintAmount, Paint()->MaxPaintAmount());

    // Emptying the tank a second time shows that the refill made the popup ready to open again.
    Paint()->PaintAmount = 0.0f;
    Frame(*stage, 3);
    ASSERT_TRUE(Shown<UI::RefillPaintPopupPanel>()) << "once per empty tank, again after a refill";
    TapOn(*popup->buyVideoButton());
    // An unfinished video pays for nothing and leaves the popup open, so the same button can be
    // tried again; the completed one then closes it.
    ads.End(false);
    EXPECT_TRUE(Shown<UI::RefillPaintPopupPanel>());
    TapOn(*popup->buyVideoButton());
    ads.End(true);
    EXPECT_FALSE(Shown<UI::RefillPaintPopupPanel>());
    stage->OnLeaveState(nullptr);
}

TEST_F(ScratchesStageTest, ACarWithoutScratchesCompletesAtOnceWithANote)
{
    // SetUp has already put a scratch on the car, so the list is emptied here, before the stage is
    // entered.
    car->CarPaintScratches.clear();
    stage->OnEnterState(nullptr);
    EXPECT_TRUE(stage->Completed);
    EXPECT_FLOAT_EQ(stage->Progress, 1.0f);
    EXPECT_TRUE(log().Contains("The car has no paint scratches; the stage is complete"));
    Frame(*stage, 3);
    stage->OnLeaveState(nullptr);
}

TEST_F(ScratchesStageTest, ThePaletteHidesTheCarsColourAtTheCyclicShufflesPlacesOnly)
{
    const Engine::Color own(0.2f, 0.4f, 0.8f, 1.0f);
    std::set<int> places;
    // Many seeds are tried so that both possible places turn up. Three kinds have just two cyclic
    // orders, 1 2 0 and 2 0 1, which put kind 0 third or second.
    for (int seed = 1; seed <= 40; ++seed) {
        Engine::Random::InitState(seed);
        const RemoveScratchesState::Palette palette = RemoveScratchesState::GetPalette(own);
        ASSERT_EQ(palette.Colors.size(), 3u);
        EXPECT_EQ(palette.Colors[static_cast<std::size_t>(palette.CorrectIndex)], own);
        places.insert(palette.CorrectIndex);
        // The two decoys must differ from the car's colour, or there would be more than one right
        // answer.
        for (int i = 0; i < 3; ++i)
            if (i != palette.CorrectIndex)
                EXPECT_NE(palette.Colors[static_cast<std::size_t>(i)], own);
    }
    // The shuffle moves every kind off its place, so the car's own colour (kind 0) is never first.
    EXPECT_EQ(places, (std::set<int>{1, 2}));
}

TEST_F(ScratchesStageTest, TheMoodCurvesAreReadBetweenTheirKeysAndFlatBeyond)
{
    // Between keys the value runs in a straight line: 0.25 is halfway from -1 to 1 and gives 0,
    // and 0.75 is halfway from 1 to 0 and gives 0.5. Outside the keys the nearest end holds, so -1
    // reads -1 and 2 reads 0.
    const RemoveScratchesState::Curve curve{{0.0f, -1.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
    const struct {
        float X, Y;
    } cases[] = {{-1.0f, -1.0f}, {0.0f, -1.0f}, {0.25f, 0.0f}, {0.5f, 1.0f}, {0.75f, 0.5f}, {2.0f, 0.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(RemoveScratchesState::Evaluate(curve, c.X), c.Y) << c.X;
    // A curve without keys reads as zero instead of failing.
    EXPECT_FLOAT_EQ(RemoveScratchesState::Evaluate({}, 0.3f), 0.0f);
}

TEST_F(ScratchesStageTest, APaintAmountShowsItsFlooredPercentage)
{
    auto* panel = ui->Show<UI::RemoveScratchesPanel>();
    const struct {
        float Amount;
        // 0.999 is the telling case: rounding would show 100% for a tank that is no longer full,
        // while flooring gives 99%.
        const char* Text;
    } cases[] = {{0.999f, "Paint: 99%"}, {1.0f, "Paint: 100%"}, {0.0f, "Paint: 0%"}};
    for (const auto& c : cases) {
        panel->SetPaintAmount(c.Amount);
        EXPECT_EQ(panel->paintAmountText()->text(), c.Text);
    }
    panel->HideDoneButton(); // hidden already: nothing happens
    EXPECT_FALSE(panel->DoneButtonShown());
}

TEST_F(ScratchesStageTest, APaintAmountInArabicIsShapedForRightToLeft)
{
    auto* panel = ui->Show<UI::RemoveScratchesPanel>();
    Localization::LocalizationSystem::SetSelectedLanguage("Arabic");
    panel->SetPaintAmount(0.61f);
    const std::string shown = panel->paintAmountText()->text();
    // The language is shared by all tests in the run, so it is put back before the check. The text
    // was copied first, so the switch cannot alter what is compared.
    Localization::LocalizationSystem::SetSelectedLanguage("English");
    // The expected text goes through the same shaper, so this proves that the panel shapes its
    // Arabic text, not that the shaping itself is right.
    EXPECT_EQ(shown, Engine::RtlShaper::Shape("\u0627\u0644\u0637\u0644\u0627\u0621: 61%"));
}

} // namespace
} // namespace PaintworkStageTesting
