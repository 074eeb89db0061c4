/*
 * Passes a consent value and the adult flag on to the outside SDKs, logging the push first and
 * then calling the SDK if one has been handed in. The social consent is also stored, because part
 * of it can be applied only after that SDK has initialised; the stored values last until the next
 * push or Reset. The push for mediation ends at the log line.
 */
#include "services/consent/SdkConsents.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "platform/ads/IVendorAdsMetaData.h"
#include "platform/analytics/IAnalyticsSdk.h"
#include "platform/social/ISocialSdk.h"
#include "services/consent/VQJ_Usercentrics_Manager.h"

#include <exception>

namespace Services::Consent {

const char* BoolText(bool value)
{
    return value ? "True" : "False";
}

void LogSetConsent(const char* consentName, bool value, bool isAdultUser)
{
    VQJ_Usercentrics_Manager::LogThroughInstance(
        Engine::Format("{0} SetConsent value: {1}, isAdultUser: {2}", consentName, BoolText(value), BoolText(isAdultUser)));
}

void VendorAdsConsent::SetConsent(bool value, bool isAdultUser)
{
    LogSetConsent(ConsentNames::VendorAds, value, isAdultUser);
    if (!_metaData) return;
    // Both calls below carry the consent as text, not as a JSON boolean.
    const char* consentText = value ? "true" : "false";
    _metaData->SetMetaData("gdpr", {{"consent", consentText}});
    Engine::Json::Value privacy = {{"consent", consentText}};
    // An adult is sent the text "true", a child the boolean false, as the SDK expects them.
    if (isAdultUser)
        privacy["useroveragelimit"] = "true";
    else
        privacy["useroveragelimit"] = false;
    _metaData->SetMetaData("privacy", privacy);
}

void MediationConsent::SetConsent(bool value, bool isAdultUser)
{
    LogSetConsent(ConsentNames::Mediation, value, isAdultUser);
}

void SocialConsent::SetConsent(bool value, bool isAdultUser)
{
    LogSetConsent(ConsentNames::Social, value, isAdultUser);
    // Stored before the SDK is looked at, so a push that comes too early is kept for
    // OnInitializeUpdateConsent.
    _consent = value;
    _isAdult = isAdultUser;
    // The sense is inverted: consent true means limit false.
    if (_sdk) _sdk->SetLimitEventUsage(!value);
    OnInitializeUpdateConsent();
}

void SocialConsent::OnInitializeUpdateConsent()
{
    if (!_sdk || !_sdk->IsInitialized()) return;
    // Exceptions stop here, so a failing social SDK does not keep FillVqjStandardSdkConsents from
    // pushing analytics and attribution after it.
    try {
        _sdk->SetAdvertiserTrackingEnabled(_consent);
        _sdk->SetAutoLogAppEventsEnabled(_consent);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("SocialConsent: ") + e.what());
    } catch (...) {
        Engine::Log::Error("SocialConsent: the social SDK failed to take the consent");
    }
}

void AnalyticsConsent::SetConsent(bool value, bool isAdultUser)
{
    LogSetConsent(ConsentNames::Analytics, value, isAdultUser);
    if (_sdk) _sdk->SetEnabledEventSubmission(value);
}

} // namespace Services::Consent
