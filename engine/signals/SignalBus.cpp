/*
 * Words the bus's complaints about misuse: the undeclared-signal text is returned for the caller
 * to throw, while a repeated declaration or subscription is only logged as a warning and the first
 * one stays in force.
 */
#include "engine/signals/SignalBus.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Engine {

std::string SignalBus::UndeclaredMessage(const char* action, const std::string& signal)
{
    return Format("SignalBus: {0} the undeclared signal {1}; declare it with DeclareSignal first", action, signal);
}

void SignalBus::WarnDeclaredTwice(const std::string& signal)
{
    Log::Warning(Format("SignalBus: {0} is already declared; the second declaration is ignored", signal));
}

void SignalBus::WarnSubscribedTwice(const std::string& owner, const std::string& signal)
{
    Log::Warning(Format("SignalBus: {0} has already subscribed this method to {1}; the second subscription is ignored", owner, signal));
}

} // namespace Engine
