/*
 * Maps photo ids to JPEG files and moves textures to and from them. Save, Load and PhotoExists all
 * get their path from GetFilename, so the GUID test there guards every file access made by id.
 * Awake creates the folder that Save writes into.
 */
#include "career/collections/CollectionsPhotosStorage.h"

#include "core/AppConstants.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/io/File.h"
#include "engine/render/Texture2D.h"

namespace Career {

namespace {

// 32 hex digits and 4 hyphens.
constexpr std::size_t GuidTextLength = 36;

} // namespace

std::string CollectionsPhotosStorage::PHOTOS_PATH()
{
    // GetFilename appends the id directly to this, so the folder constant has to end with a
    // separator.
    return Engine::Application::persistentDataPath() + "/" + Core::AppConstants::COLLECTIONS_PHOTOS_FOLDER;
}

bool CollectionsPhotosStorage::IsPhotoGuid(std::string_view guid)
{
    Engine::Guid parsed;
    // The length is tested besides the parse, so a GUID spelling of another length, such as 32
    // digits without hyphens, is refused whatever TryParse accepts.
    return guid.size() == GuidTextLength && Engine::Guid::TryParse(guid, parsed);
}

std::optional<std::string> CollectionsPhotosStorage::GetFilename(const std::string& guid)
{
    if (!IsPhotoGuid(guid)) {
        Engine::Log::Error("Refusing photo id that is not a GUID: \"" + guid + "\"");
        return std::nullopt;
    }
    return PHOTOS_PATH() + guid + ".jpg";
}

void CollectionsPhotosStorage::Awake()
{
    const Engine::FileStatus created = Engine::File::CreateDirectory(PHOTOS_PATH());
    if (!created.Ok) Engine::Log::Error("Cannot create the photos folder " + PHOTOS_PATH() + ": " + created.Error);
}

bool CollectionsPhotosStorage::Save(const std::string& guid, const Engine::Texture2D& texture)
{
    const std::optional<std::string> path = GetFilename(guid);
    if (!path) return false;
    const std::vector<std::uint8_t> bytes = texture.EncodeToJPG(JpegQuality);
    const Engine::FileStatus written = Engine::File::WriteAllBytesAtomic(*path, bytes);
    if (!written.Ok) {
        Engine::Log::Error("Cannot write photo " + *path + ": " + written.Error);
        return false;
    }
    return true;
}

void CollectionsPhotosStorage::Load(const std::string& guid, const LoadedCallback& callback)
{
    std::shared_ptr<Engine::Texture2D> photo;
    if (const std::optional<std::string> path = GetFilename(guid); path && Engine::File::Exists(*path)) {
        auto bytes = Engine::File::ReadAllBytes(*path);
        if (bytes) {
            photo = std::make_shared<Engine::Texture2D>(2, 2);
            photo->SetName(guid);
            // Bytes that do not decode drop the texture, so the caller gets null and not the 2 by
            // 2 starting image.
            if (!photo->LoadImage(std::span<const std::uint8_t>(*bytes))) photo.reset();
        } else {
            Engine::Log::Error("Cannot read photo " + *path);
        }
    }
    if (callback) callback(std::move(photo));
}

bool CollectionsPhotosStorage::PhotoExists(const std::string& guid)
{
    const std::optional<std::string> path = GetFilename(guid);
    return path && Engine::File::Exists(*path);
}

} // namespace Career
