#pragma once
// A new player without a garage: the world map is shown (it cannot be closed), the tutorial
// guides the first purchase, and once the bought garage is selected and loaded the hub begins.
#include "core/states/AAppState.h"
#include "engine/di/Injectable.h"

namespace Career {
class GarageController;
} // namespace Career
namespace Engine {
class SignalBus;
} // namespace Engine
namespace Tutorial {
class TutorialController;
} // namespace Tutorial
namespace UI {
class LoadingScreen;
class UIManager;
class WorldMapPanel;
} // namespace UI

namespace Core::States {

class AppStatesManager;

class BuyFirstGarageAppState : public AAppState, public Engine::IInjectable {
public:
    static constexpr float SettleSeconds = 0.5f;

    void Inject(Engine::DiContainer& container) override;
    Engine::Routine OnEnterState(AAppState* previous) override;
    Engine::Routine OnLeaveState(AAppState* next) override;

    void HandleGarageUnlocked();

private:
    Engine::Routine Co_GoToMainState();

    UI::UIManager* _uiManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    AppStatesManager* _appStatesManager = nullptr;
    Tutorial::TutorialController* _tutorialController = nullptr;
    Career::GarageController* _garageController = nullptr;
    UI::LoadingScreen* _loadingScreen = nullptr;
    Engine::Ref<UI::WorldMapPanel> _worldMapPanel;
};

} // namespace Core::States
