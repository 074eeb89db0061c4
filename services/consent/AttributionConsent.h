#pragma once
// The attribution SDK's consent API and its connection: the keys, the last consent pushed and
// the connection object, all class-wide.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Attribution {
class IAttributionConnection;
class IAttributionSdk;
} // namespace Platform::Attribution

namespace Services::Consent {

class AttributionConsent {
public:
    static void SetConsent(bool value, bool isAdultUser);
    static void SetKeys(const std::string& android, const std::string& ios);
    // The iOS key on an iPhone, else the Android key.
    static const std::string& GetSDKKey();
    // Connects when the running platform's key is set; onConnect may be empty.
    static void AttributionConnect(const std::function<void()>& onConnect);
    // Connects first when there is no connection; none while no key is set.
    static std::shared_ptr<Platform::Attribution::IAttributionConnection> GetAttributionInstance();
    // Applies the stored consent to an existing connection.
    static void UpdateConsent();

    static void SetSdk(Platform::Attribution::IAttributionSdk* sdk) { _sdk = sdk; }
    static bool consent() { return _consent; }
    static bool adult() { return _adult; }
    static const std::vector<std::string>& optOutParams() { return _optOutParams; }
    // A new run: keys, consent and connection forgotten (tests).
    static void Reset();

private:
    // In when the stored consent is true, else out.
    static void ApplyOptIn(Platform::Attribution::IAttributionConnection& connection);

    static inline Platform::Attribution::IAttributionSdk* _sdk = nullptr;
    static inline std::string _androidKey;
    static inline std::string _iosKey;
    static inline std::shared_ptr<Platform::Attribution::IAttributionConnection> _attributionInstance;
    static inline bool _consent = false;
    static inline bool _adult = false;
    static inline const std::vector<std::string> _optOutParams = {"imei"};
};

} // namespace Services::Consent
