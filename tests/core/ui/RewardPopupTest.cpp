/*
 * Steps reward popups and flying reward icons through simulated frames and checks their states,
 * callbacks and log messages. The popup tests call Show on the manager, which builds a popup from
 * a template as its child, and then accept, hide or destroy that popup. Two promises run through
 * them: the completion callback runs exactly once however the popup ends, and the manager reports
 * a visible popup until some time after it has gone. The icon tests play flights between two
 * transforms and read the pooled icons directly. Timings are checked just before and just after a
 * limit, so changed animation lengths need changed steps here.
 */
#include "core/ui/rewards/ARewardPayoutPopup.h"
#include "core/ui/rewards/RewardAnimationFlyingParticles.h"
#include "core/ui/rewards/RewardsAnimationsInstaller.h"
#include "core/ui/rewards/RewardsPopupsManager.h"
#include "engine/core/Transform.h"
#include "tests/support/FrameDriver.h"

#include "engine/di/DiContainer.h"

#include <string>
#include <utility>

using UI::EPopupState;

namespace {

// Adds nothing, so the tests see the behaviour of the base class itself.
class TestPopup : public UI::ARewardPayoutPopup {};

// Builds a popup with the root and card that the animation needs. The object starts inactive, so
// both are set before the popup can wake up. The name is captured by value because the template
// outlives this call.
Engine::Template PopupTemplate(const std::string& name = "Popup")
{
    return Engine::Template([name](Engine::Transform* parent) {
        auto* go = Engine::GameObject::Create(name, parent, false);
        auto* root = Engine::GameObject::Create("Root", go->transform());
        auto* card = Engine::GameObject::Create("Card", root->transform());
        auto* popup = go->AddComponent<TestPopup>();
        popup->SetRoot(root);
        popup->SetPopupCard(card->transform());
        return go;
    });
}

class RewardPopupTest : public Engine::Testing::FrameDriver {
protected:
    // The generic template is set while the object is still inactive, so the manager has it from
    // its first moment awake.
    RewardPopupTest()
    {
        auto* go = Create("Rewards", nullptr, false);
        manager = go->AddComponent<UI::RewardsPopupsManager>();
        container.Inject(*manager);
        manager->SetGenericPayoutPopupTemplate(PopupTemplate());
        go->SetActive(true);
    }

    // Searches afresh on each call, inactive objects included, and gives null once the popup has
    // been released. Tests should call it again after stepping time and not keep an old pointer.
    TestPopup* Popup() const { return manager->gameObject()->GetComponentInChildren<TestPopup>(true); }

    Engine::DiContainer container;
    UI::RewardsPopupsManager* manager = nullptr;
};

TEST_F(RewardPopupTest, AcceptWorksOnlyOnceTheCardIsInPlace)
{
    int accepted = 0;
    manager->Show(Career::RewardPayout{}, [&] { ++accepted; });
    TestPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->State(), EPopupState::Showing);
    // The card is still sliding at 0.2 s and in place by 0.2 + 0.3 = 0.5 s, which is why other
    // tests step 0.5 s before they accept.
    StepSeconds(0.2);
    popup->OnAcceptPressed(); // sliding in: ignored
    EXPECT_EQ(accepted, 0);
    StepSeconds(0.3);
    EXPECT_EQ(popup->State(), EPopupState::Visible);
    EXPECT_NEAR(popup->TintAlpha(), 1.0f, 1e-4f);
    popup->OnAcceptPressed();
    popup->OnAcceptPressed(); // hiding: ignored
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(popup->State(), EPopupState::Hidding);
    StepSeconds(0.5);
    EXPECT_EQ(popup->State(), EPopupState::Hidden);
}

TEST_F(RewardPopupTest, VisibleFromShowUntilOneSecondAfterHidden)
{
    manager->Show(Career::RewardPayout{}, [] {});
    EXPECT_TRUE(manager->IsRewardPopupVisible());
    StepSeconds(0.5);
    Popup()->OnAcceptPressed();
    StepSeconds(0.5); // hidden
    EXPECT_TRUE(manager->IsRewardPopupVisible());
    // Counted from the accept, this is 0.5 + 0.9 = 1.4 s, still within the second that follows the
    // hiding. The next step reaches 1.6 s, which is past it.
    StepSeconds(0.9);
    EXPECT_TRUE(manager->IsRewardPopupVisible());
    StepSeconds(0.2);
    EXPECT_FALSE(manager->IsRewardPopupVisible());
    // Gives the destruction one more frame before the popup is expected to be gone.
    Step();
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(RewardPopupTest, CarPartsHaveTheirOwnPopupAndEveryOtherPayoutTheGenericOne)
{
    using Type = Career::ERewardPayoutType;
    manager->SetCarPartRewardPopupTemplate(PopupTemplate("CarPartPopup"));
    const std::pair<Type, const char*> cases[] = {
        {Type::Currencies, "Popup"}, {Type::Car, "Popup"},       {Type::StoryQuest, "Popup"},
        {Type::CarPart, "CarPartPopup"}, {Type::PopularityPoints, "Popup"}, {Type::ToolSkin, "Popup"},
        {Type::Packs, "Popup"},
    };
    for (const auto& [type, expected] : cases) {
        Career::RewardPayout payout;
        payout.PayoutType = type;
        manager->Show(payout, [] {}); // each call its own popup: they stack
        Engine::GameObject* root = manager->gameObject();
        // A new popup is added as the last child, so the last name belongs to the payout just
        // shown.
        EXPECT_EQ(root->GetChild(root->childCount() - 1)->name(), expected) << static_cast<int>(type);
    }
    // One child for each row of the table, as no popup was accepted and so none was released. A
    // new row needs this number raised.
    EXPECT_EQ(manager->gameObject()->childCount(), 7);
}

TEST_F(RewardPopupTest, TemplateWithoutPopupIsLoggedAndTheFlowGoesOn)
{
    // Only the car part template is replaced, so the payout below must be of that type to reach
    // it.
    manager->SetCarPartRewardPopupTemplate(Engine::Template(
        [](Engine::Transform* parent) { return Engine::GameObject::Create("Empty", parent, false); }));
    Career::RewardPayout payout;
    payout.PayoutType = Career::ERewardPayoutType::CarPart;
    bool completed = false;
    manager->Show(payout, [&] { completed = true; });
    // Checked without stepping a frame: with no popup to accept, Show has to run the completion
    // itself before it returns, or the reward flow would wait for ever.
    EXPECT_TRUE(completed);
    EXPECT_FALSE(manager->IsRewardPopupVisible());
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Reward popup template has no ARewardPayoutPopup component!"));
}

// Closing a popup by code or destroying it before the player accepted must still let the
// reward flow go on, exactly once.
TEST_F(RewardPopupTest, PopupHiddenByCodeBeforeAcceptRunsItsCompletionOnce)
{
    int completed = 0;
    manager->Show(Career::RewardPayout{}, [&] { ++completed; });
    StepSeconds(0.5);
    Popup()->Hide();
    // The completion runs inside Hide, not when the hiding animation ends.
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning, "Reward popup closed without being accepted"));
    Popup()->OnAcceptPressed(); // hiding: ignored
    // Long enough for the hiding and the second after it, so a late second completion would show
    // up in the count.
    StepSeconds(2.0);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(manager->IsRewardPopupVisible());
}

TEST_F(RewardPopupTest, PopupDestroyedBeforeAcceptRunsItsCompletionOnce)
{
    int completed = 0;
    manager->Show(Career::RewardPayout{}, [&] { ++completed; });
    // The popup is destroyed while it is still sliding in, so the completion cannot depend on its
    // having become visible.
    StepSeconds(0.2);
    Engine::Destroy(Popup()->gameObject());
    // The destruction takes effect with the frame, so the completion is checked only after it.
    Step();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning, "Reward popup closed without being accepted"));
    StepSeconds(1.2);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(manager->IsRewardPopupVisible());
}

// Counterpart of the two tests above: the warning must be kept for popups that were not accepted.
TEST_F(RewardPopupTest, AcceptedPopupLogsNoUnacceptedClose)
{
    int completed = 0;
    manager->Show(Career::RewardPayout{}, [&] { ++completed; });
    StepSeconds(0.5);
    Popup()->OnAcceptPressed();
    StepSeconds(2.0);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(log().Contains(Engine::LogLevel::Warning, "Reward popup closed without being accepted"));
}

// Its hide routine waits on a condition that is never true, so only the time limit of the manager
// can end the wait.
class StuckPopup : public UI::ARewardPayoutPopup {
protected:
    Engine::Routine Co_Hide() override { co_await Engine::WaitUntil([] { return false; }); }
};

TEST_F(RewardPopupTest, PopupThatNeverHidesIsReleasedAfterABoundedTime)
{
    manager->SetGenericPayoutPopupTemplate(Engine::Template([](Engine::Transform* parent) {
        auto* go = Engine::GameObject::Create("Stuck", parent, false);
        go->AddComponent<StuckPopup>();
        return go;
    }));
    manager->Show(Career::RewardPayout{}, [] {});
    Step();
    manager->gameObject()->GetComponentInChildren<StuckPopup>(true)->OnAcceptPressed();
    // The limit, then the second for which a popup still counts as visible, and half a second to
    // spare.
    StepSeconds(UI::RewardsPopupsManager::MaxHideSeconds + 1.5);
    EXPECT_FALSE(manager->IsRewardPopupVisible());
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Reward popup did not hide in time, releasing it"));
}

// The end point lies at x = 100, so an icon's x position reads as the percentage of the way
// covered.
class FlyingIconsTest : public Engine::Testing::FrameDriver {
protected:
    FlyingIconsTest()
    {
        auto* go = Create("Gold", nullptr, false);
        icons = go->AddComponent<UI::RewardAnimationFlyingParticles>();
        go->SetActive(true);
        start = Create("Start")->transform();
        end = Create("End")->transform();
        end->SetPosition(Engine::Vector3(100.0f, 0.0f, 0.0f));
    }

    // Counts over the whole pool, as icons are switched on and off and not created for each
    // flight.
    int ActiveIcons() const
    {
        int n = 0;
        for (int i = 0; i < UI::RewardAnimationFlyingParticles::PoolSize; ++i)
            n += icons->Icon(i)->activeSelf() ? 1 : 0;
        return n;
    }

    UI::RewardAnimationFlyingParticles* icons = nullptr;
    Engine::Transform* start = nullptr;
    Engine::Transform* end = nullptr;
};

TEST_F(FlyingIconsTest, PoolOfSixteenNamedCoins)
{
    EXPECT_EQ(icons->Icon(0)->name(), "Coin 0");
    EXPECT_EQ(icons->Icon(15)->name(), "Coin 15");
    EXPECT_FALSE(icons->IsAnimating());
}

TEST_F(FlyingIconsTest, AtMostSixteenFlyAndAllLandAfterTheLastDelay)
{
    icons->Play(40, *start, *end, 9999);
    EXPECT_EQ(icons->SortingOrder(), 9999);
    // All 16 are on right after Play, those still waiting for their delay included. The other 24
    // of the 40 asked for are dropped, not queued.
    EXPECT_EQ(ActiveIcons(), 16);
    // 15 x 0.07 + 0.28 = 1.33 s in all.
    StepSeconds(1.25);
    // At 1.25 s the last icon is still on its way, while icon 0 landed after about 0.28 s and is
    // already off. The next step brings the total to 1.40 s, past the 1.33 s.
    EXPECT_TRUE(icons->IsAnimating());
    EXPECT_FALSE(icons->Icon(0)->activeSelf());
    StepSeconds(0.15);
    EXPECT_FALSE(icons->IsAnimating());
}

TEST_F(FlyingIconsTest, IconDeceleratesAndShrinksOnArrival)
{
    icons->Play(1, *start, *end, 0);
    Step(); // the 0 s delay still lasts a frame
    Engine::Transform* icon = icons->Icon(0)->transform();
    // Half of the 0.28 s flight. Out-quad gives 1 - 0.5 x 0.5 = 0.75, so about x = 75, where a
    // linear flight would be at 50. The limit of 60 leaves room for frame rounding.
    StepSeconds(0.14);
    EXPECT_GT(icon->position().x, 60.0f); // out-quad: well past halfway at half time
    EXPECT_FLOAT_EQ(icon->localScale().x, 1.0f);
    // About 0.26 s of 0.28 s, so the icon is almost there and must already be shrinking.
    StepSeconds(0.12);
    EXPECT_LT(icon->localScale().x, 0.5f);
}

TEST_F(FlyingIconsTest, ZeroCountStillStopsRunningFlights)
{
    icons->Play(5, *start, *end, 1);
    // A count of 0 starts no icon, yet it still ends the five running flights and takes over the
    // new sorting order.
    icons->Play(0, *start, *end, 2);
    EXPECT_FALSE(icons->IsAnimating());
    EXPECT_EQ(icons->SortingOrder(), 2);
}

TEST_F(FlyingIconsTest, FourKindsBoundByIdEachMadeOnceFromItsTemplate)
{
    int built = 0;
    // Hides the fixture member of the same name. The templates count their builds through a
    // reference to built, which is declared before the container and so outlives it.
    const auto icons = [&built](const std::string& name) {
        return Engine::Template([&built, name](Engine::Transform* parent) {
            ++built;
            auto* go = Engine::GameObject::Create(name, parent, false);
            go->AddComponent<UI::RewardAnimationFlyingParticles>();
            return go;
        });
    };
    Engine::DiContainer container;
    // The position in the list decides the id: gold, premium, exp, likes. Swapping two templates
    // would give an id the wrong icons, which the name check at the end catches for exp.
    UI::RewardsAnimationsInstaller installer({icons("Gold"), icons("Premium"), icons("Exp"), icons("Likes")});
    container.Install(installer);
    container.Start();
    EXPECT_EQ(built, 0); // made on first need
    for (const char* id : {"gold", "premium", "exp", "likes"}) {
        auto* first = container.Resolve<UI::RewardAnimationFlyingParticles>(id);
        // Each id is resolved twice and must give the same object, so eight resolves lead to four
        // builds.
        EXPECT_EQ(container.Resolve<UI::RewardAnimationFlyingParticles>(id), first) << id;
    }
    EXPECT_EQ(built, 4);
    EXPECT_EQ(container.Resolve<UI::RewardAnimationFlyingParticles>("exp")->name(), "Exp");
}

} // namespace
