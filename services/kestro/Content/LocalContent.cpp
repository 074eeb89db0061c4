/*
 * Holds the cached assets in memory and mirrors them in one file under the persistent data path.
 * The constructor loads that file; lookups then read the list in memory, and each change rewrites
 * the whole file through Save. A missing or unreadable file leaves the list empty, so the content
 * pass treats the configured entries as new. An asset belongs to the configuration entry whose
 * Name equals its Id.
 */
#include "services/kestro/Content/LocalContent.h"

#include "engine/core/Format.h"
#include "engine/io/Application.h"
#include "engine/io/File.h"
#include "services/kestro/Content/ContentAssetsFile.h"
#include "services/kestro/KestroSettings.h"
#include "services/kestro/Utils/Logger.h"

#include <algorithm>

namespace kestro::Content {

using Utils::Logger;

LocalContent::LocalContent()
    : _filePath(Engine::Application::persistentDataPath() + "/" + std::string(KestroSettings::LocalAssetsFileName))
{
    LoadLocalFiles();
    for (const auto& asset : _assets)
        LogAsset(asset);
}

void LocalContent::LogAsset(const ContentAsset& asset) const
{
    Logger::Info("Asset id: " + asset.Id);
    Logger::Info(std::string("Asset type: ") + Config::ContentTypeName(asset.Type));
    Logger::Info("Asset file path: " + asset.FilePath);
    // None and an empty block both show as 0 here.
    Logger::Info("Asset bytes count: " + std::to_string(asset.Bytes ? asset.Bytes->size() : 0));
    Logger::Info("Asset timestamp: " + std::to_string(asset.FileTimestamp));
    Logger::Info("Asset target url: " + asset.TargetUrl);
    Logger::Info("Asset show limit: " + std::to_string(asset.ShowLimit));
}

void LocalContent::LoadLocalFiles()
{
    // No file is the normal state before the first save, so it is not logged.
    if (!Engine::File::Exists(_filePath))
        return;
    const auto bytes = Engine::File::ReadAllBytes(_filePath);
    if (!bytes) {
        Logger::Error("Couldn't deserialize local content: " + bytes.Error);
        return;
    }
    auto result = ContentAssetsFile::Read(*bytes);
    // Only Loaded touches _assets; after the other two the list stays as it was, which is empty
    // during construction.
    switch (result.Status) {
    case ContentAssetsReadResult::EStatus::Loaded:
        _assets = std::move(result.Assets);
        Logger::Info(Engine::Format("Loaded {0} assets from {1}", _assets.size(), _filePath));
        break;
    case ContentAssetsReadResult::EStatus::NegativeCount:
        // Reason is filled only for Malformed, so this message names the path instead.
        Logger::Error("Couldn't load assets from " + _filePath);
        break;
    case ContentAssetsReadResult::EStatus::Malformed:
        Logger::Error("Couldn't deserialize local content: " + result.Reason);
        break;
    }
}

// Returns a copy, bytes included, so later saves or pruning don't change what the caller holds.
std::optional<ContentAsset> LocalContent::GetAsset(const std::string& id) const
{
    const auto it = std::find_if(_assets.begin(), _assets.end(), [&](const ContentAsset& a) { return a.Id == id; });
    if (it == _assets.end()) {
        Logger::Error("Couldn't find an asset: " + id);
        return std::nullopt;
    }
    return *it;
}

// Drops the assets that no entry names: with a and b cached and b and c configured, only b stays.
// The missing c is not added here; it arrives through SaveAsset. An absent list empties the cache,
// just as an empty one does.
void LocalContent::UpdateAssetsExistance(const std::optional<std::vector<Config::ContentEntry>>& entries)
{
    if (!entries) {
        _assets.clear();
    } else {
        const auto named = [&](const ContentAsset& asset) {
            return std::any_of(entries->begin(), entries->end(), [&](const Config::ContentEntry& e) { return e.Name == asset.Id; });
        };
        std::erase_if(_assets, [&](const ContentAsset& asset) { return !named(asset); });
    }
    // Saves even when nothing was dropped, so each call writes the file.
    Save();
}

// Keeps Id and Bytes and takes the rest from the entry, the file stamp included. Call it only when
// the cached file is not older than the entry, as ContentManager checks; otherwise old bytes would
// get the new stamp and the download would be skipped next time.
void LocalContent::UpdateAssetMetadata(const Config::ContentEntry& entry)
{
    const auto it = std::find_if(_assets.begin(), _assets.end(), [&](const ContentAsset& a) { return a.Id == entry.Name; });
    if (it == _assets.end())
        return;
    *it = {it->Id, entry.Type, entry.FilePath, it->Bytes, entry.FileTimestamp, entry.MetaTimestamp, entry.Url, entry.Limit, entry.ValidTo};
    Save();
}

void LocalContent::SaveAsset(const ContentAsset& asset)
{
    Logger::Info("Saving: " + asset.Id);
    // Replaces the asset with the same Id, so saving an item again does not add a second record.
    const auto it = std::find_if(_assets.begin(), _assets.end(), [&](const ContentAsset& a) { return a.Id == asset.Id; });
    if (it != _assets.end())
        *it = asset;
    else
        _assets.push_back(asset);
    Save();
}

// Writes the full list each time. On failure the change stays in memory, so list and file differ
// until a later save succeeds.
bool LocalContent::Save()
{
    const auto status = Engine::File::WriteAllBytesAtomic(_filePath, ContentAssetsFile::Write(_assets));
    if (!status)
        Logger::Error("Couldn't save local content: " + status.Error);
    return status.Ok;
}

} // namespace kestro::Content
