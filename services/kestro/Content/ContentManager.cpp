/*
 * Runs the pass that brings the cache in line with the configured entries. Process prunes the
 * cache, then picks a download, a metadata refresh or nothing for each entry.
 * OnAssetDownloadCompleted saves what arrives and counts down to the final event, which Process
 * raises itself when there is nothing to download.
 */
#include "services/kestro/Content/ContentManager.h"

#include "services/kestro/Utils/Logger.h"

#include <algorithm>

namespace kestro::Content {

ContentManager::ContentManager(std::optional<std::vector<Config::ContentEntry>> content)
    : _content(std::move(content)),
      _downloader(std::make_unique<ContentDownloader>()),
      _localContent(std::make_unique<LocalContent>())
{
    // Readiness hangs on the event, so each path that raises it also makes IsReady true.
    _onContentDownloaded.Add([this] { _isReady = true; });
}

void ContentManager::Process()
{
    // Runs before the check for a list, because without one the cache has to be emptied too.
    _localContent->UpdateAssetsExistance(_content);
    if (!_content) {
        _onContentDownloaded();
        return;
    }
    std::vector<Config::ContentEntry> toDownload;
    for (const auto& entry : *_content) {
        const auto& assets = _localContent->Assets();
        const auto record = std::find_if(assets.begin(), assets.end(), [&](const ContentAsset& a) { return a.Id == entry.Name; });
        // A stale file goes first, as its download brings new metadata as well. With both cached
        // stamps at 5, an entry with file 6 is downloaded, and one with file 5 and meta 6 only
        // gets its metadata rewritten.
        if (record == assets.end() || record->FileTimestamp < entry.FileTimestamp)
            toDownload.push_back(entry);
        else if (record->MetaTimestamp < entry.MetaTimestamp)
            _localContent->UpdateAssetMetadata(entry);
    }
    if (toDownload.empty()) {
        _onContentDownloaded();
        return;
    }
    // Set to the full number before the first request. A video completes inside DownloadAsset, so
    // a count raised step by step could reach 0 while other entries still wait.
    _assetsToDownloadCount = static_cast<int>(toDownload.size());
    Utils::Logger::Info("Downloading " + std::to_string(_assetsToDownloadCount));
    _downloader->OnAssetDownloadCompleted().Add(this, &ContentManager::OnAssetDownloadCompleted);
    for (const auto& entry : toDownload)
        _downloader->DownloadAsset(entry);
}

void ContentManager::OnAssetDownloadCompleted(const ContentAsset& asset, bool success)
{
    // A failed save is logged by the cache; the pass still has to end.
    if (success)
        _localContent->SaveAsset(asset);
    if (--_assetsToDownloadCount == 0)
        _onContentDownloaded();
}

} // namespace kestro::Content
