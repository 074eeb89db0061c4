/*
 * Turns a DetailingStateRequest into played stages. Entering is one long routine: it loads the
 * job's own garage if there is one, clears cars of other jobs, finds or loads this job's car, puts
 * it in the first slot and starts a stage. OnUpdate then updates the stage machine and polls the
 * stage's Completed flag, but stays idle until _ready is set at the end of entering. Progress is
 * written to the shared job and the save is marked dirty. Leaving drops Request, so each visit
 * needs a new one.
 */
#include "core/states/DetailingAppState.h"

#include "car/Car.h"
#include "car/CarLoader.h"
#include "car/CarLoaderHandle.h"
#include "career/garages/GarageController.h"
#include "career/garages/GaragesCollection.h"
#include "career/jobs/EGameJobStageName.h"
#include "career/jobs/GameJob.h"
#include "core/cameras/CamerasManager.h"
#include "core/haptics/VibrationsManager.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/signals/DetailingSignals.h"
#include "core/signals/GameSignals.h"
#include "core/states/AppStatesManager.h"
#include "core/states/JobCompletedAppState.h"
#include "core/states/MainAppState.h"
#include "core/ui/UIManager.h"
#include "core/ui/loading/LoadingScreen.h"
#include "core/ui/resources/ResourcesPanel.h"
#include "detailing/stages/CleanCarLightsState.h"
#include "detailing/stages/CleanCarMirrorsState.h"
#include "detailing/stages/CleanInteriorElementsState.h"
#include "detailing/stages/CleanMatsState.h"
#include "detailing/stages/CleanSeatsState.h"
#include "detailing/stages/CleanWheelsState.h"
#include "detailing/stages/CleanWindowsState.h"
#include "detailing/stages/CollectTrashState.h"
#include "detailing/stages/FoamDetailingState.h"
#include "detailing/stages/InteriorAssemblyState.h"
#include "detailing/stages/InteriorDisassemblyState.h"
#include "detailing/stages/InteriorVacuumState.h"
#include "detailing/stages/PrepareCarForSellState.h"
#include "detailing/stages/PressureWasherState.h"
#include "detailing/stages/RemoveHardDirtState.h"
#include "detailing/stages/RemoveScratchesState.h"
#include "detailing/stages/ReplaceWindowState.h"
#include "detailing/stages/TuningState.h"
#include "detailing/stages/WipeWaterExteriorState.h"
#include "detailing/tools/ToolsManager.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "services/analytics/AnalyticsManager.h"
#include "tutorial/DetailingTutorialController.h"
#include "tutorial/TutorialController.h"
#include "ui/gameplay/DetailingPanel.h"
#include "ui/gameplay/NextPreviousButtonsPanel.h"

namespace Core::States {

using Career::EGameJobStage;
using Detailing::DetailingStates::ADetailingState;
using StageState = UI::DetailingStageInfo::EState;

// Built once, on the first call. StartStage reads it with at(), which throws for a missing key, so
// any stage that a job can list needs an entry here or an override set with PlayStageWith.
const std::map<EGameJobStage, std::type_index>& DetailingAppState::StageTypeMap()
{
    using namespace Detailing::DetailingStates;
    static const std::map<EGameJobStage, std::type_index> map{
        {EGameJobStage::ExteriorFoam, typeid(FoamDetailingState)},
        {EGameJobStage::PressureWasher, typeid(PressureWasherState)},
        {EGameJobStage::RemoveHardDirt, typeid(RemoveHardDirtState)},
        {EGameJobStage::WipeWaterExterior, typeid(WipeWaterExteriorState)},
        {EGameJobStage::RemoveScratches, typeid(RemoveScratchesState)},
        {EGameJobStage::CleanWheels, typeid(CleanWheelsState)},
        {EGameJobStage::ReplaceWindow, typeid(ReplaceWindowState)},
        {EGameJobStage::CleanWindows, typeid(CleanWindowsState)},
        {EGameJobStage::CleanLights, typeid(CleanCarLightsState)},
        {EGameJobStage::CleanMirrors, typeid(CleanCarMirrorsState)},
        {EGameJobStage::CollectTrash, typeid(CollectTrashState)},
        {EGameJobStage::InteriorDisassembly, typeid(InteriorDisassemblyState)},
        {EGameJobStage::InteriorVacuum, typeid(InteriorVacuumState)},
        {EGameJobStage::CleanMats, typeid(CleanMatsState)},
        {EGameJobStage::CleanSeats, typeid(CleanSeatsState)},
        {EGameJobStage::CleanInteriorElements, typeid(CleanInteriorElementsState)},
        {EGameJobStage::InteriorAssembly, typeid(InteriorAssemblyState)},
        {EGameJobStage::Tuning, typeid(TuningState)},
        {EGameJobStage::PrepareForSell, typeid(PrepareCarForSellState)},
    };
    return map;
}

// Keeps the order of GetActiveTasks, which becomes the play order, as _currentStage is an index
// into this list.
std::vector<EGameJobStage> DetailingAppState::BuildStagesList(Career::GameJob& job)
{
    std::vector<EGameJobStage> stages;
    for (const Career::TaskStateTypePair& task : job.GetActiveTasks()) stages.push_back(task.Task);
    return stages;
}

// What is taken with TryResolve may be null and is checked before use. _appStatesManager doubles
// as the sign that injection took place: OnEnterState tests it and stops if it is null.
void DetailingAppState::Inject(Engine::DiContainer& container)
{
    _appStatesManager = container.Resolve<AppStatesManager>();
    _persistentManager = container.Resolve<Persistent::IPersistentManager>();
    _garageController = container.Resolve<Career::GarageController>();
    _uiManager = container.Resolve<UI::UIManager>();
    _analyticsManager = container.TryResolve<Services::AnalyticsManager>();
    _vibrationsManager = container.TryResolve<VibrationsManager>();
    _signalBus = container.Resolve<Engine::SignalBus>();
    _loadingScreen = container.TryResolve<UI::LoadingScreen>();
    _detailingTutorialController = container.TryResolve<Tutorial::DetailingTutorialController>();
    _camerasManager = container.Resolve<Cameras::CamerasManager>();
    _tutorialController = container.Resolve<Tutorial::TutorialController>();
    _carLoader = container.Resolve<Cars::CarLoader>();
    _garagesCollection = container.Resolve<Career::GaragesCollection>();
    _toolsManager = container.TryResolve<Detailing::Tools::ToolsManager>();
}

// Registers the stages so that TransitionTo and GetState can find them by type later.
void DetailingAppState::Awake()
{
    for (ADetailingState* stage : GetComponentsInChildren<ADetailingState>(false)) _stateMachine.AddState(stage);
}

// Opens a loading screen task and leaves it open: OnEnterState closes it, either after the car is
// dealt with or when the state was left meanwhile. A failed load does not stop the visit.
Engine::Routine DetailingAppState::Co_LoadOverrideGarage(const Career::GameJob& job)
{
    const Career::GarageInfo* garage = _garagesCollection->Get(job.OverrideGarageId);
    if (garage && garage->GarageType == Career::GarageInfo::EGarageType::Vexmor && _loadingScreen) _loadingScreen->SetVexmorArt();
    if (_loadingScreen) {
        _loadingScreen->TaskStarted();
        _loadingScreen->SetProgress(0.0f);
    }
    // The garage service answers every request, also for a garage that is loaded already.
    auto answered = std::make_shared<bool>(false);
    // The flag is shared because the callback may run when this routine's frame is gone, for
    // example if the state is left during the load. It is set on failure too, otherwise the wait
    // below would not end.
    _garageController->LoadGarage(job.OverrideGarageId, [answered](bool loaded) {
        *answered = true;
        if (!loaded) Engine::Log::Error("The job's own garage was not loaded; it is played in the garage on screen");
    });
    Engine::WaitUntil garageAnswered([answered] { return *answered; });
    co_await garageAnswered;
    Engine::WaitWhile garageLoading([garages = _garageController] { return garages->IsLoading(); });
    co_await garageLoading;
}

// Other code can request another state during each co_await, so IsCurrent is checked again after
// the garage and car waits. An early return leaves _ready false, which keeps OnUpdate idle.
Engine::Routine DetailingAppState::OnEnterState(AAppState* /*previous*/)
{
    _ready = false;
    if (!Request) {
        Engine::Log::Error("Request must be set before entering detailing state!");
        co_return;
    }
    if (!_appStatesManager) {
        Engine::Log::Error("DetailingAppState was not injected: nothing to play");
        co_return;
    }
    // Kept for the whole visit: the caller may replace the state's input meanwhile.
    const std::shared_ptr<DetailingStateRequest> request = Request;
    const std::shared_ptr<Career::GameJob> job = request->ActiveGameJob;
    if (!job || !job->IsActive) {
        Engine::Log::Error("Entered DetailingAppState without active game job, transitioning back to MainState.");
        _appStatesManager->RequestStateChange<MainAppState>();
        co_return;
    }
    const bool garageOverridden = job->OverrideGarage;
    if (garageOverridden) co_await Co_LoadOverrideGarage(*job);
    // Left meanwhile (another state was requested): the rest of the visit is not played.
    if (!IsCurrent()) {
        if (garageOverridden && _loadingScreen) _loadingScreen->TaskCompleted();
        co_return;
    }

    // Runs from the last index down, so removing an entry does not shift those still to come. With
    // an empty list i starts at -1 and the loop is skipped, which is why i is signed. Cars without
    // a job and the car of this job stay.
    for (int i = static_cast<int>(_carLoader->CarObjects.size()) - 1; i >= 0; --i) {
        Cars::Car* other = _carLoader->CarObjects[static_cast<size_t>(i)].get();
        if (other && other->GameJob() && other->GameJob()->Guid != job->Guid) _carLoader->DestroyCarWithJobGuid(other->GameJob()->Guid);
    }
    co_await _carLoader->Co_WaitForCarsToInitialize();

    // A car already present for this job is reused; otherwise it is loaded now. The wait condition
    // shares the handle, and its Car can be null after a failed load.
    Engine::Ref<Cars::Car> car = _carLoader->GetCarWithJobGuid(job->Guid);
    if (!car) {
        std::shared_ptr<Cars::CarLoaderHandle> handle = _carLoader->Load(job->Car.Id, job);
        Engine::WaitUntil loaded([handle] { return handle->Completed; });
        co_await loaded;
        car = handle->Car;
    }
    // Closed before the IsCurrent check, so the task opened for the garage ends on both paths.
    if (garageOverridden && _loadingScreen) _loadingScreen->TaskCompleted();
    if (!IsCurrent()) co_return;
    if (!car) {
        // The job stays as it is: the hub offers it again.
        Engine::Log::Error("The car of job " + job->Guid + " could not be loaded; back to the hub");
        ReturnToHub();
        co_return;
    }

    if (Career::GarageSceneData* garage = _garageController->GarageSceneData())
        if (Career::GarageCarSlot* slot = garage->FirstSlot(); slot && slot->CarPosition)
            car->transform()->SetPositionAndRotation(slot->CarPosition->position(), slot->CarPosition->rotation());

    _detailingPanel = _uiManager->Show<UI::DetailingPanel>();
    // Indexed by the numeric value of StartMode, so the order must follow the enum: a mode of 1
    // logs Tuning. A new enum value needs a name here and a case below.
    const char* modes[] = {"Detailing", "Tuning", "PrepareForSell"};
    Engine::Log::Info(std::string("Detailing start mode: ") + modes[static_cast<int>(request->StartMode)]);
    switch (request->StartMode) {
    case EDetailingStateStartMode::Tuning:
        EnterSingleStage(typeid(Detailing::DetailingStates::TuningState), *car, job);
        break;
    case EDetailingStateStartMode::PrepareForSell:
        EnterSingleStage(typeid(Detailing::DetailingStates::PrepareCarForSellState), *car, job);
        break;
    case EDetailingStateStartMode::Detailing:
        EnterDetailing(*car, job);
        break;
    }
    _signalBus->Subscribe<Signals::SkipStageRequest>(this, &DetailingAppState::HandleSkipStageRequest);
    // Set last: from here OnUpdate does its work, with the targets and the stage in place.
    _ready = true;
}

// Only this one stage gets the car and job, and it gets them before TransitionTo so that they are
// set when the stage is entered. OnUpdate handles its completion, as _stages is not filled here.
void DetailingAppState::EnterSingleStage(std::type_index stageType, Cars::Car& car, const std::shared_ptr<Career::GameJob>& job)
{
    if (_detailingPanel) _detailingPanel->Hide();
    if (ADetailingState* stage = _stateMachine.GetState(stageType)) {
        stage->TargetCar = &car;
        stage->TargetGameJob = job;
    }
    _stateMachine.TransitionTo(stageType);
    if (auto* resources = _uiManager->Get<UI::ResourcesPanel>(true)) resources->ShowLargeBar(true);
}

// All stages get the car and job up front, since UpdateDetailing later moves from one to the next
// without setting them again.
void DetailingAppState::EnterDetailing(Cars::Car& car, const std::shared_ptr<Career::GameJob>& job)
{
    for (ADetailingState* stage : _stateMachine.AllStates()) {
        stage->TargetCar = &car;
        stage->TargetGameJob = job;
    }
    _stages = BuildStagesList(*job);
    _currentStage = 0;
    if (_detailingPanel) {
        _detailingPanel->Initialize(_stages);
        _detailingPanel->SetChangeToolsButtonVisibility(_tutorialController->IsTutorialCompleted());
        // The way back to the hub is offered only after the tutorial and when completion is not
        // forced, as it is for a special job started by InitAppState. The else branch also clears
        // a callback left from an earlier visit.
        if (_tutorialController->IsTutorialCompleted() && !Request->ForceJobCompletion) {
            AppStatesManager* states = _appStatesManager;
            _detailingPanel->SetBackButtonCallback([states] { states->RequestStateChange<MainAppState>(); });
            _detailingPanel->SetBackButtonVisibility(true);
        } else {
            _detailingPanel->SetBackButtonCallback(nullptr);
            _detailingPanel->SetBackButtonVisibility(false);
        }
    }
    // A job with no stage to play is finished as it stands.
    if (_stages.empty()) {
        Engine::Log::Info("The job has no stage to play");
        CompleteJob(job);
        return;
    }
    // Finds the first unfinished stage and marks those before it as completed on the panel. With
    // three stages and the first two done, _currentStage becomes 2 and play resumes at the third.
    for (size_t i = 0; i < _stages.size(); ++i) {
        if (!job->GetState(_stages[i]).Completed) {
            _currentStage = static_cast<int>(i);
            break;
        }
        if (_detailingPanel) _detailingPanel->SetStageState(_stages[i], StageState::Completed);
    }
    if (_detailingPanel) _detailingPanel->SetStageProgress(0.0f, false);
    StartStage(_stages[static_cast<size_t>(_currentStage)]);
}

void DetailingAppState::StartStage(EGameJobStage stage)
{
    if (_detailingPanel) _detailingPanel->SetStageState(stage, StageState::Current);
    const auto overridden = _stageOverrides.find(stage);
    // An override wins; at() is evaluated only when there is none, so an overridden stage needs no
    // map entry.
    _stateMachine.TransitionTo(overridden != _stageOverrides.end() ? overridden->second : StageTypeMap().at(stage));
    const std::string name = Career::ToString(stage);
    if (_analyticsManager) _analyticsManager->StageStarted(name);
    _tutorialController->HandleDetailingStageStarted(name);
}

void DetailingAppState::OnUpdate()
{
    // Request is tested as well as _ready because leaving clears it and the code below reads it
    // without further checks.
    if (!_ready || !Request) return;
    _stateMachine.Update();
    ADetailingState* current = _stateMachine.CurrentState;
    if (Request->StartMode != EDetailingStateStartMode::Detailing) {
        if (!current || !current->Completed) return;
        if (Request->OnCompletedCustomCallback)
            Request->OnCompletedCustomCallback(Request->ActiveGameJob);
        else
            _appStatesManager->RequestStateChange<MainAppState>();
        return;
    }
    UpdateDetailing();
}

void DetailingAppState::UpdateDetailing()
{
    // After the last stage the index equals the list size. Updates may go on until the state is
    // left, so this keeps the job from being completed twice and the list from being read past its
    // end.
    if (_currentStage >= static_cast<int>(_stages.size())) return;
    ADetailingState* current = _stateMachine.CurrentState;
    if (current && _detailingPanel) _detailingPanel->SetStageProgress(current->Progress, true);
    if (!current || !current->Completed) return;

    const std::shared_ptr<Career::GameJob> job = Request->ActiveGameJob;
    const EGameJobStage stage = _stages[static_cast<size_t>(_currentStage)];
    // EnterDetailing reads this flag to find where to resume, so it is written and marked for
    // saving as soon as the stage ends.
    if (job->IsActive) {
        job->GetState(stage).Completed = true;
        _persistentManager->SetDirty<Persistent::GameState>();
    }
    if (_vibrationsManager) _vibrationsManager->Success();
    if (_detailingPanel) _detailingPanel->SetStageState(stage, StageState::Completed);
    const std::string name = Career::ToString(stage);
    if (_analyticsManager) _analyticsManager->StageCompleted(name);
    _tutorialController->HandleDetailingStageCompleted(name);
    Engine::Log::Info("Stage completed: " + current->name());
    // Moved before the signal, so a listener that reads CurrentStage sees the stage to come; after
    // the last of three stages it reads 3, equal to Stages().size().
    ++_currentStage;
    _signalBus->TryFire(Detailing::Signals::DetailingTaskCompletedSignal());

    if (_currentStage < static_cast<int>(_stages.size())) {
        StartStage(_stages[static_cast<size_t>(_currentStage)]);
        // Asked again, since the tutorial calls above may have completed the tutorial.
        if (_detailingPanel) _detailingPanel->SetChangeToolsButtonVisibility(_tutorialController->IsTutorialCompleted());
        return;
    }
    Engine::Log::Info("Completed last stage");
    CompleteJob(job);
}

// The job is handed over before the change is requested, since RequestStateChange carries only a
// type. JobCompletedAppState must be registered with the manager. InitAppState reads Completed at
// the start of the game to open the job-completed state again.
void DetailingAppState::CompleteJob(const std::shared_ptr<Career::GameJob>& job)
{
    job->Completed = true;
    _persistentManager->SetDirty<Persistent::GameState>();
    _appStatesManager->Get<JobCompletedAppState>()->CompletedGameJob = job;
    _appStatesManager->RequestStateChange<JobCompletedAppState>();
}

void DetailingAppState::ReturnToHub() { _appStatesManager->RequestStateChange<MainAppState>(); }

bool DetailingAppState::IsCurrent() const { return _appStatesManager->CurrentState() == this; }

void DetailingAppState::HandleSkipStageRequest(const Signals::SkipStageRequest& /*request*/) {}

// The stage is exited before its car and job are cleared, so its exit code can still use them. The
// null checks let leaving work for a state that was not injected.
Engine::Routine DetailingAppState::OnLeaveState(AAppState* /*next*/)
{
    _ready = false;
    StopAllRoutines();
    if (_signalBus) _signalBus->Unsubscribe<Signals::SkipStageRequest>(this, &DetailingAppState::HandleSkipStageRequest);
    if (_uiManager) {
        _uiManager->Hide<UI::NextPreviousButtonsPanel>();
        _uiManager->Hide<UI::DetailingPanel>();
    }
    _stateMachine.ExitCurrentState();
    if (_detailingTutorialController) _detailingTutorialController->Exit();
    if (_camerasManager) _camerasManager->DeActivateAll();
    if (_toolsManager) _toolsManager->DeActivateAll();
    // TargetCar is a plain pointer, so no stage may keep it past the visit, when the car can be
    // destroyed.
    for (ADetailingState* stage : _stateMachine.AllStates()) {
        stage->TargetCar = nullptr;
        stage->TargetGameJob = nullptr;
    }
    Request = nullptr;
    co_return;
}

} // namespace Core::States
