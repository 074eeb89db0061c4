#pragma once
// Where the album's photos live: one JPEG per photo GUID in "photos/" of the persistent folder.
#include "core/AppConstants.h"
#include "engine/io/Application.h"

#include <string>

namespace Career {

class CollectionsPhotosStorage {
public:
    static std::string PHOTOS_PATH()
    {
        return Engine::Application::persistentDataPath() + "/" + Core::AppConstants::COLLECTIONS_PHOTOS_FOLDER;
    }
    static std::string GetFilename(const std::string& guid) { return PHOTOS_PATH() + guid + ".jpg"; }
};

} // namespace Career
