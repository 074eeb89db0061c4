/*
 * Answers each notification call with a log line and keeps no state.
 */
#include "services/platform/NullNativeNotifications.h"

#include "engine/core/Log.h"

namespace Services {

// The co_return makes this a coroutine; with nothing awaited or yielded before it, the routine
// ends without waiting for an answer.
Engine::Routine NullNativeNotifications::Co_RequestPermission()
{
    Engine::Log::Info("AskingForPermission to show notifications!");
    co_return;
}

void NullNativeNotifications::Schedule(int id, const std::string& title, const std::string& text, Engine::DateTime fireTime)
{
    Engine::Log::Info("Scheduling " + std::to_string(id) + ", " + title + ", " + text + ", " + fireTime.ToString("t"));
}

void NullNativeNotifications::Clear()
{
    Engine::Log::Info("Clearing scheduled notifications");
}

} // namespace Services
