#pragma once
// The first state, run behind the loading overlay: language, the game save (validated, or the
// initial one), the preview cache, the systems that start from the save, the loading art and
// the selected garage; then it routes to the first interactive state, ends the overlay and
// tells the facade that the application is initialised.
#include "core/states/AAppState.h"
#include "engine/di/Injectable.h"

#include <memory>

namespace Career {
class AuctionsSystem;
class CarDealerSystem;
class ContractsManager;
class GameJob;
class GameJobsSystem;
class GarageController;
class ParkingSystem;
class StoryQuestController;
struct GaragesCollection;
} // namespace Career
namespace Cars {
class CarLoader;
} // namespace Cars
namespace Core {
class GameSettingsManager;
class QZVEngine;
} // namespace Core
namespace Core::Catalogues {
class CarsCollection;
} // namespace Core::Catalogues
namespace Detailing::Tools {
class ToolsSkinsManager;
} // namespace Detailing::Tools
namespace Engine {
class SignalBus;
} // namespace Engine
namespace Persistent {
class IInitialSaveDataProvider;
class IPersistentManager;
} // namespace Persistent
namespace Tutorial {
class TutorialController;
} // namespace Tutorial
namespace UI {
class LoadingScreen;
class PreviewGenerator;
class UIManager;
} // namespace UI

namespace Core::States {

class AppStatesManager;

class InitAppState : public AAppState, public Engine::IInjectable {
public:
    static constexpr float FinishSeconds = 0.5f;

    void Inject(Engine::DiContainer& container) override;
    Engine::Routine OnEnterState(AAppState* previous) override;

    void ValidateSaveData();
    void PurgeCacheIfNeeded();
    void InitializeSystems();
    void SetLoadingScreenArt();
    // A job played in the partner garage or with a partner-pack car.
    bool IsPartnerJob(const std::shared_ptr<Career::GameJob>& job) const;

private:
    Engine::Routine Co_LoadGarage();
    Engine::Routine Co_Initialize();
    Engine::Routine Co_InitializeForOnboarding();
    bool TryStartSpecialJob();
    void StartBuyFirstGarage();
    void StartJobCompleted(const std::shared_ptr<Career::GameJob>& job);
    void ResumeDetailing(const std::shared_ptr<Career::GameJob>& job);

    UI::UIManager* _uiManager = nullptr;
    AppStatesManager* _appStatesManager = nullptr;
    Persistent::IPersistentManager* _persistentManager = nullptr;
    Persistent::IInitialSaveDataProvider* _initialSaveDataProvider = nullptr;
    Career::GarageController* _garageController = nullptr;
    Career::GameJobsSystem* _gameJobsSystem = nullptr;
    Career::ParkingSystem* _parkingSystem = nullptr;
    Career::ContractsManager* _contractsManager = nullptr;
    Career::StoryQuestController* _storyQuestController = nullptr;
    const Career::GaragesCollection* _garagesCollection = nullptr;
    Career::CarDealerSystem* _carDealerSystem = nullptr;
    Career::AuctionsSystem* _auctionsSystem = nullptr;
    UI::LoadingScreen* _loadingScreen = nullptr;
    Tutorial::TutorialController* _tutorialController = nullptr;
    QZVEngine* _qzvEngine = nullptr;
    Cars::CarLoader* _carLoader = nullptr;
    const Catalogues::CarsCollection* _carsCollection = nullptr;
    UI::PreviewGenerator* _previewGenerator = nullptr;
    Detailing::Tools::ToolsSkinsManager* _toolsSkinsManager = nullptr;
    GameSettingsManager* _gameSettingsManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
};

} // namespace Core::States
