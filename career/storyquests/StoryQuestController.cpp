/*
 * Drives the active story quest through its steps, with its progress kept in the StoryQuestsState
 * of the save. Two paths advance it: Co_HandleNewLocation waits for a dialogue and then completes
 * the step, while a job step ends that routine and is completed by the job signal. Both meet in
 * CompleteStep, which raises the step index and calls CompleteQuest once no step is left.
 * CompleteQuest pays the reward and leaves the bookkeeping to a Completion shared with the popup
 * callback. Construct and SetDefinitions must come before Initialize, which subscribes to the
 * signal and retries an unfinished completion.
 */
#include "career/storyquests/StoryQuestController.h"

#include "car/CarInfo.h"
#include "career/garages/GarageController.h"
#include "career/garages/GarageInfo.h"
#include "career/garages/GaragesCollection.h"
#include "career/jobs/GameJob.h"
#include "career/jobs/PrepareGameJobUtil.h"
#include "career/rewards/RewardSystem.h"
#include "career/rewards/RewardsCollection.h"
#include "career/storyquests/DialogueManager.h"
#include "career/storyquests/StoryQuestsState.h"
#include "core/catalogues/CarsCollection.h"
#include "core/facade/QZVEngine.h"
#include "core/localization/LocalizationSystem.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/signals/GameSignals.h"
#include "core/ui/loading/LoadingScreen.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsManagerState.h"

#include <algorithm>

namespace Career {

namespace {

constexpr float StoryJobLoadingSeconds = 1.5f;

void LogMissingDefinition(const std::string& questId)
{
    Engine::Log::Error("Couldn't find quest definition for id: " + questId);
}

} // namespace

void StoryQuestController::Inject(Engine::DiContainer& container)
{
    Collaborators c;
    c.Persistent = container.Resolve<Persistent::IPersistentManager>();
    c.Bus = container.Resolve<Engine::SignalBus>();
    c.Dialogues = container.TryResolve<DialogueManager>();
    c.Rewards = container.TryResolve<RewardSystem>();
    c.RewardsCatalogue = container.TryResolve<RewardsCollection>();
    c.PrepareJob = container.TryResolve<PrepareGameJobUtil>();
    // Without an engine AcceptJob stays empty, which HandOutJob checks before it prepares a job.
    // The lambda keeps a plain pointer, so the engine must outlive this controller.
    if (auto* engine = container.TryResolve<Core::QZVEngine>())
        c.AcceptJob = [engine](const std::shared_ptr<GameJob>& job) {
            engine->AcceptJob(job, nullptr, Core::EAcceptJobFlags::ForceFree | Core::EAcceptJobFlags::SkipAnalytics);
        };
    c.Analytics = container.TryResolve<Services::AnalyticsManager>();
    c.Loading = container.TryResolve<UI::LoadingScreen>();
    c.Cars = container.TryResolve<Core::Catalogues::CarsCollection>();
    c.Garages = container.TryResolve<GaragesCollection>();
    c.SelectedGarage = container.TryResolve<GarageController>();
    Construct(std::move(c));
    if (auto* definitions = container.TryResolve<std::vector<StoryQuestDefinition>>()) SetDefinitions(*definitions);
}

// -- queries -----------------------------------------------------------------------------------

StoryQuestsState* StoryQuestController::State()
{
    // Null without a save manager, a game state or quest state in it. The result does not own the
    // state, so fetch it again after anything that may replace the save.
    auto game = _c.Persistent ? _c.Persistent->GetInstance<Persistent::GameState>() : nullptr;
    return game ? game->StoryQuests.get() : nullptr;
}

bool StoryQuestController::IsQuestActive()
{
    StoryQuestsState* state = State();
    // An empty ActiveQuestId is the one mark of "no quest"; a quest past its last step still
    // counts as active until the id is cleared.
    return state && !state->ActiveQuestId.empty();
}

bool StoryQuestController::IsQuestCompleted(const std::string& questId)
{
    const StoryQuestsState* state = State();
    // The list is absent until the first quest completes, which reads as not completed.
    return state && state->CompletedQuests && std::ranges::find(*state->CompletedQuests, questId) != state->CompletedQuests->end();
}

// The result points into _definitions, so a call to SetDefinitions invalidates it.
const StoryQuestDefinition* StoryQuestController::Find(const std::string& questId) const
{
    for (const StoryQuestDefinition& definition : _definitions)
        if (definition.Id == questId) return &definition;
    return nullptr;
}

const StoryQuestDefinition* StoryQuestController::GetCurrentQuestDefinition()
{
    return IsQuestActive() ? Find(State()->ActiveQuestId) : nullptr;
}

const StoryQuestDefinition* StoryQuestController::ActiveDefinitionOrLog()
{
    const StoryQuestDefinition* definition = GetCurrentQuestDefinition();
    // Also logs, with an empty id, when no quest is active; callers for whom that is normal ask
    // IsQuestActive first.
    if (!definition) LogMissingDefinition(State() ? State()->ActiveQuestId : std::string());
    return definition;
}

int StoryQuestController::GetCurrentStep()
{
    StoryQuestsState* state = State();
    // 0 stands for both the first step and a missing save.
    return state ? state->ActiveQuestStep : 0;
}

void StoryQuestController::SetDirty() { _c.Persistent->SetDirty<Persistent::GameState>(); }

// -- flow --------------------------------------------------------------------------------------

void StoryQuestController::Initialize()
{
    // Subscribes before the early returns below, so a quest started later is heard too; the flag
    // keeps a second call from subscribing twice.
    if (!_subscribed && _c.Bus) {
        _c.Bus->Subscribe<Core::Signals::GameJobCompletedSignal>(this, &StoryQuestController::HandleGameJobCompleted);
        _subscribed = true;
    }
    if (!IsQuestActive()) return;
    const StoryQuestDefinition* definition = ActiveDefinitionOrLog();
    if (!definition) return;
    // With three steps the valid indexes are 0 to 2, so a saved index of 3 means the steps are
    // done but the quest was never closed.
    if (State()->ActiveQuestStep >= static_cast<int>(definition->Steps.size())) CompleteQuest();
}

void StoryQuestController::OnDestroy()
{
    if (_subscribed && _c.Bus)
        _c.Bus->Unsubscribe<Core::Signals::GameJobCompletedSignal>(this, &StoryQuestController::HandleGameJobCompleted);
    _subscribed = false;
}

void StoryQuestController::StartQuest(const std::string& questId)
{
    StoryQuestsState* state = State();
    if (!state) {
        Engine::Log::Error("Cannot start story quest " + questId + ": no save");
        return;
    }
    // Every check comes before the first write, so a refused start leaves the running quest and
    // its step untouched.
    if (IsQuestActive()) {
        Engine::Log::Error("You cannot start 2 story quests at the same time");
        return;
    }
    const StoryQuestDefinition* definition = Find(questId);
    if (!definition) {
        LogMissingDefinition(questId);
        return;
    }
    if (IsQuestCompleted(questId)) {
        Engine::Log::Error("Story quest \"" + questId + "\" is already completed!");
        return;
    }
    state->ActiveQuestId = definition->Id;
    state->ActiveQuestStep = 0;
    SetDirty();
    Engine::Log::Info("StoryQuests accepted: " + questId);
    // Fired after the state is set, so a listener that asks already sees the quest as active.
    _c.Bus->Fire(Core::Signals::StoryQuestStarted(questId));
    // Plays the first step at once if the player already stands at its location. On a disabled
    // component the quest stays active and waits for the next Co_HandleNewLocation.
    if (gameObject() && isActiveAndEnabled()) StartRoutine(Co_HandleNewLocation(_currentLocation));
}

Engine::Routine StoryQuestController::Co_HandleNewLocation(Tutorial::EGameLocation location)
{
    // Remembered even when no quest is active, because StartQuest plays from this location.
    _currentLocation = location;
    if (!IsQuestActive()) co_return;
    if (!ActiveDefinitionOrLog()) co_return;
    while (true) {
        // Looked up again every round: a step's reward or job may have changed the save.
        const StoryQuestDefinition* definition = GetCurrentQuestDefinition();
        StoryQuestsState* state = State();
        if (!definition || !state || state->ActiveQuestStep >= static_cast<int>(definition->Steps.size())) co_return;
        const StoryQuestStep& step = definition->Steps[static_cast<size_t>(state->ActiveQuestStep)];
        // The step index stays as it is, so the quest resumes when the player arrives at the right
        // location.
        if (step.TargetLocation != location) co_return;
        // Shared with the callback, which may run after this routine is gone. It may also run
        // inside InitializeStep; the flag is then already true when the wait begins.
        auto completed = std::make_shared<bool>(false);
        if (!InitializeStep(step, [completed] { *completed = true; })) co_return;
        Engine::WaitUntil untilCompleted([completed] { return *completed; });
        co_await untilCompleted;
        // False also covers a definition that has gone missing; the next round then finds null and
        // ends.
        if (CompleteStep()) co_return;
    }
}

// False tells the routine to stop at this step: either it cannot run or, for a job, the completion
// signal will end it.
bool StoryQuestController::InitializeStep(const StoryQuestStep& step, std::function<void()> completed)
{
    switch (step.Type) {
    case EStoryQuestStepType::ShowDialogue: {
        if (!_c.Dialogues) {
            Engine::Log::Error("Cannot show story dialogue " + step.DialogueKey + ": no dialogue manager");
            return false;
        }
        const std::string text = Localization::LocalizationSystem::Get(step.DialogueKey);
        _c.Dialogues->Show(text, step.DialogueCharacterId, std::move(completed));
        return true;
    }
    case EStoryQuestStepType::CompleteGameJob: return HandOutJob(step);
    }
    // A step type without a case ends here, so the quest stays at this step.
    return false;
}

// Returns false on every path, so the routine never waits for a job; HandleGameJobCompleted
// completes the step instead.
bool StoryQuestController::HandOutJob(const StoryQuestStep& step)
{
    StoryQuestsState* state = State();
    // Arriving at the location again while the job is out must not hand out a second one, which
    // would overwrite the guid being waited for.
    if (state->GameJobAdded) return false; // out already: its completion ends the step
    if (!_c.PrepareJob || !_c.AcceptJob) {
        Engine::Log::Error("Cannot hand out the story job: no job preparation or acceptance");
        return false;
    }
    std::shared_ptr<GameJob> job = _c.PrepareJob->Prepare(step.GameJob.GameJob);
    _c.AcceptJob(job);
    state->GameJobAdded = true;
    // Taken from the prepared job, the same object that was accepted, so that
    // HandleGameJobCompleted can tell it from other jobs.
    state->AddedGameJobGuid = job->Guid;
    if (_c.Loading) {
        if (IsPartnerJob(*job)) _c.Loading->SetVexmorArt();
        // Covers the hub while it takes in the new job.
        _c.Loading->TaskStarted();
        // Ends the task started above after 1.5 seconds; nothing else here ends it.
        _c.Loading->ScheduleTaskCompletion(StoryJobLoadingSeconds);
    }
    SetDirty();
    return false;
}

// One match of three is enough: the job's override garage, the selected garage or the car. A job
// that overrides to an ordinary garage still counts while a partner garage is selected.
bool StoryQuestController::IsPartnerJob(const GameJob& job)
{
    const auto isPartnerGarage = [](const GarageInfo* garage) {
        return garage && garage->GarageType == GarageInfo::EGarageType::Vexmor;
    };
    if (job.OverrideGarage && _c.Garages && isPartnerGarage(_c.Garages->Get(job.OverrideGarageId))) return true;
    if (_c.SelectedGarage && isPartnerGarage(_c.SelectedGarage->GetSelectedGarageInfo())) return true;
    const Cars::CarInfo* car = _c.Cars ? _c.Cars->Get(job.Car.Id) : nullptr;
    return car && car->VexmorPackOnly;
}

void StoryQuestController::HandleGameJobCompleted(const Core::Signals::GameJobCompletedSignal& signal)
{
    if (!IsQuestActive()) return;
    const StoryQuestsState* state = State();
    // The flag must be tested as well as the guid: CompleteStep clears only the flag, so the guid
    // of an earlier story job stays in the state.
    if (!state->GameJobAdded || !signal.GameJob || state->AddedGameJobGuid != signal.GameJob->Guid) {
        Engine::Log::Info("Game Job completed but not the story one, ignoring");
        return;
    }
    // Only advances the quest; a following step starts with the next Co_HandleNewLocation.
    CompleteStep();
}

bool StoryQuestController::CompleteStep()
{
    const StoryQuestDefinition* definition = ActiveDefinitionOrLog();
    if (!definition) return false;
    StoryQuestsState* state = State();
    if (state->ActiveQuestStep < static_cast<int>(definition->Steps.size())) {
        const StoryQuestStep& step = definition->Steps[static_cast<size_t>(state->ActiveQuestStep)];
        if (step.ReportOnboardingStep && _c.Analytics) _c.Analytics->OnboardingStepCompleted(step.OnboardingStepIndex);
        if (step.SetAnalyticsStepIndexWhenCompleted)
            if (auto analytics = _c.Persistent->GetInstance<Services::AnalyticsManagerState>()) {
                analytics->TutorialDetailingAnalyticsStep = step.AnalyticsStepIndexToSet;
                // These analytics live in a save instance of their own, which the SetDirty below
                // does not mark.
                _c.Persistent->SetDirty<Services::AnalyticsManagerState>();
            }
    }
    // Cleared for the next step: left set, a following job step would take its job as already
    // handed out.
    state->GameJobAdded = false;
    ++state->ActiveQuestStep;
    SetDirty();
    // With three steps, finishing index 1 gives 2 and returns false; finishing index 2 gives 3 and
    // goes on to CompleteQuest.
    if (state->ActiveQuestStep < static_cast<int>(definition->Steps.size())) return false;
    CompleteQuest();
    // Means that no step is left, even if CompleteQuest returned early and the quest is still
    // active.
    return true;
}

// Holds the saving forbid from before the payouts until the quest is listed as completed, and
// ends it on every way out. The popups closing finish the quest and announce it; a claim dropped
// after its payouts were made (its routine stopped, the scene unloaded) still lists the quest as
// completed, so a quest that paid can never stay active and pay again. Dropped before paying (a
// reward id that throws), it only lets saving go on: the quest stays active past its last step.
class StoryQuestController::Completion {
public:
    Completion(StoryQuestController& controller, std::shared_ptr<StoryQuestsState> state)
        : _controller(&controller), _state(std::move(state)),
          _forbid(controller._c.Persistent->ForbidSaving<Persistent::GameState>())
    {
    }
    // A copy destroyed early could finish the quest while its popups are still open.
    Completion(const Completion&) = delete;
    Completion& operator=(const Completion&) = delete;
    ~Completion()
    {
        // Reached when the last holder lets go, for instance when the popup callback is dropped
        // unrun. The quest is then listed without the completed signal.
        if (_paid && !_finished) Finish(false);
    }

    void MarkPaid() { _paid = true; }

    void Finish(bool announce)
    {
        if (_finished) return;
        // Set before anything else happens, so the destructor or a nested call cannot list the
        // quest twice.
        _finished = true;
        // Released even if no quest is left to list, so saving is never held back by an empty
        // state.
        _forbid.Release();
        if (!_state || _state->ActiveQuestId.empty()) return;
        // Copied because ActiveQuestId is cleared below and the signal still needs the id.
        const std::string questId = _state->ActiveQuestId;
        if (!_state->CompletedQuests) _state->CompletedQuests.emplace();
        _state->CompletedQuests->push_back(questId);
        _state->ActiveQuestId.clear();
        _state->ActiveQuestStep = 0;
        // With the controller gone the state is still updated, but this code neither marks the
        // save nor fires the signal.
        if (!_controller) return;
        // After saving is allowed again: this one mark writes the payouts and the bookkeeping.
        _controller->SetDirty();
        // After the save lists it: listeners (the achievement) ask whether it is completed.
        if (announce) _controller->_c.Bus->Fire(Core::Signals::StoryQuestCompleted(questId));
    }

private:
    Engine::Ref<StoryQuestController> _controller;
    // Shared ownership keeps the state alive for as long as a popup callback holds this object.
    std::shared_ptr<StoryQuestsState> _state;
    Persistent::SavingForbid _forbid;
    bool _paid = false;
    bool _finished = false;
};

// Expects an active quest past its last step. Each early return leaves it active, so Initialize
// tries again at the next start.
void StoryQuestController::CompleteQuest()
{
    Engine::Log::Info("<color=orange>Story Quest completed</color>");
    const StoryQuestDefinition* definition = ActiveDefinitionOrLog();
    if (!definition) return;
    Engine::Log::Info("Story quest completed, giving reward with id: " + definition->RewardId);
    if (!_c.Rewards || !_c.RewardsCatalogue) {
        Engine::Log::Error("Cannot claim story quest reward " + definition->RewardId + ": no reward system");
        return;
    }
    auto game = _c.Persistent->GetInstance<Persistent::GameState>();
    // On disk before anything is paid: the quest past its last step, without its reward. A mark
    // made earlier in this frame would otherwise write the payouts at the end of the frame.
    _c.Persistent->ForceSave<Persistent::GameState>();
    // Created after the forced save, since it forbids saving from here on. It is shared because
    // both this call and the popup callback hold it.
    auto completion = std::make_shared<Completion>(*this, game->StoryQuests);
    std::shared_ptr<const Reward> reward;
    try {
        // Saving is already forbidden here; if the id is unknown, the return below drops the
        // unpaid completion, which lists nothing and lets saving go on.
        reward = _c.RewardsCatalogue->Get(definition->RewardId);
    } catch (const Engine::KeyNotFoundException& missing) {
        // Authored data at fault: the quest waits past its last step for a build that has it,
        // and the start-up that retries it goes on.
        Engine::Log::Error(std::string("Cannot complete story quest ") + definition->Id + ": " + missing.what());
        return;
    }
    // Pays inside the call, before its first popup.
    _c.Rewards->ClaimRewardWithUserPopup(reward, [completion] { completion->Finish(true); });
    // Skipped if the claim throws, so the quest is not listed as completed. If the callback has
    // already run inside the claim, the quest is finished and this mark changes nothing.
    completion->MarkPaid();
}

} // namespace Career
