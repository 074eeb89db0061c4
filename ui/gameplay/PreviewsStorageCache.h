#pragma once
// The previews kept on disk: one PNG per combined id in the "previews" folder of the persistent
// folder. A file is written whole through a temporary file, so a cut-off write leaves no torn
// picture; one that does not decode is deleted so it is drawn again.
#include "engine/render/Texture2D.h"

#include <memory>
#include <string>

namespace UI {

struct GetCachedPreviewHandle {
    std::string Id;
    std::string Path;
    bool Completed = true;
    std::shared_ptr<Engine::Texture2D> Result;
};

class PreviewsStorageCache {
public:
    static constexpr const char* Folder = "previews";

    static std::string Path();
    static std::string FilePath(const std::string& combinedId);
    // False (logged) when the picture could not be written.
    static bool Save(const std::string& combinedId, const Engine::Texture2D& texture);
    static GetCachedPreviewHandle Get(const std::string& combinedId);
    // Deletes every file of the folder (its subfolders are left).
    static void Purge();
};

} // namespace UI
