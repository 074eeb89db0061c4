#pragma once
// Asks the player to allow notifications. Its allow button asks the platform once per showing;
// whatever the answer, the game's notifications are rescheduled and the panel closes.
#include "core/ui/APanel.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"

namespace Engine {
class SignalBus;
} // namespace Engine
namespace Services {
class INativeNotifications;
} // namespace Services

namespace UI {

class NotificationsConsentPanel : public APanel, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;
    void SetButtons(Engine::Button* allow, Engine::Button* close);

    void AskForConsent();
    void OnEnable() override;
    bool Requested() const { return _requested; }

private:
    Engine::Routine Co_Request();

    Services::INativeNotifications* _nativeNotifications = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    bool _requested = false;
    Engine::ScopedSubscription _allowClick;
    Engine::ScopedSubscription _closeClick;
};

} // namespace UI
