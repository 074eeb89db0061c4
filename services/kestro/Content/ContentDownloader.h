#pragma once
// Fetches content files through the SDK's data downloader. Videos are never downloaded.
#include "engine/events/Event.h"
#include "services/kestro/Config/Configuration.h"
#include "services/kestro/Content/ContentAsset.h"
#include "services/kestro/Utils/DownloadedData.h"

#include <optional>
#include <vector>

namespace kestro::Content {

class ContentDownloader {
public:
    // Subscribes to the data downloader at once.
    ContentDownloader();
    ContentDownloader(const ContentDownloader&) = delete;
    ContentDownloader& operator=(const ContentDownloader&) = delete;

    void DownloadAsset(const Config::ContentEntry& entry);
    static ContentAsset CreateContentAsset(const Config::ContentEntry& entry, std::optional<std::vector<std::uint8_t>> data);

    Engine::EventSink<const ContentAsset&, bool> OnAssetDownloadCompleted() { return _onAssetDownloadCompleted; }

private:
    void OnDownloadedData(const Utils::DownloadedData& data);

    Engine::Event<const ContentAsset&, bool> _onAssetDownloadCompleted;
    std::vector<Config::ContentEntry> _downloadingContent;
    Engine::ScopedSubscription _subscription;
};

} // namespace kestro::Content
