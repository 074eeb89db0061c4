#include "services/kestro/Kestro.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/Json.h"
#include "services/kestro/AdsNetworks/AdsNetworksSystem.h"
#include "services/kestro/Config/ConfigurationParser.h"
#include "services/kestro/Content/ContentManager.h"
#include "services/kestro/CrossPromo/CrossPromoManager.h"
#include "services/kestro/KestroAdsManager.h"
#include "services/kestro/KestroSettings.h"
#include "services/kestro/Utils/KestroDataDownloader.h"
#include "services/kestro/Utils/KestroRoutineRunner.h"
#include "services/kestro/Utils/Logger.h"

#include <algorithm>

namespace kestro {

using Utils::Logger;

namespace {

constexpr const char* NotInitializedNetworks = "Couldn't access AdsNetworksSystem, probably Kestro is not initialized!";
constexpr const char* NotInitializedCrossPromo = "Couldn't access CrossPromoManager, probably Kestro is not initialized!";

struct PersistentObjects {
    Engine::Ref<Utils::KestroDataDownloader> dataDownloader;
    Engine::Ref<Utils::KestroRoutineRunner> routineRunner;
    Kestro::DialogPresenter dialogPresenter;
    std::function<void(const std::string&)> openUrl;
};

PersistentObjects& Objects()
{
    static PersistentObjects objects;
    return objects;
}

template <typename T>
T* MakePersistent(Engine::Ref<T>& slot, const std::string& name)
{
    if (!slot) {
        auto* object = Engine::GameObject::Create(name);
        slot = object->AddComponent<T>();
        object->DontDestroyOnLoad();
    }
    return slot.get();
}

} // namespace

bool Kestro::_initialized = false;
bool Kestro::_debugMode = false;
bool Kestro::_isAgeRestrictedUser = false;
std::unique_ptr<Config::Configuration> Kestro::_configuration;
std::unique_ptr<AdsNetworks::AdsNetworksSystem> Kestro::_adsNetworksSystem;
std::unique_ptr<Content::ContentManager> Kestro::_contentManager;
std::unique_ptr<CrossPromo::CrossPromoManager> Kestro::_crossPromoManager;
Engine::Event<bool> Kestro::OnInitializationCompleted;
Engine::Event<> Kestro::OnContentDownloaded;
Engine::Event<> Kestro::OnCrossPromoReady;

bool Kestro::EnableInfoLogs() { return Logger::EnableInfos; }
void Kestro::SetEnableInfoLogs(bool value) { Logger::EnableInfos = value; }
bool Kestro::EnableErrorLogs() { return Logger::EnableErrors; }
void Kestro::SetEnableErrorLogs(bool value) { Logger::EnableErrors = value; }

std::string Kestro::AppKey() { return _configuration ? _configuration->ApplicationKey : std::string(); }

void Kestro::Initialize(const std::string& appKey, bool debugMode)
{
    _debugMode = debugMode;
    Config::ConfigurationDownloader::OnDownloadConfigCompleted.Add(&Kestro::OnDownloadConfigCompleted);
    if (debugMode)
        Config::ConfigurationDownloader::DownloadFromUrl(appKey);
    else
        Config::ConfigurationDownloader::Download(appKey);
}

void Kestro::OnDownloadConfigCompleted(const Config::DownloadConfigResult& result)
{
    _configuration = std::make_unique<Config::Configuration>();
    if (!result.Success) {
        Logger::Error("couldn't download any config. default behaviour is enabled.");
        KestroAdsManager::Initialize();
        OnInitializationCompleted(false);
        return;
    }
    Logger::Info(Engine::Json::ToString(result.ConfigurationJson));
    if (Config::ConfigurationParser::Parse(result.ConfigurationJson, *_configuration)) {
        _adsNetworksSystem = std::make_unique<AdsNetworks::AdsNetworksSystem>(_configuration->AdsNetworks, Metadata());
        _contentManager = std::make_unique<Content::ContentManager>(_configuration->Content);
        _contentManager->OnContentDownloaded.Add([] { OnContentDownloaded(); });
        _crossPromoManager = std::make_unique<CrossPromo::CrossPromoManager>();
        _crossPromoManager->OnInitialized.Add([] { OnCrossPromoReady(); });
        _contentManager->OnContentDownloaded.Add([] { _crossPromoManager->FeedWithAssets(_contentManager->GetAllAssets()); });
        _contentManager->Process();
        Logger::Info("successfully initialized");
        _initialized = true;
    } else {
        Logger::Error("couldn't parse configuration json object!");
    }
    KestroAdsManager::Initialize();
    OnInitializationCompleted(_initialized);
}

void Kestro::SetMetadataValue(const std::string& key, const std::string& value)
{
    if (!_configuration || !_configuration->Metadata)
        return;
    auto& metadata = *_configuration->Metadata;
    const auto it = std::find_if(metadata.begin(), metadata.end(), [&](const Config::MetadataEntry& e) { return e.Key == key; });
    if (it != metadata.end())
        *it = {key, value};
    else
        metadata.push_back({key, value});
}

std::vector<AdsNetworks::SupportedAdsType> Kestro::SupportedAdsTypes()
{
    if (!_adsNetworksSystem) {
        Logger::Error(NotInitializedNetworks);
        return {};
    }
    return _adsNetworksSystem->SupportedAdsTypes();
}

std::vector<AdsNetworks::SupportedAdsNetwork> Kestro::SupportedAdsNetworks()
{
    if (!_adsNetworksSystem) {
        Logger::Error(NotInitializedNetworks);
        return {};
    }
    return _adsNetworksSystem->SupportedAdsNetworks();
}

std::optional<std::vector<AdsNetworks::SupportedAdsNetwork>> Kestro::GetSupportedAdsNetworksForType(std::string_view adTypeName)
{
    if (!_adsNetworksSystem) {
        Logger::Error(NotInitializedNetworks);
        return std::nullopt;
    }
    return _adsNetworksSystem->GetSupportedAdsNetworksForType(adTypeName);
}

AdsNetworks::SupportedAdsNetwork Kestro::NextAdNetworkForType(int adTypeId)
{
    if (!_adsNetworksSystem) {
        Logger::Error(NotInitializedNetworks);
        return {-1, ""};
    }
    return _adsNetworksSystem->NextAdNetworkForType(adTypeId);
}

AdsNetworks::SupportedAdsNetwork Kestro::NextAdNetworkForType(std::string_view adTypeName)
{
    if (!_adsNetworksSystem) {
        Logger::Error(NotInitializedNetworks);
        return {-1, ""};
    }
    return _adsNetworksSystem->NextAdNetworkForType(adTypeName);
}

bool Kestro::IsAdTypeSupported(std::string_view adTypeName)
{
    const auto types = SupportedAdsTypes();
    return std::any_of(types.begin(), types.end(), [&](const auto& t) { return t.TypeName == adTypeName; });
}

bool Kestro::IsAdNetworkSupported(std::string_view networkName)
{
    const auto networks = SupportedAdsNetworks();
    return std::any_of(networks.begin(), networks.end(), [&](const auto& n) { return n.NetworkName == networkName; });
}

void Kestro::ReportAdNetworkSuccess(std::string_view adTypeName, std::string_view networkName)
{
    if (!_adsNetworksSystem) {
        Logger::Error(NotInitializedNetworks);
        return;
    }
    _adsNetworksSystem->ReportAdNetworkSuccess(adTypeName, networkName);
}

void Kestro::ReportAdNetworkFail(std::string_view adTypeName, std::string_view networkName)
{
    if (!_adsNetworksSystem) {
        Logger::Error(NotInitializedNetworks);
        return;
    }
    _adsNetworksSystem->ReportAdNetworkFail(adTypeName, networkName);
}

std::optional<Content::ContentAsset> Kestro::GetAsset(const std::string& id)
{
    if (!_contentManager) {
        Logger::Error("Couldn't access ContentManager, probably Kestro is not initialized!");
        return std::nullopt;
    }
    return _contentManager->GetAsset(id);
}

std::string Kestro::GetUrlFromFilePath(const std::string& filePath)
{
    return Engine::Format(_debugMode ? KestroSettings::TestServerPathTemplate() : KestroSettings::ProductionServerPathTemplate(), filePath);
}

bool Kestro::CrossPromoInitialized() { return _crossPromoManager && _crossPromoManager->Ready(); }

std::shared_ptr<CrossPromo::CrossPromoData> Kestro::GetPromoData()
{
    if (!_crossPromoManager) {
        Logger::Error(NotInitializedCrossPromo);
        return nullptr;
    }
    return _crossPromoManager->GetPromoData();
}

void Kestro::CrossPromoAdClicked(const std::shared_ptr<CrossPromo::CrossPromoData>& data)
{
    if (!_crossPromoManager) {
        Logger::Error(NotInitializedCrossPromo);
        return;
    }
    _crossPromoManager->CrossPromoAdClicked(data);
}

void Kestro::SetDialogPresenter(DialogPresenter presenter, std::function<void(const std::string&)> openUrl)
{
    Objects().dialogPresenter = std::move(presenter);
    Objects().openUrl = std::move(openUrl);
}

bool Kestro::ShowGdprWindow()
{
    const auto onButton = [](int index) {
        Engine::Log::Info("OnDialogButton Pressed: " + std::to_string(index));
        if (index == 0 && Objects().openUrl)
            Objects().openUrl(KestroSettings::PrivacyPolicyURL());
    };
    const std::string message =
        "We don\u2019t collect your personal data, however our ads suppliers may use them to personalise ads for you. Our analytics "
        "partners may collect some of the usage data to enable us improving the application. You\u2019ll find links to our partners\u2019 "
        "privacy policies in our Privacy Policy.\nYou can opt-out ads tracking and disable analytics from settings. By pressing OK you "
        "agree that this usage data may be used for some analysis and improvements of this application.";
    if (Objects().dialogPresenter)
        Objects().dialogPresenter("Important", message, "Privacy Policy", "Ok", onButton);
    else
        Logger::Error("no native dialog is available for the privacy notice");
    return true;
}

Utils::KestroDataDownloader* Kestro::DataDownloader()
{
    return MakePersistent(Objects().dataDownloader, "[KestroDataDownloader]");
}

Utils::KestroRoutineRunner* Kestro::RoutineRunner()
{
    return MakePersistent(Objects().routineRunner, "[KestroRoutineRunner]");
}

void Kestro::Reset()
{
    _crossPromoManager.reset();
    _contentManager.reset();
    _adsNetworksSystem.reset();
    _configuration.reset();
    _initialized = false;
    _debugMode = false;
    _isAgeRestrictedUser = false;
    OnInitializationCompleted.Clear();
    OnContentDownloaded.Clear();
    OnCrossPromoReady.Clear();
    Config::ConfigurationDownloader::OnDownloadConfigCompleted.Clear();
    Objects() = PersistentObjects{};
    Logger::EnableInfos = true;
    Logger::EnableErrors = true;
}

} // namespace kestro
