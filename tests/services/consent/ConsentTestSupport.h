/*
 * Lets a test play the consent platform by hand. Initialize keeps the callbacks without running
 * them, so the flow moves on only when the test calls one, and the commands sent to the platform
 * are noted for later checks. ResetConsentState is meant for fixtures, which run it before and
 * after a test.
 */
#pragma once
// A consent platform whose answers the test sets directly, and the reset of the class-wide
// consent state between tests.
#include "platform/consent/IConsentPlatform.h"
#include "services/consent/AttributionConsent.h"
#include "services/consent/SdkConsents.h"
#include "services/consent/VQJ_Usercentrics_Manager.h"

#include <functional>
#include <string>
#include <vector>

namespace ConsentTesting {

class FakeConsentPlatform : public Platform::Consent::IConsentPlatform {
public:
    void Initialize(std::function<void(const Platform::Consent::ReadyStatus&)> onReady, std::function<void(const std::string&)> onError) override
    {
        // Another Initialize replaces the stored callbacks and leaves the ready flag as it was.
        ++initializeCalls;
        readyCallback = std::move(onReady);
        errorCallback = std::move(onError);
    }
    bool IsReady() const override { return ready; }
    std::vector<Platform::Consent::ServiceConsent> GetConsents() const override { return consents; }
    void AcceptAll() override { calls.push_back("AcceptAll"); }
    void DenyAll() override { calls.push_back("DenyAll"); }
    void ShowFirstLayer() override { calls.push_back("ShowFirstLayer"); }
    void ShowSecondLayer() override { calls.push_back("ShowSecondLayer"); }
    // As the platform does after a change of the consents.
    void ReportConsents() { _onConsentUpdated(consents); }

    int initializeCalls = 0;
    bool ready = false;
    std::vector<Platform::Consent::ServiceConsent> consents;
    // Holds the accept, deny and show commands in call order; Initialize is counted separately.
    std::vector<std::string> calls;
    std::function<void(const Platform::Consent::ReadyStatus&)> readyCallback;
    std::function<void(const std::string&)> errorCallback;
};

// The consent classes keep their SDK in class-wide state, so a pointer left from one test could
// outlive its object and be used by the next.
inline void ResetConsentState()
{
    Services::Consent::VQJ_Usercentrics_Manager::ResetClassState();
    Services::Consent::AttributionConsent::Reset();
    Services::Consent::AttributionConsent::SetSdk(nullptr);
    Services::Consent::SocialConsent::Reset();
    Services::Consent::SocialConsent::SetSdk(nullptr);
    Services::Consent::AnalyticsConsent::SetSdk(nullptr);
    Services::Consent::VendorAdsConsent::SetSdk(nullptr);
}

} // namespace ConsentTesting
