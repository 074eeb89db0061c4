#pragma once
// Closes a finished job: the finished-car camera show, the job-completed screen, the job's
// premium currency and experience paid once (RewardsAlreadyGiven survives a restart), the
// reports, pending level rewards and newly unlocked tools, then the delivery choice; a paid
// delivery sends the car away, clears the current job and returns to the hub.
// Input: CompletedGameJob, set by the caller, cleared on leave.
#include "career/jobs/EJobPriceType.h"
#include "core/states/AAppState.h"
#include "detailing/tools/sfx/ToolsSFXCategory.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"

#include <memory>

namespace Career {
class ContractsManager;
class GameJob;
class GameJobRewardsResolver;
class GameJobsSystem;
class GarageController;
class ITransactionManager;
class IWalletService;
class LevelSystem;
class ParkingSystem;
class RewardSystem;
class StoryQuestController;
class TransactionHandle;
struct GameJobDeliverySettings;
} // namespace Career
namespace Cars {
class CarLoader;
} // namespace Cars
namespace Core::Catalogues {
class CarsCollection;
} // namespace Core::Catalogues
namespace Detailing::Tools {
class ToolsSFXCollection;
class ToolsSystem;
} // namespace Detailing::Tools
namespace Engine {
class AudioSource;
class SignalBus;
} // namespace Engine
namespace Persistent {
class IPersistentManager;
} // namespace Persistent
namespace Services {
class AnalyticsManager;
} // namespace Services
namespace Tutorial {
class TutorialController;
} // namespace Tutorial
namespace UI {
class JobCompletedPanel;
class UIManager;
} // namespace UI

namespace Core::States {

class AppStatesManager;

class JobCompletedAppState : public AAppState, public Engine::IInjectable {
public:
    std::shared_ptr<Career::GameJob> CompletedGameJob;

    // -- editor-set: the completion jingle's category and source, and the fanfare of the payout
    Detailing::Tools::ToolsSFXCategory JobCompletedSFXCategory = Detailing::Tools::ToolsSFXCategory::JobDone;
    Engine::Ref<Engine::AudioSource> JobCompletedSFXAudioSource;
    void SetFanfaresAudioSource(Engine::AudioSource* source);

    void Inject(Engine::DiContainer& container) override;
    Engine::Routine OnEnterState(AAppState* previous) override;
    Engine::Routine OnLeaveState(AAppState* next) override;

    void OnDeliveryRequest(Career::EJobPriceType type);

    // -- read by tests
    bool CanContinue() const { return _canContinue; }
    Career::EJobPriceType SelectedDeliveryType() const { return _selectedDeliveryType; }

private:
    Engine::Routine Co_HandleJobCompleted(std::shared_ptr<Career::GameJob> job);
    Engine::Routine Co_PlayFinishedCarShow(const Career::GameJob& job);
    Engine::Routine Co_PayRewards(std::shared_ptr<Career::GameJob> job);
    Engine::Routine Co_PresentUnlockedTools();
    void PlayJobCompletedSfx();
    Engine::Routine Co_PlayFanfaresAfter(float seconds);
    void ReportJobCompleted(const Career::GameJob& job);
    void OnDeliveryTransactionCompleted(const std::shared_ptr<Career::GameJob>& job, const Career::TransactionHandle& handle);
    void HandleContinueRequest(const std::shared_ptr<Career::GameJob>& job);
    Engine::Routine Co_TransitionToMainState();

    AppStatesManager* _appStatesManager = nullptr;
    UI::UIManager* _uiManager = nullptr;
    Persistent::IPersistentManager* _persistentManager = nullptr;
    Career::IWalletService* _walletService = nullptr;
    Career::ParkingSystem* _parkingSystem = nullptr;
    Career::ITransactionManager* _transactionManager = nullptr;
    const Career::GameJobDeliverySettings* _deliverySettings = nullptr;
    Career::LevelSystem* _levelSystem = nullptr;
    Career::GarageController* _garageController = nullptr;
    Career::GameJobsSystem* _gameJobsSystem = nullptr;
    Services::AnalyticsManager* _analyticsManager = nullptr;
    Career::GameJobRewardsResolver* _rewardsResolver = nullptr;
    Tutorial::TutorialController* _tutorialController = nullptr;
    Detailing::Tools::ToolsSystem* _toolsSystem = nullptr;
    Career::ContractsManager* _contractsManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    Cars::CarLoader* _carLoader = nullptr;
    const Catalogues::CarsCollection* _carsCollection = nullptr;
    Career::RewardSystem* _rewardSystem = nullptr;
    Career::StoryQuestController* _storyQuestController = nullptr;
    Detailing::Tools::ToolsSFXCollection* _toolsSFXCollection = nullptr;
    Engine::Ref<Engine::AudioSource> _fanfaresAudioSource;

    Engine::Ref<UI::JobCompletedPanel> _jobCompletedPanel;
    Engine::ScopedSubscription _deliverySubscription;
    bool _canContinue = false;
    // A delivery was paid: no further choice counts in this visit.
    bool _delivered = false;
    Career::EJobPriceType _selectedDeliveryType = Career::EJobPriceType::Gold;
};

} // namespace Core::States
