/*
 * The allow button starts a routine that awaits the platform's permission request, fires a signal
 * and hides the panel; the close button only hides it. Inject supplies the two services the
 * routine uses.
 */
#include "core/ui/panels/NotificationsConsentPanel.h"

#include "core/signals/GameSignals.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "services/platform/INativeNotifications.h"

namespace UI {

void NotificationsConsentPanel::Inject(Engine::DiContainer& container)
{
    _nativeNotifications = container.Resolve<Services::INativeNotifications>();
    _signalBus = container.Resolve<Engine::SignalBus>();
}

void NotificationsConsentPanel::SetButtons(Engine::Button* allow, Engine::Button* close)
{
    if (allow) _allowClick = allow->onClick().Add([this] { AskForConsent(); });
    if (close) _closeClick = close->onClick().Add([this] { Hide(); });
}

void NotificationsConsentPanel::OnEnable() { _requested = false; }

void NotificationsConsentPanel::AskForConsent()
{
    if (_requested) return;
    // Set before the routine starts, so a second tap during the wait returns early.
    _requested = true;
    StartRoutine(Co_Request());
}

Engine::Routine NotificationsConsentPanel::Co_Request()
{
    // Without a platform service the routine goes straight on to the signal and still closes the
    // panel.
    if (_nativeNotifications) co_await _nativeNotifications->Co_RequestPermission();
    if (_signalBus) _signalBus->Fire(Core::Signals::NotificationsPermissionRequestRespondedSignal());
    Hide();
}

} // namespace UI
