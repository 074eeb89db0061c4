#include "services/kestro/Utils/KestroDataDownloader.h"

#include "engine/core/World.h"
#include "engine/io/Http.h"
#include "services/kestro/Utils/Logger.h"

#include <memory>
#include <optional>

namespace kestro::Utils {

void KestroDataDownloader::Download(const std::string& dataId, const std::string& url)
{
    StartRoutine(GetData(dataId, url));
}

Engine::Routine KestroDataDownloader::GetData(std::string dataId, std::string url)
{
    Logger::Info("Downloading from: " + url);
    // Shared with the completion, which may outlive this routine when its object goes.
    auto response = std::make_shared<std::optional<Engine::HttpResponse>>();
    auto* http = world() != nullptr ? world()->GetSystem<Engine::Http>() : nullptr;
    if (http != nullptr) {
        http->Get(url, [response](const Engine::HttpResponse& r) { *response = r; }, RequestTimeoutSeconds);
        // A named wait: a temporary holding a capturing lambda in the co_await expression is
        // destroyed twice by g++ 12.
        Engine::WaitUntil finished([response] { return response->has_value(); });
        co_await finished;
    }
    _onDataDownloadCompleted(ToDownloadedData(dataId, *response));
}

DownloadedData KestroDataDownloader::ToDownloadedData(const std::string& dataId, const std::optional<Engine::HttpResponse>& response)
{
    if (!response) {
        Logger::Error("error occurred while downloading: no HTTP service is running");
        return {dataId, std::nullopt, false};
    }
    if (!response->Succeeded()) {
        Logger::Error("error occurred while downloading: " + response->ErrorText);
        return {dataId, std::nullopt, false};
    }
    return {dataId, response->Body, true};
}

} // namespace kestro::Utils
