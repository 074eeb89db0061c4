#pragma once
// Renders and caches preview pictures of parts, tools and cars; the cache is PNG files in the
// "previews" folder of the persistent folder.
#include "engine/core/Component.h"

#include <string>

namespace UI {

class PreviewGenerator : public Engine::Component {
public:
    static constexpr const char* CacheFolder = "previews";

    static std::string CachePath();
    // Deletes every file of the cache folder (logged when one cannot go).
    void PurgeCache();
};

} // namespace UI
