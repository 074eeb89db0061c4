/*
 * Puts the SDK prefix before a message and hands it to the engine's log if its switch is on.
 * Reading a switch copies it from the existing run, whereas setting one goes through Current() and
 * so makes a run when there is none. A switch set early therefore holds until that run is
 * destroyed, after which the defaults apply again.
 */
#include "services/kestro/Utils/Logger.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "services/kestro/KestroRuntime.h"
#include "services/kestro/KestroSettings.h"

namespace kestro::Utils {
namespace {

// Logging never starts a run: between runs (and while one ends) the switches read as at start.
Logger::Switches CurrentSwitches()
{
    const KestroRuntime* runtime = KestroRuntime::Existing();
    return runtime != nullptr ? runtime->Logs : Logger::Switches{};
}

} // namespace

bool Logger::EnableInfos() { return CurrentSwitches().Infos; }
void Logger::SetEnableInfos(bool value) { KestroRuntime::Current().Logs.Infos = value; }
bool Logger::EnableErrors() { return CurrentSwitches().Errors; }
void Logger::SetEnableErrors(bool value) { KestroRuntime::Current().Logs.Errors = value; }

void Logger::Info(std::string_view message)
{
    if (EnableInfos())
        Engine::Log::Info(Engine::Format("{0} {1}", KestroSettings::LoggerPrefix, message));
}

void Logger::Error(std::string_view message)
{
    if (EnableErrors())
        Engine::Log::Error(Engine::Format("{0} {1}", KestroSettings::LoggerPrefix, message));
}

} // namespace kestro::Utils
