/*
 * Runs the hub: it shows the main panel, lets the story quest and tutorial act, puts the current
 * job's car into the garage and then offers a review or the collections where they apply. Entering
 * is a long coroutine, and the steps it awaits can change the state, so it checks that it is still
 * current before going on. Detailing starts either from the panel button or from a job-selected
 * signal, and both read the job from GameJobsSystem. Leaving releases the locks, the subscription
 * and the click handler taken on entry.
 */
#include "core/states/MainAppState.h"

#include "car/Car.h"
#include "car/CarLoader.h"
#include "car/CarLoaderHandle.h"
#include "career/garages/GarageController.h"
#include "career/jobs/GameJob.h"
#include "career/jobs/GameJobsSystem.h"
#include "career/storyquests/StoryQuestController.h"
#include "core/cameras/CamerasManager.h"
#include "core/facade/QZVEngine.h"
#include "core/signals/GameSignals.h"
#include "core/states/AppStatesManager.h"
#include "core/states/PhotoModeAppState.h"
#include "core/ui/CollectionsPanel.h"
#include "core/ui/UIManager.h"
#include "detailing/tools/ToolsSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "services/kestro/KestroAdsManager.h"
#include "tutorial/TutorialController.h"
#include "ui/gameplay/NewToolsSetUnlockedPanel.h"
#include "ui/gameplay/ToolsPanel.h"
#include "ui/gameplay/ToolsSkinsPanel.h"
#include "ui/hub/ContractsPanel.h"
#include "ui/hub/MainPanel.h"
#include "ui/hub/StudioPanel.h"
#include "ui/hub/WorldMapPanel.h"

#include <vector>

namespace Core::States {

void MainAppState::Inject(Engine::DiContainer& container)
{
    _uiManager = container.Resolve<UI::UIManager>();
    _camerasManager = container.Resolve<Cameras::CamerasManager>();
    _signalBus = container.Resolve<Engine::SignalBus>();
    _appStatesManager = container.Resolve<AppStatesManager>();
    _garageController = container.Resolve<Career::GarageController>();
    _storyQuestController = container.Resolve<Career::StoryQuestController>();
    _gameJobsSystem = container.Resolve<Career::GameJobsSystem>();
    _tutorialController = container.Resolve<Tutorial::TutorialController>();
    _toolsSystem = container.Resolve<Detailing::Tools::ToolsSystem>();
    _carLoader = container.Resolve<Cars::CarLoader>();
    _qzvEngine = container.Resolve<QZVEngine>();
}

bool MainAppState::IsCurrent() const { return _appStatesManager->CurrentState() == this; }

// Must list the same panels as UnlockPanels; one missing there would stay locked after the hub is
// left.
void MainAppState::LockPanels()
{
    _uiManager->Lock<UI::MainPanel>();
    _uiManager->Lock<UI::ContractsPanel>();
    _uiManager->Lock<UI::StudioPanel>();
    _uiManager->Lock<UI::WorldMapPanel>();
    _uiManager->Lock<UI::ToolsPanel>();
    _uiManager->Lock<UI::ToolsSkinsPanel>();
    _uiManager->Lock<UI::CollectionsPanel>();
}

void MainAppState::UnlockPanels()
{
    _uiManager->Unlock<UI::MainPanel>();
    _uiManager->Unlock<UI::ContractsPanel>();
    _uiManager->Unlock<UI::StudioPanel>();
    _uiManager->Unlock<UI::WorldMapPanel>();
    _uiManager->Unlock<UI::ToolsPanel>();
    _uiManager->Unlock<UI::ToolsSkinsPanel>();
    _uiManager->Unlock<UI::CollectionsPanel>();
}

Engine::Routine MainAppState::OnEnterState(AAppState* previous)
{
    if (!_appStatesManager) {
        Engine::Log::Error("MainAppState was not injected");
        co_return;
    }
    LockPanels();
    _mainPanel = _uiManager->Show<UI::MainPanel>();
    if (_mainPanel && _mainPanel->DetailingButton()) {
        _detailingButtonClick = _mainPanel->DetailingButton()->OnClick().Add([this] { HandleDetailingButtonClick(); });
        // Hidden until there is a car to work on: the load callback in LoadSelectedCar shows it
        // again, so without a current job it stays hidden.
        _mainPanel->DetailingButton()->Hide(false);
    }
    // Subscribed before the first await, so a job selected while a quest or tutorial step is
    // running is not missed.
    _signalBus->Subscribe<Signals::GameJobSelectedSignal>(this, &MainAppState::HandleGameJobSelected);
    if (Career::GarageSceneData* garage = _garageController->GarageSceneData())
        _camerasManager->ActivateCamera(garage->GarageView.get());

    std::vector<Detailing::Tools::EToolsSet> unlocked;
    const bool anyUnlocked = _toolsSystem->TryToUnlockToolsSets(unlocked);
    // ExteriorCleaningSet doubles as the value for an empty list, and the test below takes it to
    // mean nothing to announce. A list that starts with that set therefore follows the quest and
    // tutorial branch, even if more sets come after it.
    const auto first = unlocked.empty() ? Detailing::Tools::EToolsSet::ExteriorCleaningSet : unlocked.front();
    if (anyUnlocked && first != Detailing::Tools::EToolsSet::ExteriorCleaningSet) {
        if (auto* panel = _uiManager->Show<UI::NewToolsSetUnlockedPanel>()) {
            panel->SetToolsPreview(first);
            Tutorial::TutorialController* tutorial = _tutorialController;
            // This popup is not awaited: car and garage load behind it, and the tutorial hears of
            // the hub only when the player closes it.
            panel->SetContinueCallback([tutorial] { tutorial->HandleNewLocation(Tutorial::EGameLocation::MainState); });
        }
    } else {
        // The quest goes first, then the tutorial, with a check after each. Going on after a state
        // change would let LoadSelectedCar destroy the cars the next state is using.
        co_await _storyQuestController->Co_HandleNewLocation(Tutorial::EGameLocation::MainState);
        if (!IsCurrent()) co_return;
        co_await _tutorialController->Co_HandleNewLocation(Tutorial::EGameLocation::MainState);
        if (!IsCurrent()) co_return;
    }

    LoadSelectedCar();
    _garageController->LoadSelectedGarage();

    const bool tutorialCompleted = _tutorialController->IsTutorialCompleted();
    // The review waits for the tutorial, a minimum running time and more than one second left on
    // the interstitial timer, so the prompt does not meet an ad; with 0.5 seconds left it is
    // skipped for this visit.
    if (tutorialCompleted && Engine::Time::realtimeSinceStartup() > ReviewAfterSeconds &&
        kestro::KestroAdsManager::GetInterstitialTimeLeftToShow("gameover") > 1.0f) {
        co_await _qzvEngine->Co_AppReviewFlow();
        if (!IsCurrent()) co_return;
    }
    // The cast gives null for any other previous state and for none at all, which also makes the
    // static cast below valid.
    if (tutorialCompleted && dynamic_cast<PhotoModeAppState*>(previous)) {
        const bool tuned = static_cast<PhotoModeAppState*>(previous)->CarType == Career::CollectionsCar::CarType::Tuning;
        ShowCollections(true);
        if (auto* collections = _uiManager->Get<UI::CollectionsPanel>(false))
            collections->CarsContent().SetCategory(tuned ? UI::CollectionsContentCars::ECategory::TunedCars
                                                         : UI::CollectionsContentCars::ECategory::DetailedCars);
    }
    if (tutorialCompleted && _qzvEngine->DeepLinkPhotoEvent()) {
        // Cleared before showing, so one link opens the collections once. During the tutorial the
        // flag is left set and is served by a later entry.
        _qzvEngine->SetDeepLinkPhotoEvent(false);
        ShowCollections(false);
    }
}

void MainAppState::ShowCollections(bool openCars)
{
    auto* collections = _uiManager->Show<UI::CollectionsPanel>();
    if (!collections) return;
    // The action captures the UI manager and not this state, so closing the panel brings the main
    // panel back without needing the state object.
    UI::UIManager* ui = _uiManager;
    collections->SetHideAction([ui] { ui->Show<UI::MainPanel>(); });
    if (openCars) collections->SetCategory(UI::CollectionsPanel::ECategory::Cars);
}

void MainAppState::LoadSelectedCar()
{
    // Cars are cleared even when no job is current, which leaves the hub empty instead of showing
    // the last job's car.
    _carLoader->DestroyAllCars();
    std::shared_ptr<Career::GameJob> job;
    if (!_gameJobsSystem->TryGetCurrentJob(job)) return;
    std::shared_ptr<Cars::CarLoaderHandle> handle = _carLoader->Load(job->Car.Id, job);
    // Loading may finish after this object is gone; the reference lets the callback notice and
    // stop.
    Engine::Ref<MainAppState> self(this);
    handle->SetOnCompleted([self](Cars::Car* car) {
        if (!self) return;
        if (!car) {
            Engine::Log::Error("The current job's car could not be loaded; the hub shows no car");
            return;
        }
        // The garage is looked up here and not before the load, because OnEnterState calls
        // LoadSelectedGarage right after starting it. With no slot or position the car keeps the
        // place it was loaded at, and the button still appears.
        if (Career::GarageSceneData* garage = self->_garageController->GarageSceneData())
            if (Career::GarageCarSlot* slot = garage->FirstSlot(); slot && slot->CarPosition)
                car->transform()->SetPositionAndRotation(slot->CarPosition->position(), slot->CarPosition->rotation());
        if (self->_mainPanel && self->_mainPanel->DetailingButton()) self->_mainPanel->DetailingButton()->Show(true);
    });
}

void MainAppState::HandleDetailingButtonClick()
{
    std::shared_ptr<Career::GameJob> job;
    if (_gameJobsSystem->TryGetCurrentJob(job)) _qzvEngine->StartDetailing(job);
}

// The signal is only a trigger: its content is ignored, so the new job must already be current
// when it is fired. The old car is replaced before detailing starts.
void MainAppState::HandleGameJobSelected(const Signals::GameJobSelectedSignal& /*signal*/)
{
    LoadSelectedCar();
    std::shared_ptr<Career::GameJob> job;
    if (_gameJobsSystem->TryGetCurrentJob(job)) _qzvEngine->StartDetailing(job);
}

Engine::Routine MainAppState::OnLeaveState(AAppState* /*next*/)
{
    if (!_appStatesManager) {
        Engine::Log::Error("MainAppState was not injected");
        co_return;
    }
    // Without this, a job selected in another state would still start detailing from here, and the
    // next entry would subscribe on top of it.
    _signalBus->Unsubscribe<Signals::GameJobSelectedSignal>(this, &MainAppState::HandleGameJobSelected);
    _detailingButtonClick.Reset();
    _uiManager->Hide<UI::ContractsPanel>();
    _uiManager->Hide<UI::StudioPanel>();
    _uiManager->Hide<UI::WorldMapPanel>();
    _uiManager->Hide<UI::CollectionsPanel>();
    _uiManager->Hide<UI::MainPanel>();
    UnlockPanels();
    co_return;
}

} // namespace Core::States
