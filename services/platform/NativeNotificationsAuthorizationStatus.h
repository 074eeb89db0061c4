#pragma once
// The answer the player gave to the notification permission question, stored once for good in
// the preference "_qzv_notification_authorization_status".
namespace Engine {
class Prefs;
}

namespace Services {

class NativeNotificationsAuthorizationStatus {
public:
    enum class EStatus { Authorized = 0, Denied = 1, Unknown = 2 };

    static constexpr const char* PrefsKey = "_qzv_notification_authorization_status";

    static bool AlreadySubmitted();
    // Stores the status when nothing is stored yet; the first answer stays.
    static void Submit(EStatus status);
    // Unknown while nothing is stored.
    static EStatus Get();

    // Set when an answer was stored during this run.
    static bool SubmittedInThisSession() { return _submittedInThisSession; }
    static void SetSubmittedInThisSession(bool value) { _submittedInThisSession = value; }

private:
    static Engine::Prefs& Store();
    static inline bool _submittedInThisSession = false;
};

} // namespace Services
