/*
 * Plays story quests through the controller on top of a save manager, a wallet and a reward
 * system, and checks what the player sees, what is paid and what survives a restart. One Session
 * stands for one launch of the game. The fixture keeps the signal bus and replaces the Session to
 * imitate a restart over the same save. A test moves a quest on by closing dialogues, firing job
 * signals, arriving at locations and closing popups, with Step running the frames in which the
 * controller goes on. The last test uses no Session and checks the authored quest data against the
 * other catalogues.
 */
#include "career/characters/CharactersInstaller.h"
#include "career/jobs/GameJob.h"
#include "career/jobs/PrepareGameJobUtil.h"
#include "career/rewards/RewardSystem.h"
#include "career/rewards/RewardsCollection.h"
#include "career/storyquests/DialogueManager.h"
#include "career/storyquests/StoryQuestController.h"
#include "career/storyquests/StoryQuestsInstaller.h"
#include "career/storyquests/StoryQuestsState.h"
#include "career/wallet/WalletService.h"
#include "core/catalogues/CarsCollection.h"
#include "core/localization/LocalizationSystem.h"
#include "core/save/GameState.h"
#include "core/save/PersistentManager.h"
#include "core/signals/GameSignals.h"
#include "core/signals/SignalCatalogue.h"
#include "engine/assets/JsonResource.h"
#include "engine/signals/SignalBus.h"
#include "tests/career/CareerTestWorld.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Career::EStoryQuestStepType;
using Career::StoryQuestDefinition;
using Career::StoryQuestStep;
using Tutorial::EGameLocation;

// The wallet starts without gold in a fresh save, so a final balance of exactly 100 means one
// payment; paying twice would show as 200.
constexpr int RewardGold = 100;
constexpr const char* QuestId = "story_test";

// Both step builders default to the hub as target, so a step waits there unless a test asks for
// another place.
StoryQuestStep Dialogue(const std::string& key, EGameLocation at = EGameLocation::MainState)
{
    StoryQuestStep step;
    step.Type = EStoryQuestStepType::ShowDialogue;
    step.TargetLocation = at;
    step.DialogueKey = key;
    step.DialogueCharacterId = "story_ines";
    return step;
}

StoryQuestStep Job(EGameLocation at = EGameLocation::MainState)
{
    StoryQuestStep step;
    step.Type = EStoryQuestStepType::CompleteGameJob;
    step.TargetLocation = at;
    step.GameJob.GameJob.Car.Id = "city_sedan";
    step.GameJob.GameJob.Car.RandomizePaintColor = false;
    // Differs from RewardGold on purpose of the checks: if the job's own 250 reached the wallet,
    // every expectation of 100 would fail.
    step.GameJob.GameJob.RewardGold = 250;
    return step;
}

// A dialogue, a story job and a last dialogue at the hub; the reward pays RewardGold.
std::vector<StoryQuestDefinition> Quests()
{
    // The position in the list is the step number the tests compare: 0 is the intro, 1 the job, 2
    // the thanks. The two other quests have one step each, so closing a single dialogue brings
    // them to their reward, and the last one names a reward that Session's catalogue does not
    // hold.
    return {{QuestId, {Dialogue("story_ines_intro"), Job(), Dialogue("story_ines_thanks")}, "quest_reward"},
            {"story_other", {Dialogue("story_bram_intro")}, "quest_reward"},
            {"story_missing_reward", {Dialogue("story_bram_intro")}, "no_such_reward"}};
}

// Dialogues stay open until the test closes them, as the player would.
class OpenDialogues : public Career::DialogueManager {
public:
    struct Open {
        // Holds the localized text, not the key; the tests compare it with what LocalizationSystem
        // returns for the key.
        std::string Message;
        std::string Character;
        // The controller's continuation. Until it is called the quest stays on its dialogue step.
        std::function<void()> Close;
    };
    std::vector<Open> Shown;

    void Show(const std::string& message, const std::string& characterId, std::function<void()> onCompleted) override
    {
        Shown.push_back({message, characterId, std::move(onCompleted)});
    }
    void CloseLast()
    {
        // A failed ASSERT returns from this helper only; the calling test goes on with its next
        // line.
        ASSERT_FALSE(Shown.empty());
        // Moved out and popped before the call, because closing may let the controller show
        // another dialogue. That would push to Shown while its last element is still in use, and a
        // pop afterwards would remove the new entry.
        auto close = std::move(Shown.back().Close);
        Shown.pop_back();
        if (close) close();
    }
};

// One run of the game over a save: the save manager reading the save file, the wallet, the
// reward system with popups that stay open until closed, and the controller.
class Session {
public:
    // Builds the parts in order of dependence: the save first, then the wallet over it, then the
    // reward system that needs both, and last the controller that claims from the reward system.
    Session(Engine::SignalBus& bus, const std::vector<StoryQuestDefinition>& quests)
    {
        _managerObject = Engine::GameObject::Create("PersistentManager");
        Manager = _managerObject->AddComponent<Persistent::PersistentManager>();
        Manager->Register<Persistent::GameState>("clutch.vq", true);
        // Null when there was no save to read, as in the first run of a test. After a restart the
        // loaded state must stay as it is, or the quest progress from the disk would be replaced
        // by an empty one.
        if (!Manager->GetInstance<Persistent::GameState>()) {
            auto fresh = std::make_shared<Persistent::GameState>();
            // State() dereferences this pointer without a check, so a fresh save has to get one
            // here.
            fresh->StoryQuests = std::make_shared<Career::StoryQuestsState>();
            Manager->UpdateInstance(fresh);
        }
        Wallet = std::make_unique<Career::WalletService>(*Manager, bus);

        Career::RewardSystem::Collaborators rewards;
        rewards.Persistent = Manager;
        rewards.Wallet = Wallet.get();
        // Keeps the closing callback instead of calling it, which leaves the claim pending until
        // ClosePopup. The lambda holds this, so a Session must stay at one address; the fixture
        // keeps it behind a unique_ptr.
        rewards.ShowPopup = [this](const Career::RewardPayout&, std::function<void()> closed) { Popups.push_back(std::move(closed)); };
        Rewards = Engine::GameObject::Create("Rewards")->AddComponent<Career::RewardSystem>();
        Rewards->Construct(std::move(rewards));

        Career::StoryQuestController::Collaborators c;
        c.Persistent = Manager;
        c.Bus = &bus;
        c.Dialogues = &Dialogues;
        c.Rewards = Rewards;
        c.RewardsCatalogue = &Catalogue;
        c.PrepareJob = &Prepare;
        // Records the job in place of a real job system, so a test can count the jobs handed out
        // and read the guid of each.
        c.AcceptJob = [this](const std::shared_ptr<Career::GameJob>& job) { Accepted.push_back(job); };
        Quests = Engine::GameObject::Create("StoryQuestController")->AddComponent<Career::StoryQuestController>();
        Quests->Construct(std::move(c));
        // Must come before Initialize, which looks up the definition of a quest that the save says
        // is active and logs an error when it finds none.
        Quests->SetDefinitions(quests);
        // Picks up an unfinished quest from the save. For a quest already past its last step this
        // includes another try at claiming the reward.
        Quests->Initialize();
    }
    // Everything goes at once, the save manager without a last write, as when the game is killed.
    void Crash()
    {
        // The reward system and the controller were both given the save manager, so it goes last.
        Engine::DestroyImmediate(Rewards->gameObject());
        Engine::DestroyImmediate(Quests->gameObject());
        Engine::DestroyImmediate(_managerObject);
    }

    // Asks the manager again on each call instead of caching the state, so it follows an
    // UpdateInstance. The constructor has made sure that there is an instance.
    Persistent::GameState& Save() { return *Manager->GetInstance<Persistent::GameState>(); }
    Career::StoryQuestsState& State() { return *Save().StoryQuests; }
    // The tests read the dialogues right after this call without a Step, so they count on the
    // coroutine running up to its first wait at once.
    void ArriveAt(EGameLocation location) { Quests->StartRoutine(Quests->Co_HandleNewLocation(location)); }
    // Closes the oldest popup first, unlike CloseLast, which takes the newest dialogue. The entry
    // is erased before its callback runs, so the callback may add a popup to the list.
    void ClosePopup()
    {
        ASSERT_FALSE(Popups.empty());
        auto close = std::move(Popups.front());
        Popups.erase(Popups.begin());
        close();
    }

    Persistent::PersistentManager* Manager = nullptr;
    std::unique_ptr<Career::WalletService> Wallet;
    Career::RewardSystem* Rewards = nullptr;
    Career::StoryQuestController* Quests = nullptr;
    OpenDialogues Dialogues;
    Career::PrepareGameJobUtil Prepare;
    // One reward with a single payout. The lambda sets Gold on a default payout, and everything
    // else in it stays at its default.
    Career::RewardsCollection Catalogue{{{Career::Reward{"quest_reward", {[] {
                                                               Career::RewardPayout gold;
                                                               gold.Gold = RewardGold;
                                                               return gold;
                                                           }()}}}}};
    // The size matters as much as the content: a second entry for the same step means that the job
    // was handed out twice.
    std::vector<std::shared_ptr<Career::GameJob>> Accepted;
    std::vector<std::function<void()>> Popups;

private:
    // Kept so that Crash can destroy the object that carries the manager.
    Engine::GameObject* _managerObject = nullptr;
};

class StoryQuestControllerTest : public Engine::Testing::FrameDriver {
protected:
    StoryQuestControllerTest()
    {
        // Declares the whole signal catalogue before the first Subscribe and before a Session gets
        // the bus.
        Core::Signals::AllSignals::ForEach([this]<typename T>() { bus.DeclareSignal<T>(); });
        bus.Subscribe<Core::Signals::StoryQuestStarted>([this](const Core::Signals::StoryQuestStarted& s) { started.push_back(s.QuestId); });
        bus.Subscribe<Core::Signals::StoryQuestCompleted>([this](const Core::Signals::StoryQuestCompleted& s) {
            completed.push_back(s.QuestId);
            completedWhenAnnounced = run->Quests->IsQuestCompleted(s.QuestId);
        });
        Boot();
    }

    void Boot() { run = std::make_unique<Session>(bus, Quests()); }
    void Restart()
    {
        // Must come before Boot. The assignment in Boot builds the new Session while the old one
        // still exists, so without this the old controller and save manager would be alive beside
        // the new ones.
        run->Crash();
        Boot();
    }
    void CompleteJob(const std::string& guid)
    {
        // A new job with nothing but the guid set. That is enough, since the controller recognises
        // its job by guid and not by object, and it also works after a restart, when the accepted
        // object belongs to the old Session.
        auto job = std::make_shared<Career::GameJob>();
        job->Guid = guid;
        bus.Fire(Core::Signals::GameJobCompletedSignal(job));
    }
    // Plays whatever the quest asks for at the hub until it is done.
    void PlayToTheEnd()
    {
        // The guard ends the loop when a quest gets stuck, and the expectations after it then
        // report the failure. Twenty turns leave room for those that only pass time, such as the
        // frames between the end of the last dialogue and the first popup, when nothing is open
        // and the loop just arrives at the hub again.
        for (int guard = 0; guard < 20 && run->State().ActiveQuestId == QuestId; ++guard) {
            if (!run->Dialogues.Shown.empty()) {
                run->Dialogues.CloseLast();
            } else if (!run->Popups.empty()) {
                run->ClosePopup();
            } else if (run->State().GameJobAdded) {
                CompleteJob(run->State().AddedGameJobGuid);
            } else {
                run->ArriveAt(EGameLocation::MainState);
            }
            Step();
        }
    }

    // Declared before run and so destroyed after it, since the wallet and the controller are given
    // this bus. It also outlives a restart, so started and completed collect the signals of all
    // Sessions in a test.
    Engine::SignalBus bus;
    std::unique_ptr<Session> run;
    std::vector<std::string> started;
    std::vector<std::string> completed;
    bool completedWhenAnnounced = false;
};

TEST_F(StoryQuestControllerTest, APayoutStartsTheQuestAndItsStepsRunAtTheHubOneAfterAnother)
{
    // The payout starts it through the reward system, as a level-up reward does.
    Career::RewardSystem::Collaborators c;
    c.Persistent = run->Manager;
    c.Wallet = run->Wallet.get();
    // The Session's own reward system is built without StartQuest, so a second one with this
    // callback is needed to turn a payout into a quest.
    c.StartQuest = [this](const std::string& id) { run->Quests->StartQuest(id); };
    auto* payer = Create("Payer")->AddComponent<Career::RewardSystem>();
    payer->Construct(std::move(c));
    run->ArriveAt(EGameLocation::MainState); // the hub was entered before: the first step runs at once
    Career::RewardPayout quest;
    quest.PayoutType = Career::ERewardPayoutType::StoryQuest;
    quest.StoryQuestId = QuestId;
    payer->ClaimReward(std::make_shared<const Career::Reward>(Career::Reward{"level_reward", {quest}}));

    EXPECT_EQ(started, std::vector<std::string>{QuestId});
    ASSERT_EQ(run->Dialogues.Shown.size(), 1u);
    EXPECT_EQ(run->Dialogues.Shown[0].Character, "story_ines");
    EXPECT_EQ(run->Dialogues.Shown[0].Message, Localization::LocalizationSystem::Get("story_ines_intro"));
    // The step number moves when a step is done, not when it is shown, so it is still 0 while the
    // dialogue is open.
    EXPECT_EQ(run->Quests->GetCurrentStep(), 0);

    run->Dialogues.CloseLast();
    Step();
    ASSERT_EQ(run->Accepted.size(), 1u) << "the job step hands out its job right after the dialogue";
    EXPECT_EQ(run->Quests->GetCurrentStep(), 1);
    EXPECT_TRUE(run->State().GameJobAdded);
    // The guid goes into the save, which lets a later Session match the completion of a job that
    // was handed out before a restart.
    EXPECT_EQ(run->State().AddedGameJobGuid, run->Accepted[0]->Guid);
    EXPECT_EQ(run->Accepted[0]->Car.Id, "city_sedan");
    EXPECT_TRUE(run->Dialogues.Shown.empty()) << "the last dialogue waits for the job";

    run->ArriveAt(EGameLocation::MainState);
    Step();
    EXPECT_EQ(run->Accepted.size(), 1u) << "back at the hub before the job is done: no second job";

    // Empties the log so that the message found below can only come from the foreign job.
    log().Clear();
    CompleteJob("another-job");
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Info, "Game Job completed but not the story one, ignoring"));
    EXPECT_EQ(run->Quests->GetCurrentStep(), 1);

    // No Step follows before the check: the signal is handled inside Fire, so the step number has
    // already moved from 1 to 2.
    CompleteJob(run->Accepted[0]->Guid);
    EXPECT_EQ(run->Quests->GetCurrentStep(), 2);
    EXPECT_TRUE(run->Dialogues.Shown.empty()) << "the next step runs at the next arrival";
    run->ArriveAt(EGameLocation::MainState);
    ASSERT_EQ(run->Dialogues.Shown.size(), 1u);
    EXPECT_EQ(run->Dialogues.Shown[0].Message, Localization::LocalizationSystem::Get("story_ines_thanks"));

    run->Dialogues.CloseLast();
    // A single frame is not enough here, as the popup appears only after a delay.
    Step(10);
    ASSERT_EQ(run->Popups.size(), 1u);
    EXPECT_EQ(run->Save().Wallet.Gold, RewardGold) << "paid before the popups";
    EXPECT_TRUE(completed.empty()) << "listed as completed only when the last popup closed";
    EXPECT_TRUE(run->Quests->IsQuestActive());
    // The gold is in memory but the quest is not yet listed as completed. If this state were
    // written and the game killed, the next start would claim again and end with 200 instead of
    // 100. With saving forbidden, the kill loses the gold and the claim together, and the next
    // start pays once.
    EXPECT_FALSE(run->Manager->CanBeSaved<Persistent::GameState>());

    run->ClosePopup();
    Step();
    EXPECT_EQ(completed, std::vector<std::string>{QuestId});
    EXPECT_TRUE(completedWhenAnnounced) << "listeners asking at the announcement see it completed";
    EXPECT_FALSE(run->Quests->IsQuestActive());
    EXPECT_TRUE(run->Quests->IsQuestCompleted(QuestId));
    // With no active quest the step number reads 0 again.
    EXPECT_EQ(run->Quests->GetCurrentStep(), 0);
    EXPECT_TRUE(run->Manager->CanBeSaved<Persistent::GameState>());
}

// The start comes before any arrival here, whereas the first test enters the hub beforehand and
// sees its dialogue at once.
TEST_F(StoryQuestControllerTest, AStepForTheHubWaitsForTheFirstHubEntryAfterTheStart)
{
    run->Quests->StartQuest(QuestId);
    EXPECT_TRUE(run->Dialogues.Shown.empty()) << "before the first hub entry the location is the first garage";
    // An arrival somewhere other than the step's target location must not run the step.
    run->ArriveAt(EGameLocation::JobCompletedBeforeRewards);
    EXPECT_TRUE(run->Dialogues.Shown.empty());
    run->ArriveAt(EGameLocation::MainState);
    EXPECT_EQ(run->Dialogues.Shown.size(), 1u);
}

struct RefusedStart {
    // Becomes the suffix of the test name, so it may hold letters and digits only, and must differ
    // between the cases.
    const char* name;
    // Brings the Session into the state that makes the start fail; it runs before the snapshot and
    // the clearing of the records.
    std::function<void(Session&)> before;
    const char* quest;
    const char* error;
};

class RefusedStarts : public StoryQuestControllerTest, public ::testing::WithParamInterface<RefusedStart> {};

TEST_P(RefusedStarts, LeaveTheSaveAsItWas)
{
    const RefusedStart& c = GetParam();
    c.before(*run);
    // A copy, because State() returns a reference and the state would otherwise be compared with
    // itself. It is taken after the setup, so it includes the quest that some cases start there.
    const Career::StoryQuestsState before = run->State();
    // The setup may have started a quest and fired its signal; only a signal from the refused call
    // should count.
    started.clear();
    log().Clear();
    run->Quests->StartQuest(c.quest);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, c.error));
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(run->State().ActiveQuestId, before.ActiveQuestId);
    EXPECT_EQ(run->State().ActiveQuestStep, before.ActiveQuestStep);
}

// Asking again for the quest that is already active gives the same error as asking for a different
// one. The completed case writes the id straight into the save, which spares playing the quest.
INSTANTIATE_TEST_SUITE_P(
    StoryQuests, RefusedStarts,
    ::testing::Values(
        RefusedStart{"SecondWhileOneIsActive", [](Session& r) { r.Quests->StartQuest(QuestId); }, "story_other",
                     "You cannot start 2 story quests at the same time"},
        RefusedStart{"SameAgainWhileActive", [](Session& r) { r.Quests->StartQuest(QuestId); }, QuestId,
                     "You cannot start 2 story quests at the same time"},
        RefusedStart{"NotDefined", [](Session&) {}, "story_unknown", "Couldn't find quest definition for id: story_unknown"},
        RefusedStart{"AlreadyCompleted", [](Session& r) { r.State().CompletedQuests->push_back(QuestId); }, QuestId,
                     "Story quest \"story_test\" is already completed!"}),
    [](const ::testing::TestParamInfo<RefusedStart>& info) { return std::string(info.param.name); });

// The game killed at each point of a quest, then started again from what reached the disk:
// the reward is paid exactly once and the quest ends completed.
class RestartAtEveryStep : public StoryQuestControllerTest, public ::testing::WithParamInterface<int> {};

TEST_P(RestartAtEveryStep, PaysTheRewardOnce)
{
    run->ArriveAt(EGameLocation::MainState);
    run->Quests->StartQuest(QuestId);
    Step();
    // Point 0: the first dialogue is up. Each point after plays one more thing of the quest.
    for (int point = 0; point < GetParam(); ++point) {
        if (!run->Dialogues.Shown.empty())
            run->Dialogues.CloseLast();
        else if (run->State().GameJobAdded)
            CompleteJob(run->State().AddedGameJobGuid);
        else if (!run->Popups.empty())
            run->ClosePopup();
        else
            run->ArriveAt(EGameLocation::MainState);
        Step(10); // the end-of-frame writes and the popups' delay
    }
    Restart();
    // At point 5 the quest is already completed, so this does nothing and the checks below look at
    // exactly what the restart has read.
    PlayToTheEnd();
    EXPECT_EQ(run->Save().Wallet.Gold, RewardGold);
    // Compares the whole list, so an id entered twice fails as well.
    EXPECT_EQ(*run->State().CompletedQuests, std::vector<std::string>{QuestId});
    EXPECT_FALSE(run->Quests->IsQuestActive());
    EXPECT_TRUE(run->Manager->CanBeSaved<Persistent::GameState>());

    // The checks above could pass on memory alone. PlayToTheEnd ends with a Step after its last
    // action, which gives the end-of-frame write its turn before this second kill.
    Restart();
    EXPECT_EQ(run->Save().Wallet.Gold, RewardGold) << "what the disk holds after the quest";
    EXPECT_TRUE(run->Quests->IsQuestCompleted(QuestId));
}

// 0 first dialogue up, 1 job out, 2 job done, 3 last dialogue up, 4 popup up, 5 completed.
INSTANTIATE_TEST_SUITE_P(StoryQuests, RestartAtEveryStep, ::testing::Range(0, 6));

TEST_F(StoryQuestControllerTest, AMissingRewardLeavesTheQuestPastItsEndAndSavingAllowed)
{
    run->ArriveAt(EGameLocation::MainState);
    run->Quests->StartQuest("story_missing_reward");
    log().Clear();
    run->Dialogues.CloseLast();
    Step();
    EXPECT_TRUE(CareerTesting::LoggedError(log(), "Couldn't find reward with given name: no_such_reward"));
    EXPECT_TRUE(run->Manager->CanBeSaved<Persistent::GameState>()) << "the forbid ends with the failed claim";
    EXPECT_TRUE(run->Quests->IsQuestActive());
    // The quest has only step 0, so 1 is one past its end: no step is left to run, yet the quest
    // stays active because its reward is still owed.
    EXPECT_EQ(run->Quests->GetCurrentStep(), 1);
    // Forces a write of this unfinished state, so that the restart finds the quest past its end on
    // disk.
    run->Manager->SetDirty<Persistent::GameState>();
    Step();
    // The first attempt has logged the same reward name, so without this the check after the
    // restart would prove nothing.
    log().Clear();
    Restart();
    EXPECT_EQ(run->State().ActiveQuestId, "story_missing_reward") << "kept on disk, to be completed later";
    EXPECT_TRUE(CareerTesting::LoggedError(log(), "no_such_reward")) << "the start tries again and logs, it does not stop";
    EXPECT_TRUE(run->Manager->CanBeSaved<Persistent::GameState>());
}

TEST_F(StoryQuestControllerTest, ClaimDroppedAfterPayingStillCompletesTheQuestAndAllowsSaving)
{
    run->ArriveAt(EGameLocation::MainState);
    run->Quests->StartQuest("story_other");
    run->Dialogues.CloseLast();
    Step(10);
    ASSERT_EQ(run->Popups.size(), 1u);
    EXPECT_FALSE(run->Manager->CanBeSaved<Persistent::GameState>());
    // The reward system goes with its scene while the popup is up.
    Engine::DestroyImmediate(run->Rewards->gameObject());
    // These callbacks belong to the destroyed reward system and must not be called any more.
    run->Popups.clear();
    // Gives the controller a frame to notice that its claim has ended without the popups closing.
    Step();
    EXPECT_TRUE(run->Manager->CanBeSaved<Persistent::GameState>());
    EXPECT_TRUE(run->Quests->IsQuestCompleted("story_other"));
    EXPECT_FALSE(run->Quests->IsQuestActive());
    EXPECT_EQ(run->Save().Wallet.Gold, RewardGold);
    EXPECT_TRUE(completed.empty()) << "not announced: its popups never closed";
    Step(); // written
    // Crash would also destroy the reward system, which is already gone, so the two remaining
    // objects are destroyed one by one and Boot is called directly.
    Engine::DestroyImmediate(run->Quests->gameObject());
    Engine::DestroyImmediate(run->Manager->gameObject());
    Boot();
    EXPECT_EQ(run->Save().Wallet.Gold, RewardGold);
    EXPECT_TRUE(run->Quests->IsQuestCompleted("story_other"));
}

TEST_F(StoryQuestControllerTest, AnActiveQuestWithoutItsDefinitionIsLoggedAtEveryEntryPoint)
{
    run->State().ActiveQuestId = "story_removed";
    log().Clear();
    run->Quests->Initialize();
    run->ArriveAt(EGameLocation::MainState);
    // One error from Initialize and one from the arrival.
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 2);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Couldn't find quest definition for id: story_removed"));
    EXPECT_EQ(run->Quests->GetCurrentQuestDefinition(), nullptr);
    // Whether a quest is active depends on the id in the save, not on a definition being found.
    // Callers can therefore meet an active quest whose definition is null.
    EXPECT_TRUE(run->Quests->IsQuestActive());
}

// The authored quests: their texts in every language, their characters, rewards and story cars.
TEST(StoryQuestsContent, EveryQuestHasItsTextsRewardCharactersAndCars)
{
    const auto quests = Engine::LoadJsonResource<Career::StoryQuestsInstaller::Settings>(Career::StoryQuestsInstaller::ResourceName);
    // Without this an empty resource would pass, since the loops below would have nothing to
    // check.
    ASSERT_GE(quests.Quests.size(), 2u);
    const Career::RewardsCollection rewards(Career::RewardsCollection::LoadSettings());
    const auto characters = Engine::LoadJsonResource<Career::CharactersInstaller::Settings>(Career::CharactersInstaller::ResourceName);
    const Core::Catalogues::CarsCollection cars = Core::Catalogues::CarsCollection::Load();
    const auto isStoryCharacter = [&](const std::string& id) {
        return std::ranges::any_of(characters.StoryCharacters, [&](const auto& c) { return c.Id == id; });
    };
    for (const StoryQuestDefinition& quest : quests.Quests) {
        EXPECT_TRUE(rewards.Exists(quest.RewardId)) << quest.Id;
        int dialogues = 0;
        int jobs = 0;
        for (const StoryQuestStep& step : quest.Steps) {
            if (step.Type == EStoryQuestStepType::ShowDialogue) {
                ++dialogues;
                EXPECT_TRUE(isStoryCharacter(step.DialogueCharacterId)) << step.DialogueKey;
                // A result that begins with a bracket counts as a missing text. Searching
                // backwards from position 0 can only match at the very start, so a bracket further
                // inside a text is accepted.
                for (const std::string& language : Localization::LocalizationSystem::LanguagesNames())
                    EXPECT_EQ(Localization::LocalizationSystem::Get(step.DialogueKey, language).rfind("[", 0), std::string::npos)
                        << step.DialogueKey << " in " << language;
            } else {
                // Every step that is not a dialogue is checked as a job, so a new step type would
                // need its own branch here.
                ++jobs;
                EXPECT_NE(cars.Get(step.GameJob.GameJob.Car.Id), nullptr) << quest.Id;
                Career::GameJob job = step.GameJob.GameJob;
                EXPECT_FALSE(job.GetActiveTasks().empty()) << quest.Id;
            }
        }
        EXPECT_GE(dialogues, 2) << quest.Id;
        EXPECT_GE(jobs, 1) << quest.Id;
    }
    // Something in the game starts each of them.
    for (const StoryQuestDefinition& quest : quests.Quests)
        EXPECT_TRUE(std::ranges::any_of(rewards.Rewards(), [&](const auto& reward) {
            // Looks for a payout of the kind that starts the quest in the first test. A quest that
            // no reward names fails here, even if its own content is complete.
            return std::ranges::any_of(reward->Payouts, [&](const Career::RewardPayout& p) {
                return p.PayoutType == Career::ERewardPayoutType::StoryQuest && p.StoryQuestId == quest.Id;
            });
        })) << quest.Id;
}

} // namespace
