/*
 * Turns the consent platform's answers into named consents and hands them to the game's SDKs.
 * StartInitialize subscribes to updates and initialises the platform; the success callback then
 * accepts all, asks the age, opens the first layer or fetches the current consents. Updates and
 * fetches meet in Apply, which writes the entries in consentApis, and Notify passes them on. The
 * live instance and the two events are class-wide, so listeners can subscribe before an instance
 * exists. The declared age is kept in Prefs and, together with _isEUPlayer, decides the adult flag
 * sent with the consents.
 */
#include "services/consent/VQJ_Usercentrics_Manager.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/io/Prefs.h"
#include "platform/ads/IVendorAdsMetaData.h"
#include "platform/analytics/IAnalyticsSdk.h"
#include "platform/attribution/IAttributionSdk.h"
#include "platform/social/ISocialSdk.h"
#include "services/consent/AgePopup.h"
#include "services/consent/AttributionConsent.h"
#include "services/consent/SdkConsents.h"

#include <algorithm>

namespace Services::Consent {

using Platform::Consent::ReadyStatus;
using Platform::Consent::ServiceConsent;

// The list is built on the first call and shared by reference afterwards. UpdateIsEuPlayer
// compares exact text, so codes must stay in upper case.
const std::vector<std::string>& VQJ_Usercentrics_Manager::EuCountryCodes()
{
    static const std::vector<std::string> codes = {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI",
                                                   "FR", "GR", "ES", "NL", "IE", "LT", "LU", "MT", "DE",
                                                   "PL", "PT", "RO", "SE", "SK", "SI", "HU", "IT", "LV"};
    return codes;
}

namespace {

// A function-local static is created on first use, so a subscriber running early in start-up still
// finds a constructed event.
Engine::Event<>& ConsentsChangedEvent()
{
    static Engine::Event<> event;
    return event;
}

Engine::Event<>& InitializedWithErrorEvent()
{
    static Engine::Event<> event;
    return event;
}

} // namespace

Engine::EventSink<> VQJ_Usercentrics_Manager::ConsentsChanged() { return ConsentsChangedEvent(); }
Engine::EventSink<> VQJ_Usercentrics_Manager::InitializedWithError() { return InitializedWithErrorEvent(); }

void VQJ_Usercentrics_Manager::LogThroughInstance(const std::string& text)
{
    // A live instance applies its own debug flag, so the line may be dropped there; with no
    // instance it is written regardless.
    if (auto* instance = Instance())
        instance->Log(text);
    else
        Engine::Log::Info(LogPrefix + text);
}

void VQJ_Usercentrics_Manager::ResetClassState()
{
    // Clears only the state held here. The declared age in Prefs and the values stored in the SDK
    // consent classes survive.
    _instance.Reset();
    ConsentsChangedEvent().Clear();
    InitializedWithErrorEvent().Clear();
}

std::vector<ConsentApi> VQJ_Usercentrics_Manager::DefaultConsentApis()
{
    // Template ids of the consent account's services.
    return {
        {ConsentNames::Attribution, "qZ3rT8kLm"}, {ConsentNames::Analytics, "Hv7pW2xNc"}, {ConsentNames::Mediation, "bK9sD4fGj"},
        {ConsentNames::Social, "Ye5uA1oPq"},      {ConsentNames::VendorAds, "Lm6nC3vBz"},
    };
}

void VQJ_Usercentrics_Manager::SetDefaultSetting()
{
    autoInitialize = autoFillSdkConsents = debug = ageCheck = true;
    consentApis = DefaultConsentApis();
    ageDeclarationPopup = GetComponentInChildren<AgePopup>(true);
}

// -- lifecycle

void VQJ_Usercentrics_Manager::Inject(Engine::DiContainer& container)
{
    _platform = container.TryResolve<Platform::Consent::IConsentPlatform>();
    // The SDKs the consent pushes reach (each may be absent).
    AnalyticsConsent::SetSdk(container.TryResolve<Platform::Analytics::IAnalyticsSdk>());
    SocialConsent::SetSdk(container.TryResolve<Platform::Social::ISocialSdk>());
    AttributionConsent::SetSdk(container.TryResolve<Platform::Attribution::IAttributionSdk>());
    VendorAdsConsent::SetSdk(container.TryResolve<Platform::Ads::IVendorAdsMetaData>());
}

void VQJ_Usercentrics_Manager::Awake()
{
    // The first wrapper to wake stays the live one. A later one removes just its own component,
    // not the game object it sits on.
    if (Instance() && Instance() != this) {
        Engine::Destroy(this);
        return;
    }
    _instance = this;
    gameObject()->DontDestroyOnLoad();
}

void VQJ_Usercentrics_Manager::Start()
{
    // Keeps a duplicate that is waiting to be destroyed from starting the platform a second time.
    if (Instance() != this) return;
    if (autoInitialize) StartInitialize();
}

void VQJ_Usercentrics_Manager::OnDestroy()
{
    // The check matters for duplicates: destroying one must not clear the reference to the live
    // wrapper.
    if (Instance() == this) _instance.Reset();
}

// -- start-up

void VQJ_Usercentrics_Manager::StartInitialize()
{
    if (!_platform) {
        Engine::Log::Error(std::string(LogPrefix) + "no consent platform; consent cannot be asked");
        ErrorCallback("no consent platform");
        return;
    }
    // Done before Initialize, so an update raised while the platform starts is already heard.
    SubscribeToConsentUpdates();
    Engine::Ref<VQJ_Usercentrics_Manager> self(this);
    // The callbacks hold a Ref and test it, so an answer that arrives after this component is
    // destroyed is dropped.
    _platform->Initialize([self](const ReadyStatus& status) { if (self) self->InitializeCallback(status); },
                          [self](const std::string& message) { if (self) self->ErrorCallback(message); });
}

void VQJ_Usercentrics_Manager::SubscribeToConsentUpdates()
{
    // StartInitialize and ShowPrivacy both come here, and a second handler would apply and
    // announce each update twice. Without a platform the flag stays false, so a later call can
    // still subscribe.
    if (_onConsentChangedSubscribed || !_platform) return;
    _onConsentChangedSubscribed = true;
    _consentUpdated = _platform->OnConsentUpdated().Add([this](const std::vector<ServiceConsent>& consents) { OnConsentUpdated(consents); });
}

void VQJ_Usercentrics_Manager::InitializeCallback(const ReadyStatus& status)
{
    Log(Engine::Format("InitializeCallback status: {0}", GetReadyStatusTextOf(status)));
    _initializeResult = InitializeResult::Success;
    // Kept before the branches below, because UpdateIsEuPlayer reads the country from it.
    _readyStatus = status;

    if (!status.geolocationRuleset.bannerRequiredAtLocation) {
        Log("InitializeCallback ShowPrivacyIsRequired is false, so accept all");
        // This branch does not fetch anything itself. The entries change when the platform reports
        // the new consents through the subscription made in StartInitialize.
        _platform->AcceptAll();
        return;
    }
    // Must come before the age popup, since it selects 17 or 14 as the adult age used there.
    UpdateIsEuPlayer();
    if (status.shouldCollectConsent) {
        Log(Engine::Format("InitializeCallback shouldCollectConsent: {0}", BoolText(true)));
        Log(Engine::Format("InitializeCallback askAboutAge: {0}", BoolText(ageCheck)));
        if (ageCheck)
            ShowAgePopup(GetAdultAge(_isEUPlayer));
        else
            _platform->ShowFirstLayer();
        return;
    }
    Log(Engine::Format("InitializeCallback shouldCollectConsent: {0}", BoolText(false)));
    // The player has nothing to answer, so no dialog opens; the platform's current consents are
    // applied and announced right away.
    FetchConsents(true);
}

void VQJ_Usercentrics_Manager::ErrorCallback(const std::string& message)
{
    Log("Error on AutoInitialize " + message);
    // Also reached straight from StartInitialize when there is no platform. A ready status from an
    // earlier successful start is left in place.
    _initializeResult = InitializeResult::Error;
    InitializedWithErrorEvent()();
}

void VQJ_Usercentrics_Manager::UpdateIsEuPlayer()
{
    const auto& codes = EuCountryCodes();
    // Without a ready status the player counts as outside the EU. The match is exact: "DE" gives
    // true, "de" gives false.
    _isEUPlayer = _readyStatus &&
                  std::find(codes.begin(), codes.end(), _readyStatus->location.countryCode) != codes.end();
    Log(Engine::Format("UpdateIsEuPlayer isEUPlayer: {0}", BoolText(_isEUPlayer)));
}

// -- age

void VQJ_Usercentrics_Manager::ShowAgePopup(int defaultAge)
{
    if (!ageDeclarationPopup) {
        // Without the popup the question cannot be asked: go to the consent dialog itself.
        LogWarning("no age popup to ask the age with; showing the consent dialog");
        _platform->ShowFirstLayer();
        return;
    }
    Engine::Ref<VQJ_Usercentrics_Manager> self(this);
    ageDeclarationPopup->Show(defaultAge, [self](int age) { if (self) self->OnAgeConfirmClick(age); });
}

void VQJ_Usercentrics_Manager::OnAgeConfirmClick(int age)
{
    Log(Engine::Format("OnAgeConfirmClick age: {0}", age));
    if (ageDeclarationPopup) ageDeclarationPopup->Hide();
    // Saved before the decision because IsUserAdult reads the age back from Prefs. An age of 15 is
    // below 17 for an EU player, so everything is denied; elsewhere it is at least 14 and the
    // first layer opens.
    Engine::Prefs::Default().SetInt(AgeDeclarationKey, age);
    Log(Engine::Format("Saved age declaration: {0}", age));
    if (!_platform) return;
    if (IsUserAdult()) {
        Log("OnAgeConfirmClick is adult so show first layer");
        _platform->ShowFirstLayer();
    } else {
        Log("OnAgeConfirmClick is child so deny all");
        _platform->DenyAll();
    }
}

bool VQJ_Usercentrics_Manager::HaveAgeDeclaration() const
{
    return Engine::Prefs::Default().HasKey(AgeDeclarationKey);
}

int VQJ_Usercentrics_Manager::GetAgeDeclaration() const
{
    // The fallback is the EU value whatever the player's location. Callers that must tell a real
    // answer from the fallback check HaveAgeDeclaration first.
    return Engine::Prefs::Default().GetInt(AgeDeclarationKey, EuAdultAge);
}

bool VQJ_Usercentrics_Manager::IsUserAdult() const
{
    // A player who has not declared an age counts as an adult, so with ageCheck off and nothing
    // stored the SDKs are sent the adult flag as true.
    if (!HaveAgeDeclaration()) return true;
    return GetAgeDeclaration() >= GetAdultAge(_isEUPlayer);
}

// -- consents

void VQJ_Usercentrics_Manager::OnConsentUpdated(const std::vector<ServiceConsent>& consents)
{
    Log("OnConsentUpdated");
    Apply(consents);
    Notify();
}

void VQJ_Usercentrics_Manager::FetchConsents(bool notify)
{
    if (!_platform) return;
    // With notify false the entries are updated, but neither the SDKs nor the listeners hear of
    // it.
    Apply(_platform->GetConsents());
    if (notify) Notify();
}

void VQJ_Usercentrics_Manager::Apply(const std::vector<ServiceConsent>& consents)
{
    std::vector<std::string> found;
    for (const ServiceConsent& service : consents) {
        // An entry name can be filled once per call. If two entries share a template id and the
        // platform sends that id twice, the first service goes to the first entry and the second
        // to the other; a further one is skipped.
        auto entry = std::find_if(consentApis.begin(), consentApis.end(), [&](const ConsentApi& api) {
            return api.TemplateId == service.templateId && std::find(found.begin(), found.end(), api.Name) == found.end();
        });
        if (entry == consentApis.end()) continue;
        Log(Engine::Format("Apply consent for {0} of templateId {1} with status: {2}", entry->Name, service.templateId,
                           BoolText(service.status)));
        entry->SetConsent(service.status);
        found.push_back(entry->Name);
    }
    // Entries the platform did not mention keep their earlier value and are just listed in the
    // log. If only Analytics of the five defaults is matched, the log reads "Applied consent
    // changes for 1 APIs: Analytics" and "Not found APIs 4: Attribution, Mediation, Social,
    // VendorAds".
    std::vector<std::string> missing;
    for (const ConsentApi& api : consentApis)
        if (std::find(found.begin(), found.end(), api.Name) == found.end()) missing.push_back(api.Name);
    auto join = [](const std::vector<std::string>& names) {
        std::string text;
        for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
        return text;
    };
    Log(Engine::Format("Applied consent changes for {0} APIs: {1}\n", found.size(), join(found)) +
        Engine::Format("Not found APIs {0}: {1}", missing.size(), join(missing)));
}

void VQJ_Usercentrics_Manager::Notify()
{
    Log("notify ConsentsChanged");
    // The SDKs are filled before the event is raised, so listeners run after the new consent has
    // been pushed.
    if (autoFillSdkConsents) FillVqjStandardSdkConsents();
    ConsentsChangedEvent()();
}

bool VQJ_Usercentrics_Manager::GetConsent(const std::string& apiName, bool defaultValue)
{
    // With duplicate names the first entry wins. An unknown name is not an error: it logs a
    // warning and gives the caller's default.
    auto entry = std::find_if(consentApis.begin(), consentApis.end(), [&](const ConsentApi& api) { return api.Name == apiName; });
    if (entry != consentApis.end()) return entry->IsConsent;
    LogWarning(Engine::Format("Not found consentApi with name {0}, return default value {1}", apiName, BoolText(defaultValue)));
    return defaultValue;
}

std::array<bool, 5> VQJ_Usercentrics_Manager::GetVqjStandardSdkConsents()
{
    // Callers read the array by position, so the order is part of the contract: index 0 is
    // Attribution and index 4 is VendorAds.
    return {GetConsent(ConsentNames::Attribution, false), GetConsent(ConsentNames::Analytics, false),
            GetConsent(ConsentNames::Mediation, false), GetConsent(ConsentNames::Social, false),
            GetConsent(ConsentNames::VendorAds, false)};
}

void VQJ_Usercentrics_Manager::FillVqjStandardSdkConsents()
{
    // Worked out once, so the five pushes agree on the adult flag. A missing entry is pushed as
    // false, that is, as consent not given.
    const bool adult = IsUserAdult();
    VendorAdsConsent::SetConsent(GetConsent(ConsentNames::VendorAds, false), adult);
    MediationConsent::SetConsent(GetConsent(ConsentNames::Mediation, false), adult);
    SocialConsent::SetConsent(GetConsent(ConsentNames::Social, false), adult);
    AnalyticsConsent::SetConsent(GetConsent(ConsentNames::Analytics, false), adult);
    AttributionConsent::SetConsent(GetConsent(ConsentNames::Attribution, false), adult);
}

// -- privacy button

void VQJ_Usercentrics_Manager::ShowPrivacy()
{
    SubscribeToConsentUpdates();
    // A platform that failed or has not finished starting is started again, and InitializeCallback
    // then chooses the dialog.
    if (!_platform || !_platform->IsReady()) {
        StartInitialize();
        return;
    }
    if (!ageCheck) {
        _platform->ShowSecondLayer();
        return;
    }
    // The popup opens on the declared age or, without one, on the adult age for the location. Its
    // answer goes through OnAgeConfirmClick, so this path leads to the first layer or to deny all,
    // not to the second layer.
    ShowAgePopup(HaveAgeDeclaration() ? GetAgeDeclaration() : GetAdultAge(_isEUPlayer));
}

bool VQJ_Usercentrics_Manager::ShowPrivacyIsRequired() const
{
    return _readyStatus && _readyStatus->geolocationRuleset.bannerRequiredAtLocation;
}

std::string VQJ_Usercentrics_Manager::GetReadyStatusText() const
{
    // Empty text means the platform has not reported a status yet.
    return _readyStatus ? GetReadyStatusTextOf(*_readyStatus) : std::string();
}

std::string VQJ_Usercentrics_Manager::GetReadyStatusTextOf(const ReadyStatus& status)
{
    std::string text = Engine::Format("shouldCollectConsent: {0}\n", BoolText(status.shouldCollectConsent));
    text += "status.geolocationRuleset.activeSettingsId: " + status.geolocationRuleset.activeSettingsId + "\n";
    text += Engine::Format("status.geolocationRuleset.bannerRequiredAtLocation: {0}\n",
                           BoolText(status.geolocationRuleset.bannerRequiredAtLocation));
    text += "status.location.countryCode: " + status.location.countryCode;
    text += "\nstatus.location.regionCode: " + status.location.regionCode;
    text += "\nstatus.consents: \n";
    std::string lines;
    for (const ServiceConsent& consent : status.consents) {
        // The break goes before each line but the first, so the text has no trailing newline when
        // consents are listed. With none it ends right after the "status.consents:" heading.
        if (!lines.empty()) lines += '\n';
        lines += Engine::Format("templateId: {0} status: {1}", consent.templateId, BoolText(consent.status));
    }
    return text + lines;
}

// -- log

void VQJ_Usercentrics_Manager::Log(const std::string& text) const
{
    if (debug) Engine::Log::Info(LogPrefix + text);
}

void VQJ_Usercentrics_Manager::LogWarning(const std::string& text) const
{
    // The debug flag silences warnings too. The error for a missing platform in StartInitialize
    // goes straight to the engine log, so it shows even with debug off.
    if (debug) Engine::Log::Warning(LogPrefix + text);
}

} // namespace Services::Consent
