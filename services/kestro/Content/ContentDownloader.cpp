/*
 * Turns configuration entries into assets and announces each outcome through one event. A video is
 * announced from inside DownloadAsset, without bytes. Other types are listed and requested under
 * their name, and OnDownloadedData finds the entry again by that name. Listeners must be added
 * before DownloadAsset is called, or they miss the videos.
 */
#include "services/kestro/Content/ContentDownloader.h"

#include "services/kestro/Kestro.h"
#include "services/kestro/Utils/KestroDataDownloader.h"
#include "services/kestro/Utils/Logger.h"

#include <algorithm>

namespace kestro::Content {

using Utils::Logger;

ContentDownloader::ContentDownloader()
    : _subscription(Kestro::DataDownloader()->OnDataDownloadCompleted().Add(this, &ContentDownloader::OnDownloadedData))
{
}

// The values follow the declared order of ContentAsset, so reordering that struct means reordering
// this list.
ContentAsset ContentDownloader::CreateContentAsset(const Config::ContentEntry& entry, std::optional<std::vector<std::uint8_t>> data)
{
    return {entry.Name, entry.Type, entry.FilePath, std::move(data), entry.FileTimestamp, entry.MetaTimestamp, entry.Url, entry.Limit, entry.ValidTo};
}

void ContentDownloader::DownloadAsset(const Config::ContentEntry& entry)
{
    if (entry.Type == Config::ContentType::Video) {
        _onAssetDownloadCompleted(CreateContentAsset(entry, std::nullopt), true);
        return;
    }
    // Listed before the request, so a completion raised during the call already finds its entry.
    _downloadingContent.push_back(entry);
    Kestro::DataDownloader()->Download(entry.Name, Kestro::GetUrlFromFilePath(entry.FilePath));
}

void ContentDownloader::OnDownloadedData(const Utils::DownloadedData& data)
{
    // Every download of the SDK is announced here; only the files this downloader asked for count.
    const auto it = std::find_if(_downloadingContent.begin(), _downloadingContent.end(),
                                 [&](const Config::ContentEntry& e) { return e.Name == data.DataId; });
    if (it == _downloadingContent.end())
        return;
    if (!data.Success) {
        Logger::Error("Failed while downloading file");
        // The asset is empty here, so listeners learn that a download failed but not which one.
        _onAssetDownloadCompleted(ContentAsset{}, false);
        return;
    }
    // A success without data logs 0 bytes and still gives an asset, with Bytes as none.
    const std::size_t count = data.Data ? data.Data->size() : 0;
    Logger::Info("Downloaded " + std::to_string(count) + " bytes");
    _onAssetDownloadCompleted(CreateContentAsset(*it, data.Data), true);
}

} // namespace kestro::Content
