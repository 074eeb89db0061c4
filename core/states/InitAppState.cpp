/*
 * Prepares the game at start and chooses the state that follows. The order of steps matters: the
 * save is validated or created first because PurgeCacheIfNeeded reads it without a check, the
 * systems are initialized before the loading art asks them for the quest, and the garage is loaded
 * before the choice. A finished tutorial leads to Co_Initialize, an unfinished one to
 * Co_InitializeForOnboarding; both try a special job first. The chosen state is not returned but
 * requested, from AppStatesManager or through QZVEngine. One loading screen task spans the whole
 * run.
 */
#include "core/states/InitAppState.h"

#include "car/Car.h"
#include "car/CarLoader.h"
#include "car/CarLoaderHandle.h"
#include "career/auctions/AuctionsSystem.h"
#include "career/contracts/ContractsManager.h"
#include "career/dealer/CarDealerSystem.h"
#include "career/garages/GarageController.h"
#include "career/garages/GaragesCollection.h"
#include "career/jobs/GameJob.h"
#include "career/jobs/GameJobsSystem.h"
#include "career/parking/ParkingSystem.h"
#include "career/storyquests/StoryQuestController.h"
#include "core/catalogues/CarsCollection.h"
#include "core/facade/QZVEngine.h"
#include "core/localization/LocalizationSystem.h"
#include "core/save/GameState.h"
#include "core/save/IInitialSaveDataProvider.h"
#include "core/save/IPersistentManager.h"
#include "core/save/SaveDataValidationUtil.h"
#include "core/settings/GameSettingsManager.h"
#include "core/signals/GameSignals.h"
#include "core/states/AppStatesManager.h"
#include "core/states/BuyFirstGarageAppState.h"
#include "core/states/DetailingAppState.h"
#include "core/states/JobCompletedAppState.h"
#include "core/states/MainAppState.h"
#include "core/ui/UIManager.h"
#include "core/ui/loading/LoadingScreen.h"
#include "core/ui/resources/ResourcesPanel.h"
#include "detailing/tools/ToolsSkinsManager.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "engine/io/Application.h"
#include "engine/io/Device.h"
#include "engine/paint/PaintRegistry.h"
#include "engine/signals/SignalBus.h"
#include "tutorial/TutorialController.h"
#include "ui/gameplay/PreviewGenerator.h"

#include <string>

namespace Core::States {

using Tutorial::EGameLocation;

void InitAppState::Inject(Engine::DiContainer& container)
{
    _uiManager = container.Resolve<UI::UIManager>();
    _appStatesManager = container.Resolve<AppStatesManager>();
    _persistentManager = container.Resolve<Persistent::IPersistentManager>();
    _initialSaveDataProvider = container.Resolve<Persistent::IInitialSaveDataProvider>();
    _garageController = container.Resolve<Career::GarageController>();
    _gameJobsSystem = container.Resolve<Career::GameJobsSystem>();
    _parkingSystem = container.Resolve<Career::ParkingSystem>();
    _contractsManager = container.Resolve<Career::ContractsManager>();
    _storyQuestController = container.Resolve<Career::StoryQuestController>();
    _garagesCollection = container.Resolve<Career::GaragesCollection>();
    _carDealerSystem = container.Resolve<Career::CarDealerSystem>();
    _auctionsSystem = container.Resolve<Career::AuctionsSystem>();
    _loadingScreen = container.TryResolve<UI::LoadingScreen>();
    _tutorialController = container.Resolve<Tutorial::TutorialController>();
    _qzvEngine = container.Resolve<QZVEngine>();
    _carLoader = container.Resolve<Cars::CarLoader>();
    _carsCollection = container.Resolve<Catalogues::CarsCollection>();
    _previewGenerator = container.TryResolve<UI::PreviewGenerator>();
    _toolsSkinsManager = container.TryResolve<Detailing::Tools::ToolsSkinsManager>();
    _gameSettingsManager = container.TryResolve<GameSettingsManager>();
    _signalBus = container.Resolve<Engine::SignalBus>();
}

Engine::Routine InitAppState::OnEnterState(AAppState* /*previous*/)
{
    if (!_appStatesManager) {
        Engine::Log::Error("InitAppState was not injected: nothing to start");
        co_return;
    }
    if (_gameSettingsManager && _gameSettingsManager->Settings().Language)
        Localization::LocalizationSystem::SetSelectedLanguage(*_gameSettingsManager->Settings().Language);
    if (_loadingScreen) _loadingScreen->TaskStarted();
    ValidateSaveData();
    PurgeCacheIfNeeded();
    InitializeSystems();
    SetLoadingScreenArt();
    if (_loadingScreen) _loadingScreen->SetProgress(0.5f);
    co_await Co_LoadGarage();
    if (_tutorialController->IsTutorialCompleted()) {
        co_await Co_Initialize();
    } else {
        // Called before a state is requested, so it already applies to whatever that state does
        // first.
        _tutorialController->ForbidSavingUntilCompleted();
        co_await Co_InitializeForOnboarding();
    }
    _uiManager->Show<UI::ResourcesPanel>();
    if (_loadingScreen) _loadingScreen->SetProgress(1.0f);
    co_await Engine::WaitForSeconds(FinishSeconds);
    if (_loadingScreen) _loadingScreen->TaskCompleted();
    // Comes last, when the loading task is closed; the state change requested above may already be
    // under way by then.
    _qzvEngine->OnAppInitialized();
}

// Leaves a save in place in both cases, so that PurgeCacheIfNeeded and the onboarding path can use
// GetInstance without a null check. A new save is validated like a loaded one and marked dirty so
// that it gets written; a loaded one is not marked here.
void InitAppState::ValidateSaveData()
{
    if (auto save = _persistentManager->GetInstance<Persistent::GameState>()) {
        Persistent::SaveDataValidationUtil::Validate(*save);
        return;
    }
    auto fresh = _initialSaveDataProvider->Get();
    Persistent::SaveDataValidationUtil::Validate(*fresh);
    _persistentManager->UpdateInstance<Persistent::GameState>(fresh);
    _persistentManager->SetDirty<Persistent::GameState>();
}

// Equal versions end it early, except in the editor, where the previews are dropped at each start.
// A new save counts as changed too if its AppVersion differs from the running one.
void InitAppState::PurgeCacheIfNeeded()
{
    auto game = _persistentManager->GetInstance<Persistent::GameState>();
    const std::string& version = Engine::Application::version();
    if (game->AppVersion == version && !Engine::Device::isEditor()) return;
    // Written with the next save; the version alone does not mark it.
    game->AppVersion = version;
    if (_previewGenerator) _previewGenerator->PurgeCache();
}

void InitAppState::InitializeSystems()
{
    Engine::Log::Info("Initalizing game systems");
    _storyQuestController->Initialize();
    _parkingSystem->Initialize();
    if (_toolsSkinsManager) _toolsSkinsManager->Initialize();
    _carDealerSystem->Initialize();
    _auctionsSystem->Initialize();
    // Fired after the Initialize calls, so listeners find those systems set up.
    _signalBus->Fire(Signals::InitializeSystemsSignal());
    Engine::PaintRegistry::Of(*world());
}

// Either of two things makes a partner job: its own garage is of the partner type, or its car
// belongs to the partner pack. A job set in another garage can still count through its car. Null,
// inactive and car-less jobs give false, so callers may pass a null pointer.
bool InitAppState::IsPartnerJob(const std::shared_ptr<Career::GameJob>& job) const
{
    if (!job || !job->IsActive || job->Car.Id.empty()) return false;
    if (job->OverrideGarage)
        if (const Career::GarageInfo* garage = _garagesCollection->Get(job->OverrideGarageId);
            garage && garage->GarageType == Career::GarageInfo::EGarageType::Vexmor)
            return true;
    const Cars::CarInfo* car = _carsCollection->Get(job->Car.Id);
    return car && car->VexmorPackOnly;
}

// Tries the selected garage and the current job first, then the current story quest step; if none
// belongs to the partner, the art is left as it is.
void InitAppState::SetLoadingScreenArt()
{
    if (!_loadingScreen || !_persistentManager->GetInstance<Persistent::GameState>()) return;
    const Career::GarageInfo* garage = _garageController->GetSelectedGarageInfo();
    std::shared_ptr<Career::GameJob> job;
    _gameJobsSystem->TryGetCurrentJob(job);
    if ((garage && garage->GarageType == Career::GarageInfo::EGarageType::Vexmor) || IsPartnerJob(job)) {
        _loadingScreen->SetVexmorArt();
        return;
    }
    const Career::StoryQuestDefinition* quest = _storyQuestController->GetCurrentQuestDefinition();
    const int step = _storyQuestController->GetCurrentStep();
    // Guards the index below: for a quest of three steps only 0 to 2 pass, and a step of 3 leaves
    // the art unchanged.
    if (!quest || step < 0 || step >= static_cast<int>(quest->Steps.size())) return;
    const Career::StoryQuestStep& current = quest->Steps[static_cast<size_t>(step)];
    const bool partnerDialogue = current.Type == Career::EStoryQuestStepType::ShowDialogue && current.DialogueCharacterId == "dorrik";
    bool partnerStoryJob = false;
    if (current.Type == Career::EStoryQuestStepType::CompleteGameJob) {
        // A shared copy is made because IsPartnerJob takes a shared pointer, while the quest
        // definition holds the job by value.
        auto storyJob = std::make_shared<Career::GameJob>(current.GameJob.GameJob);
        partnerStoryJob = IsPartnerJob(storyJob);
    }
    if (partnerDialogue || partnerStoryJob) _loadingScreen->SetVexmorArt();
}

// When LoadSelectedGarage returns false, no load is waited for and the start goes on; a missing
// garage is dealt with later through IsGarageSelected.
Engine::Routine InitAppState::Co_LoadGarage()
{
    if (!_garageController->LoadSelectedGarage()) co_return;
    Engine::WaitWhile loading([garages = _garageController] { return garages->IsLoading(); });
    co_await loading;
}

// True means that the job has been started through QZVEngine, so the caller must not request
// another state. ForceJobCompletion makes DetailingAppState hide its back button.
bool InitAppState::TryStartSpecialJob()
{
    std::shared_ptr<Career::GameJob> job;
    if (!_contractsManager->TryGetActiveSpecialJob(job)) return false;
    auto request = std::make_shared<DetailingStateRequest>();
    request->StartMode = EDetailingStateStartMode::Detailing;
    request->ActiveGameJob = job;
    request->ForceJobCompletion = true;
    _qzvEngine->StartGameJob(std::move(request));
    return true;
}

void InitAppState::StartJobCompleted(const std::shared_ptr<Career::GameJob>& job)
{
    _appStatesManager->Get<JobCompletedAppState>()->CompletedGameJob = job;
    _appStatesManager->RequestStateChange<JobCompletedAppState>();
}

void InitAppState::StartBuyFirstGarage()
{
    // A save without a garage (a first boot) has no hub to show: the player buys one first.
    Engine::Log::Info("No garage owned: the player buys the first one");
    _appStatesManager->RequestStateChange<BuyFirstGarageAppState>();
}

// The order of the tests is the priority: special job, finished job, missing garage, hub. An
// unfinished current job is not resumed here, unlike in Co_InitializeForOnboarding; with a garage
// selected it leads to the hub.
Engine::Routine InitAppState::Co_Initialize()
{
    if (!TryStartSpecialJob()) {
        std::shared_ptr<Career::GameJob> job;
        if (_gameJobsSystem->TryGetCurrentJob(job) && job->Completed)
            StartJobCompleted(job);
        else if (!_garageController->IsGarageSelected())
            StartBuyFirstGarage();
        else
            _appStatesManager->RequestStateChange<MainAppState>();
    }
    co_await Engine::NextFrame();
}

// Loads the car first and requests the detailing state only in the callback, so that
// DetailingAppState can look the car up by the job's Guid instead of loading it itself. The
// request therefore comes when the load ends, not when this method returns.
void InitAppState::ResumeDetailing(const std::shared_ptr<Career::GameJob>& job)
{
    std::shared_ptr<Cars::CarLoaderHandle> handle = _carLoader->Load(job->Car.Id, job);
    // Captured as a Ref and tested in the callback, which may run when this state no longer
    // exists.
    Engine::Ref<InitAppState> self(this);
    handle->SetOnCompleted([self, job](Cars::Car* car) {
        if (!self) return;
        if (car)
            if (Career::GarageSceneData* garage = self->_garageController->GarageSceneData())
                if (Career::GarageCarSlot* slot = garage->FirstSlot(); slot && slot->CarPosition) {
                    Engine::Transform* place = slot->CarPosition.get();
                    // The parent is set first because the slot's local values are relative to it.
                    // A slot at local (2, 0, 1) gives the car the same local position, which under
                    // another parent would be a different place.
                    car->transform()->SetParent(place->parent(), false);
                    car->transform()->SetLocalPositionAndRotation(place->localPosition(), place->localRotation());
                    car->transform()->SetLocalScale(place->localScale());
                }
        // A car that failed to load is the detailing state's to report: it returns to the hub.
        auto request = std::make_shared<DetailingStateRequest>();
        request->StartMode = EDetailingStateStartMode::Detailing;
        request->ActiveGameJob = job;
        // Request must be in place before the change, as entering without one stops with an error.
        self->_appStatesManager->Get<DetailingAppState>()->Request = std::move(request);
        self->_appStatesManager->RequestStateChange<DetailingAppState>();
    });
}

// Differs from Co_Initialize in two ways: an unfinished job is resumed, and without a current job
// the start location of the tutorial step helps to decide.
Engine::Routine InitAppState::Co_InitializeForOnboarding()
{
    auto game = _persistentManager->GetInstance<Persistent::GameState>();
    Engine::Log::Info("Tutorial current step: " + std::to_string(game->TutorialState ? game->TutorialState->CurrentStep : 0));
    if (TryStartSpecialJob()) {
        co_await Engine::NextFrame();
        co_return;
    }
    std::shared_ptr<Career::GameJob> job;
    if (_gameJobsSystem->TryGetCurrentJob(job)) {
        if (job->Completed)
            StartJobCompleted(job);
        else
            ResumeDetailing(job);
        co_return;
    }
    const Tutorial::TutorialStep* step = _tutorialController->GetCurrentStep();
    const EGameLocation location = step ? step->StartLocation() : EGameLocation::MainState;
    Engine::Log::Info(std::string("Location: ") + Tutorial::ToString(location));
    // A missing garage outranks the step: a step that starts in MainState still leads to the
    // purchase when no garage is selected.
    if (location == EGameLocation::WorldMapFirstGarage || !_garageController->IsGarageSelected())
        StartBuyFirstGarage();
    else if (location == EGameLocation::JobCompletedBeforeRewards)
        _appStatesManager->RequestStateChange<JobCompletedAppState>();
    else
        _appStatesManager->RequestStateChange<MainAppState>();
    co_await Engine::NextFrame();
}

} // namespace Core::States
