#pragma once
// Keeps exactly one local notification pending: the daily reward or new dealer cars when one
// of them is ready within 12 hours, otherwise a come-back (or special-job) reminder. Every
// signal that can change the choice reschedules.
#include "engine/core/Component.h"
#include "engine/core/TimeSpan.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"

#include <string>
#include <vector>

namespace Career {
class CarDealerSystem;
class ContractsManager;
class DailyRewardsSystem;
class OwnedGaragesManager;
} // namespace Career
namespace Core {
class QZVEngine;
} // namespace Core
namespace Engine {
class SignalBus;
} // namespace Engine
namespace Platform::Notifications {
class IGameNotificationsManager;
} // namespace Platform::Notifications
namespace Services {
class AnalyticsManager;
} // namespace Services
namespace Tutorial {
class TutorialController;
} // namespace Tutorial

namespace Core {

class GameNotificationsScheduler : public Engine::Component, public Engine::IInjectable {
public:
    static constexpr const char* CHANNEL_ID = "channel_qzv";
    static constexpr double COME_BACK_NOTIFICATION_INTERVAL = 12.0; // hours
    static constexpr double MinimumDelayMinutes = 30.0;

    void Inject(Engine::DiContainer& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void RescheduleNotifications();
    void ScheduleComebackNotification();

private:
    Engine::Routine Co_Initialize();
    void Schedule(int id, const std::string& textKey, Engine::TimeSpan delay);

    Tutorial::TutorialController* _tutorialController = nullptr;
    Career::DailyRewardsSystem* _dailyRewardsSystem = nullptr;
    Career::CarDealerSystem* _carDealerSystem = nullptr;
    Career::ContractsManager* _contractsManager = nullptr;
    Career::OwnedGaragesManager* _ownedGaragesManager = nullptr;
    QZVEngine* _qzvEngine = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    Platform::Notifications::IGameNotificationsManager* _gameNotificationsManager = nullptr;
    Services::AnalyticsManager* _analyticsManager = nullptr;
    std::vector<Engine::ScopedSubscription> _subscriptions;
};

} // namespace Core
