/*
 * Switches the current world's profiler and keeps no state of its own, so whether a capture runs
 * is read from the profiler. Enable picks a new file name from the clock before switching on;
 * Disable only switches off.
 */
#include "core/devtools/ProfilerSavingController.h"

#include "engine/core/World.h"
#include "engine/debug/Profiler.h"
#include "engine/io/Application.h"

#include <cstdio>
#include <ctime>

namespace Core::DevTools {
namespace {

// Null without a current world. Looked up on each call, so no pointer to an earlier world's
// profiler is kept.
Engine::Profiler* CurrentProfiler()
{
    Engine::World* world = Engine::World::Current();
    return world ? &Engine::Profiler::Of(*world) : nullptr;
}

} // namespace

bool ProfilerSavingController::IsEnabled() const
{
    const Engine::Profiler* profiler = CurrentProfiler();
    return profiler && profiler->enabled();
}

bool ProfilerSavingController::Toggle()
{
    if (IsEnabled()) Disable();
    else Enable();
    // Read back and not assumed: without a world the answer stays false.
    return IsEnabled();
}

void ProfilerSavingController::Enable()
{
    Engine::Profiler* profiler = CurrentProfiler();
    if (!profiler) return;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The tm struct counts years from 1900 and months from 0, so 125 and 0 become 2025 and 1.
    profiler->SetLogFile(CaptureFileFor(Engine::Application::persistentDataPath(), local.tm_year + 1900, local.tm_mon + 1,
                                        local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec));
    profiler->SetEnabled(true);
}

void ProfilerSavingController::Disable()
{
    if (Engine::Profiler* profiler = CurrentProfiler()) profiler->SetEnabled(false);
}

std::string ProfilerSavingController::CaptureFileFor(const std::string& folder, int year, int month, int day, int hour,
                                                     int minute, int second)
{
    char name[128];
    // Zero padding makes the names sort in order of time.
    std::snprintf(name, sizeof name, "QZV_DEBUGDATA_%04d-%02d-%02d-%02d-%02d-%02d.log", year, month, day, hour, minute,
                  second);
    return folder + "/" + name;
}

} // namespace Core::DevTools
