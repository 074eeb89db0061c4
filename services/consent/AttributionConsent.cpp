/*
 * Carries the player's consent to the attribution SDK, whether it is given before or after
 * connecting. The choice is stored class-wide; AttributionConnect applies it to a new connection,
 * and UpdateConsent applies later changes to the existing one. An SDK and a key must be set before
 * a connection can be made.
 */
#include "services/consent/AttributionConsent.h"

#include "platform/attribution/IAttributionSdk.h"
#include "services/consent/SdkConsents.h"
#include "services/consent/VQJ_Usercentrics_Manager.h"

namespace Services::Consent {

namespace {
// The game runs on desktop and Android stand-ins only: never on an iPhone.
constexpr bool RunningOnIPhone = false;
} // namespace

void AttributionConsent::SetConsent(bool value, bool isAdultUser)
{
    LogSetConsent(ConsentNames::Attribution, value, isAdultUser);
    // Stored before it is pushed, so a choice made while there is no connection still takes effect
    // when one is opened.
    _consent = value;
    _adult = isAdultUser;
    UpdateConsent();
}

void AttributionConsent::SetKeys(const std::string& android, const std::string& ios)
{
    _androidKey = android;
    _iosKey = ios;
}

const std::string& AttributionConsent::GetSDKKey()
{
    return RunningOnIPhone ? _iosKey : _androidKey;
}

void AttributionConsent::AttributionConnect(const std::function<void()>& onConnect)
{
    const std::string& key = GetSDKKey();
    // Leaves without calling onConnect, so a caller must not count on the callback.
    if (key.empty() || !_sdk) return;
    _attributionInstance = _sdk->GetConnection(key);
    // Opting in or out comes before Connect, so the connection starts with the player's choice.
    // With none stored, that is out.
    ApplyOptIn(*_attributionInstance);
    _attributionInstance->SetAppStoreType(RunningOnIPhone ? 3 : 1);
    _attributionInstance->OptOutParams(_optOutParams);
    _attributionInstance->Connect();
    if (onConnect) onConnect();
    VQJ_Usercentrics_Manager::LogThroughInstance("Attribution SDK connected through AttributionConsent");
}

std::shared_ptr<Platform::Attribution::IAttributionConnection> AttributionConsent::GetAttributionInstance()
{
    if (!_attributionInstance) AttributionConnect({});
    // Can still be null after the attempt, so callers have to check it.
    return _attributionInstance;
}

void AttributionConsent::UpdateConsent()
{
    if (!_attributionInstance) return;
    ApplyOptIn(*_attributionInstance);
    _attributionInstance->OptOutParams(_optOutParams);
}

void AttributionConsent::ApplyOptIn(Platform::Attribution::IAttributionConnection& connection)
{
    if (_consent)
        connection.OptIn();
    else
        connection.OptOut();
}

void AttributionConsent::Reset()
{
    // The SDK pointer is kept, so connecting again needs only new keys.
    _androidKey.clear();
    _iosKey.clear();
    _attributionInstance.reset();
    _consent = false;
    _adult = false;
}

} // namespace Services::Consent
