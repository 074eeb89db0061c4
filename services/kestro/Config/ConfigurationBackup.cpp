/*
 * Keeps one configuration text under a single preference key, so each submit replaces the one
 * before and a read gives the latest.
 */
#include "services/kestro/Config/ConfigurationBackup.h"

#include "engine/io/Prefs.h"
#include "services/kestro/KestroSettings.h"

namespace kestro::Config {

void ConfigurationBackup::SubmitConfig(const std::string& json)
{
    Engine::Prefs::Default().SetString(std::string(KestroSettings::ConfigPrefsKey), json);
}

std::string ConfigurationBackup::GetLastSavedConfig()
{
    return Engine::Prefs::Default().GetString(std::string(KestroSettings::ConfigPrefsKey), "");
}

} // namespace kestro::Config
