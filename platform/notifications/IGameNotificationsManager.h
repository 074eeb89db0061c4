#pragma once
// The device's local notifications as the game's reminder scheduler uses them: initialise the
// channels once, then schedule notifications and cancel every pending one.
#include "engine/routines/Routine.h"
#include "platform/notifications/GameNotification.h"

#include <vector>

namespace Platform::Notifications {

class IGameNotificationsManager {
public:
    virtual ~IGameNotificationsManager() = default;

    virtual bool Initialized() const = 0;
    // Ends when the channels exist and the service is ready.
    virtual Engine::Routine Co_Initialize(std::vector<GameNotificationChannel> channels) = 0;
    virtual GameNotification CreateNotification() = 0;
    virtual void ScheduleNotification(const GameNotification& notification) = 0;
    virtual void CancelAllNotifications() = 0;
};

} // namespace Platform::Notifications
