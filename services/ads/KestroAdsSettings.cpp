/*
 * Loads the settings from a JSON text resource, with the struct's own defaults as the fallback.
 */
#include "services/ads/KestroAdsSettings.h"

#include "engine/assets/TextResources.h"
#include "engine/core/Log.h"
#include "engine/serialize/Json.h"

namespace Services {

KestroAdsSettings KestroAdsSettings::Load()
{
    KestroAdsSettings settings;
    const auto text = Engine::TextResources::Load(ResourceName);
    if (!text) {
        Engine::Log::Error(std::string("Ads settings: resource ") + ResourceName + " is missing");
        return settings;
    }
    std::string error;
    if (!Engine::Json::TryParse(*text, settings, error)) {
        Engine::Log::Error(std::string("Ads settings: ") + ResourceName + " does not read: " + error);
        // Returns a new object, because the failed parse may already have changed some fields of
        // the first one.
        return KestroAdsSettings{};
    }
    return settings;
}

} // namespace Services
