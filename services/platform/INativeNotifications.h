#pragma once
// The game's local notifications: ask for permission, schedule one, clear them all. Every
// notification goes out on the channel "channel_qzv".
#include "engine/core/DateTime.h"
#include "engine/routines/Routine.h"

#include <string>

namespace Services {

class INativeNotifications {
public:
    static constexpr const char* ChannelId = "channel_qzv";
    static constexpr const char* ChannelName = "Default QZV Channel";
    static constexpr const char* ChannelDescription = "Generic qzv notifications";

    virtual ~INativeNotifications() = default;

    // Ends when the player's answer is known.
    virtual Engine::Routine Co_RequestPermission() = 0;
    virtual bool HasConsent() = 0;
    // fireTime is local time.
    virtual void Schedule(int id, const std::string& title, const std::string& text, Engine::DateTime fireTime) = 0;
    virtual void Clear() = 0;
};

} // namespace Services
