#pragma once
// The service SDK as the rest of the game sees it: started once with an application key, it
// fetches the remote configuration and then builds and owns its parts (ad-network groups,
// content cache, cross promotion) and starts the interstitial pacing layer. Its state belongs
// to the SDK's run (KestroRuntime), which Reset ends.
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "services/kestro/AdsNetworks/SupportedAds.h"
#include "services/kestro/Config/Configuration.h"
#include "services/kestro/Config/ConfigurationDownloader.h"
#include "services/kestro/Config/MetadataView.h"
#include "services/kestro/Content/ContentAsset.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestro {

namespace AdsNetworks {
class AdsNetworksSystem;
}
namespace Content {
class ContentManager;
}
namespace CrossPromo {
class CrossPromoData;
class CrossPromoManager;
} // namespace CrossPromo
namespace Utils {
class KestroDataDownloader;
class KestroRoutineRunner;
} // namespace Utils

class Kestro {
public:
    // Shows the data-use notice (the game's native dialog).
    using DialogPresenter = std::function<void(const std::string& title, const std::string& message, const std::string& firstButton,
                                               const std::string& secondButton, std::function<void(int buttonIndex)> onButton)>;

    // One run of the facade: the configuration, the parts built from it, its events and its
    // persistent objects, kept by KestroRuntime.
    struct State {
        bool InitializeCalled = false;
        bool Initialized = false;
        bool DebugMode = false;
        bool IsAgeRestrictedUser = false;
        std::unique_ptr<Config::Configuration> Configuration;
        std::unique_ptr<AdsNetworks::AdsNetworksSystem> AdsNetworksSystem;
        std::unique_ptr<Content::ContentManager> ContentManager;
        std::unique_ptr<CrossPromo::CrossPromoManager> CrossPromoManager;
        Engine::Event<bool> OnInitializationCompleted;
        Engine::Event<> OnContentDownloaded;
        Engine::Event<> OnCrossPromoReady;
        Engine::Ref<Utils::KestroDataDownloader> DataDownloader;
        Engine::Ref<Utils::KestroRoutineRunner> RoutineRunner;
        DialogPresenter Presenter;
        std::function<void(const std::string& url)> OpenUrl;
    };

    // ---- start and state
    // Once per run: a second call is refused with a logged error.
    static void Initialize(const std::string& appKey, bool debugMode);
    static bool Initialized();
    static bool DebugMode();
    static bool IsAgeRestrictedUser();
    static void SetIsAgeRestrictedUser(bool value);
    static bool EnableInfoLogs();
    static void SetEnableInfoLogs(bool value);
    static bool EnableErrorLogs();
    static void SetEnableErrorLogs(bool value);
    // The configuration's application key; empty while there is none.
    static std::string AppKey();

    // Raised by the SDK only.
    static Engine::EventSink<bool> OnInitializationCompleted();
    static Engine::EventSink<> OnContentDownloaded();
    static Engine::EventSink<> OnCrossPromoReady();

    // The configuration downloader's result; raised frames after Initialize.
    static void OnDownloadConfigCompleted(const Config::DownloadConfigResult& result);

    // ---- remote metadata
    static Config::MetadataView Metadata();
    static bool HasMetadataKey(std::string_view key) { return Metadata().HasKey(key); }
    static std::optional<std::string> GetMetadataValueRaw(std::string_view key) { return Metadata().GetRaw(key); }
    template <typename T>
    static T GetMetadataValue(std::string_view key, T defaultValue)
    {
        return Metadata().GetValue<T>(key, defaultValue);
    }
    static void SetMetadataValue(const std::string& key, const std::string& value);

    // ---- ad types and networks (neutral answers, logged, before the configuration parsed)
    static std::vector<AdsNetworks::SupportedAdsType> SupportedAdsTypes();
    static std::vector<AdsNetworks::SupportedAdsNetwork> SupportedAdsNetworks();
    static std::optional<std::vector<AdsNetworks::SupportedAdsNetwork>> GetSupportedAdsNetworksForType(std::string_view adTypeName);
    static AdsNetworks::SupportedAdsNetwork NextAdNetworkForType(int adTypeId);
    static AdsNetworks::SupportedAdsNetwork NextAdNetworkForType(std::string_view adTypeName);
    static bool IsAdTypeSupported(std::string_view adTypeName);
    static bool IsAdNetworkSupported(std::string_view networkName);
    static void ReportAdNetworkSuccess(std::string_view adTypeName, std::string_view networkName);
    static void ReportAdNetworkFail(std::string_view adTypeName, std::string_view networkName);

    // ---- content
    // The content manager exists; says nothing about finished downloads.
    static bool IsContentManagerReady();
    static std::optional<Content::ContentAsset> GetAsset(const std::string& id);
    static std::string GetUrlFromFilePath(const std::string& filePath);

    // ---- cross promotion
    static bool CrossPromoInitialized();
    static std::shared_ptr<CrossPromo::CrossPromoData> GetPromoData();
    static void CrossPromoAdClicked(const std::shared_ptr<CrossPromo::CrossPromoData>& data);

    // ---- privacy notice
    // Shows the data-use notice through the presenter; always true.
    static void SetDialogPresenter(DialogPresenter presenter, std::function<void(const std::string& url)> openUrl);
    static bool ShowGdprWindow();

    // ---- persistent objects, made on first use in the current world
    static Utils::KestroDataDownloader* DataDownloader();
    static Utils::KestroRoutineRunner* RoutineRunner();

    // Ends the run: destroys the SDK's runtime (every part, setting, table and subscriber, and
    // the persistent objects with their routines); the next call starts a new run from nothing.
    static void Reset();
};

} // namespace kestro
