/*
 * Runs the analytics manager inside a dependency container and compares the events that reach the
 * local SDK with expected names and values. AppRun builds one run of the app, and the fixture
 * swaps it for a new one to act out a restart, so what the second run remembers must have come
 * through the save files. Calls reach the manager directly or as signals fired on the bus. SentBy
 * clears the SDK's record before a call, which limits the comparison to the events of that call.
 */
#include "core/installers/SignalsInstaller.h"
#include "core/save/IPersistentManager.h"
#include "core/save/PersistentInstaller.h"
#include "core/save/StringEncryptionHelper.h"
#include "core/signals/ContractsSignals.h"
#include "core/signals/GameSignals.h"
#include "core/ui/CollectionsPanel.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/io/File.h"
#include "engine/signals/SignalBus.h"
#include "platform/analytics/LocalAnalyticsSdk.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsManagerState.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Platform::Analytics::LocalAnalyticsSdk;
using Services::AnalyticsManager;
using Services::AnalyticsManagerState;
using Names = std::vector<std::string>;

// One run of the app: the save manager (reading the folder's files), the bus and the manager.
struct AppRun {
    // The installers and bindings are all in place before Start, and the shortcuts are resolved
    // after it, so a test gets a manager that is already running. The signals installer comes
    // after the SignalBus binding.
    AppRun()
    {
        Persistent::PersistentInstaller persistence;
        container.Install(persistence);
        container.Bind<Engine::SignalBus>().AsSingle();
        Core::Installers::SignalsInstaller signals;
        container.Install(signals);
        container.Bind<Platform::Analytics::IAnalyticsSdk>().To<LocalAnalyticsSdk>().AsSingle();
        container.Bind<AnalyticsManager>().AsSingle().NonLazy();
        container.Start();
        analytics = container.Resolve<AnalyticsManager>();
        // The static_cast holds because the interface is bound to LocalAnalyticsSdk a few lines
        // up. Binding another implementation there would make this cast undefined behaviour, with
        // no error at compile time.
        sdk = static_cast<LocalAnalyticsSdk*>(container.Resolve<Platform::Analytics::IAnalyticsSdk>());
        bus = container.Resolve<Engine::SignalBus>();
    }
    Names Sent() { return sdk->DesignEventNames(); }
    // Returns the design event names sent during the call, in sending order. Only the SDK's record
    // is cleared beforehand; the manager keeps its reported stages and counters, so the same call
    // made twice can give different names. Resource events do not show up here and are read
    // through sdk->events().
    Names SentBy(const std::function<void(AnalyticsManager&)>& call)
    {
        sdk->ClearEvents();
        call(*analytics);
        return Sent();
    }
    // Looked up again at each use, because the state belongs to the current run. Don't keep the
    // reference across Restart, which destroys the container it was obtained from.
    AnalyticsManagerState& State() { return *container.Resolve<Persistent::IPersistentManager>()->GetInstance<AnalyticsManagerState>(); }

    // The three pointers below are obtained from this container and are not deleted by AppRun, so
    // they are of no use once the run is gone.
    Engine::DiContainer container;
    AnalyticsManager* analytics = nullptr;
    LocalAnalyticsSdk* sdk = nullptr;
    Engine::SignalBus* bus = nullptr;
};

class AnalyticsManagerTest : public Engine::Testing::FrameDriver {
protected:
    // As a member of the fixture, the run is built after the FrameDriver base and destroyed before
    // it, so the driver's world, log and data folder are there for the whole life of a container.
    std::unique_ptr<AppRun> run = std::make_unique<AppRun>();
    // Acts out closing and reopening the app within one test. No frame ends in here, so a test
    // that depends on the save made at the end of a frame has to call Step first.
    void Restart()
    {
        // The old run must be gone before the new one is built. With the assignment alone,
        // make_unique would construct the second container while the first still lived, and two
        // runs would share the same save files.
        run.reset();
        run = std::make_unique<AppRun>();
    }
};

TEST_F(AnalyticsManagerTest, StartsTheSdkWhenTheContainerStarts)
{
    EXPECT_TRUE(log().Contains("Initializing AnalyicsManager..."));
    EXPECT_TRUE(run->sdk->initialized());
}

// The expected names are compared in sending order, and an empty list means that the call must
// send nothing. The method text is just the label printed on failure, which is why some labels
// also carry an argument.
struct NameCase {
    const char* method;
    std::function<void(AnalyticsManager&)> call;
    Names expected;
};

// The rows share one run, so what an earlier row records is still there for the later ones. The
// stage and tutorial rows expect first-time names, which works because none of them repeats a
// stage or step that an earlier row has reported. A new row has to keep to that or expect the
// shorter list.
TEST_F(AnalyticsManagerTest, EveryDesignEventMethodSendsItsNames)
{
    using Detailing::Tools::EToolsSet;
    // Arguments end up inside the names: StudioUpgraded("garage_2", 4) gives
    // Studio_garage_2_Upgrade_4. Some rows pin less obvious results: Legendary is reported as VIP,
    // a rarity cast from 3 sends nothing, and neither do tutorial step 0 and step -1.
    // ToolSkinBought sends a general name first and then one with the skin's id.
    const std::vector<NameCase> cases = {
        {"AcceptBasicJob", [](auto& a) { a.AcceptBasicJob(); }, {"Job_Accepted_Basic"}},
        {"AcceptPremiumVideoJob", [](auto& a) { a.AcceptPremiumVideoJob(); }, {"Job_Accepted_RW"}},
        {"AcceptPremiumJob", [](auto& a) { a.AcceptPremiumJob(); }, {"Job_Accepted_Premium"}},
        {"UnaffordablePremiumJobClicked", [](auto& a) { a.UnaffordablePremiumJobClicked(); }, {"UnaffordablePremium_Clicked"}},
        {"JobCompleted", [](auto& a) { a.JobCompleted(12); }, {"Car_Completed_12"}},
        {"JobCompletedBasic", [](auto& a) { a.JobCompletedBasic(); }, {"Job_Completed_Basic"}},
        {"JobCompletedPremiumVideo", [](auto& a) { a.JobCompletedPremiumVideo(); }, {"Job_Completed_RW"}},
        {"JobCompletedPremium", [](auto& a) { a.JobCompletedPremium(); }, {"Job_Completed_Premium"}},
        {"PredefinedJobCompleted", [](auto& a) { a.PredefinedJobCompleted(3); }, {"BasicIntro_Car_Completed_3"}},
        {"StudioBought", [](auto& a) { a.StudioBought("garage_2"); }, {"Studio_garage_2_Bought"}},
        {"StudioUpgraded", [](auto& a) { a.StudioUpgraded("garage_2", 4); }, {"Studio_garage_2_Upgrade_4"}},
        {"ToolsUpgrade", [](auto& a) { a.ToolsUpgrade(EToolsSet::ExteriorCleaningSet, 2); }, {"Tools_ExteriorCleaningSet_Upgrade_2"}},
        {"ToolsUpgrade last", [](auto& a) { a.ToolsUpgrade(EToolsSet::WindowsReplacementSet, 3); }, {"Tools_WindowsReplacementSet_Upgrade_3"}},
        {"LevelUp", [](auto& a) { a.LevelUp(7); }, {"LevelUp_7"}},
        {"CarPurchasedGold", [](auto& a) { a.CarPurchasedGold(); }, {"Car_Purchase_Gold"}},
        {"CarPurchasedPremium", [](auto& a) { a.CarPurchasedPremium(); }, {"Car_Purchase_Premium"}},
        {"AuctionHouseCompleted", [](auto& a) { a.AuctionHouseCompleted(1); }, {"AuctionHouse_Completed_1"}},
        {"AuctionHouseCarSoldAd", [](auto& a) { a.AuctionHouseCarSoldAd(); }, {"Car_Sold_Ad"}},
        {"AuctionHouseCarSoldNormal", [](auto& a) { a.AuctionHouseCarSoldNormal(); }, {"Car_Sold_Normal"}},
        {"DailyClaimed", [](auto& a) { a.DailyClaimed(5); }, {"DailyRewards_Claim_5"}},
        {"DeliveryPushedFree", [](auto& a) { a.DeliveryPushedFree(); }, {"Delivery_Pushed_Free"}},
        {"DeliveryPushedRewardedVideo", [](auto& a) { a.DeliveryPushedRewardedVideo(); }, {"Delivery_Pushed_RewardedVideo"}},
        {"DeliveryPushedPremium", [](auto& a) { a.DeliveryPushedPremium(); }, {"Delivery_Pushed_Premium"}},
        {"DeliveryClaim", [](auto& a) { a.DeliveryClaim(); }, {"Delivery_Claim"}},
        {"DeliveryClaimAll", [](auto& a) { a.DeliveryClaimAll(); }, {"Delivery_ClaimAll"}},
        {"DeliverySpeedUp", [](auto& a) { a.DeliverySpeedUp(); }, {"Delivery_SpeedUp"}},
        {"PartsPackBought 0", [](auto& a) { a.PartsPackBought(Cars::ERarity::Common); }, {"PartsPackBought_Common"}},
        {"PartsPackBought 1", [](auto& a) { a.PartsPackBought(Cars::ERarity::Rare); }, {"PartsPackBought_Rare"}},
        {"PartsPackBought 2", [](auto& a) { a.PartsPackBought(Cars::ERarity::Legendary); }, {"PartsPackBought_VIP"}},
        {"PartsPackBought 3", [](auto& a) { a.PartsPackBought(static_cast<Cars::ERarity>(3)); }, {}},
        {"ToolSkinBought", [](auto& a) { a.ToolSkinBought("space_brush"); }, {"ToolSkin_Bought", "ToolSkin_Bought_space_brush"}},
        {"PurchaseTuningPacksSet", [](auto& a) { a.PurchaseTuningPacksSet(); }, {"Purchase_TuningPacksSet"}},
        {"PurchaseTimberSkinSet", [](auto& a) { a.PurchaseTimberSkinSet(); }, {"Purchase_TimberSkinSet"}},
        {"PurchaseSpaceSkinSet", [](auto& a) { a.PurchaseSpaceSkinSet(); }, {"Purchase_SpaceSkinSet"}},
        {"PurchaseMechanicSkinSet", [](auto& a) { a.PurchaseMechanicSkinSet(); }, {"Purchase_MechanicSkinSet"}},
        {"PurchaseSmallCoinExchange", [](auto& a) { a.PurchaseSmallCoinExchange(); }, {"Purchase_SmallCoinExchange"}},
        {"PurchaseMediumCoinExchange", [](auto& a) { a.PurchaseMediumCoinExchange(); }, {"Purchase_MediumCoinExchange"}},
        {"PurchaseBigCoinExchange", [](auto& a) { a.PurchaseBigCoinExchange(); }, {"Purchase_BigCoinExchange"}},
        {"PurchaseLimitedTimeOffer", [](auto& a) { a.PurchaseLimitedTimeOffer(); }, {"Purchase_LimitedTimeOffer"}},
        {"TakePhotoPressed", [](auto& a) { a.TakePhotoPressed(); }, {"Photo_TakePhoto_Pressed"}},
        {"UIRetakePhotoPressed", [](auto& a) { a.UIRetakePhotoPressed(); }, {"UI_PhotoAccept_RetakePhoto_Pressed"}},
        {"PhotoSubmitted true", [](auto& a) { a.PhotoSubmitted(true); }, {"Photo_Submitted_Double_Reward"}},
        {"PhotoSubmitted false", [](auto& a) { a.PhotoSubmitted(false); }, {"Photo_Submitted"}},
        {"NotificationsAuthorizationStatus Authorized",
         [](auto& a) { a.NotificationsAuthorizationStatus(Services::NativeNotificationsAuthorizationStatus::EStatus::Authorized); },
         {"Notifications_Permission_Status_Authorized"}},
        {"NotificationsAuthorizationStatus Denied",
         [](auto& a) { a.NotificationsAuthorizationStatus(Services::NativeNotificationsAuthorizationStatus::EStatus::Denied); },
         {"Notifications_Permission_Status_Denied"}},
        {"NotificationsAuthorizationStatus Unknown",
         [](auto& a) { a.NotificationsAuthorizationStatus(Services::NativeNotificationsAuthorizationStatus::EStatus::Unknown); },
         {"Notifications_Permission_Status_Unknown"}},
        {"MapPanelOpen", [](auto& a) { a.MapPanelOpen(); }, {"Map_Screen_Opened"}},
        {"ToolsPanelOpen", [](auto& a) { a.ToolsPanelOpen(); }, {"Tools_Screen_Opened"}},
        {"StudioPanelOpen", [](auto& a) { a.StudioPanelOpen(); }, {"Studio_Screen_Opened"}},
        {"UIAchievementsPanelOpen", [](auto& a) { a.UIAchievementsPanelOpen(); }, {"Achievements_Opened"}},
        {"UIContractsOpen", [](auto& a) { a.UIContractsOpen(); }, {"UI_Contract_Open"}},
        {"UIParkingOpen", [](auto& a) { a.UIParkingOpen(); }, {"UI_Parking_Open"}},
        {"UIDailyPanelOpen", [](auto& a) { a.UIDailyPanelOpen(); }, {"DailyRewards_Screen_Opened"}},
        {"UICollectionsPanelOpen", [](auto& a) { a.UICollectionsPanelOpen(); }, {"UI_Collections_Panel_Open"}},
        {"UIViewButtonPressed", [](auto& a) { a.UIViewButtonPressed(); }, {"UI_Collections_View_Button_Pressed"}},
        {"UIPremiumShopDisplayed", [](auto& a) { a.UIPremiumShopDisplayed(); }, {"UI_PremiumShop_Displayed"}},
        {"UIPremiumShopButtonClicked", [](auto& a) { a.UIPremiumShopButtonClicked(); }, {"UI_PremiumShop_Button_Clicked"}},
        {"UIPremiumPacksButtonClicked", [](auto& a) { a.UIPremiumPacksButtonClicked(); }, {}},
        {"TopUiPremiumClicked", [](auto& a) { a.TopUiPremiumClicked(); }, {"TopUI_Premium_Clicked"}},
        {"StageStarted", [](auto& a) { a.StageStarted("ExteriorFoam"); }, {"First_Stage_Started_ExteriorFoam", "Stage_Started_ExteriorFoam"}},
        {"StageCompleted", [](auto& a) { a.StageCompleted("ExteriorFoam"); }, {"First_Stage_Completed_ExteriorFoam"}},
        {"OnboardingStepCompleted", [](auto& a) { a.OnboardingStepCompleted(4); }, {"Tutorial_4", "New_Tutorial_4"}},
        {"OnboardingDetailingStageStarted", [](auto& a) { a.OnboardingDetailingStageStarted(2, "Wipe"); }, {"Tutorial_2_Wipe_Start", "New_Tutorial_2_Wipe_Start"}},
        {"OnboardingDetailingStageEnded", [](auto& a) { a.OnboardingDetailingStageEnded(2, "Wipe"); }, {"Tutorial_2_Wipe_End", "New_Tutorial_2_Wipe_End"}},
        {"OnboardingStepCompleted 0", [](auto& a) { a.OnboardingStepCompleted(0); }, {}},
        {"OnboardingDetailingStageStarted -1", [](auto& a) { a.OnboardingDetailingStageStarted(-1, "Wipe"); }, {}},
    };
    // EXPECT instead of ASSERT lets the loop go on after a mismatch, so one run lists each wrong
    // name together with its label.
    for (const auto& c : cases)
        EXPECT_EQ(run->SentBy(c.call), c.expected) << c.method;
}

// Nothing is called on the manager here: the signal has to reach it through its own subscriptions
// on the bus. This catches a handler that is missing or reads the wrong field of a signal.
TEST_F(AnalyticsManagerTest, SignalHandlersSendTheirEvents)
{
    using namespace Contracts::Signals;
    using namespace Core::Signals;
    // Same idea as NameCase, except that the action gets the bus and not the manager.
    struct SignalCase {
        const char* signal;
        std::function<void(Engine::SignalBus&)> fire;
        Names expected;
    };
    // The numbers differ on purpose to show which field is sent. ContractCompletedSignal("page_a",
    // 2, 1) must give the ending 2, while ContractsPageCompleteSignal("page_a", 2) must give the
    // ending 1. ContractChangedSignal sends its event only when its first argument is false, the
    // change made by the player.
    const std::vector<SignalCase> cases = {
        {"ContractCompleted", [](auto& b) { b.Fire(ContractCompletedSignal("page_a", 2, 1)); }, {"Contract_Completed_page_a_2"}},
        {"ContractsPageComplete", [](auto& b) { b.Fire(ContractsPageCompleteSignal("page_a", 2)); }, {"Contracts_Page_Completed_page_a_1"}},
        {"ContractSpecialJobCompleted", [](auto& b) { b.Fire(ContractSpecialJobCompletedSignal("page_a", 3, 0)); }, {"Contract_SpecialJob_Completed_page_a_3"}},
        {"ContractChanged by the player", [](auto& b) { b.Fire(ContractChangedSignal(false, "page_b", 1, 0, 2)); }, {"User_Changed_Contract_page_b"}},
        {"ContractChanged automatically", [](auto& b) { b.Fire(ContractChangedSignal(true, "page_b", 1, 0, 2)); }, {}},
        {"TuningPartPurchased", [](auto& b) { b.Fire(TuningPartPurchasedSignal("spoiler_1", 3)); }, {"Part_Purchase_3"}},
        {"AuctionPlayerSkippedAllOffers", [](auto& b) { b.Fire(AuctionPlayerSkippedAllOffers{}); }, {"Auctions_PlayerSkippedAllOffers"}},
        {"LimitedOfferPurchased", [](auto& b) { b.Fire(LimitedOfferPurchasedSignal{}); }, {"Purchase_LimitedTimeOffer"}},
    };
    // SentBy is used for its clearing and collecting, and its manager argument is ignored. The
    // names are read right after Fire returns, so the handlers must run inside Fire and not in a
    // later frame.
    for (const auto& c : cases)
        EXPECT_EQ(run->SentBy([&](AnalyticsManager&) { c.fire(*run->bus); }), c.expected) << c.signal;
}

TEST_F(AnalyticsManagerTest, AShownCollectionsScreenIsReportedAndOtherPanelsAreNot)
{
    // A subclass of the collections panel must count as one, so a handler that compared for the
    // exact type would fail on this panel.
    struct DerivedCollections : UI::CollectionsPanel {};
    struct OtherPanel : UI::CanvasGroupFadeInOutPanel {};
    auto* collections = Create("Collections")->AddComponent<UI::CollectionsPanel>();
    auto* derived = Create("Derived")->AddComponent<DerivedCollections>();
    auto* other = Create("Other")->AddComponent<OtherPanel>();
    // The parameter turns each panel into a plain APanel pointer, so the signal says nothing about
    // the concrete type and the handler has to find it out at run time.
    const auto show = [&](UI::APanel* panel) {
        return run->SentBy([&](AnalyticsManager&) { run->bus->Fire(Core::Signals::PanelShowSignal(panel)); });
    };
    EXPECT_EQ(show(collections), Names{"UI_Collections_Panel_Open"});
    EXPECT_EQ(show(derived), Names{"UI_Collections_Panel_Open"});
    EXPECT_EQ(show(other), Names{});
    // A signal without a panel must be accepted and send nothing.
    EXPECT_EQ(show(nullptr), Names{});
}

// The events are not cleared before these calls, so the count of four also shows that starting the
// run records no event of its own.
TEST_F(AnalyticsManagerTest, ResourceEventsCarryFlowCurrencyAndItem)
{
    using Platform::Analytics::EResourceFlowType;
    run->analytics->OpenChestGold(150);
    run->analytics->OpenChestPremium(5);
    run->analytics->GoldSpendJob(300);
    run->analytics->GoldSpendPremium(10);
    const auto& events = run->sdk->events();
    // This has to be an ASSERT: the loop below indexes entries 0 to 3 and would read past the end
    // of a shorter list.
    ASSERT_EQ(events.size(), 4u);
    struct Expected {
        EResourceFlowType flow;
        const char* currency;
        float amount;
        const char* itemType;
        const char* itemId;
    };
    // Chest contents are a Source and job costs are a Sink. The amounts are positive in both
    // directions, so a spend of 300 is recorded as 300 and only the flow tells it from a gain.
    const Expected expected[] = {{EResourceFlowType::Source, "Coin", 150, "Chest", "Chest_Coins"},
                                 {EResourceFlowType::Source, "Premium", 5, "Chest", "Chest_Premium"},
                                 {EResourceFlowType::Sink, "Coin", 300, "Jobs", "JobSpend_Coins"},
                                 {EResourceFlowType::Sink, "Premium", 10, "Jobs", "JobSpend_Premium"}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(events[i].Kind, Platform::Analytics::AnalyticsEvent::EKind::Resource);
        EXPECT_EQ(events[i].Flow, expected[i].flow) << i;
        EXPECT_EQ(events[i].Currency, expected[i].currency) << i;
        // Exact comparison of floats is fine here, since small whole numbers such as 150 and 300
        // have an exact float value.
        EXPECT_EQ(events[i].Amount, expected[i].amount) << i;
        EXPECT_EQ(events[i].ItemType, expected[i].itemType) << i;
        // For a resource event, Name carries the item id.
        EXPECT_EQ(events[i].Name, expected[i].itemId) << i;
    }
}

// A stage's first start sends First_Stage_Started and Stage_Started, and later starts send only
// the second. Completion has no repeating form, so completing the same stage again sends nothing.
TEST_F(AnalyticsManagerTest, FirstTimeStageEventsAreSentOnceAcrossARestart)
{
    run->analytics->StageStarted("Vacuum");
    run->analytics->StageCompleted("Vacuum");
    EXPECT_EQ(run->SentBy([](auto& a) { a.StageStarted("Vacuum"); }), Names{"Stage_Started_Vacuum"});
    // Force-saved at once: no frame has ended, and a restart still remembers.
    Restart();
    EXPECT_EQ(run->SentBy([](auto& a) { a.StageStarted("Vacuum"); }), Names{"Stage_Started_Vacuum"});
    EXPECT_EQ(run->SentBy([](auto& a) { a.StageCompleted("Vacuum"); }), Names{});
    // Names match exactly: another case is another stage.
    EXPECT_EQ(run->SentBy([](auto& a) { a.StageStarted("vacuum"); }), (Names{"First_Stage_Started_vacuum", "Stage_Started_vacuum"}));
    EXPECT_TRUE(log().Contains("Stage Started: Vacuum"));
}

// Pins the layout of the save file: the field names, their order and their starting values. A
// renamed field would no longer match the files that players already have.
TEST_F(AnalyticsManagerTest, TheForceSavedStateIsItsSixFieldsInOrder)
{
    run->analytics->StageStarted("Vacuum");
    auto scrambled = Engine::File::ReadAllText(dataPath() + "/__sip.vq");
    ASSERT_TRUE(scrambled) << "written at once, before the frame ends";
    auto text = Persistent::StringEncryptionHelper::Decrypt(*scrambled);
    ASSERT_TRUE(text);
    // Blanks are removed so that the check does not depend on how the JSON is indented. This would
    // also strip blanks inside strings, which does no harm here because the expected text has
    // none.
    std::string compact;
    for (char c : *text)
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') compact += c;
    // One started stage is the only action before the file is read, so just the first list has an
    // entry and both counters are still 0.
    EXPECT_EQ(compact, R"({"StagesStartedReported":["Vacuum"],"StagesCompletedReported":[],"OnboardingEventsReported":[],)"
                       R"("UniqueEvents":[],"TutorialDetailingAnalyticsStep":0,"OpenAchievementsPanelCount":0})");
}

TEST_F(AnalyticsManagerTest, OnboardingPlainNameOnceEverNewFormEveryTime)
{
    run->analytics->OnboardingStepCompleted(3);
    EXPECT_EQ(run->SentBy([](auto& a) { a.OnboardingStepCompleted(3); }), Names{"New_Tutorial_3"});
    // The count goes up with each call, not with each plain event sent: the second call sent only
    // New_Tutorial_3 and still raised the count to 2. After the restart one call gives 1, although
    // the plain name is not sent in that run at all.
    EXPECT_EQ(run->analytics->GetReportedTutorialEvents(), "Tutorial_3: 2\n");
    EXPECT_TRUE(log().Contains("<color=yellow>Tutorial_3</color>"));
    Restart();
    EXPECT_EQ(run->SentBy([](auto& a) { a.OnboardingStepCompleted(3); }), Names{"New_Tutorial_3"});
    EXPECT_EQ(run->analytics->GetReportedTutorialEvents(), "Tutorial_3: 1\n") << "the counts are of this run only";
}

// Runs past ten to show that the extra events belong to the exact counts: openings 6 to 9, 11 and
// 12 must send the plain name alone.
TEST_F(AnalyticsManagerTest, ContractsTreeOpeningsSendExtraEventsAtExactlyFiveAndTen)
{
    for (int opening = 1; opening <= 12; ++opening) {
        Names expected{"Achievements_Opened"};
        if (opening == 5) expected.push_back("Achievements_Opened_5times");
        if (opening == 10) expected.push_back("Achievements_Opened_10times");
        EXPECT_EQ(run->SentBy([](auto& a) { a.UIAchievementsPanelOpen(); }), expected) << "opening " << opening;
        // The restart falls just before the first milestone. The new run has to load 4, so that
        // the next opening makes 5 and sends the extra event; a counter starting again from 0
        // would miss it.
        if (opening == 4) {
            Step(); // the counter is saved with the end of the frame
            Restart();
        }
    }
    // Four openings before the restart and eight after it add up to 12.
    EXPECT_EQ(run->State().OpenAchievementsPanelCount, 12);
    EXPECT_TRUE(log().Contains("<color=yellow>Reporting: Achievements_Opened_10times</color>"));
}

TEST_F(AnalyticsManagerTest, EventsAreAppendedAsJsonLinesAndDroppedWhileSubmissionIsOff)
{
    run->analytics->MapPanelOpen();
    // Events sent while submission is off are dropped and not held back: after it is switched on
    // again, the file has two lines and the tools screen is in neither.
    run->sdk->SetEnabledEventSubmission(false);
    run->analytics->ToolsPanelOpen();
    run->sdk->SetEnabledEventSubmission(true);
    run->analytics->GoldSpendJob(40);
    auto text = Engine::File::ReadAllText(dataPath() + "/analytics.jsonl");
    ASSERT_TRUE(text);
    std::vector<std::string> lines;
    // Takes the text up to each newline and goes on behind it. A last piece without a newline
    // would be left out, so reaching two lines also shows that each record ends with one.
    for (size_t start = 0, end; (end = text->find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text->substr(start, end - start));
    ASSERT_EQ(lines.size(), 2u);
    // Only a fragment of the line is matched, which leaves room for other fields around it but
    // fixes the order of those inside it.
    EXPECT_NE(lines[0].find(R"("type":"design","name":"Map_Screen_Opened")"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(R"("type":"resource","flow":"sink","currency":"Coin","amount":40.0,"itemType":"Jobs","itemId":"JobSpend_Coins")"),
              std::string::npos)
        << lines[1];
}

// The lists are optional values, so a missing list is a different state from an empty one.
// Validate must turn missing into empty without touching a list that already has content, and
// lookups have to work before it has run.
TEST(AnalyticsManagerStateTest, ValidateFillsEveryMissingListAndKeepsPresentOnes)
{
    AnalyticsManagerState state;
    state.StagesCompletedReported = std::vector<std::string>{"Wipe"};
    EXPECT_FALSE(state.ContainsStageStarted("Wipe")) << "a missing list holds nothing";
    state.Validate();
    // StagesCompletedReported is left out of this loop because it was filled above and must keep
    // its entry.
    for (auto* list : {&state.StagesStartedReported, &state.OnboardingEventsReported, &state.UniqueEvents}) {
        ASSERT_TRUE(list->has_value());
        EXPECT_TRUE((*list)->empty());
    }
    EXPECT_EQ(*state.StagesCompletedReported, std::vector<std::string>{"Wipe"});
    EXPECT_TRUE(state.ContainsStageCompleted("Wipe"));
    EXPECT_FALSE(state.ContainsStageCompleted("wipe"));
}

TEST_F(AnalyticsManagerTest, ALoadedStateWithoutListsLoadsThemEmpty)
{
    // The first run has to end before the file is prepared, so that it cannot write its own state
    // over it. Restart then resets an already empty pointer, which does nothing, and builds the
    // run that loads the file.
    run.reset();
    ASSERT_TRUE(Engine::File::WriteAllTextAtomic(dataPath() + "/__sip.vq",
                                                 Persistent::StringEncryptionHelper::Encrypt(R"({"OpenAchievementsPanelCount": 4})")));
    Restart();
    AnalyticsManagerState& state = run->State();
    // Tests for presence before emptiness, since reading through an optional without a value is
    // undefined behaviour.
    EXPECT_TRUE(state.UniqueEvents && state.UniqueEvents->empty());
    EXPECT_EQ(state.OpenAchievementsPanelCount, 4);
    // The loaded count of 4 is really in use: one more opening makes 5 and brings the milestone
    // event.
    EXPECT_EQ(run->SentBy([](auto& a) { a.UIAchievementsPanelOpen(); }), (Names{"Achievements_Opened", "Achievements_Opened_5times"}));
}

} // namespace
