#pragma once
// The consent wrapper: starts the consent platform, decides whether a dialog is needed (asking
// the player's age first when configured), maps the platform's consents by template id onto
// named entries, pushes them into every outside SDK and raises ConsentsChanged. One live
// instance, kept across scene loads.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"
#include "platform/consent/IConsentPlatform.h"
#include "services/consent/ConsentApi.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Services::Consent {

class AgePopup;

class VQJ_Usercentrics_Manager : public Engine::Component, public Engine::IInjectable {
public:
    enum class InitializeResult { None = 0, Error = 1, Success = 2 };

    static constexpr const char* AgeDeclarationKey = "VQJ_USERCENTRICS_AGE_DECLARATION";
    static constexpr const char* LogPrefix = "[USERCENTRICS_VQJ] ";
    static constexpr int EuAdultAge = 17;
    static constexpr int AdultAge = 14;
    static const std::vector<std::string>& EuCountryCodes();

    // -- class-wide
    static VQJ_Usercentrics_Manager* Instance() { return _instance.get(); }
    // Raised by the live instance only.
    static Engine::EventSink<> ConsentsChanged();
    static Engine::EventSink<> InitializedWithError();
    // Through the live instance's Log; written plainly while there is none, so an early
    // consent push neither crashes nor goes unseen.
    static void LogThroughInstance(const std::string& text);

    // -- settings (defaults as SetDefaultSetting leaves them)
    bool autoInitialize = true;
    bool autoFillSdkConsents = true;
    bool debug = true;
    bool ageCheck = true;
    std::vector<ConsentApi> consentApis = DefaultConsentApis();
    Engine::Ref<AgePopup> ageDeclarationPopup;

    // The four flags on, the default entries, and the first age popup among the children.
    void SetDefaultSetting();
    // Attribution, analytics, mediation, social and vendor-ads entries, in that order.
    static std::vector<ConsentApi> DefaultConsentApis();

    // -- lifecycle
    void Inject(Engine::DiContainer& container) override;
    void SetPlatform(Platform::Consent::IConsentPlatform* platform) { _platform = platform; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // -- operations
    void StartInitialize();
    void ShowPrivacy();
    void FetchConsents(bool notify);
    bool GetConsent(const std::string& apiName, bool defaultValue);
    void FillVqjStandardSdkConsents();
    std::array<bool, 5> GetVqjStandardSdkConsents();
    void OnAgeConfirmClick(int age);

    // -- queries
    bool HaveAgeDeclaration() const;
    int GetAgeDeclaration() const;
    bool IsUserAdult() const;
    static int GetAdultAge(bool euPlayer) { return euPlayer ? EuAdultAge : AdultAge; }
    bool ShouldAskAboutAge() const { return ageCheck; }
    bool ShouldPromptAtt() const { return false; }
    const std::optional<Platform::Consent::ReadyStatus>& GetReadyStatus() const { return _readyStatus; }
    bool ShowPrivacyIsRequired() const;
    std::string GetReadyStatusText() const;
    static std::string GetReadyStatusTextOf(const Platform::Consent::ReadyStatus& status);
    InitializeResult initializeResult() const { return _initializeResult; }
    bool isEUPlayer() const { return _isEUPlayer; }

    void Log(const std::string& text) const;
    void LogWarning(const std::string& text) const;

    // A new run: no instance, no subscribers (tests).
    static void ResetClassState();

private:
    void InitializeCallback(const Platform::Consent::ReadyStatus& status);
    void ErrorCallback(const std::string& message);
    void OnConsentUpdated(const std::vector<Platform::Consent::ServiceConsent>& consents);
    void SubscribeToConsentUpdates();
    void Apply(const std::vector<Platform::Consent::ServiceConsent>& consents);
    void Notify();
    void UpdateIsEuPlayer();
    void ShowAgePopup(int defaultAge);

    static inline Engine::Ref<VQJ_Usercentrics_Manager> _instance;

    Platform::Consent::IConsentPlatform* _platform = nullptr;
    InitializeResult _initializeResult = InitializeResult::None;
    std::optional<Platform::Consent::ReadyStatus> _readyStatus;
    bool _isEUPlayer = false;
    bool _onConsentChangedSubscribed = false;
    Engine::ScopedSubscription _consentUpdated;
};

} // namespace Services::Consent
