// A new player's first minutes through touches alone: a fresh save boots into the world map,
// the first garage is bought from its popup and shown, then an order is taken from the map and
// its car comes into the garage.
#include "career/garages/GarageController.h"
#include "career/garages/OwnedGaragesManager.h"
#include "career/jobs/GameJob.h"
#include "career/jobs/GameJobsSystem.h"
#include "career/jobs/WorldMapJobsState.h"
#include "core/save/GameState.h"
#include "core/save/InitialSaveDataProvider.h"
#include "core/save/SaveDataValidationUtil.h"
#include "core/states/BuyFirstGarageAppState.h"
#include "core/states/DetailingAppState.h"
#include "core/states/MainAppState.h"
#include "core/ui/UIManager.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/io/Device.h"
#include "services/consent/VQJ_Usercentrics_Manager.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/GameRun.h"
#include "tests/ui/hub/HubTouch.h"
#include "ui/gameplay/AcceptOrderPopupPanel.h"
#include "ui/hub/BuyGaragePopupPanel.h"
#include "ui/hub/MainPanel.h"
#include "ui/hub/WorldMapGarage.h"
#include "ui/hub/WorldMapOrder.h"
#include "ui/hub/WorldMapOrdersManager.h"
#include "ui/hub/WorldMapPanel.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using GameFlowTesting::GameRun;
using HubTesting::Tap;

// Plays a whole game by taps and stepped frames, and checks every stage through the panels, the
// save and the resolved services. Each test prepares a save, emplaces the run over it, then waits
// for an app state and for the loading screen before it touches anything. Panels are fetched
// rather than shown, so an active panel proves that the game itself opened it. The helper that
// resolves panels needs the run to be filled first.
class HubFlowTest : public Engine::Testing::FrameDriver {
protected:
    HubFlowTest() { Services::Consent::VQJ_Usercentrics_Manager::ResetClassState(); }
    ~HubFlowTest() override
    {
        // Members are destroyed after this body, so without the explicit reset the game would
        // still be alive while the class state and the device are put back.
        run.reset();
        Services::Consent::VQJ_Usercentrics_Manager::ResetClassState();
        Engine::Device::ResetToDefaults();
    }

    // The starting data goes through the validator before a game sees it. No garage is added, and
    // that is what sends the boot to the first purchase instead of the hub.
    static std::shared_ptr<Persistent::GameState> FreshSave()
    {
        auto save = Persistent::InitialSaveDataProvider().Get();
        Persistent::SaveDataValidationUtil::Validate(*save);
        return save;
    }

    // Uses the manager's Get, not Show, so a panel that the game has not opened stays closed. The
    // result can be null and is checked before use.
    template <typename T>
    T* Panel()
    {
        return run->Resolve<UI::UIManager>()->Get<T>(false);
    }

    // Entries of the pin list may be null and are skipped; an id without a pin gives null.
    UI::WorldMapGarage* PinOf(UI::WorldMapPanel& map, const std::string& id)
    {
        for (const auto& pin : map.MapGarages())
            if (pin && pin->GarageInfo().Id == id) return pin.get();
        return nullptr;
    }

    std::optional<GameRun> run;
};

TEST_F(HubFlowTest, AFirstBootLeadsToBuyingTheFirstGarageAndThenShowsIt)
{
    run.emplace(world(), FreshSave());
    ASSERT_TRUE(run->RunUntilIn<Core::States::BuyFirstGarageAppState>()) << "a save without a garage has no hub to show";
    // Reaching the state is not enough: the loading screen can still be up at that moment, and the
    // taps below are meant for the map.
    ASSERT_TRUE(HubTesting::WaitForLoadingScreen(world(), *run));
    auto* map = Panel<UI::WorldMapPanel>();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(RunUntil([&] { return map->gameObject()->activeSelf(); }));
    EXPECT_FALSE(map->BackEnabled()) << "the first garage must be bought";
    // Unused pins stay in the list and are merely switched off, so the check looks at their active
    // flag and not at the size of the list.
    for (const auto& pin : map->Orders()->MapOrders()) EXPECT_FALSE(pin->gameObject()->activeSelf()) << "no order before a garage";

    UI::WorldMapGarage* first = PinOf(*map, "garage_gaming");
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->gameObject()->activeInHierarchy());
    Tap(world(), *first->Button());
    auto* popup = Panel<UI::BuyGaragePopupPanel>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->gameObject()->activeSelf()) << "tapping a garage that is not owned offers it";
    Tap(world(), *popup->BuyButton());
    ASSERT_TRUE(run->Resolve<Career::OwnedGaragesManager>()->IsGarageOwned("garage_gaming"));
    ASSERT_TRUE(popup->parts().AcceptRewardsElements->activeSelf()) << "the rewards of the purchase are shown";
    // Ownership is already recorded while the rewards are on show. This is the last touch of the
    // test; from here the game has to reach the hub by itself.
    Tap(world(), *popup->parts().AcceptRewardButton);

    ASSERT_TRUE(run->RunUntilIn<Core::States::MainAppState>(1200)) << "the bought garage is selected, loaded and shown";
    auto* garages = run->Resolve<Career::GarageController>();
    EXPECT_EQ(garages->GetSelectedGarageId(), "garage_gaming");
    // Both conditions are needed: not loading would also hold if nothing had been loaded at all.
    EXPECT_TRUE(RunUntil([&] { return !garages->IsLoading() && garages->GarageSceneData() != nullptr; }, 600));
    auto* bar = Panel<UI::MainPanel>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->gameObject()->activeSelf()) << "the hub's bar is on screen";
}

TEST_F(HubFlowTest, AnOrderTakenFromTheMapBringsItsCarIntoTheGarage)
{
    auto save = GameFlowTesting::SaveWithGarage();
    auto order = GameFlowTesting::Job({Career::EGameJobStage::ExteriorFoam, Career::EGameJobStage::PressureWasher});
    order->IsActive = false; // an offer on the map, not yet taken
    order->CustomerId = "customer_lea";
    order->PriceType = Career::EJobPriceType::Gold;
    // A free order keeps the wallet out of this test, so accepting it cannot fail for lack of
    // gold.
    order->PriceGold = 0;
    // One hour ahead of the clock, so the offer does not run out while the game boots and the map
    // is opened.
    order->JobEndTimestamp = Engine::Clock::UnixSeconds() + 3600;
    save->WorldMapJobs->GameJobs->push_back(order);
    run.emplace(world(), save);
    ASSERT_TRUE(run->RunUntilIn<Core::States::MainAppState>());
    ASSERT_TRUE(HubTesting::WaitForLoadingScreen(world(), *run));
    auto* bar = Panel<UI::MainPanel>();
    ASSERT_TRUE(RunUntil([&] { return bar && bar->gameObject()->activeSelf(); }));

    Tap(world(), *bar->MapButton()->Button());
    auto* map = Panel<UI::WorldMapPanel>();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->gameObject()->activeSelf()) << "the map button opens the map";
    EXPECT_FALSE(bar->gameObject()->activeSelf()) << "the bar makes way for the map";

    UI::WorldMapOrder* pin = nullptr;
    // The active flag and the job are checked before the Guid is read, as a pin without an order
    // may have no job. The Guid is what identifies the order from here to the end of the test.
    for (const auto& p : map->Orders()->MapOrders())
        if (p && p->gameObject()->activeSelf() && p->GameJob() && p->GameJob()->Guid == order->Guid) pin = p.get();
    ASSERT_NE(pin, nullptr) << "the saved order has a pin";
    Step(20); // the pin's icons arrive
    Tap(world(), *pin->Button());
    auto* popup = Panel<UI::AcceptOrderPopupPanel>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_TRUE(popup->AcceptOrderButton()->interactable());
    Tap(world(), *popup->AcceptOrderButton());

    EXPECT_FALSE(popup->gameObject()->activeSelf()) << "an accepted order closes its popup";
    std::shared_ptr<Career::GameJob> current;
    // Has to be an assertion, since the next line reads through the pointer that this call fills.
    ASSERT_TRUE(run->Resolve<Career::GameJobsSystem>()->TryGetCurrentJob(current));
    EXPECT_EQ(current->Guid, order->Guid);
    for (const auto& job : *run->Save().WorldMapJobs->GameJobs) EXPECT_NE(job->Guid, order->Guid) << "the taken order left the map";
    EXPECT_TRUE(run->RunUntilIn<Core::States::DetailingAppState>()) << "the car came in and its detailing begins";
}

} // namespace
