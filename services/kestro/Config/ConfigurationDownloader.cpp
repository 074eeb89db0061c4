/*
 * Requests the configuration document through the shared data downloader and announces the outcome
 * as an event. DownloadFromUrl subscribes and starts the request; OnDownloadCompleted then picks
 * the text, has LoadJson read it and raises the result. The event and the subscription live in the
 * current KestroRuntime, so these static methods hold no state of their own.
 */
#include "services/kestro/Config/ConfigurationDownloader.h"

#include "engine/core/Format.h"
#include "engine/serialize/Json.h"
#include "services/kestro/Config/ConfigurationBackup.h"
#include "services/kestro/Kestro.h"
#include "services/kestro/KestroRuntime.h"
#include "services/kestro/KestroSettings.h"
#include "services/kestro/Utils/KestroDataDownloader.h"
#include "services/kestro/Utils/Logger.h"

namespace kestro::Config {
namespace {

ConfigurationDownloader::State& Run() { return KestroRuntime::Current().ConfigDownload; }

} // namespace

Engine::EventSink<const DownloadConfigResult&> ConfigurationDownloader::OnDownloadConfigCompleted()
{
    return Run().OnDownloadConfigCompleted;
}

void ConfigurationDownloader::Download(const std::string& appKey)
{
    DownloadFromUrl(Engine::Format(KestroSettings::ConfigUrlTemplate(), appKey));
}

void ConfigurationDownloader::DownloadFromUrl(const std::string& url)
{
    auto* downloader = Kestro::DataDownloader();
    // Subscribed before the request starts, so a completion raised during the Download call is not
    // missed.
    Run().DownloaderSubscription = downloader->OnDataDownloadCompleted().Add(&ConfigurationDownloader::OnDownloadCompleted);
    downloader->Download(ConfigDataId, url);
}

void ConfigurationDownloader::OnDownloadCompleted(const Utils::DownloadedData& data)
{
    if (data.DataId != ConfigDataId)
        return;
    std::string json;
    bool doBackup = false;
    // A success without bytes is handled like a failure and goes to the backup.
    if (data.Success && data.Data && !data.Data->empty()) {
        json.assign(data.Data->begin(), data.Data->end());
        // Text taken from the backup is already stored, so only a fresh download sets this.
        doBackup = true;
    } else {
        Utils::Logger::Info("Couldn't download config file, trying to reach a backup");
        json = ConfigurationBackup::GetLastSavedConfig();
    }
    ConfigurationJson configJson;
    const bool ok = LoadJson(json, configJson, doBackup);
    Run().OnDownloadConfigCompleted(ok ? DownloadConfigResult{true, configJson} : DownloadConfigResult{});
    Run().DownloaderSubscription.Reset();
}

bool ConfigurationDownloader::LoadJson(const std::string& json, ConfigurationJson& configJson, bool doBackup)
{
    configJson = ConfigurationJson{};
    if (json.empty())
        return false;
    std::string error;
    // Read into a local first, so a failed parse leaves configJson empty and not half filled.
    ConfigurationJson read;
    if (!Engine::Json::TryParse(json, read, error)) {
        Utils::Logger::Error(error);
        return false;
    }
    configJson = std::move(read);
    if (doBackup)
        ConfigurationBackup::SubmitConfig(json);
    return true;
}

} // namespace kestro::Config
