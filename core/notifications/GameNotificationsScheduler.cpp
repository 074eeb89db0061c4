/*
 * Chooses one reminder from the current game state and hands it to the platform's notification
 * manager. Start initializes the manager with its channel, while signals subscribed in OnEnable
 * drive the rescheduling. Each pass cancels what is pending, compares the waits for the daily
 * reward and the dealer with the come-back interval, and ends in a single Schedule call. Inject
 * has to run first, since the other methods use the pointers it fills.
 */
#include "core/notifications/GameNotificationsScheduler.h"

#include "career/contracts/ContractsManager.h"
#include "career/daily/DailyRewardsSystem.h"
#include "career/dealer/CarDealerSystem.h"
#include "career/garages/OwnedGaragesManager.h"
#include "core/AppConstants.h"
#include "core/facade/QZVEngine.h"
#include "core/localization/LocalizationSystem.h"
#include "core/signals/GameSignals.h"
#include "engine/core/Clock.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "platform/notifications/IGameNotificationsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/platform/NativeNotificationsAuthorizationStatus.h"
#include "tutorial/TutorialController.h"

namespace Core {

void GameNotificationsScheduler::Inject(Engine::DiContainer& container)
{
    _tutorialController = container.Resolve<Tutorial::TutorialController>();
    _dailyRewardsSystem = container.Resolve<Career::DailyRewardsSystem>();
    _carDealerSystem = container.Resolve<Career::CarDealerSystem>();
    _contractsManager = container.Resolve<Career::ContractsManager>();
    _ownedGaragesManager = container.Resolve<Career::OwnedGaragesManager>();
    _qzvEngine = container.Resolve<QZVEngine>();
    _signalBus = container.Resolve<Engine::SignalBus>();
    _gameNotificationsManager = container.Resolve<Platform::Notifications::IGameNotificationsManager>();
    // Analytics is optional, so its uses are guarded by a null check; the other services are used
    // without one, apart from the bus in OnEnable.
    _analyticsManager = container.TryResolve<Services::AnalyticsManager>();
}

void GameNotificationsScheduler::OnEnable()
{
    // Without an injected bus nothing is subscribed, and no signal will trigger a reschedule until
    // the next enable.
    if (!_signalBus) return;
    auto reschedule = [this] { RescheduleNotifications(); };
    _subscriptions.emplace_back(_signalBus->Subscribe<Signals::TutorialCompletedSignal>(reschedule));
    _subscriptions.emplace_back(_signalBus->Subscribe<Signals::DailyRewardClaimedSignal>(reschedule));
    _subscriptions.emplace_back(_signalBus->Subscribe<Signals::CarDealerRerolledSignal>(reschedule));
    _subscriptions.emplace_back(_signalBus->Subscribe<Signals::AppInitializedSignal>(reschedule));
    _subscriptions.emplace_back(_signalBus->Subscribe<Signals::NotificationsPermissionRequestRespondedSignal>(reschedule));
}

// The handlers capture this, so they must not outlast the enabled state. Clearing also keeps a
// later OnEnable from subscribing twice.
void GameNotificationsScheduler::OnDisable() { _subscriptions.clear(); }

void GameNotificationsScheduler::Start() { StartRoutine(Co_Initialize()); }

Engine::Routine GameNotificationsScheduler::Co_Initialize()
{
    std::vector<Platform::Notifications::GameNotificationChannel> channels(1);
    channels[0].Id = CHANNEL_ID;
    channels[0].Name = "Default Game Channel";
    channels[0].Description = "Generic notifications";
    co_await _gameNotificationsManager->Co_Initialize(std::move(channels));
    using Status = Services::NativeNotificationsAuthorizationStatus;
    // Reports a permission answer given in this session. The flag is cleared first, so the same
    // answer is not reported again, and it is cleared even without analytics.
    if (Status::AlreadySubmitted() && Status::SubmittedInThisSession()) {
        Status::SetSubmittedInThisSession(false);
        if (_analyticsManager) _analyticsManager->NotificationsAuthorizationStatus(Status::Get());
    }
}

void GameNotificationsScheduler::RescheduleNotifications()
{
    // A signal that comes before the manager is ready is skipped; a later one does the scheduling.
    if (!_gameNotificationsManager->Initialized()) return;
    _gameNotificationsManager->CancelAllNotifications();
    // This check follows the cancel, so nothing stays pending while the engine is not initialized.
    if (!_qzvEngine->Initialized()) return;

    const Engine::TimeSpan comeBack = Engine::TimeSpan::FromHours(COME_BACK_NOTIFICATION_INTERVAL);
    const Engine::TimeSpan daily = _dailyRewardsSystem->TimeLeftToClaim();
    const Engine::TimeSpan dealer = _carDealerSystem->TimeLeftToReroll();
    // The shorter wait wins: daily 5 h and dealer 8 h choose the daily reward. If the winner's own
    // condition fails, the other is not tried and the come-back reminder is used, as it is when
    // both waits are equal.
    if (daily < dealer && daily < comeBack && _tutorialController->CanShowDaily()) {
        Schedule(AppConstants::NOTIFICATION_ID_DAILY, "push_notification_daily", daily);
        return;
    }
    // A dealer already holding its maximum number of cars is not worth a reminder.
    if (dealer < daily && dealer < comeBack && _carDealerSystem->AvailableCarsToBuy() != _carDealerSystem->MaxCars() &&
        _tutorialController->CanShowCarDealer()) {
        Schedule(AppConstants::NOTIFICATION_ID_TUNING, "push_notification_tuning", dealer);
        return;
    }
    ScheduleComebackNotification();
}

// Neither cancels nor checks initialization itself; RescheduleNotifications has done both before
// calling it.
void GameNotificationsScheduler::ScheduleComebackNotification()
{
    const auto owned = _ownedGaragesManager->OwnedGaragesIds();
    // The contracts page is requested only when at least one garage is owned, as the left side is
    // tested first.
    const bool specialJob =
        owned.begin() != owned.end() && _contractsManager->RequestCurrentContractsPageStatus().AnyContractCompletedRewardNotClaimed();
    const Engine::TimeSpan delay = Engine::TimeSpan::FromHours(COME_BACK_NOTIFICATION_INTERVAL);
    if (specialJob)
        Schedule(AppConstants::NOTIFICATION_ID_SPECIALJOB, "push_notification_special_job", delay);
    else
        Schedule(AppConstants::NOTIFICATION_ID_COMEBACK, "push_notification_come_back", delay);
}

void GameNotificationsScheduler::Schedule(int id, const std::string& textKey, Engine::TimeSpan delay)
{
    // Keeps a reminder from firing almost at once: a wait of 5 minutes, or of zero, becomes 30.
    // The choice between reminders was made on the unclamped waits.
    const Engine::TimeSpan minimum = Engine::TimeSpan::FromMinutes(MinimumDelayMinutes);
    if (delay < minimum) delay = minimum;
    Platform::Notifications::GameNotification notification = _gameNotificationsManager->CreateNotification();
    notification.Id = id;
    notification.Title = "QZV";
    notification.Subtitle = "";
    // The text is fixed in the language selected now; a later language change shows only after the
    // next reschedule.
    notification.Body = Localization::LocalizationSystem::Get(textKey);
    notification.DeliveryTime = Engine::Clock::Now() + delay;
    notification.SmallIcon = "qzv_notification_icon";
    notification.LargeIcon = "qzv_notification_icon_large";
    notification.CancelWhenTapped = true;
    _gameNotificationsManager->ScheduleNotification(notification);
}

} // namespace Core
