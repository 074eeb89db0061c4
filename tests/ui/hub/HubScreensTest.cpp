// The hub screens over a running game: the common widgets' formats, the map's order pins laid
// from the save, accepting an order for each price kind, the parking's delivery cards with their
// timers and claims, and buying a garage from the map's popup.
#include "car/CarInfo.h"
#include "career/garages/GarageController.h"
#include "career/garages/GaragesCollection.h"
#include "career/garages/GaragesState.h"
#include "career/garages/OwnedGaragesManager.h"
#include "career/jobs/GameJob.h"
#include "career/jobs/GameJobsSystem.h"
#include "career/jobs/WorldMapJobsState.h"
#include "career/levels/LevelSystem.h"
#include "career/parking/ParkingSlot.h"
#include "career/parking/ParkingState.h"
#include "career/wallet/IWalletService.h"
#include "core/catalogues/CarsCollection.h"
#include "core/save/GameState.h"
#include "core/states/MainAppState.h"
#include "core/ui/UIManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/io/Device.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuild.h"
#include "services/consent/VQJ_Usercentrics_Manager.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/GameRun.h"
#include "tests/ui/hub/HubTouch.h"
#include "ui/gameplay/AcceptOrderPopupPanel.h"
#include "ui/gameplay/JobView.h"
#include "ui/gameplay/JobsPanel.h"
#include "ui/gameplay/PreviewGenerator.h"
#include "ui/gameplay/PremiumShopPanel.h"
#include "ui/hub/BuyGaragePopupPanel.h"
#include "ui/hub/ParkingDeliveryCarsView.h"
#include "ui/hub/ParkingDeliverySlotView.h"
#include "ui/hub/ParkingPanel.h"
#include "ui/hub/WorldMapGarage.h"
#include "ui/hub/WorldMapOrder.h"
#include "ui/hub/WorldMapOrdersManager.h"
#include "ui/hub/WorldMapPanel.h"
#include "ui/hub/common/GameJobTasksView.h"
#include "ui/hub/common/PriceInfoText.h"
#include "ui/hub/common/RewardPayoutIconView.h"
#include "career/rewards/RewardPayout.h"
#include "engine/ui/RawImage.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

using GameFlowTesting::GameRun;
using HubTesting::Tap;

// Runs the hub's screens over a booted game and a clock that the test holds still. Start boots the
// game, a panel is shown or fetched through the UI manager and then tapped or called directly, and
// the result is read from its widgets, the wallet or the save. Time moves when a test assigns the
// fixture's clock value, while frames are stepped separately, so a countdown needs both. Map
// orders go into the save before Start, whereas deliveries are pushed into the running game's save
// before the parking panel is shown.
class HubScreensTest : public Engine::Testing::FrameDriver {
protected:
    HubScreensTest()
    {
        Services::Consent::VQJ_Usercentrics_Manager::ResetClassState();
        // The lambda reads the member at every call, so assigning it moves the game's time. The
        // source is shared by the whole process, hence the former one is kept to be put back.
        previousClock = Engine::Clock::SetSource([this] { return now; });
    }
    ~HubScreensTest() override
    {
        // The order matters: the game may ask for the time until it is gone, and the installed
        // source captures this fixture, so it must be replaced before the fixture dies.
        run.reset();
        Engine::Clock::SetSource(previousClock);
        Services::Consent::VQJ_Usercentrics_Manager::ResetClassState();
        Engine::Device::ResetToDefaults();
    }

    // The default save owns a garage, so the boot ends in the main state and not in the purchase
    // of a first garage. Orders that should be on the map from the start must be in the save
    // handed in here.
    void Start(std::shared_ptr<Persistent::GameState> save = GameFlowTesting::SaveWithGarage())
    {
        run.emplace(world(), std::move(save));
        ASSERT_TRUE(run->RunUntilIn<Core::States::MainAppState>());
        ASSERT_TRUE(HubTesting::WaitForLoadingScreen(world(), *run));
    }

    // Opens the panel directly, without the taps that would lead a player to it.
    template <typename T>
    T* Show()
    {
        return run->Resolve<UI::UIManager>()->Show<T>();
    }

    // Fills the amount that belongs to the price type and leaves the other at 0: a premium price
    // of 6 gives PriceGold 0 and PricePremium 6, and a video order has 0 in both. It needs no
    // running game, so it can be used while the save is still being prepared.
    std::shared_ptr<Career::GameJob> Order(Career::EJobPriceType type, int price)
    {
        auto job = GameFlowTesting::Job({Career::EGameJobStage::ExteriorFoam});
        job->IsActive = false;
        job->CustomerId = "customer_lea";
        job->PriceType = type;
        job->PriceGold = type == Career::EJobPriceType::Gold ? price : 0;
        job->PricePremium = type == Career::EJobPriceType::Premium ? price : 0;
        job->JobEndTimestamp = Engine::Clock::UnixSeconds() + 3600;
        return job;
    }

    // Writes into the running game's save, so Start must come first. A negative time puts the end
    // before the start: -1.0 makes a delivery that has been due for one second. Do not hold the
    // returned reference across a later push or erase, which may move the elements.
    Career::ParkingSlot& PushDelivery(double secondsLeft)
    {
        Career::ParkingSlot slot;
        slot.Job = GameFlowTesting::Job({Career::EGameJobStage::ExteriorFoam});
        slot.Job->Completed = true;
        slot.DeliveryStartTime = Engine::Clock::Now().Ticks();
        slot.DeliveryEndTime = Engine::Clock::Now().AddSeconds(secondsLeft).Ticks();
        auto& deliveries = *run->Save().Parking->DeliverySlots;
        deliveries.push_back(slot);
        return deliveries.back();
    }

    // Initialised before the constructor's body swaps the source, so it takes one reading of the
    // previous clock and then stands still.
    Engine::DateTime now = Engine::Clock::UtcNow();
    Engine::Clock::Source previousClock;
    std::optional<GameRun> run;
};

TEST_F(HubScreensTest, PriceLabelsShowTheirAmountBeforeTheCurrencysIcon)
{
    Start();
    Engine::Label* label = Engine::UiBuild::Text("Price", nullptr, "", 40.0f);
    auto* price = label->gameObject()->AddComponent<UI::PriceInfoText>();
    price->SetLabel(label);
    struct Case {
        Career::ECurrencyType currency;
        int value;
        const char* text;
    };
    // Gold amounts of zero or less read as free. A rewarded video drops its amount, so 3 leaves
    // the icon with its leading space.
    const Case cases[] = {
        {Career::ECurrencyType::Gold, 0, "Free"},          {Career::ECurrencyType::Gold, -5, "Free"},
        {Career::ECurrencyType::Gold, 150, "150 <sprite=2>"}, {Career::ECurrencyType::Premium, 5, "5 <sprite=1>"},
        {Career::ECurrencyType::RewardedVideo, 3, " <sprite=7>"},
    };
    for (const Case& c : cases) {
        price->Initialize({c.currency, c.value});
        EXPECT_EQ(label->text(), c.text) << c.value;
    }
    // The cast makes a currency that has no format. It has to throw instead of showing some other
    // currency's text.
    EXPECT_THROW(price->Initialize({static_cast<Career::ECurrencyType>(7), 1}), Engine::NotImplementedException);
}

TEST_F(HubScreensTest, TheStageStripPlacesArrowsOnlyBetweenIcons)
{
    Start();
    auto* popup = Show<UI::AcceptOrderPopupPanel>();
    ASSERT_NE(popup, nullptr);
    UI::GameJobTasksView* strip = popup->parts().Stages;
    ASSERT_NE(strip, nullptr);
    const float one = strip->Setup({Career::EGameJobStage::ExteriorFoam});
    EXPECT_EQ(strip->Elements().size(), 1u) << "one stage, no arrow";
    // The returned width of a single stage is the icon's own, with no gap added at either end.
    EXPECT_FLOAT_EQ(one, strip->Elements()[0]->rect().width);
    const float three = strip->Setup({Career::EGameJobStage::ExteriorFoam, Career::EGameJobStage::PressureWasher, Career::EGameJobStage::CleanWheels});
    // Three icons and the two arrows between them, in the order icon, arrow, icon, arrow, icon.
    // Five and not six elements also shows that a second Setup replaces the first strip instead of
    // adding to it.
    ASSERT_EQ(strip->Elements().size(), 5u);
    const float icon = strip->Elements()[0]->rect().width;
    const float arrow = strip->Elements()[1]->rect().width;
    // Every arrow has a gap of 8 on both sides. With icons 60 wide and arrows 20 wide, the strip
    // would be 180 + 2 * 36 = 252, and the second icon would start at 60 + 36 = 96.
    EXPECT_FLOAT_EQ(three, 3 * icon + 2 * (8.0f + arrow + 8.0f));
    EXPECT_FLOAT_EQ(strip->Elements()[2]->anchoredPosition().x, icon + 8.0f + arrow + 8.0f);
    // The name counts stages from 0 and not elements: element 4 is the third icon, so it is stage
    // 2.
    EXPECT_EQ(strip->Elements()[4]->gameObject()->name(), "Stage 2");
}

TEST_F(HubScreensTest, TheOrderPopupStatesThePriceOrTheLevelThatUnlocksTheCar)
{
    Start();
    auto* popup = Show<UI::AcceptOrderPopupPanel>();
    Engine::Label* label = popup->parts().AcceptButtonText;
    struct Case {
        Career::EJobPriceType type;
        int price;
        const char* text;
    };
    const Case cases[] = {{Career::EJobPriceType::Gold, 0, "Accept"},
                          {Career::EJobPriceType::Gold, 40, "Accept 40 <sprite=2>"},
                          {Career::EJobPriceType::Premium, 6, "Accept 6 <sprite=1>"},
                          {Career::EJobPriceType::Video, 0, "Accept"}};
    // One popup serves all the cases, so whatever an earlier order left behind, such as a price in
    // the text, would show up in the next.
    for (const Case& c : cases) {
        popup->Initialize(Order(c.type, c.price), [] {}, [] {});
        EXPECT_EQ(label->text(), c.text);
        EXPECT_TRUE(popup->AcceptOrderButton()->interactable());
        EXPECT_EQ(popup->parts().AcceptButtonVideoIcon->gameObject()->activeSelf(), c.type == Career::EJobPriceType::Video);
    }
    auto legendary = Order(Career::EJobPriceType::Gold, 0);
    // Any car of tier 3 will do; the loop ends up with the last one. The order is free, so the
    // price cannot be what disables the button.
    for (const Cars::CarInfo& car : run->Resolve<Core::Catalogues::CarsCollection>()->Values())
        if (car.Tier == 3) legendary->Car.Id = car.Id;
    popup->Initialize(legendary, [] {}, [] {});
    EXPECT_FALSE(popup->AcceptOrderButton()->interactable()) << "the auction house is below the car's tier";
    EXPECT_EQ(label->text(), "Unlocks at");
    EXPECT_EQ(popup->parts().AcceptButtonLevelText->text(), "Level 3");
    // The span is 7509 seconds, which is 125 minutes and 9 seconds; without its two full hours
    // that leaves 5 minutes.
    EXPECT_EQ(UI::AcceptOrderPopupPanel::FormatTimeLeft(2 * 3600 + 5 * 60 + 9, 0), "05:09") << "hours are dropped";
    // The end lies 10 seconds before the current time, and the result stops at zero instead of
    // going negative.
    EXPECT_EQ(UI::AcceptOrderPopupPanel::FormatTimeLeft(10, 20), "00:00");
}

TEST_F(HubScreensTest, MapPinsFollowTheSavedSeedAndLeaveTheGlobalRandomSequenceAlone)
{
    auto save = GameFlowTesting::SaveWithGarage();
    for (int i = 0; i < 4; ++i) save->WorldMapJobs->GameJobs->push_back(Order(Career::EJobPriceType::Gold, 0));
    // The seed travels with the save, so the layout can be repeated from it.
    save->WorldMapJobs->MapPlacementSeed = 1234;
    Start(save);
    auto* map = Show<UI::WorldMapPanel>();
    UI::WorldMapOrdersManager* orders = map->Orders();
    // Pairs each order's Guid with the address of the pin that shows it. Two results are equal
    // when the same orders sit on the very same pin objects, not just when equally many are shown.
    auto placement = [&] {
        std::map<std::string, const UI::WorldMapOrder*> pins;
        for (const auto& pin : orders->MapOrders())
            if (pin && pin->gameObject()->activeSelf()) pins[pin->GameJob()->Guid] = pin.get();
        return pins;
    };
    const auto first = placement();
    EXPECT_EQ(first.size(), 4u) << "four orders, five pins: one pin is hidden";
    const Engine::Random::State before = Engine::Random::GetState();
    // Lays the orders out a second time. The state of the global generator is compared around this
    // call, because other code draws from the same sequence and must not notice that the map was
    // laid.
    orders->PlaceJobsOnMap();
    EXPECT_EQ(Engine::Random::GetState(), before);
    EXPECT_EQ(placement(), first) << "the same seed puts every order on the same pin";
}

// An order's price and whether accepting it should succeed. The last value has to agree with the
// wallet of the prepared save: 60 gold and 5 premium can be paid from it, 100000 of either cannot.
struct AcceptCase {
    Career::EJobPriceType type;
    int price;
    bool taken;
};

// Each case boots a game of its own: a taken order leaves the hub for detailing.
class AcceptOrderTest : public HubScreensTest, public ::testing::WithParamInterface<AcceptCase> {};

TEST_P(AcceptOrderTest, AcceptingAnOrderTakesItsPriceOrLeavesItOnTheMap)
{
    const AcceptCase c = GetParam();
    auto save = GameFlowTesting::SaveWithGarage();
    auto order = Order(c.type, c.price);
    save->WorldMapJobs->GameJobs->push_back(order);
    Start(save);
    auto* wallet = run->Resolve<Career::IWalletService>();
    // Both balances are noted before the tap and compared by difference, so the test does not
    // depend on the exact sums in the save.
    const int gold = wallet->Gold();
    const int premium = wallet->Premium();
    auto* map = Show<UI::WorldMapPanel>();
    Step(2);
    UI::WorldMapOrder* pin = nullptr;
    for (const auto& p : map->Orders()->MapOrders())
        if (p && p->gameObject()->activeSelf() && p->GameJob()->Guid == order->Guid) pin = p.get();
    ASSERT_NE(pin, nullptr);
    Tap(world(), *pin->Button());
    auto* popup = run->Resolve<UI::UIManager>()->Get<UI::AcceptOrderPopupPanel>(false);
    ASSERT_TRUE(popup && popup->gameObject()->activeSelf());
    Tap(world(), *popup->AcceptOrderButton());
    // The order is looked up by Guid in the save, since a taken order has to leave that list and a
    // refused one has to stay in it.
    bool onMap = false;
    for (const auto& job : *run->Save().WorldMapJobs->GameJobs) onMap |= job->Guid == order->Guid;
    EXPECT_EQ(onMap, !c.taken);
    EXPECT_EQ(popup->gameObject()->activeSelf(), !c.taken) << "a refused order keeps its popup open";
    // A refused order costs nothing. For 60 gold the gold falls by 60 and the premium stays; for
    // 100000 gold both stay as they were.
    const int paid = c.taken ? c.price : 0;
    EXPECT_EQ(wallet->Gold(), gold - (c.type == Career::EJobPriceType::Gold ? paid : 0));
    EXPECT_EQ(wallet->Premium(), premium - (c.type == Career::EJobPriceType::Premium ? paid : 0));
}

INSTANTIATE_TEST_SUITE_P(PriceKinds, AcceptOrderTest,
                         ::testing::Values(AcceptCase{Career::EJobPriceType::Gold, 0, true}, AcceptCase{Career::EJobPriceType::Gold, 60, true},
                                           AcceptCase{Career::EJobPriceType::Gold, 100000, false},
                                           AcceptCase{Career::EJobPriceType::Premium, 5, true},
                                           AcceptCase{Career::EJobPriceType::Premium, 100000, false}));

TEST_F(HubScreensTest, ADeliveryCardCountsDownThenClaimsOnce)
{
    Start();
    // The cards come in the order of the pushes, so the running delivery is card 0 and the due one
    // card 1.
    PushDelivery(3.0);
    PushDelivery(-1.0); // already due when the card is built
    auto* parking = Show<UI::ParkingPanel>();
    Step(2);
    // A reference to the live list: the size check after the claim reads it again.
    const auto& cards = parking->DeliveryCarsView()->SpawnedCards();
    ASSERT_EQ(cards.size(), 2u);
    UI::ParkingDeliverySlotView* running = cards[0].get();
    UI::ParkingDeliverySlotView* due = cards[1].get();
    // Each card offers exactly one way to claim: paying to speed up while the time runs, the plain
    // claim once it is due.
    EXPECT_FALSE(running->ClaimButton()->interactable());
    EXPECT_TRUE(running->ClaimNowButton()->interactable());
    EXPECT_EQ(due->parts().Timer->text(), "00:00:00");
    EXPECT_TRUE(due->ClaimButton()->interactable());
    EXPECT_FALSE(due->ClaimNowButton()->interactable());
    EXPECT_TRUE(parking->DeliveryCarsView()->ClaimAllButton()->interactable());

    // The clock moves by one second, which leaves 2 of the 3. The frames are stepped separately to
    // give the card the chance to refresh its text.
    now = now.AddSeconds(1.0);
    StepSeconds(1.1);
    EXPECT_EQ(running->parts().Timer->text(), "00:00:02");
    // Now 4 seconds after the start, one past the end: the text stays at zero and does not count
    // below it.
    now = now.AddSeconds(3.0);
    StepSeconds(1.1);
    EXPECT_TRUE(running->ClaimButton()->interactable()) << "the timer reaching zero makes it claimable in place";
    EXPECT_EQ(running->parts().Timer->text(), "00:00:00");

    const int gold = run->Resolve<Career::IWalletService>()->Gold();
    // Do not use the due card's pointer after this tap, because its card leaves the list that
    // holds it.
    Tap(world(), *due->ClaimButton());
    Step(2);
    EXPECT_EQ(cards.size(), 1u) << "the delivered card leaves the list";
    EXPECT_GT(run->Resolve<Career::IWalletService>()->Gold(), gold);
    EXPECT_EQ(run->Save().Parking->DeliverySlots->size(), 1u);
    // 26 hours are one day and 2 hours, and the day is dropped; 61 seconds are one minute and one
    // second.
    EXPECT_EQ(UI::ParkingDeliverySlotView::FormatRemaining(Engine::TimeSpan::TicksPerHour * 26 + Engine::TimeSpan::TicksPerSecond * 61),
              "02:01:01")
        << "days are not shown";
}

TEST_F(HubScreensTest, ClaimNowChargesOnlyForADeliveryThatCanBeClaimed)
{
    Start();
    // The clock is not moved in this test, so neither delivery becomes due and claiming early is
    // the one way to finish them.
    PushDelivery(600.0);
    PushDelivery(600.0);
    auto* parking = Show<UI::ParkingPanel>();
    Step(2);
    auto* wallet = run->Resolve<Career::IWalletService>();
    const auto& cards = parking->DeliveryCarsView()->SpawnedCards();
    ASSERT_EQ(cards.size(), 2u);
    const int premium = wallet->Premium();

    // The second delivery leaves the save behind the card's back.
    const std::string gone = cards[1]->DeliverySlot().Job->Guid;
    auto& deliveries = *run->Save().Parking->DeliverySlots;
    deliveries.erase(deliveries.begin() + 1);
    // Called directly, not tapped. The card still holds its slot, so the claim has to find out
    // that the save no longer has the delivery before it takes any premium.
    cards[1]->ClaimNow();
    Step(5);
    EXPECT_EQ(wallet->Premium(), premium) << "nothing is charged for a delivery that is no longer there";

    Tap(world(), *cards[0]->ClaimNowButton());
    Step(5);
    EXPECT_EQ(wallet->Premium(), premium - 10) << "the speed-up price";
    // This is a reference to the save's own list, so it shows the claim without being fetched
    // again.
    EXPECT_TRUE(deliveries.empty()) << "the speed-up claimed the delivery";
}

TEST_F(HubScreensTest, BuyingAGarageFromThePopupNeedsTheLevelAndTheGold)
{
    Start();
    auto* map = Show<UI::WorldMapPanel>();
    auto* owned = run->Resolve<Career::OwnedGaragesManager>();
    UI::WorldMapGarage* harbor = nullptr;
    for (const auto& pin : map->MapGarages())
        if (pin && pin->GarageInfo().Id == "garage_harbor") harbor = pin.get();
    ASSERT_NE(harbor, nullptr);
    // Fetched without being shown, so the check that follows can tell whether the click opened it.
    auto* popup = run->Resolve<UI::UIManager>()->Get<UI::BuyGaragePopupPanel>(true);

    map->HandleGarageClicked(harbor->GarageInfo());
    EXPECT_FALSE(popup->gameObject()->activeSelf()) << "below the garage's level nothing happens";

    run->Save().LevelSaveData.Level = harbor->GarageInfo().MinPlayerLevelToUnlock();
    // One gold short of the price. The level is met by the line above, so the gold is the one
    // thing left to refuse the purchase.
    run->Save().Wallet.Gold = harbor->GarageInfo().Price() - 1;
    map->HandleGarageClicked(harbor->GarageInfo());
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    Step(2); // laid out
    Tap(world(), *popup->BuyButton());
    EXPECT_FALSE(owned->IsGarageOwned("garage_harbor"));
    // Compared with the logged text as it is, spelling included; the two have to change together.
    EXPECT_TRUE(log().Contains("Not enought money :)"));
    EXPECT_TRUE(popup->gameObject()->activeSelf()) << "a refused purchase leaves the popup open";
    run->Resolve<UI::UIManager>()->Hide<UI::PremiumShopPanel>(); // the shop offered for the missing gold
    Step(2);

    // Exactly the price: an equal amount is enough, and the purchase leaves 0 gold, as the last
    // line checks.
    run->Save().Wallet.Gold = harbor->GarageInfo().Price();
    Tap(world(), *popup->BuyButton());
    ASSERT_TRUE(owned->IsGarageOwned("garage_harbor"));
    Tap(world(), *popup->parts().AcceptRewardButton);
    EXPECT_TRUE(map->BlockInput) << "the purchase is celebrated";
    // The garage is not selected at once, so the test runs frames until the id changes.
    ASSERT_TRUE(RunUntil([&] { return run->Resolve<Career::GarageController>()->GetSelectedGarageId() == "garage_harbor"; }, 300));
    EXPECT_EQ(run->Save().Wallet.Gold, 0);
}

TEST_F(HubScreensTest, APopupClosedBeforeItsSkinPreviewArrivesGivesItBackOnce)
{
    Start();
    auto* popup = Show<UI::BuyGaragePopupPanel>();
    auto* previews = run->game().projectContainer().Resolve<UI::PreviewGenerator>();
    // A copy, so the popup's calls below do not depend on how long the loaded collection lives.
    const Career::GarageInfo garage = *Career::GaragesCollection::Load().Get("garage_harbor");
    popup->InitializeForRewardsAccept(garage, "foam_gun_chrome", [] {});
    const std::string id = popup->PreviewId();
    // The id is put together from a tool prefix, the skin's id and the picture's size.
    ASSERT_EQ(id, "tool_foam_gun_chrome_256x256");
    EXPECT_EQ(previews->Count(id), 1);
    // Reusing the open popup for another skin must release the first hold. Otherwise the count for
    // the chrome skin would stay at 1 with nobody left to give it back.
    popup->InitializeForRewardsAccept(garage, "foam_gun_neon", [] {});
    EXPECT_EQ(previews->Count(id), 0) << "the first preview went back before the second was held";
    popup->Hide();
    EXPECT_EQ(previews->Count("tool_foam_gun_neon_256x256"), 0);
    EXPECT_TRUE(popup->PreviewId().empty());
    // Lets frames pass after the release, so a picture that arrives late meets a popup that has
    // already let go of it.
    Step(10);
}

TEST_F(HubScreensTest, ARewardIconShowsItsPayoutAndGivesItsPreviewBackOnce)
{
    Start();
    Engine::GameObject* root = Engine::UiBuild::Node("Reward", nullptr);
    Engine::UiImage* image = Engine::UiBuild::Box("Image", root->transform(), Engine::Color::white());
    auto* raw = Engine::UiBuild::Node("Raw", root->transform())->AddComponent<Engine::RawImage>();
    auto sprite = [](const char* name) { return std::make_shared<Engine::Sprite>(Engine::Sprite{name, nullptr, {}}); };
    UI::RewardPayoutIconView::Parts parts;
    parts.Image = image;
    parts.RawImage = raw;
    parts.Gold = sprite("gold");
    parts.Premium = sprite("premium");
    parts.Likes = sprite("likes");
    parts.CommonPack = sprite("common");
    parts.RarePack = sprite("rare");
    parts.LegendaryPack = sprite("legendary");
    auto* view = root->AddComponent<UI::RewardPayoutIconView>();
    view->SetParts(parts);
    // The view is assembled by hand and not by the container, so its dependencies have to be
    // injected before the first Initialize.
    run->main().InjectGameObject(*root);

    Career::RewardPayout packs;
    packs.PayoutType = Career::ERewardPayoutType::Packs;
    packs.CommonPacksCount = 1;
    packs.RarePacksCount = 2;
    view->Initialize(packs);
    // The kind decides and not the number: there is one common pack against two rare ones, and the
    // common icon still wins.
    EXPECT_EQ(image->sprite(), parts.CommonPack) << "common packs come first";
    EXPECT_FALSE(raw->gameObject()->activeSelf());

    Career::RewardPayout skin;
    skin.PayoutType = Career::ERewardPayoutType::ToolSkin;
    skin.ToolSkinId = "foam_gun_chrome";
    // The same view changes from a sprite to a rendered preview, so the plain image has to be
    // switched off as well as the preview requested.
    view->Initialize(skin);
    auto* previews = run->Resolve<UI::PreviewGenerator>();
    EXPECT_EQ(previews->Count("tool_foam_gun_chrome_256x256"), 1);
    EXPECT_FALSE(image->gameObject()->activeSelf());
    view->CleanUp();
    EXPECT_EQ(previews->Count("tool_foam_gun_chrome_256x256"), 0);
    EXPECT_TRUE(view->HeldSkinId().empty()) << "a second clean-up has nothing to give back";
    view->CleanUp();
    // The count does not show what happens to a picture already under way. These frames give it
    // time to arrive, and it must not switch the raw image back on.
    Step(10);
    EXPECT_FALSE(raw->gameObject()->activeSelf()) << "a released request shows no picture";
}

TEST_F(HubScreensTest, TheJobsListAcceptsAJobThroughItsCard)
{
    auto save = GameFlowTesting::SaveWithGarage();
    auto order = Order(Career::EJobPriceType::Gold, 0);
    save->WorldMapJobs->GameJobs->push_back(order);
    Start(save);
    auto* jobs = Show<UI::JobsPanel>();
    Step(2);
    // Compared with the save and not with a fixed number, so jobs that the prepared save or the
    // game brings along do not matter.
    ASSERT_EQ(jobs->JobsViews().size(), run->Save().WorldMapJobs->GameJobs->size());
    UI::JobView* card = nullptr;
    // Looks for a free job whose accept button is on show, so the tap can neither fail for lack of
    // money nor land on a hidden button.
    for (const auto& view : jobs->JobsViews())
        if (view && view->JobPrice == 0 && view->parts().AcceptButton->gameObject()->activeSelf()) card = view.get();
    ASSERT_NE(card, nullptr);
    int accepted = 0;
    // Counts the calls instead of setting a flag, so a tap that reported the job twice would be
    // caught.
    jobs->OnJobAccepted = [&] { ++accepted; };
    Tap(world(), *card->parts().AcceptButton);
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(run->Resolve<Career::GameJobsSystem>()->IsJobSelected());
}

} // namespace
