#pragma once
// Where the album's photos live: one JPEG per photo GUID in "photos/" of the persistent folder.
// A photo id comes from the save, so it names a file only when it is GUID text: anything else
// (a path, "..", separators) is refused with a logged error and never reaches the disk.
#include "engine/core/Component.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class Texture2D;
} // namespace Engine

namespace Career {

class CollectionsPhotosStorage : public Engine::Component {
public:
    static constexpr int JpegQuality = 75;

    using LoadedCallback = std::function<void(std::shared_ptr<Engine::Texture2D> photo)>;

    static std::string PHOTOS_PATH();
    // The "8-4-4-4-12" text of a GUID, in either case.
    static bool IsPhotoGuid(std::string_view guid);
    // The photo's file; none (error logged) for an id that is not GUID text.
    static std::optional<std::string> GetFilename(const std::string& guid);

    void Awake() override;

    // Writes the photo as JPEG through a temporary file, replacing the old one whole; false when
    // the id is refused or the write failed (logged).
    bool Save(const std::string& guid, const Engine::Texture2D& texture);
    // Calls back before returning: the decoded photo named guid, or null when there is no
    // readable photo of that id.
    void Load(const std::string& guid, const LoadedCallback& callback);
    bool PhotoExists(const std::string& guid);
};

} // namespace Career
