#pragma once
// The garage hub: the bottom bar, the hub screens and the current job's car with its detailing
// button. Entering announces the hub to the story quests and the tutorial, offers a newly
// unlocked tool set, may ask for a store review and reopens the album after photo mode or a
// photo link.
#include "core/states/AAppState.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"

#include <memory>

namespace Cameras {
class CamerasManager;
} // namespace Cameras
namespace Career {
class GameJob;
class GameJobsSystem;
class GarageController;
class StoryQuestController;
} // namespace Career
namespace Cars {
class CarLoader;
} // namespace Cars
namespace Core {
class QZVEngine;
} // namespace Core
namespace Core::Signals {
class GameJobSelectedSignal;
} // namespace Core::Signals
namespace Detailing::Tools {
class ToolsSystem;
} // namespace Detailing::Tools
namespace Engine {
class SignalBus;
} // namespace Engine
namespace Tutorial {
class TutorialController;
} // namespace Tutorial
namespace UI {
class MainPanel;
class UIManager;
} // namespace UI

namespace Core::States {

class AppStatesManager;

class MainAppState : public AAppState, public Engine::IInjectable {
public:
    // Real time since start before a review may be asked.
    static constexpr double ReviewAfterSeconds = 60.0;

    void Inject(Engine::DiContainer& container) override;
    Engine::Routine OnEnterState(AAppState* previous) override;
    Engine::Routine OnLeaveState(AAppState* next) override;

    UI::MainPanel* mainPanel() const { return _mainPanel.get(); }

private:
    bool IsCurrent() const;
    void LockPanels();
    void UnlockPanels();
    void LoadSelectedCar();
    void HandleDetailingButtonClick();
    void HandleGameJobSelected(const Signals::GameJobSelectedSignal& signal);
    void ShowCollections(bool openCars);

    UI::UIManager* _uiManager = nullptr;
    Cameras::CamerasManager* _camerasManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    AppStatesManager* _appStatesManager = nullptr;
    Career::GarageController* _garageController = nullptr;
    Career::StoryQuestController* _storyQuestController = nullptr;
    Career::GameJobsSystem* _gameJobsSystem = nullptr;
    Tutorial::TutorialController* _tutorialController = nullptr;
    Detailing::Tools::ToolsSystem* _toolsSystem = nullptr;
    Cars::CarLoader* _carLoader = nullptr;
    QZVEngine* _qzvEngine = nullptr;

    Engine::Ref<UI::MainPanel> _mainPanel;
    Engine::ScopedSubscription _detailingButtonClick;
};

} // namespace Core::States
