/*
 * Converts between textures and PNG files named by combined id, turning the row order over in both
 * directions. Save and Get work synchronously, so a handle from Get is final when returned: its
 * Result is set for a readable picture and null for a missing or undecodable one. No picture is
 * kept in memory here.
 */
#include "ui/gameplay/PreviewsStorageCache.h"

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/io/File.h"
#include "engine/render/ImageCodec.h"

#include <cstring>

namespace UI {

std::string PreviewsStorageCache::Path() { return Engine::Application::persistentDataPath() + "/" + Folder; }

// For the id "tool_5" at 256 x 256 the file is tool_5_256x256.png, so each size has its own file.
std::string PreviewsStorageCache::FilePath(const std::string& combinedId) { return Path() + "/" + combinedId + ".png"; }

bool PreviewsStorageCache::Save(const std::string& combinedId, const Engine::Texture2D& texture)
{
    Engine::Image image;
    image.Width = texture.width();
    image.Height = texture.height();
    image.Rgba.resize(static_cast<size_t>(image.Width) * static_cast<size_t>(image.Height) * 4);
    // Rows are copied as raw memory, which relies on a pixel being four bytes in the image's
    // channel order. In a picture 256 high, row 0 lands in row 255.
    const auto& pixels = texture.GetPixels32();
    // Textures keep their bottom row first, PNG rows run from the top.
    for (int y = 0; y < image.Height; ++y)
        std::memcpy(&image.Rgba[static_cast<size_t>(image.Height - 1 - y) * static_cast<size_t>(image.Width) * 4],
                    &pixels[static_cast<size_t>(y) * static_cast<size_t>(image.Width)], static_cast<size_t>(image.Width) * 4);
    Engine::File::CreateDirectory(Path());
    const Engine::FileStatus status = Engine::File::WriteAllBytesAtomic(FilePath(combinedId), Engine::ImageCodec::EncodePng(image));
    if (!status.Ok) Engine::Log::Error("Couldn't write the preview " + combinedId + ": " + status.Error);
    return status.Ok;
}

GetCachedPreviewHandle PreviewsStorageCache::Get(const std::string& combinedId)
{
    GetCachedPreviewHandle handle{combinedId, FilePath(combinedId), true, nullptr};
    if (!Engine::File::Exists(handle.Path)) return handle;
    auto bytes = Engine::File::ReadAllBytes(handle.Path);
    std::optional<Engine::Image> image = bytes ? Engine::ImageCodec::Decode(*bytes) : std::nullopt;
    // A file that could not be read is handled in the same way as one that does not decode.
    if (!image) {
        Engine::Log::Error("The cached preview " + combinedId + " does not decode; it is deleted and drawn again");
        Engine::File::DeleteFile(handle.Path);
        return handle;
    }
    auto texture = std::make_shared<Engine::Texture2D>(image->Width, image->Height);
    texture->SetName(combinedId);
    texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
    std::vector<Engine::Color32> pixels(static_cast<size_t>(image->Width) * static_cast<size_t>(image->Height));
    // The same flip as in Save, so a saved picture comes back upright.
    for (int y = 0; y < image->Height; ++y)
        std::memcpy(&pixels[static_cast<size_t>(y) * static_cast<size_t>(image->Width)],
                    &image->Rgba[static_cast<size_t>(image->Height - 1 - y) * static_cast<size_t>(image->Width) * 4],
                    static_cast<size_t>(image->Width) * 4);
    texture->SetPixels32(pixels);
    texture->Apply();
    handle.Result = std::move(texture);
    return handle;
}

// Pictures already in memory stay in use; a missing folder counts as nothing to delete.
void PreviewsStorageCache::Purge()
{
    if (!Engine::File::DirectoryExists(Path())) return;
    const Engine::FileStatus status = Engine::File::DeleteFilesIn(Path());
    if (!status.Ok) Engine::Log::Error("Couldn't purge the previews: " + status.Error);
}

} // namespace UI
