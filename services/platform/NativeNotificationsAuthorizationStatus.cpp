/*
 * Keeps the permission answer as one integer in the default preferences. Submit writes it only
 * while the key is absent, and Get reads it back, giving Unknown when the key is absent.
 */
#include "services/platform/NativeNotificationsAuthorizationStatus.h"

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"

namespace Services {

Engine::Prefs& NativeNotificationsAuthorizationStatus::Store()
{
    return Engine::Prefs::Default();
}

bool NativeNotificationsAuthorizationStatus::AlreadySubmitted()
{
    return Store().HasKey(PrefsKey);
}

void NativeNotificationsAuthorizationStatus::Submit(EStatus status)
{
    if (AlreadySubmitted()) return;
    Store().SetInt(PrefsKey, static_cast<int>(status));
    _submittedInThisSession = true;
}

NativeNotificationsAuthorizationStatus::EStatus NativeNotificationsAuthorizationStatus::Get()
{
    const int stored = Store().GetInt(PrefsKey, static_cast<int>(EStatus::Unknown));
    // Checked before the cast: 0 to 2 pass, while a stored 3 or -1 reads as Unknown, though
    // AlreadySubmitted still counts it as an answer.
    if (stored < 0 || stored > static_cast<int>(EStatus::Unknown)) {
        Engine::Log::Warning("[NativeNotifications] stored permission status " + std::to_string(stored) + " is unknown; reading Unknown");
        return EStatus::Unknown;
    }
    return static_cast<EStatus>(stored);
}

} // namespace Services
