/*
 * Tests how native achievements turn saved progress and game signals into percentages reported to
 * the platform. An entry is built in a few chained calls, made into an asset, injected from a
 * container and initialized; it may then report at once and again when its signal fires on the
 * bus. Tests change the saved state first and fire the signal second, because most kinds read the
 * state when they hear it. Later tests leave the single assets and run the start-up component,
 * which signs in, matches loaded achievements to assets and initializes them, and finally the
 * shipped list is checked against the account.
 */
#include "career/contracts/ContractsManager.h"
#include "career/contracts/ContractsPagesCollection.h"
#include "career/contracts/ContractsSystemState.h"
#include "career/garages/GaragesCollection.h"
#include "career/garages/GaragesState.h"
#include "career/garages/OwnedGaragesManager.h"
#include "career/levels/LevelSystem.h"
#include "career/popularity/PopularitySystem.h"
#include "career/storyquests/StoryQuestController.h"
#include "career/storyquests/StoryQuestsState.h"
#include "core/signals/ContractsSignals.h"
#include "core/signals/GameSignals.h"
#include "core/signals/GarageSignals.h"
#include "content/contracts/ContractsTemplate.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "platform/gameservices/GameServicesAccount.h"
#include "services/gameservices/MobileAchievements.h"
#include "services/gameservices/NativeAchievementsCollection.h"
#include "services/gameservices/QZVNativePlatformInitializer.h"
#include "tests/career/CareerTestWorld.h"
#include "tests/services/gameservices/GameServicesTestSupport.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace Services::GameServices;
using Platform::GameServices::PlatformAchievement;

// An authored entry: Entry("ReachLevel").TargetLevel(5).Id("level").
struct Entry {
    // The name is copied before the kind is moved from; the other way round it would copy a
    // moved-from string. The id defaults to "id", which is the one Progress() reads.
    explicit Entry(std::string kind)
    {
        entry.Name = kind;
        entry.Kind = std::move(kind);
        entry.GoogleId = "id";
    }
    // The comma assigns and then returns the entry itself, so that calls can be chained.
    Entry& Target(int target) { return entry.Target = target, *this; }
    Entry& TargetLevel(int level) { return entry.TargetLevel = level, *this; }
    Entry& All(bool all) { return entry.All = all, *this; }
    Entry& Id(std::string id) { return entry.GoogleId = std::move(id), *this; }
    Entry& Page(std::string page, int contract = 0)
    {
        entry.ContractsPageId = std::move(page);
        entry.ContractIndex = contract;
        return *this;
    }
    Entry& Quest(std::string quest) { return entry.StoryQuestId = std::move(quest), *this; }
    // Implicit on purpose, so a chain can be passed to Start or listed in a config without a
    // closing call.
    operator NativeAchievementEntry() const { return entry; } // NOLINT: reads as the entry

    NativeAchievementEntry entry;
};

// Wires the real career systems to one saved state and one signal bus, with a platform that
// records reports instead of sending them.
class AchievementsTest : public Engine::Testing::FrameDriver {
protected:
    AchievementsTest()
    {
        _mobile = Create("MobileAchievements")->AddComponent<MobileAchievements>();
        _mobile->Construct(Platform);
        Levels.Construct(Career.Persistent, Career.Bus, nullptr, nullptr);
        // Four garages make up the catalogue, so owning one is 25% when an achievement asks for
        // all of them. Their ids are the ones OwnGarages hands out.
        Garages.Garages.resize(4);
        for (int i = 0; i < 4; ++i) Garages.Garages[static_cast<std::size_t>(i)].Id = "garage_" + std::to_string(i);
        Owned.Construct(Garages, Career.Persistent, Career.Bus, Career.Wallet, [] { return 1; });
        Container.Bind<MobileAchievements>().FromInstance(*_mobile);
        Container.Bind<Engine::SignalBus>().FromInstance(Career.Bus);
        Container.Bind<Persistent::IPersistentManager>().FromInstance(Career.Persistent);
        Container.Bind<Career::LevelSystem>().FromInstance(Levels);
        Container.Bind<Career::OwnedGaragesManager>().FromInstance(Owned);
        Container.Bind<Career::GaragesCollection>().FromInstance(Garages);
        // Ties the first garage to the contracts page authored below; the id must match the one
        // used by Page().
        Garages.Garages[0].ContractsPageDefinition = "page";
        // The authored page: three contracts without conditions, each done once claimed.
        Career::ContractsPagesCollection::Settings pages;
        pages.Pages.push_back({"page", std::vector<Career::ContractDefinition>(3)});
        Pages = Career::ContractsPagesCollection(std::move(pages));
        Container.Bind<Career::ContractsPagesCollection>().FromInstance(Pages);
        Popularity.Construct(Career.Persistent, Career.Bus);
        Container.Bind<Career::PopularitySystem>().FromInstance(Popularity);
        Container.Bind<Career::ContractsManager>().FromTemplate(Content::Contracts::ContractsTemplate::Make()).AsSingle();
        // Resolved only after the systems above are bound, since building the manager draws on the
        // container.
        _contracts = Container.Resolve<Career::ContractsManager>();
        _storyQuests = Create("StoryQuestController")->AddComponent<Career::StoryQuestController>();
        // Injected by hand because the component was created on a game object and not by the
        // container.
        _storyQuests->Inject(Container);
        Container.Bind<Career::StoryQuestController>().FromInstance(*_storyQuests);
        // A level of 1 is the baseline: against a target of 5 it reports 20.
        State().LevelSaveData.Level = 1;
    }

    Persistent::GameState& State() { return *Career.Persistent.State; }
    // Replaces the saved garages rather than adding to them, so a call with 2 leaves exactly
    // garage_0 and garage_1. It fires no signal; the test does that.
    void OwnGarages(int count)
    {
        State().Garages = std::make_shared<Career::GaragesState>();
        State().Garages->OwnedGarages.emplace();
        for (int i = 0; i < count; ++i) State().Garages->OwnedGarages->push_back({"garage_" + std::to_string(i), 1});
    }
    // An asset of that entry, injected and started as the start-up does (completed on the
    // platform when asked).
    std::unique_ptr<AScriptableNativeAchievement> Start(NativeAchievementEntry entry, bool completed = false)
    {
        auto achievement = NativeAchievementsCollection::Make(entry);
        EXPECT_TRUE(achievement) << entry.Kind;
        // Injection comes before Initialize, which needs the bus to subscribe and the state to
        // check.
        Container.Inject(*achievement);
        // Has to be set before Initialize, because that is where a kind decides what to skip for a
        // completed achievement.
        if (completed) achievement->CachedPlatformAchievement = PlatformAchievement{entry.GoogleId, 100.0, true};
        achievement->Initialize();
        return achievement;
    }
    // Reads only reports under the default id. An entry given its own id is read through
    // ProgressOf.
    std::vector<double> Progress() const { return Platform.ProgressOf("id"); }
    // The saved contracts page "page": its iteration and which contracts are claimed.
    Career::ContractsPageInstance& Page(int iteration, std::vector<bool> claimed)
    {
        // Replaces all saved contracts, so the page from an earlier call is gone, and with it any
        // reference that call returned.
        State().Contracts = std::make_shared<Career::ContractsSystemState>();
        State().Contracts->ContractsPages.emplace();
        Career::ContractsPageInstance page;
        page.ContractPageId = "page";
        page.Iteration = iteration;
        page.Contracts.emplace();
        for (bool c : claimed) {
            Career::ContractInstance contract;
            contract.RewardClaimed = c;
            page.Contracts->push_back(contract);
        }
        return State().Contracts->ContractsPages->emplace_back(std::move(page));
    }

    // Members are destroyed in reverse order, so the container goes before the objects bound into
    // it.
    CareerTesting::CareerTestWorld Career;
    GameServicesTesting::RecordingGameServices Platform;
    Career::LevelSystem Levels;
    Career::GaragesCollection Garages;
    Career::OwnedGaragesManager Owned;
    Career::ContractsPagesCollection Pages;
    Career::PopularitySystem Popularity;
    Engine::DiContainer Container;

private:
    MobileAchievements* _mobile = nullptr;
    Career::StoryQuestController* _storyQuests = nullptr;
    Career::ContractsManager* _contracts = nullptr;
};

TEST_F(AchievementsTest, RatioKindsReportTheirShareOfTheTargetAtStartAndOnEachSignal)
{
    State().LevelSaveData.Level = 2;
    auto level = Start(Entry("ReachLevel").TargetLevel(5));
    // The saved level stays at 2, so the second report comes from the signal: 7 of 5 would be 140
    // and is capped at 100.
    Career.Bus.Fire(Core::Signals::LevelUpSignal(7));
    EXPECT_EQ(Progress(), (std::vector<double>{40.0, 100.0})) << "level 2 of 5, then capped";
    level->Shutdown();
    Career.Bus.Fire(Core::Signals::LevelUpSignal(8));
    EXPECT_EQ(Progress().size(), 2u) << "shut down, it hears nothing";
    // The entries in this test share one id, so reports are cleared between them.
    Platform.Reports.clear();

    // The three counters are added up: 7 + 3 + 2 = 12.
    State().JobsFreeCompletedCount = 7;
    State().JobsVideoCompletedCount = 3;
    State().JobsPremiumCurrencyCompletedCount = 2;
    auto jobs = Start(Entry("CompleteDetailingJobs").Target(5));
    // The signal carries no job; the saved counters alone decide the report.
    Career.Bus.Fire(Core::Signals::GameJobCompletedSignal(nullptr));
    EXPECT_EQ(Progress(), (std::vector<double>{100.0, 100.0})) << "12 of 5 reports 100 again on every job";
    jobs->Shutdown();
    Platform.Reports.clear();

    State().CarsTunedCount = 1;
    auto tuned = Start(Entry("TuneCars").Target(3));
    ASSERT_EQ(Progress().size(), 1u);
    // The literal tells the two precisions apart: 100 / 3 worked out in double would become
    // 33.333332 as a float.
    EXPECT_EQ(static_cast<float>(Progress()[0]), 33.333336f) << "1 of 3 in single precision";
    tuned->Shutdown();
    Platform.Reports.clear();

    // Two sets give 25, so the full number is eight, which the resize below reaches.
    State().Tools.ToolsSets = {{}, {}};
    auto tools = Start(Entry("UnlockAllToolsSets"));
    State().Tools.ToolsSets.resize(8);
    Career.Bus.Fire(Core::Signals::ToolsSetUnlockedSignal(Detailing::Tools::EToolsSet::PolishingSet));
    EXPECT_EQ(Progress(), (std::vector<double>{25.0, 100.0}));
    tools->Shutdown();
}

TEST_F(AchievementsTest, CompletedOnThePlatformSkipsWhatEachKindSkips)
{
    // Reach level subscribes before its skip: no start check, but level-ups report.
    auto level = Start(Entry("ReachLevel").TargetLevel(5), true);
    EXPECT_TRUE(Progress().empty());
    // 3 of 5 is reported as 60 even though the platform already has the achievement at 100.
    Career.Bus.Fire(Core::Signals::LevelUpSignal(3));
    ASSERT_EQ(Progress().size(), 1u);
    EXPECT_FLOAT_EQ(static_cast<float>(Progress()[0]), 60.0f);
    level->Shutdown();
    Platform.Reports.clear();

    // Garages likewise: no start check, each new garage still reports.
    OwnGarages(1);
    auto garages = Start(Entry("UnlockGarages").Target(2), true);
    EXPECT_TRUE(Progress().empty());
    // The state grows before the signal is fired, so the report sees 2 of 2. At the start, 1 of 2
    // would have been 50, and nothing was sent.
    OwnGarages(2);
    Career.Bus.Fire(Garage::Signals::GarageUnlockedSignal("garage_1"));
    EXPECT_EQ(Progress(), (std::vector<double>{100.0}));
    garages->Shutdown();
    Platform.Reports.clear();

    // The crown reports 100 on every click, also when unlocked already.
    auto crown = Start(Entry("ClickOnCrown"), true);
    // Fired twice to show that the first report does not end the listening.
    Career.Bus.Fire(Core::Signals::CrownButtonClickedSignal{});
    Career.Bus.Fire(Core::Signals::CrownButtonClickedSignal{});
    EXPECT_EQ(Progress(), (std::vector<double>{100.0, 100.0}));
    crown->Shutdown();
}

TEST_F(AchievementsTest, GaragesCountAgainstTheCatalogueOrTheTargetAndAZeroTargetOnlyLogs)
{
    OwnGarages(1);
    auto all = Start(Entry("UnlockGarages").All(true));
    EXPECT_EQ(Progress(), (std::vector<double>{25.0})) << "1 of the catalogue's 4";
    all->Shutdown();
    Platform.Reports.clear();

    auto zero = Start(Entry("UnlockGarages").Target(0).All(false));
    Career.Bus.Fire(Garage::Signals::GarageUnlockedSignal("garage_0"));
    EXPECT_TRUE(Progress().empty());
    // One error from the start check and one from the signal. The zero is caught before dividing,
    // so no report goes out.
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 2);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Unlock garages achievement target value is zero!"));
}

TEST_F(AchievementsTest, CompletionKindsReportOnceTheirConditionHolds)
{
    OwnGarages(1);
    // Only the first contract is claimed, so neither the whole page nor the contract at index 1 is
    // complete yet.
    Page(0, {true, false, false});
    auto tree = Start(Entry("CompleteAchievementsTree").Page("page"));
    // An id of its own keeps its reports apart from those of the tree, which uses the default.
    auto special = Start(Entry("CompleteContractSpecialJob").Page("page", 1).Id("special"));
    EXPECT_TRUE(Progress().empty()) << "one contract of three claimed";
    EXPECT_TRUE(Platform.ProgressOf("special").empty());

    Page(0, {true, true, false});
    // The signal names the page, its iteration 0 and the contract at index 1, matching the entry.
    Career.Bus.Fire(Contracts::Signals::ContractSpecialJobCompletedSignal("page", 0, 1));
    EXPECT_EQ(Platform.ProgressOf("special"), (std::vector<double>{100.0}));
    Page(0, {true, true, true});
    Career.Bus.Fire(Contracts::Signals::ContractsPageCompleteSignal("page", 0));
    // A single report in all: the special job's signal did not make the tree report.
    EXPECT_EQ(Progress(), (std::vector<double>{100.0}));
    tree->Shutdown();
    special->Shutdown();
    Platform.Reports.clear();

    // A page started over counts as done, and a completed achievement neither checks nor listens.
    Page(1, {false, false, false});
    auto again = Start(Entry("CompleteAchievementsTree").Page("page"));
    EXPECT_EQ(Progress(), (std::vector<double>{100.0}));
    again->Shutdown();
    Platform.Reports.clear();
    // Other systems may listen to this signal too, so the count is compared with the one before
    // and not with zero.
    const int listeners = Career.Bus.SubscriberCount<Contracts::Signals::ContractsPageCompleteSignal>();
    auto done = Start(Entry("CompleteAchievementsTree").Page("page"), true);
    Career.Bus.Fire(Contracts::Signals::ContractsPageCompleteSignal("page", 1));
    EXPECT_TRUE(Progress().empty());
    EXPECT_EQ(Career.Bus.SubscriberCount<Contracts::Signals::ContractsPageCompleteSignal>(), listeners);
    done->Shutdown();

    // The quest is still open when the asset starts. This kind then reports 0, where the contract
    // kinds above stay silent.
    State().StoryQuests = std::make_shared<Career::StoryQuestsState>();
    auto quest = Start(Entry("CompleteStoryQuest").Quest("story_first_customer"));
    // The quest is entered in the saved list before the signal goes out, as it would be once
    // really completed.
    State().StoryQuests->CompletedQuests->push_back("story_first_customer");
    Career.Bus.Fire(Core::Signals::StoryQuestCompleted("story_first_customer"));
    EXPECT_EQ(Progress(), (std::vector<double>{0.0, 100.0})) << "0 while open, then 100";
    quest->Shutdown();
}

TEST_F(AchievementsTest, TheStartUpTiesLoadedAchievementsToAssetsAndStartsEveryAsset)
{
    NativeAchievementsConfig config;
    // The order matters for the checks below: the crown is asset 0 and the level asset 1.
    config.Achievements = {Entry("ClickOnCrown").Id("crown"),
                           Entry("ReachLevel").TargetLevel(5).Id("level")};
    NativeAchievementsCollection assets(config);
    // The start-up initializes the assets but is not given the container, so they are injected
    // here first.
    for (const auto& asset : assets.achievements()) Container.Inject(*asset);
    // "level" matches an asset and "stranger" matches none. Both still count in the logged total
    // of 2.
    Platform.LoadedAchievements = std::vector<PlatformAchievement>{{"level", 100.0, true}, {"stranger", 10.0, false}};
    // No value stands for a failed load; it leads to an error in the log and does not stop the
    // start-up.
    Platform.LoadedDescriptions = std::nullopt;

    auto* initializer = Create("Initializer")->AddComponent<QZVNativePlatformInitializer>();
    initializer->Construct(Platform, assets);
    Step(2);
    EXPECT_TRUE(log().Contains("Loaded 2 achievements"));
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Failed loading achievements descriptions"));
    EXPECT_FALSE(assets.achievements()[0]->CachedPlatformAchievement) << "no loaded achievement has its id";
    ASSERT_TRUE(assets.achievements()[1]->CachedPlatformAchievement);
    EXPECT_TRUE(Platform.ProgressOf("level").empty()) << "completed on the platform: no start check";
    Career.Bus.Fire(Core::Signals::CrownButtonClickedSignal{});
    // The crown had no loaded achievement to tie to, and its report shows that it listens all the
    // same.
    EXPECT_EQ(Platform.ProgressOf("crown"), (std::vector<double>{100.0})) << "an unmatched asset is started too";
}

TEST_F(AchievementsTest, AFailedSignInStillStartsEveryAssetAndNothingWaits)
{
    NativeAchievementsConfig config;
    config.Achievements = {Entry("ReachLevel").TargetLevel(5).Id("level")};
    NativeAchievementsCollection assets(config);
    for (const auto& asset : assets.achievements()) Container.Inject(*asset);
    // Sign-in, loading and reporting are all made to fail at once, and the asset must still be
    // started.
    Platform.SignInAnswer = Platform::GameServices::ESignInStatus::Failed;
    Platform.LoadedAchievements = std::nullopt;
    Platform.ReportsSucceed = false;
    auto* initializer = Create("Initializer")->AddComponent<QZVNativePlatformInitializer>();
    initializer->Construct(Platform, assets);
    Step(2);
    EXPECT_TRUE(log().Contains("Platform game services sign-in: Failed"));
    // Level 1 of 5 gives 20. With nothing cached the start check is not skipped, and the report is
    // attempted although it will fail.
    EXPECT_EQ(Platform.ProgressOf("level"), (std::vector<double>{20.0})) << "started with nothing seen as completed";
    EXPECT_TRUE(GameServicesTesting::Logged(log(), "Success: False"));
}

TEST(NativeAchievementsCollection, TheShippedAssetsAreKnownToTheAccountAndUnknownKindsAreSkipped)
{
    Engine::LogCapture log;
    const auto shipped = NativeAchievementsCollection::Load();
    const auto account = Platform::GameServices::GameServicesAccount::Load();
    // Checked before the unknown kind below is tried, since that writes to the same log.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << "every shipped entry reads";
    std::set<std::string> ids;
    for (const auto& asset : shipped.achievements()) {
        EXPECT_NE(account.FindAchievement(asset->AchievementId()), nullptr) << asset->AchievementId();
        // The insert returns false for an id already in the set, which exposes a duplicate.
        EXPECT_TRUE(ids.insert(asset->AchievementId()).second) << "ids are unique";
    }
    // A lower bound, so achievements can be added without touching this test.
    EXPECT_GE(shipped.achievements().size(), 9u);

    NativeAchievementsConfig config;
    config.Achievements = {Entry("Juggle").Id("x")};
    // An unknown kind leaves the collection without an asset for it, and the log names the entry
    // and its kind.
    EXPECT_TRUE(NativeAchievementsCollection(config).achievements().empty());
    EXPECT_TRUE(GameServicesTesting::Logged(log, "Juggle has an unknown kind \"Juggle\""));
}

} // namespace
