// Closing a job through its screens: the job-completed screen's content and delivery cards, the
// level bar over a level-up, each delivery kind paid or refused, one delivery per job however
// often the cards are tapped, the delivery popup, and the widgets' formats.
#include "car/CarInfo.h"
#include "career/jobs/GameJobRewardsResolver.h"
#include "core/catalogues/CarsCollection.h"
#include "career/levels/LevelSystem.h"
#include "career/parking/GameJobDeliverySettings.h"
#include "career/parking/ParkingSystem.h"
#include "career/wallet/IWalletService.h"
#include "core/localization/LocalizationSystem.h"
#include "core/save/GameState.h"
#include "core/states/AppStatesManager.h"
#include "core/states/JobCompletedAppState.h"
#include "core/states/MainAppState.h"
#include "core/ui/UIManager.h"
#include "core/ui/particles/UIParticleSystem.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/TimeSpan.h"
#include "engine/core/GameObject.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/io/Device.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuild.h"
#include "services/consent/VQJ_Usercentrics_Manager.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/GameRun.h"
#include "tests/ui/hub/HubTouch.h"
#include "ui/gameplay/NewToolsSetUnlockedPanel.h"
#include "ui/hub/DeliveryCard.h"
#include "ui/hub/JobCompletedDeliveryPopupPanel.h"
#include "ui/hub/JobCompletedPanel.h"
#include "ui/hub/RewardsExpBar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using Career::EJobPriceType;
using Core::States::JobCompletedAppState;
using GameFlowTesting::GameRun;
using GameFlowTesting::SaveWithCompletedJob;
using HubTesting::Tap;

// Runs a whole game up to the reward screen of a finished job, then tests two of its widgets alone
// on a bare canvas. Start boots a save, keeps its job and waits until the state accepts a choice;
// the tests then tap or press cards and compare wallet, parking slots and app state. Expected
// amounts come from the game's own rewards resolver, delivery settings and level system, so
// retuned data seldom needs new numbers here. The level-up test boots by itself, because the bar
// has finished moving by the time Start would return.
class JobCompletedScreenTest : public Engine::Testing::FrameDriver {
protected:
    // The consent manager keeps state on its class, which outlives a run, so it is cleared on both
    // sides of a test.
    JobCompletedScreenTest() { Services::Consent::VQJ_Usercentrics_Manager::ResetClassState(); }
    ~JobCompletedScreenTest() override
    {
        // The game goes first, while the base's world still exists and before the class state and
        // device settings it ran with are reset.
        run.reset();
        Services::Consent::VQJ_Usercentrics_Manager::ResetClassState();
        Engine::Device::ResetToDefaults();
    }

    // Boots into the job-completed screen and waits until it takes a choice.
    void Start(std::shared_ptr<Persistent::GameState> save = SaveWithCompletedJob())
    {
        // Taken before the next line moves the save away. The shared pointer keeps the job usable
        // after delivery, when the save no longer holds it as the active job.
        job = save->CurrentJob;
        run.emplace(world(), std::move(save));
        state = run->Resolve<Core::States::AppStatesManager>()->Get<JobCompletedAppState>();
        // The frame limit has to cover the boot and the screen's own animations, since the choice
        // opens after both.
        ASSERT_TRUE(RunUntil([&] { return state->CanContinue(); }, 1500)) << "the screen never offered the delivery";
        panel = run->Resolve<UI::UIManager>()->Get<UI::JobCompletedPanel>(false);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->gameObject()->activeSelf());
    }

    // Steps frames until the condition holds or the limit is spent, so a screen that hangs becomes
    // a failed assertion instead of an endless test.
    bool RunUntil(const std::function<bool()>& done, int frames = 600) { return world().RunUntil(done, frames); }

    // Sums the gold of the reward lines at factor 1.0, before a delivery scales it. The tests
    // multiply and floor this sum once, not line by line: two lines of 33 at 1.5 give floor(99.0)
    // = 99, while flooring them separately would give 49 + 49 = 98.
    int JobGold()
    {
        int gold = 0;
        for (const auto& line : run->Resolve<Career::GameJobRewardsResolver>()->GetRewards(*job, 1.0f)) gold += line.Gold;
        return gold;
    }

    // Can be null when the popup has not been made, so callers check the pointer before using it.
    UI::JobCompletedDeliveryPopupPanel* Popup() { return run->Resolve<UI::UIManager>()->Get<UI::JobCompletedDeliveryPopupPanel>(false); }

    std::shared_ptr<Career::GameJob> job;
    // Optional, so a test can prepare its save before the boot and the destructor can choose the
    // moment of teardown.
    std::optional<GameRun> run;
    // Borrowed from the running game, like the panel below: both are valid no longer than run.
    JobCompletedAppState* state = nullptr;
    UI::JobCompletedPanel* panel = nullptr;
};

TEST_F(JobCompletedScreenTest, TheScreenShowsTheCarItsExperienceAndEachDeliveryWithItsGoldTimeAndPrice)
{
    Start();
    const auto& settings = *run->Resolve<Career::GameJobDeliverySettings>();
    // Experience is summed over the lines and shown once for the screen; gold differs from card to
    // card because each delivery has its own multiplier.
    int exp = 0;
    for (const auto& line : run->Resolve<Career::GameJobRewardsResolver>()->GetRewards(*job, 1.0f)) exp += line.Exp;
    EXPECT_EQ(panel->transform()->Find("Card/CarName")->GetComponent<Engine::Label>()->text(),
              run->Resolve<Core::Catalogues::CarsCollection>()->Get(job->Car.Id)->CarName());
    EXPECT_EQ(panel->gameObject()->transform()->Find("Card/ExpReward/ExpRewardText")->GetComponent<Engine::Label>()->text(),
              std::to_string(exp));
    for (EJobPriceType type : {EJobPriceType::Gold, EJobPriceType::Video, EJobPriceType::Premium}) {
        const Career::DeliverySettings& delivery = settings.Get(type);
        UI::DeliveryCard* card = panel->GetDeliveryCard(type);
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->Button()->interactable());
        // Same arithmetic as the card: multiply as float, then round down. A job of 101 gold at
        // 1.5 is 151.5 and shows 151.
        const auto gold = static_cast<int>(std::floor(delivery.DeliveryGoldMultiplier * static_cast<float>(JobGold())));
        // The card puts the sprite tag straight after the number, whereas the price text and the
        // popup have a space between them.
        EXPECT_EQ(card->transform()->Find("RewardGold")->GetComponent<Engine::Label>()->text(), std::to_string(gold) + "<sprite=2>");
        const std::string duration = card->transform()->Find("Duration")->GetComponent<Engine::Label>()->text();
        // Zero and negative durations both count as instant. Others are written as hours, minutes
        // and seconds, so 3600 reads 01:00:00; the backslashes make the colons literal.
        if (delivery.DurationInSeconds <= 0)
            EXPECT_EQ(duration, Localization::LocalizationSystem::Get("job_completed_instant"));
        else
            EXPECT_EQ(duration, Engine::TimeSpan::FromSeconds(delivery.DurationInSeconds).ToString("hh\\:mm\\:ss"));
    }
    EXPECT_EQ(panel->GetDeliveryCard(EJobPriceType::Premium)->transform()->Find("Price/PriceText")->GetComponent<Engine::Label>()->text(),
              std::to_string(settings.Premium.PriceInfo.Value) + " <sprite=1>");
    // A kind without a card has to throw, not come back as a null card.
    EXPECT_THROW(panel->GetDeliveryCard(static_cast<EJobPriceType>(3)), Engine::ArgumentOutOfRangeException);
}

struct DeliveryCase {
    // Becomes the last part of the generated test name, so it must be unique and made of letters
    // and digits.
    const char* name;
    EJobPriceType type;
    int premium;     // in the wallet when the screen opens
    bool delivered;  // the choice is paid and the game goes back to the hub
};

// Adds the parameter through the interface because the fixture already derives from the gtest
// base; TestWithParam would bring in that base a second time.
class DeliveryChoiceTest : public JobCompletedScreenTest, public ::testing::WithParamInterface<DeliveryCase> {};

// Records the balances and slots, taps one card by touch, then checks one of two outcomes:
// refused, where nothing may have changed, or paid, where the gold comes now or a parking slot is
// taken.
TEST_P(DeliveryChoiceTest, ACardPaysItsDeliveryOrLeavesTheChoiceOpen)
{
    const DeliveryCase c = GetParam();
    auto save = SaveWithCompletedJob();
    // Has to be in the save before Start, which boots the game from it.
    save->Wallet.Premium = c.premium;
    Start(save);
    auto* wallet = run->Resolve<Career::IWalletService>();
    // Read from the wallet after the boot, so that whatever the boot itself does to the balances
    // is not mistaken for a payment.
    const int gold = wallet->Gold();
    const int premium = wallet->Premium();
    const auto& delivery = run->Resolve<Career::GameJobDeliverySettings>()->Get(c.type);
    const size_t slots = run->Save().Parking->DeliverySlots->size();

    Tap(world(), *panel->GetDeliveryCard(c.type)->Button());
    // Ends on either outcome: the hub is reached, or the choice is open. The result is not
    // asserted because both branches below check the state themselves, and the paid one goes on
    // waiting for the hub.
    RunUntil([&] { return run->IsIn<Core::States::MainAppState>() || state->CanContinue(); }, 900);
    if (!c.delivered) {
        // Extra frames give a late change to the hub time to show up before the screen is declared
        // kept.
        Step(30);
        EXPECT_TRUE(run->IsIn<JobCompletedAppState>()) << "a refused payment keeps the screen";
        EXPECT_TRUE(state->CanContinue()) << "and the choice open";
        EXPECT_TRUE(panel->GetDeliveryCard(c.type)->Button()->interactable());
        EXPECT_EQ(wallet->Gold(), gold);
        EXPECT_EQ(wallet->Premium(), premium);
        EXPECT_EQ(run->Save().Parking->DeliverySlots->size(), slots);
        return;
    }
    ASSERT_TRUE(run->RunUntilIn<Core::States::MainAppState>()) << "a paid delivery returns to the hub";
    const bool instant = delivery.DurationInSeconds <= 0;
    // Gold reaches the wallet now only for an instant delivery. With 105 job gold at 1.5, an
    // instant one pays 157; one that takes an hour pays 0 here and adds one slot instead.
    const int paidGold = instant ? static_cast<int>(std::floor(delivery.DeliveryGoldMultiplier * static_cast<float>(JobGold()))) : 0;
    EXPECT_EQ(wallet->Gold(), gold + paidGold);
    // Only the premium kind costs premium; for the free kind the balance must stay as it was.
    EXPECT_EQ(wallet->Premium(), premium - (c.type == EJobPriceType::Premium ? delivery.PriceInfo.Value : 0));
    EXPECT_EQ(run->Save().Parking->DeliverySlots->size(), slots + (instant ? 0u : 1u)) << "a delivery that takes time waits in the parking";
    // Accepts both forms of a finished job: no current job in the save, or one that is still there
    // but inactive.
    EXPECT_FALSE(run->Save().CurrentJob && run->Save().CurrentJob->IsActive) << "the delivered job is no longer current";
    UI::JobCompletedDeliveryPopupPanel* popup = Popup();
    // A popup that was never made makes the left side false, which is the right answer for a
    // delivery that takes time.
    EXPECT_EQ(popup && popup->gameObject()->activeSelf(), instant) << "an instant delivery shows what it paid";
}

// The premium case needs 50 to cover the price in the settings, and the too-dear case starts with
// 0. The video case also holds 50, so its refusal cannot come from an empty wallet.
INSTANTIATE_TEST_SUITE_P(Kinds, DeliveryChoiceTest,
                         ::testing::Values(DeliveryCase{"Free", EJobPriceType::Gold, 0, true},
                                           DeliveryCase{"Premium", EJobPriceType::Premium, 50, true},
                                           DeliveryCase{"PremiumTooDear", EJobPriceType::Premium, 0, false},
                                           DeliveryCase{"VideoNotWatched", EJobPriceType::Video, 50, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JobCompletedScreenTest, CardsTappedAgainAfterADeliveryDeliverNothingMore)
{
    Start();
    const size_t slots = run->Save().Parking->DeliverySlots->size();
    UI::DeliveryCard* free = panel->GetDeliveryCard(EJobPriceType::Gold);
    // Pressed directly instead of by Tap, which would step six frames of its own before the wait
    // below begins.
    free->Button()->Press();
    ASSERT_TRUE(RunUntil([&] { return !free->Button()->interactable(); }, 30)) << "the cards stop taking taps once a delivery is paid";
    free->Button()->Press();
    // Goes past the disabled button straight to the state, which must refuse by itself. Premium is
    // tried too, because a different kind is still a second delivery of the same job.
    state->OnDeliveryRequest(EJobPriceType::Gold);
    state->OnDeliveryRequest(EJobPriceType::Premium);
    ASSERT_TRUE(run->RunUntilIn<Core::States::MainAppState>());
    // Counting slots works because the free delivery takes time and so occupies one. Were it made
    // instant in the settings, this number would have to change.
    EXPECT_EQ(run->Save().Parking->DeliverySlots->size(), slots + 1) << "one job, one delivery";
}

TEST_F(JobCompletedScreenTest, ALevelUpFillsTheBarShowsTheNewLevelWithABurstAndStartsTheBarAgain)
{
    auto save = SaveWithCompletedJob();
    save->LevelSaveData.Level = 1;
    // Five points short of the next level, so even a small job reward crosses it. A separate level
    // system supplies the threshold, since the save must be ready before the game exists.
    save->LevelSaveData.Experience = Career::LevelSystem(Career::LevelSystem::LoadSettings()).GetNextLevelExp(1) - 5;
    job = save->CurrentJob;
    run.emplace(world(), save);
    state = run->Resolve<Core::States::AppStatesManager>()->Get<JobCompletedAppState>();
    // Waits just for the panel to exist, not for the choice, so the test is there before the level
    // changes.
    ASSERT_TRUE(RunUntil([&] { return run->Resolve<UI::UIManager>()->Get<UI::JobCompletedPanel>(false) != nullptr; }, 900));
    panel = run->Resolve<UI::UIManager>()->Get<UI::JobCompletedPanel>(false);
    UI::JobCompletedLevelWidget* widget = panel->LevelWidget();
    auto* levelLabel = widget->transform()->Find("Level")->GetComponent<Engine::Label>();
    auto* stars = panel->GetComponentInChildren<UI::UIParticleSystem>(true);
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(widget->CapturedLevel(), 1) << "the bar starts from the level before the job paid";
    ASSERT_TRUE(RunUntil([&] { return levelLabel->text() == "LVL 2"; }, 900)) << levelLabel->text();
    // Counted as soon as the label turns, before the stars can die out.
    EXPECT_EQ(stars->AliveCount(), UI::JobCompletedLevelWidget::LevelUpParticles);
    // Keeps the largest scale seen over twenty steps, since the peak may fall between two frames;
    // the tolerance below covers that gap. It starts at 1.0, the scale at rest.
    float widest = 1.0f;
    for (int i = 0; i < 20; ++i) {
        Step();
        widest = std::max(widest, widget->transform()->localScale().x);
    }
    EXPECT_NEAR(widest, 1.25f, 0.02f) << "the widget punches out";
    // The new level may unlock tools first: their popup is continued like a player does.
    auto* ui = run->Resolve<UI::UIManager>();
    // The condition also acts: whenever the tools popup is up it presses its button, then reports
    // whether the choice has opened. Without the press the popup could hold the screen until the
    // limit runs out.
    ASSERT_TRUE(RunUntil([&] {
        auto* tools = ui->Get<UI::NewToolsSetUnlockedPanel>(false);
        if (tools && tools->gameObject()->activeSelf()) tools->transform()->Find("Card/ContinueButton")->GetComponent<Engine::Button>()->Press();
        return state->CanContinue();
    }, 1200));
    auto* levels = run->Resolve<Career::LevelSystem>();
    EXPECT_EQ(levels->Level(), 2);
    EXPECT_FLOAT_EQ(widget->transform()->localScale().x, 1.0f);
    auto* fill = widget->transform()->Find("Track/Fill")->GetComponent<Engine::UiImage>();
    // The bar now measures progress within the new level: 30 of 120 experience would fill a
    // quarter.
    EXPECT_NEAR(fill->fillAmount(), static_cast<float>(levels->Exp()) / static_cast<float>(levels->NextLevelExp()), 1e-3f);
    EXPECT_EQ(widget->transform()->Find("Track/ExpText")->GetComponent<Engine::Label>()->text(),
              std::to_string(levels->Exp()) + "/" + std::to_string(levels->NextLevelExp()));
}

TEST_F(JobCompletedScreenTest, TheDeliveryPopupShowsTheGoldByKindUntilItsClaimButton)
{
    Start();
    auto* ui = run->Resolve<UI::UIManager>();
    auto* popup = ui->Show<UI::JobCompletedDeliveryPopupPanel>();
    ASSERT_NE(popup, nullptr);
    using Career::EGameJobRewardSource;
    // Job and tools lines both go into the base amount, 100 + 5 = 105. There is no garage line, so
    // the garage label must show 0 instead of keeping older text.
    popup->Initialize({{EGameJobRewardSource::Job, 100, 9, 30}, {EGameJobRewardSource::ToolsBonus, 5, 0, 0}}, EJobPriceType::Video);
    auto label = [&](const char* path) { return popup->transform()->Find(path)->GetComponent<Engine::Label>()->text(); };
    EXPECT_EQ(label("Card/GoldBase"), "105 <sprite=2>") << "the premium of the lines is not shown";
    EXPECT_EQ(label("Card/GoldGarageBonus"), Engine::Format(Localization::LocalizationSystem::Get("reward_popup_garage"), "0 <sprite=2>"));
    EXPECT_EQ(label("Card/Method/MethodText"), Localization::LocalizationSystem::Get("job_completed_ad"));
    // The three icons sit side by side under the same parent, and the kind decides which one is
    // active.
    auto iconShown = [&](const char* name) { return popup->transform()->Find(std::string("Card/Method/") + name)->gameObject()->activeSelf(); };
    EXPECT_FALSE(iconShown("FreeIcon"));
    EXPECT_TRUE(iconShown("VideoIcon"));
    EXPECT_FALSE(iconShown("PremiumIcon"));

    // The rain hangs under the UI manager, not under the popup, so hiding the popup's object does
    // not reach it and closing has to stop it separately.
    auto* rain = ui->gameObject()->transform()->Find("ParticlesUI2d/GoldRain")->GetComponent<UI::UIParticleSystem>();
    StepSeconds(30.0);
    EXPECT_TRUE(rain->IsPlaying()) << "the rain lasts as long as the popup";
    Tap(world(), *popup->ClaimButton());
    StepSeconds(1.0);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(rain->IsPlaying());

    // The same popup object is shown again, so what the first Initialize wrote must be replaced.
    // With a garage line alone the base falls from 105 to 0.
    ui->Show<UI::JobCompletedDeliveryPopupPanel>();
    popup->Initialize({{EGameJobRewardSource::GarageBonus, 12, 0, 0}}, EJobPriceType::Gold);
    EXPECT_EQ(label("Card/GoldBase"), "0 <sprite=2>");
    // The call before this one set the popup up for Gold. The throw must not leave that icon
    // standing, which the next line checks.
    EXPECT_THROW(popup->Initialize({}, static_cast<EJobPriceType>(3)), Engine::ArgumentOutOfRangeException);
    EXPECT_FALSE(iconShown("FreeIcon") || iconShown("VideoIcon") || iconShown("PremiumIcon")) << "an unknown kind shows no icon";
}

// -- the widgets on their own
class DeliveryCardFormatTest : public Engine::Testing::FrameDriver {};

TEST_F(DeliveryCardFormatTest, TheCardFloorsTheScaledGoldAndShowsInstantOrTheDuration)
{
    struct Case {
        float multiplier;
        int duration;
        int gold;
        std::string goldText;
        std::string durationText;
    };
    // Covers rounding (1.5 x 101 = 151.5, shown as 151), a negative duration taken as instant,
    // whole and half hours, and a job without gold.
    const Case cases[] = {{1.5f, 0, 101, "151<sprite=2>", Localization::LocalizationSystem::Get("job_completed_instant")},
                          {1.0f, -5, 7, "7<sprite=2>", Localization::LocalizationSystem::Get("job_completed_instant")},
                          {2.0f, 3600, 50, "100<sprite=2>", "01:00:00"},
                          {1.0f, 1800, 0, "0<sprite=2>", "00:30:00"}};
    for (const Case& c : cases) {
        Career::GameJobDeliverySettings settings;
        // The settings entry named Free is the one a card of kind Gold reads, so the case values
        // go there.
        settings.Free.DeliveryGoldMultiplier = c.multiplier;
        settings.Free.DurationInSeconds = c.duration;
        Engine::DiContainer container;
        container.BindInstance(settings);
        Engine::GameObject* canvas = Engine::UiBuild::CanvasRoot("UI", nullptr, 0, true);
        Engine::Label* gold = Engine::UiBuild::Text("Gold", canvas->transform(), "", 40.0f);
        Engine::Label* duration = Engine::UiBuild::Text("Duration", canvas->transform(), "", 40.0f);
        auto* card = canvas->AddComponent<UI::DeliveryCard>();
        // Order matters: the parts give the card its labels, Inject its settings, and Initialize
        // then writes the texts from both. The part passed as null is not needed for the texts.
        card->SetParts(EJobPriceType::Gold, nullptr, gold, duration);
        card->Inject(container);
        card->Initialize(c.gold);
        EXPECT_EQ(gold->text(), c.goldText) << c.multiplier << " x " << c.gold;
        EXPECT_EQ(duration->text(), c.durationText) << c.duration << " s";
    }
}

class RewardsExpBarTest : public Engine::Testing::FrameDriver {
protected:
    // Builds a bar with nothing but its fill image and hands that image back through the
    // reference. The remaining parts keep their defaults, so the bar has to run without them.
    UI::RewardsExpBar* Bar(Engine::UiImage*& fill)
    {
        Engine::GameObject* canvas = Engine::UiBuild::CanvasRoot("UI", nullptr, 0, true);
        fill = Engine::UiBuild::Box("Fill", canvas->transform(), Engine::Color::white());
        auto* bar = canvas->AddComponent<UI::RewardsExpBar>();
        UI::RewardsExpBar::Parts parts;
        parts.Fill = fill;
        bar->SetParts(parts);
        return bar;
    }
};

TEST_F(RewardsExpBarTest, TheShownAmountClimbsInStepsThatShrinkNearTheTarget)
{
    // Pairs on both sides of each threshold: above 1000 the step is 10, from 101 to 1000 it is 5,
    // from 51 to 100 it is 4, from 11 to 50 it is 2, and up to 10 it is 1.
    const std::pair<int, int> steps[] = {{1500, 10}, {1001, 10}, {1000, 5}, {101, 5}, {100, 4}, {51, 4}, {50, 2}, {11, 2}, {10, 1}, {1, 1}};
    for (const auto& [distance, step] : steps) EXPECT_EQ(UI::RewardsExpBar::StepFor(distance), step) << distance;

    Engine::UiImage* fill = nullptr;
    UI::RewardsExpBar* bar = Bar(fill);
    // Set before the amounts, because targets are clamped to it, as the end of the test shows.
    bar->SetNextLevelExp(2000);
    bar->SetExp(0, false);
    bar->SetExp(1500, true);
    int ticks = 0;
    int last = 0;
    // The climb takes 272 moves: 50 of ten, 180 of five, 13 of four, 19 of two and 10 of one. The
    // limit of 2000 leaves ample room for ticks that move nothing.
    while (bar->ShownExp() != 1500 && ticks < 2000) {
        StepSeconds(UI::RewardsExpBar::TickSeconds);
        const int moved = bar->ShownExp() - last;
        const int distance = 1500 - last;
        // A step of exactly one tick may fall just short of the next move, so standing still is
        // allowed. When the number moves, the step must fit the distance before the move: from
        // 1452 there are 48 left, so it moves by 2.
        if (moved != 0) {
            EXPECT_EQ(moved, std::min(UI::RewardsExpBar::StepFor(distance), distance)) << "from " << last;
        }
        last = bar->ShownExp();
        ++ticks;
    }
    EXPECT_EQ(bar->ShownExp(), 1500);
    // Gives the fill time to settle after the number has arrived; 1500 of 2000 is then 0.75.
    StepSeconds(2.0);
    EXPECT_FALSE(bar->IsAnimating());
    EXPECT_NEAR(fill->fillAmount(), 0.75f, 0.01f);

    bar->SetExp(5000, false);
    EXPECT_EQ(bar->TargetExp(), 2000) << "a target past the next level is clamped to it";
}

} // namespace
