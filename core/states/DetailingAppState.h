#pragma once
// The state in which a car is worked on. In Detailing mode it drives the whole job: it builds
// the stage list from the job's enabled stages, enters the first unfinished one, marks and
// saves each finished stage, moves on, and after the last one hands the job to the
// job-completed state. Tuning and PrepareForSell run one stage with the detailing panel
// hidden. Input: Request, set by the caller before the state is requested, cleared on
// leave.
#include "career/jobs/EGameJobStage.h"
#include "core/fsm/FiniteStateMachine.h"
#include "core/states/AAppState.h"
#include "core/states/DetailingStateRequest.h"
#include "detailing/stages/ADetailingState.h"
#include "engine/di/Injectable.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Cameras {
class CamerasManager;
} // namespace Cameras
namespace Career {
class GameJob;
class GarageController;
struct GaragesCollection;
} // namespace Career
namespace Cars {
class Car;
class CarLoader;
} // namespace Cars
namespace Core {
class VibrationsManager;
} // namespace Core
namespace Core::Signals {
class SkipStageRequest;
} // namespace Core::Signals
namespace Detailing::Tools {
class ToolsManager;
} // namespace Detailing::Tools
namespace Engine {
class SignalBus;
} // namespace Engine
namespace Persistent {
class IPersistentManager;
} // namespace Persistent
namespace Services {
class AnalyticsManager;
} // namespace Services
namespace Tutorial {
class DetailingTutorialController;
class TutorialController;
} // namespace Tutorial
namespace UI {
class DetailingPanel;
class LoadingScreen;
class UIManager;
} // namespace UI

namespace Core::States {

class AppStatesManager;

class DetailingAppState : public AAppState, public Engine::IInjectable {
public:
    using StageMachine = FSM::FiniteStateMachine<Detailing::DetailingStates::ADetailingState>;

    std::shared_ptr<DetailingStateRequest> Request;

    // Which stage class plays which job stage.
    static const std::map<Career::EGameJobStage, std::type_index>& StageTypeMap();
    // A dev run may play a job stage with another stage class than the map's.
    void PlayStageWith(Career::EGameJobStage stage, std::type_index stageType)
    {
        _stageOverrides.insert_or_assign(stage, stageType);
    }
    // Every enabled stage of the job, in stage order (completed ones included).
    static std::vector<Career::EGameJobStage> BuildStagesList(Career::GameJob& job);

    void Inject(Engine::DiContainer& container) override;
    void Awake() override;
    Engine::Routine OnEnterState(AAppState* previous) override;
    Engine::Routine OnLeaveState(AAppState* next) override;
    void OnUpdate() override;

    void HandleSkipStageRequest(const Signals::SkipStageRequest& request);

    // -- read by tests and screens
    bool Ready() const { return _ready; }
    const std::vector<Career::EGameJobStage>& Stages() const { return _stages; }
    int CurrentStage() const { return _currentStage; }
    StageMachine& stateMachine() { return _stateMachine; }

private:
    Engine::Routine Co_LoadOverrideGarage(const Career::GameJob& job);
    void EnterSingleStage(std::type_index stageType, Cars::Car& car, const std::shared_ptr<Career::GameJob>& job);
    void EnterDetailing(Cars::Car& car, const std::shared_ptr<Career::GameJob>& job);
    void StartStage(Career::EGameJobStage stage);
    void UpdateDetailing();
    void CompleteJob(const std::shared_ptr<Career::GameJob>& job);
    void ReturnToHub();
    bool IsCurrent() const;

    AppStatesManager* _appStatesManager = nullptr;
    Persistent::IPersistentManager* _persistentManager = nullptr;
    Career::GarageController* _garageController = nullptr;
    UI::UIManager* _uiManager = nullptr;
    Services::AnalyticsManager* _analyticsManager = nullptr;
    VibrationsManager* _vibrationsManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    UI::LoadingScreen* _loadingScreen = nullptr;
    Tutorial::DetailingTutorialController* _detailingTutorialController = nullptr;
    Cameras::CamerasManager* _camerasManager = nullptr;
    Tutorial::TutorialController* _tutorialController = nullptr;
    Cars::CarLoader* _carLoader = nullptr;
    const Career::GaragesCollection* _garagesCollection = nullptr;
    Detailing::Tools::ToolsManager* _toolsManager = nullptr;

    Engine::Ref<UI::DetailingPanel> _detailingPanel;
    StageMachine _stateMachine;
    std::vector<Career::EGameJobStage> _stages;
    std::map<Career::EGameJobStage, std::type_index> _stageOverrides;
    int _currentStage = 0;
    bool _ready = false;
};

} // namespace Core::States
