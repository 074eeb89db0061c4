/*
 * Keeps channels and scheduled notifications in memory and logs each one; nothing here delivers or
 * expires them.
 */
#include "platform/notifications/LocalGameNotificationsManager.h"

#include "engine/core/Log.h"

#include <string>

namespace Platform::Notifications {

// The channels come by value because they must survive the wait. They are stored before
// _initialized is set, so Initialized() implies they are there.
Engine::Routine LocalGameNotificationsManager::Co_Initialize(std::vector<GameNotificationChannel> channels)
{
    co_await Engine::NextFrame();
    _channels = std::move(channels);
    _initialized = true;
}

void LocalGameNotificationsManager::ScheduleNotification(const GameNotification& notification)
{
    _pending.push_back(notification);
    ++_scheduledCount;
    Engine::Log::Info("[LocalNotifications] scheduled " + std::to_string(notification.Id) + " at " +
                      notification.DeliveryTime.ToString("yyyy-MM-dd HH:mm:ss") + ": " + notification.Body);
}

// scheduledCount() is a running total and is not reset.
void LocalGameNotificationsManager::CancelAllNotifications() { _pending.clear(); }

} // namespace Platform::Notifications
