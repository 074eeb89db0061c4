/*
 * Runs the wait between opening the world map and entering the hub. Entering shows the map and
 * then subscribes to the garage-unlocked signal; the handler drops that subscription and starts a
 * routine that waits in turn for the map to close, a garage to be selected and its load to end,
 * and then requests MainAppState. The loading screen is optional, so each use of it is guarded.
 */
#include "core/states/BuyFirstGarageAppState.h"

#include "career/garages/GarageController.h"
#include "core/signals/GarageSignals.h"
#include "core/states/AppStatesManager.h"
#include "core/states/MainAppState.h"
#include "core/ui/UIManager.h"
#include "core/ui/loading/LoadingScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "tutorial/TutorialController.h"
#include "ui/hub/WorldMapPanel.h"

namespace Core::States {

void BuyFirstGarageAppState::Inject(Engine::DiContainer& container)
{
    _uiManager = container.Resolve<UI::UIManager>();
    _signalBus = container.Resolve<Engine::SignalBus>();
    _appStatesManager = container.Resolve<AppStatesManager>();
    _tutorialController = container.Resolve<Tutorial::TutorialController>();
    _garageController = container.Resolve<Career::GarageController>();
    _loadingScreen = container.TryResolve<UI::LoadingScreen>();
}

Engine::Routine BuyFirstGarageAppState::OnEnterState(AAppState* /*previous*/)
{
    if (!_appStatesManager) {
        Engine::Log::Error("BuyFirstGarageAppState was not injected");
        co_return;
    }
    _worldMapPanel = _uiManager->Show<UI::WorldMapPanel>();
    if (_worldMapPanel) _worldMapPanel->DisableBack();
    _tutorialController->HandleNewLocation(Tutorial::EGameLocation::WorldMapFirstGarage);
    _signalBus->Subscribe<Garage::Signals::GarageUnlockedSignal>(this, &BuyFirstGarageAppState::HandleGarageUnlocked);
    co_return;
}

void BuyFirstGarageAppState::HandleGarageUnlocked()
{
    // One purchase is enough.
    _signalBus->Unsubscribe<Garage::Signals::GarageUnlockedSignal>(this, &BuyFirstGarageAppState::HandleGarageUnlocked);
    StartRoutine(Co_GoToMainState());
}

Engine::Routine BuyFirstGarageAppState::Co_GoToMainState()
{
    // A null map counts as closed, so the routine is not held up when Show gave no panel.
    Engine::WaitWhile mapOpen([map = _worldMapPanel] { return map && map->gameObject()->activeSelf(); });
    co_await mapOpen;
    if (_loadingScreen) {
        _loadingScreen->TaskStarted();
        _loadingScreen->SetProgress(0.0f);
    }
    // Selection is waited for before loading: IsLoading can still be false while no garage is
    // picked, and the next wait would then end too early.
    Engine::WaitUntil selected([garages = _garageController] { return garages->IsGarageSelected(); });
    co_await selected;
    if (_loadingScreen) _loadingScreen->SetProgress(0.5f);
    Engine::WaitWhile loading([garages = _garageController] { return garages->IsLoading(); });
    co_await loading;
    if (_loadingScreen) _loadingScreen->SetProgress(1.0f);
    co_await Engine::WaitForSeconds(SettleSeconds);
    if (_loadingScreen) _loadingScreen->TaskCompleted();
    _appStatesManager->RequestStateChange<MainAppState>();
}

Engine::Routine BuyFirstGarageAppState::OnLeaveState(AAppState* /*next*/)
{
    if (!_appStatesManager) {
        Engine::Log::Error("BuyFirstGarageAppState was not injected");
        co_return;
    }
    // Covers leaving before a purchase; after one, the handler has already unsubscribed and this
    // only repeats the call.
    _signalBus->Unsubscribe<Garage::Signals::GarageUnlockedSignal>(this, &BuyFirstGarageAppState::HandleGarageUnlocked);
    co_return;
}

} // namespace Core::States
