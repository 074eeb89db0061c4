#pragma once
// One local notification as the device shows it, and the channel it goes out on.
#include "engine/core/DateTime.h"

#include <string>

namespace Platform::Notifications {

struct GameNotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
};

struct GameNotification {
    int Id = 0;
    std::string Title;
    std::string Subtitle;
    std::string Body;
    Engine::DateTime DeliveryTime; // local time
    std::string SmallIcon;
    std::string LargeIcon;
    bool CancelWhenTapped = false;
};

} // namespace Platform::Notifications
