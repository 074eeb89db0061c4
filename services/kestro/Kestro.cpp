/*
 * Runs the SDK's start-up and forwards the game's calls to the parts built from the remote
 * configuration. Initialize starts the download, and its result arrives in
 * OnDownloadConfigCompleted, which parses it, builds the ad-network, content and cross-promotion
 * parts, wires their events together and then starts the ads manager. Until that has happened the
 * parts are null, so the forwarding methods test for them and return a neutral answer. The state
 * is looked up in the current runtime on each call, which lets Reset drop everything at once.
 */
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
#include "services/kestro/KestroRuntime.h"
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

// Looked up afresh by each caller; a reference kept across Reset would point into a destroyed run.
Kestro::State& Run() { return KestroRuntime::Current().Facade; }

// Fills an empty slot with a new game object carrying the component and returns the existing
// component otherwise. DontDestroyOnLoad keeps the object through scene changes, so work running
// on it is not cut off by a level load.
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

bool Kestro::Initialized() { return Run().Initialized; }
bool Kestro::DebugMode() { return Run().DebugMode; }
bool Kestro::IsAgeRestrictedUser() { return Run().IsAgeRestrictedUser; }
void Kestro::SetIsAgeRestrictedUser(bool value) { Run().IsAgeRestrictedUser = value; }

bool Kestro::EnableInfoLogs() { return Logger::EnableInfos(); }
void Kestro::SetEnableInfoLogs(bool value) { Logger::SetEnableInfos(value); }
bool Kestro::EnableErrorLogs() { return Logger::EnableErrors(); }
void Kestro::SetEnableErrorLogs(bool value) { Logger::SetEnableErrors(value); }

Engine::EventSink<bool> Kestro::OnInitializationCompleted() { return Run().OnInitializationCompleted; }
Engine::EventSink<> Kestro::OnContentDownloaded() { return Run().OnContentDownloaded; }
Engine::EventSink<> Kestro::OnCrossPromoReady() { return Run().OnCrossPromoReady; }

// The view is built on a null pointer until the download result has arrived, and on the current
// configuration after that.
Config::MetadataView Kestro::Metadata() { return Config::MetadataView(Run().Configuration.get()); }
bool Kestro::IsContentManagerReady() { return Run().ContentManager != nullptr; }

std::string Kestro::AppKey()
{
    const auto& configuration = Run().Configuration;
    return configuration ? configuration->ApplicationKey : std::string();
}

void Kestro::Initialize(const std::string& appKey, bool debugMode)
{
    State& state = Run();
    // A second start would subscribe twice and race two downloads for one configuration.
    if (state.InitializeCalled) {
        Logger::Error("Initialize was called again; the SDK starts once per run, the second call is refused");
        return;
    }
    // Set before the download starts and not cleared when it fails, so a failed start can be tried
    // again only after Reset.
    state.InitializeCalled = true;
    state.DebugMode = debugMode;
    // Subscribed before the download is started, so that its result cannot be raised with nobody
    // listening.
    Config::ConfigurationDownloader::OnDownloadConfigCompleted().Add(&Kestro::OnDownloadConfigCompleted);
    if (debugMode)
        Config::ConfigurationDownloader::DownloadFromUrl(appKey);
    else
        Config::ConfigurationDownloader::Download(appKey);
}

void Kestro::OnDownloadConfigCompleted(const Config::DownloadConfigResult& result)
{
    State& state = Run();
    // Created before the result is checked, so a failed download leaves an empty configuration
    // rather than a null one.
    state.Configuration = std::make_unique<Config::Configuration>();
    if (!result.Success) {
        Logger::Error("couldn't download any config. default behaviour is enabled.");
        // Initialized is still false here, so this call prepares the underlying AdsManager and
        // then stops; ad requests take the default path from then on.
        KestroAdsManager::Initialize();
        state.OnInitializationCompleted(false);
        return;
    }
    Logger::Info(Engine::Json::ToString(result.ConfigurationJson));
    if (Config::ConfigurationParser::Parse(result.ConfigurationJson, *state.Configuration)) {
        // The parts are built only from a configuration that parsed. Their null pointers are what
        // the forwarding methods below test, so after a parse failure those methods keep giving
        // their neutral answers.
        state.AdsNetworksSystem = std::make_unique<AdsNetworks::AdsNetworksSystem>(state.Configuration->AdsNetworks, Metadata());
        state.ContentManager = std::make_unique<Content::ContentManager>(state.Configuration->Content);
        state.ContentManager->OnContentDownloaded().Add([&state] { state.OnContentDownloaded(); });
        state.CrossPromoManager = std::make_unique<CrossPromo::CrossPromoManager>();
        state.CrossPromoManager->OnInitialized().Add([&state] { state.OnCrossPromoReady(); });
        // Cross promotion is fed once the content has been downloaded, because it chooses among
        // the cached videos and needs the still pictures' bytes as well. OnCrossPromoReady
        // therefore follows the content download and not the configuration.
        state.ContentManager->OnContentDownloaded().Add(
            [&state] { state.CrossPromoManager->FeedWithAssets(state.ContentManager->GetAllAssets()); });
        // Process comes after the subscriptions above; a completion raised while it runs would
        // otherwise reach nobody.
        state.ContentManager->Process();
        Logger::Info("successfully initialized");
        // Must be set before KestroAdsManager::Initialize below, which refuses to switch to the
        // configured networks while this is false.
        state.Initialized = true;
    } else {
        Logger::Error("couldn't parse configuration json object!");
    }
    KestroAdsManager::Initialize();
    // Raised on this path for a parse failure too, then with false, so listeners must look at the
    // argument.
    state.OnInitializationCompleted(state.Initialized);
}

// Overwrites the first entry with the key or appends a new one, in the loaded configuration only;
// nothing is written to disk here. The call has no effect before a configuration exists or when
// that configuration has no metadata list. A changed value is seen by later metadata reads, such
// as the interstitial delay lookup.
void Kestro::SetMetadataValue(const std::string& key, const std::string& value)
{
    const auto& configuration = Run().Configuration;
    if (!configuration || !configuration->Metadata)
        return;
    auto& metadata = *configuration->Metadata;
    const auto it = std::find_if(metadata.begin(), metadata.end(), [&](const Config::MetadataEntry& e) { return e.Key == key; });
    if (it != metadata.end())
        *it = {key, value};
    else
        metadata.push_back({key, value});
}

std::vector<AdsNetworks::SupportedAdsType> Kestro::SupportedAdsTypes()
{
    if (!Run().AdsNetworksSystem) {
        Logger::Error(NotInitializedNetworks);
        return {};
    }
    return Run().AdsNetworksSystem->SupportedAdsTypes();
}

std::vector<AdsNetworks::SupportedAdsNetwork> Kestro::SupportedAdsNetworks()
{
    if (!Run().AdsNetworksSystem) {
        Logger::Error(NotInitializedNetworks);
        return {};
    }
    return Run().AdsNetworksSystem->SupportedAdsNetworks();
}

std::optional<std::vector<AdsNetworks::SupportedAdsNetwork>> Kestro::GetSupportedAdsNetworksForType(std::string_view adTypeName)
{
    if (!Run().AdsNetworksSystem) {
        Logger::Error(NotInitializedNetworks);
        // Tells a caller that there is no network system to ask, as opposed to an empty list of
        // networks.
        return std::nullopt;
    }
    return Run().AdsNetworksSystem->GetSupportedAdsNetworksForType(adTypeName);
}

// Id -1 with an empty name stands for no network while the network system is missing; check for it
// before using the result.
AdsNetworks::SupportedAdsNetwork Kestro::NextAdNetworkForType(int adTypeId)
{
    if (!Run().AdsNetworksSystem) {
        Logger::Error(NotInitializedNetworks);
        return {-1, ""};
    }
    return Run().AdsNetworksSystem->NextAdNetworkForType(adTypeId);
}

AdsNetworks::SupportedAdsNetwork Kestro::NextAdNetworkForType(std::string_view adTypeName)
{
    if (!Run().AdsNetworksSystem) {
        Logger::Error(NotInitializedNetworks);
        return {-1, ""};
    }
    return Run().AdsNetworksSystem->NextAdNetworkForType(adTypeName);
}

// Goes through SupportedAdsTypes, so before the configuration has parsed it logs an error and
// answers false. The name must match exactly, including case.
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
    if (!Run().AdsNetworksSystem) {
        Logger::Error(NotInitializedNetworks);
        return;
    }
    Run().AdsNetworksSystem->ReportAdNetworkSuccess(adTypeName, networkName);
}

void Kestro::ReportAdNetworkFail(std::string_view adTypeName, std::string_view networkName)
{
    if (!Run().AdsNetworksSystem) {
        Logger::Error(NotInitializedNetworks);
        return;
    }
    Run().AdsNetworksSystem->ReportAdNetworkFail(adTypeName, networkName);
}

std::optional<Content::ContentAsset> Kestro::GetAsset(const std::string& id)
{
    const auto& contentManager = Run().ContentManager;
    if (!contentManager) {
        Logger::Error("Couldn't access ContentManager, probably Kestro is not initialized!");
        return std::nullopt;
    }
    return contentManager->GetAsset(id);
}

// The server follows the debugMode given to Initialize; before that call DebugMode is false and
// the production template is used.
std::string Kestro::GetUrlFromFilePath(const std::string& filePath)
{
    return Engine::Format(Run().DebugMode ? KestroSettings::TestServerPathTemplate() : KestroSettings::ProductionServerPathTemplate(), filePath);
}

// True only once a promo has been picked, not as soon as the manager exists. It logs nothing, so
// it can be polled while waiting.
bool Kestro::CrossPromoInitialized()
{
    const auto& crossPromoManager = Run().CrossPromoManager;
    return crossPromoManager && crossPromoManager->Ready();
}

// A successful call uses up one show, so ask CrossPromoInitialized when only readiness matters.
std::shared_ptr<CrossPromo::CrossPromoData> Kestro::GetPromoData()
{
    const auto& crossPromoManager = Run().CrossPromoManager;
    if (!crossPromoManager) {
        Logger::Error(NotInitializedCrossPromo);
        return nullptr;
    }
    return crossPromoManager->GetPromoData();
}

void Kestro::CrossPromoAdClicked(const std::shared_ptr<CrossPromo::CrossPromoData>& data)
{
    const auto& crossPromoManager = Run().CrossPromoManager;
    if (!crossPromoManager) {
        Logger::Error(NotInitializedCrossPromo);
        return;
    }
    crossPromoManager->CrossPromoAdClicked(data);
}

void Kestro::SetDialogPresenter(DialogPresenter presenter, std::function<void(const std::string&)> openUrl)
{
    Run().Presenter = std::move(presenter);
    Run().OpenUrl = std::move(openUrl);
}

bool Kestro::ShowGdprWindow()
{
    // Index 0 is the first button passed to the presenter, "Privacy Policy"; index 1, "Ok", is
    // only logged. OpenUrl is looked up when the button is pressed, so a handler replaced while
    // the dialog is open takes effect, and an empty one is skipped.
    const auto onButton = [](int index) {
        Engine::Log::Info("OnDialogButton Pressed: " + std::to_string(index));
        if (index == 0 && Run().OpenUrl)
            Run().OpenUrl(KestroSettings::PrivacyPolicyURL());
    };
    const std::string message =
        "We don\u2019t collect your personal data, however our ads suppliers may use them to personalise ads for you. Our analytics "
        "partners may collect some of the usage data to enable us improving the application. You\u2019ll find links to our partners\u2019 "
        "privacy policies in our Privacy Policy.\nYou can opt-out ads tracking and disable analytics from settings. By pressing OK you "
        "agree that this usage data may be used for some analysis and improvements of this application.";
    if (Run().Presenter)
        Run().Presenter("Important", message, "Privacy Policy", "Ok", onButton);
    else
        Logger::Error("no native dialog is available for the privacy notice");
    return true;
}

Utils::KestroDataDownloader* Kestro::DataDownloader()
{
    return MakePersistent(Run().DataDownloader, "[KestroDataDownloader]");
}

Utils::KestroRoutineRunner* Kestro::RoutineRunner()
{
    return MakePersistent(Run().RoutineRunner, "[KestroRoutineRunner]");
}

// Pointers from DataDownloader and RoutineRunner, and references into the state, must not be used
// after this.
void Kestro::Reset() { KestroRuntime::Destroy(); }

} // namespace kestro
