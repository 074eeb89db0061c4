#pragma once
// Fetches the configuration document once per run, falling back to the backup when the
// download fails.
#include "engine/events/Event.h"
#include "services/kestro/Config/ConfigurationJson.h"
#include "services/kestro/Utils/DownloadedData.h"

#include <string>

namespace kestro::Config {

struct DownloadConfigResult {
    bool Success = false;
    Config::ConfigurationJson ConfigurationJson; // all empty when Success is false
};

class ConfigurationDownloader {
public:
    static constexpr const char* ConfigDataId = "_kestro_config";

    // One run's result event and the download it waits for, kept by KestroRuntime.
    struct State {
        Engine::Event<const DownloadConfigResult&> OnDownloadConfigCompleted;
        Engine::ScopedSubscription DownloaderSubscription;
    };

    static Engine::EventSink<const DownloadConfigResult&> OnDownloadConfigCompleted(); // raised by the downloader only

    // The URL is built from the configuration URL template and the application key.
    static void Download(const std::string& appKey);
    static void DownloadFromUrl(const std::string& url);

    // False for empty text (silently) and for text that does not read as a document (logged).
    // A document that reads is backed up when doBackup is set, whatever the parser says later.
    static bool LoadJson(const std::string& json, ConfigurationJson& configJson, bool doBackup);

    // The data downloader raises this for every download; others are ignored.
    static void OnDownloadCompleted(const Utils::DownloadedData& data);
};

} // namespace kestro::Config
