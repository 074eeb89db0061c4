// The level chests over a running game: a chest pays its reward when opened, once, across a
// restart too; a row opens chest by chest, each once; a double that cannot be shown changes
// nothing.
#include "career/wallet/IWalletService.h"
#include "content/ui/LevelChestTemplates.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/states/MainAppState.h"
#include "core/ui/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/io/Device.h"
#include "services/consent/VQJ_Usercentrics_Manager.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/GameRun.h"
#include "tests/ui/hub/HubTouch.h"
#include "ui/hub/rewards/ClaimRewardSingle.h"
#include "ui/hub/rewards/ClaimRewardsChoice.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using GameFlowTesting::GameRun;
using HubTesting::Tap;

// Opens reward chests in a running game by touch and follows the payment into the wallet, the save
// and a second boot. SaveWithChest puts unclaimed or claimed rewards into a save, Start boots it
// to the hub, and Make builds a chest screen over the UI. The screens work on the reward entry
// inside the live save, so the tests read the Claimed and Doubled flags there after a touch.
// Screens are built directly from their templates, without playing up to a level that grants a
// chest.
constexpr int Gold500 = 500; // the authored "gold_500" reward

class LevelChestTest : public Engine::Testing::FrameDriver {
protected:
    LevelChestTest() { Services::Consent::VQJ_Usercentrics_Manager::ResetClassState(); }
    ~LevelChestTest() override
    {
        // Torn down ahead of the resets, so the game ends with the class and device state it ran
        // with.
        run.reset();
        Services::Consent::VQJ_Usercentrics_Manager::ResetClassState();
        Engine::Device::ResetToDefaults();
    }

    // Adds one pending entry that holds the whole list. A reward is given as id, claimed, doubled,
    // so {"gold_500", true, false} has already been paid.
    static std::shared_ptr<Persistent::GameState> SaveWithChest(std::vector<Career::PendingReward::RewardInfo> rewards)
    {
        auto save = GameFlowTesting::SaveWithGarage();
        save->RewardsLevelingState.PendingRewards.push_back({std::move(rewards)});
        return save;
    }

    void Start(std::shared_ptr<Persistent::GameState> save)
    {
        run.emplace(world(), std::move(save));
        ASSERT_TRUE(run->RunUntilIn<Core::States::MainAppState>());
        ASSERT_TRUE(HubTesting::WaitForLoadingScreen(world(), *run));
    }

    // Instantiates with injection, so the screen gets its services, and parents it to the UI
    // manager. Returns null if no object was made or it lacks the component. A caller that wants
    // the screen gone destroys its object.
    template <typename TScreen>
    TScreen* Make(const Engine::Template& screen)
    {
        Engine::GameObject* root = run->main().InstantiateWithInjection(screen, run->Resolve<UI::UIManager>()->transform());
        return root ? root->GetComponent<TScreen>() : nullptr;
    }

    // A reference into the live save, not a copy, so claims made by a screen are visible through
    // it. The list must not be empty; opening a chest marks its reward and leaves the entry in
    // place.
    Career::PendingReward& Chest() { return run->Save().RewardsLevelingState.PendingRewards.front(); }
    int Gold() { return run->Resolve<Career::IWalletService>()->Gold(); }

    // Shows the single chest, touches it open and continues.
    void OpenSingle()
    {
        auto* single = Make<UI::ClaimRewardSingle>(Content::ClaimRewardSingleTemplate());
        ASSERT_NE(single, nullptr);
        bool done = false;
        single->Show(Chest(), [&] { done = true; });
        // Lets the chest finish appearing before it is touched.
        StepSeconds(1.2);
        Tap(world(), *single->parts().ClosedChest);
        StepSeconds(0.5);
        ASSERT_TRUE(single->parts().ContinueButton->gameObject()->activeSelf()) << "an opened chest offers to continue";
        Tap(world(), *single->parts().ContinueButton);
        StepSeconds(0.5);
        EXPECT_TRUE(done);
        Engine::DestroyImmediate(single->gameObject());
    }

    std::optional<GameRun> run;
};

TEST_F(LevelChestTest, ASingleChestPaysWhenOpenedAndNeverAgainEvenAfterARestart)
{
    Start(SaveWithChest({{"gold_500", false, false}}));
    auto* single = Make<UI::ClaimRewardSingle>(Content::ClaimRewardSingleTemplate());
    ASSERT_NE(single, nullptr);
    const int gold = Gold();
    // Shown and left alone: opening the screen must neither pay nor offer to continue.
    single->Show(Chest(), [] {});
    StepSeconds(2.0);
    EXPECT_EQ(Gold(), gold) << "nothing is paid before the chest is touched";
    EXPECT_FALSE(single->parts().ContinueButton->gameObject()->activeSelf());
    Engine::DestroyImmediate(single->gameObject());

    OpenSingle();
    EXPECT_EQ(Gold(), gold + Gold500);
    EXPECT_TRUE(Chest().Rewards.front().Claimed);
    // The second opening goes through the same touch and continue steps, so the claimed flag must
    // block the payment, not the screen.
    OpenSingle();
    EXPECT_EQ(Gold(), gold + Gold500) << "an opened chest is not paid again";
    // Writes the claim to disk now, since the restart below has nothing else to read it from.
    run->Resolve<Persistent::IPersistentManager>()->ForceSave<Persistent::GameState>();

    run.reset();
    Services::Consent::VQJ_Usercentrics_Manager::ResetClassState();
    Engine::World again;
    again.CreateScene("Test").Start();
    // No save is handed over, so this game loads what the first one wrote. It runs in a new world
    // and shares no objects with the first.
    GameRun restarted(again, nullptr);
    ASSERT_TRUE(restarted.RunUntilIn<Core::States::MainAppState>());
    EXPECT_TRUE(restarted.Save().RewardsLevelingState.PendingRewards.front().Rewards.front().Claimed) << "the claim is saved";
    EXPECT_EQ(restarted.Resolve<Career::IWalletService>()->Gold(), gold + Gold500);
}

TEST_F(LevelChestTest, ADoubleThatCannotBeShownChangesNothing)
{
    Start(SaveWithChest({{"gold_500", false, false}}));
    auto* single = Make<UI::ClaimRewardSingle>(Content::ClaimRewardSingleTemplate());
    const int gold = Gold();
    single->Show(Chest(), [] {});
    Step(2);
    ASSERT_TRUE(single->parts().DoublePrizeButton->gameObject()->activeSelf()) << "a currency reward can be doubled";
    // Asks for the double directly, before the chest is opened. When it cannot be shown, the
    // reward must stay unpaid and undoubled, with the button still up for another try.
    single->DoublePrize();
    StepSeconds(1.0);
    EXPECT_EQ(Gold(), gold);
    EXPECT_FALSE(Chest().Rewards.front().Doubled);
    EXPECT_TRUE(single->parts().DoublePrizeButton->gameObject()->activeSelf());
}

TEST_F(LevelChestTest, ARowShowsClaimedChestsOpenAndOpensEachOtherChestOnce)
{
    // One claimed chest, one to open, and one that stays closed as a control.
    Start(SaveWithChest({{"gold_500", true, false}, {"gold_500", false, false}, {"premium_50", false, false}}));
    auto* choice = Make<UI::ClaimRewardsChoice>(Content::ClaimRewardsChoiceTemplate(3));
    ASSERT_NE(choice, nullptr);
    const int gold = Gold();
    choice->Show(Chest(), [] {});
    // Ids are joined with a comma after each, the last one included.
    EXPECT_TRUE(log().Contains("ClaimRewardsChoice.Show rewards: gold_500,gold_500,premium_50,"));
    StepSeconds(3.5);
    const auto& chests = choice->parts().Chests;
    // An opened chest is drawn by fading its closed picture to alpha 0.
    EXPECT_FLOAT_EQ(chests[0]->parts().ClosedChest->color().a, 0.0f) << "the claimed chest shows opened";
    EXPECT_TRUE(choice->parts().ContinueButton->gameObject()->activeSelf());
    EXPECT_EQ(Gold(), gold) << "showing a claimed chest pays nothing";

    Tap(world(), *chests[1]->parts().ClosedChest);
    StepSeconds(0.5);
    EXPECT_EQ(Gold(), gold + Gold500);
    EXPECT_TRUE(Chest().Rewards[1].Claimed);
    // Presses the button itself, so the second try does not depend on whether the faded picture
    // still takes touches.
    chests[1]->parts().ChestButton->Press();
    StepSeconds(0.5);
    EXPECT_EQ(Gold(), gold + Gold500) << "a chest opens once";
    EXPECT_FALSE(Chest().Rewards[2].Claimed);
}

} // namespace
