/*
 * Loads texts, textures, sprites and sounds from content, giving null and a reason in error when a
 * step fails. Images and sounds first go through ContentFilePath, which turns the address into a
 * checked path, and then through their codec. Sprites build on the texture reader, while texts
 * come from the text resources instead.
 */
#include "engine/assets/AssetReader.h"

#include "engine/assets/TextResources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavCodec.h"
#include "engine/io/File.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>

namespace Engine {
namespace {

constexpr std::array<std::string_view, 3> ImageExtensions = {".png", ".jpg", ".jpeg"};
constexpr std::array<std::string_view, 1> SoundExtensions = {".wav"};

bool HasExtension(const std::filesystem::path& path, std::span<const std::string_view> extensions)
{
    // Lower-cased first, so "Coin.PNG" matches ".png". The lambda takes unsigned char because
    // tolower is undefined for negative values.
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
}

// The file an address names, inside the content folder, of one of the kinds given. Absolute
// paths, ".." steps and links that lead out of the folder are refused: addresses may come
// from data files.
std::optional<std::filesystem::path> ContentFilePath(const std::string& address, std::span<const std::string_view> extensions,
                                                     const char* kind, std::string& error)
{
    namespace fs = std::filesystem;
    const fs::path relative(address);
    // Joining an absolute path to the root would replace the root, so such an address is turned
    // away before the join.
    if (address.empty() || relative.has_root_name() || relative.has_root_directory()) {
        error = "the address leads outside the content folder";
        return std::nullopt;
    }
    std::error_code failure;
    // Both paths are resolved the same way, with links followed and ".." steps folded, so the
    // comparison below sees real locations. A missing file passes here and is reported further
    // down.
    const fs::path root = fs::weakly_canonical(TextResources::ContentRoot(), failure);
    const fs::path full = failure ? fs::path() : fs::weakly_canonical(root / relative, failure);
    if (failure) {
        error = "the address does not name a file (" + failure.message() + ")";
        return std::nullopt;
    }
    // Compares whole path components, so a sibling "content2" does not pass for "content". For
    // root /game/content and /game/content/ui/coin.png the root is used up and fullAt stops at
    // "ui". If nothing is left, the address names the folder itself and is refused.
    const auto [rootEnd, fullAt] = std::mismatch(root.begin(), root.end(), full.begin(), full.end());
    if (rootEnd != root.end() || fullAt == full.end()) {
        error = "the address leads outside the content folder";
        return std::nullopt;
    }
    // Tests the resolved path, so for a link the target's extension decides.
    if (!HasExtension(full, extensions)) {
        error = std::string("not a ") + kind + " file";
        return std::nullopt;
    }
    // With the error_code overload a failed query gives false instead of throwing.
    if (!fs::is_regular_file(full, failure)) {
        error = "no such file";
        return std::nullopt;
    }
    return full;
}

} // namespace

std::shared_ptr<TextAsset> AssetReader<TextAsset>::Read(const std::string& address, std::string& error)
{
    auto text = TextResources::Load(address);
    if (!text) {
        error = "no such text resource";
        return nullptr;
    }
    return std::make_shared<TextAsset>(TextAsset{std::move(*text)});
}

std::shared_ptr<Texture2D> AssetReader<Texture2D>::Read(const std::string& address, std::string& error)
{
    const auto path = ContentFilePath(address, ImageExtensions, "PNG or JPEG", error);
    if (!path)
        return nullptr;
    const auto image = ImageCodec::ReadFile(path->string());
    if (!image) {
        error = "the file is not a readable image";
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(image->Width, image->Height);
    texture->LoadImage(*image);
    texture->SetName(address);
    return texture;
}

std::shared_ptr<Sprite> AssetReader<Sprite>::Read(const std::string& address, std::string& error)
{
    // Reads a texture of its own, not one shared with a texture load of the same address. On
    // failure error is already filled in.
    auto texture = AssetReader<Texture2D>::Read(address, error);
    return texture ? Sprite::FromTexture(std::move(texture), address) : nullptr;
}

std::shared_ptr<AudioClip> AssetReader<AudioClip>::Read(const std::string& address, std::string& error)
{
    const auto path = ContentFilePath(address, SoundExtensions, "WAV", error);
    if (!path)
        return nullptr;
    const auto bytes = File::ReadAllBytes(path->string());
    if (!bytes) {
        error = "the file cannot be read (" + bytes.Error + ")";
        return nullptr;
    }
    std::string why;
    auto clip = WavCodec::Decode(*bytes, address, why);
    if (!clip) {
        error = "the file is not a readable sound: " + why;
        return nullptr;
    }
    return clip;
}

} // namespace Engine
