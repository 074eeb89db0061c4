#pragma once
// Keeps the content cache in step with the configuration: prunes, refreshes metadata,
// downloads what is new, then announces that the content is up to date.
#include "engine/events/Event.h"
#include "services/kestro/Content/ContentDownloader.h"
#include "services/kestro/Content/LocalContent.h"

#include <memory>
#include <optional>
#include <vector>

namespace kestro::Content {

class ContentManager {
public:
    explicit ContentManager(std::optional<std::vector<Config::ContentEntry>> content);
    ContentManager(const ContentManager&) = delete;
    ContentManager& operator=(const ContentManager&) = delete;

    void Process();

    std::optional<ContentAsset> GetAsset(const std::string& id) const { return _localContent->GetAsset(id); }
    std::vector<ContentAsset> GetAllAssets() const { return _localContent->GetAllAssets(); }

    bool IsReady() const { return _isReady; }
    Engine::EventSink<> OnContentDownloaded() { return _onContentDownloaded; }

private:
    void OnAssetDownloadCompleted(const ContentAsset& asset, bool success);

    Engine::Event<> _onContentDownloaded;
    std::optional<std::vector<Config::ContentEntry>> _content;
    std::unique_ptr<ContentDownloader> _downloader;
    std::unique_ptr<LocalContent> _localContent;
    bool _isReady = false;
    int _assetsToDownloadCount = 0;
};

} // namespace kestro::Content
