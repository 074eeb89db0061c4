#pragma once
// The consent-management platform as the game sees it: started once, it reports where the
// player is, whether the consent banner is required there and whether consent must still be
// collected; it shows its two dialog layers, accepts or denies everything on request and
// reports every change of the consents it holds. Callbacks come on the main thread.
#include "engine/events/Event.h"

#include <functional>
#include <string>
#include <vector>

namespace Platform::Consent {

struct ServiceConsent {
    std::string templateId;
    bool status = false;
};

struct GeolocationRuleset {
    std::string activeSettingsId;
    bool bannerRequiredAtLocation = false;
};

struct UserLocation {
    std::string countryCode;
    std::string regionCode;
};

struct ReadyStatus {
    bool shouldCollectConsent = true;
    GeolocationRuleset geolocationRuleset;
    UserLocation location;
    std::vector<ServiceConsent> consents;
};

class IConsentPlatform {
public:
    virtual ~IConsentPlatform() = default;

    virtual void Initialize(std::function<void(const ReadyStatus&)> onReady, std::function<void(const std::string&)> onError) = 0;
    virtual bool IsReady() const = 0;
    // Every service of the account with its current status, in the account's order.
    virtual std::vector<ServiceConsent> GetConsents() const = 0;
    virtual void AcceptAll() = 0;
    virtual void DenyAll() = 0;
    virtual void ShowFirstLayer() = 0;  // the banner: accept all or deny all
    virtual void ShowSecondLayer() = 0; // the detailed settings

    // Raised by the platform after the consents changed (an answer in a layer, AcceptAll, DenyAll).
    Engine::EventSink<const std::vector<ServiceConsent>&> OnConsentUpdated() { return _onConsentUpdated; }

protected:
    Engine::Event<const std::vector<ServiceConsent>&> _onConsentUpdated;
};

} // namespace Platform::Consent
