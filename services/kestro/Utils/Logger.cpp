#include "services/kestro/Utils/Logger.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "services/kestro/KestroSettings.h"

namespace kestro::Utils {

bool Logger::EnableInfos = true;
bool Logger::EnableErrors = true;

void Logger::Info(std::string_view message)
{
    if (EnableInfos)
        Engine::Log::Info(Engine::Format("{0} {1}", KestroSettings::LoggerPrefix, message));
}

void Logger::Error(std::string_view message)
{
    if (EnableErrors)
        Engine::Log::Error(Engine::Format("{0} {1}", KestroSettings::LoggerPrefix, message));
}

} // namespace kestro::Utils
