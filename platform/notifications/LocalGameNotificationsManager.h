#pragma once
// Local notifications on the desktop: nothing pops up; the channels and the notifications
// pending are kept so a test or a run can read what was asked. Ready a frame after it is
// initialised, as a device service answers later.
#include "platform/notifications/IGameNotificationsManager.h"

#include <vector>

namespace Platform::Notifications {

class LocalGameNotificationsManager : public IGameNotificationsManager {
public:
    bool Initialized() const override { return _initialized; }
    Engine::Routine Co_Initialize(std::vector<GameNotificationChannel> channels) override;
    GameNotification CreateNotification() override { return {}; }
    void ScheduleNotification(const GameNotification& notification) override;
    void CancelAllNotifications() override;

    const std::vector<GameNotificationChannel>& channels() const { return _channels; }
    const std::vector<GameNotification>& pending() const { return _pending; }
    int scheduledCount() const { return _scheduledCount; }

private:
    bool _initialized = false;
    std::vector<GameNotificationChannel> _channels;
    std::vector<GameNotification> _pending;
    int _scheduledCount = 0;
};

} // namespace Platform::Notifications
