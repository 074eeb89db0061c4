/*
 * Shows the packs screen by its id and keeps the badge in step with the pack count. OnEnable first
 * checks that the screen is registered; only then does it refresh the badge and subscribe to pack
 * updates, which call RefreshBadge until the button is disabled.
 */
#include "ui/hub/common/PremiumPacksButton.h"

#include "career/packs/PartsPackSystem.h"
#include "core/signals/GameSignals.h"
#include "core/ui/UIManager.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "services/analytics/AnalyticsManager.h"

namespace UI {

void PremiumPacksButton::Inject(Engine::DiContainer& container)
{
    _uiManager = container.Resolve<UIManager>();
    _partsPackSystem = container.TryResolve<Career::PartsPackSystem>();
    _signalBus = container.Resolve<Engine::SignalBus>();
    _analytics = container.TryResolve<Services::AnalyticsManager>();
}

bool PremiumPacksButton::HasScreen() const { return _uiManager && _uiManager->FindState(PanelId) != nullptr; }

void PremiumPacksButton::OnEnable()
{
    if (!HasScreen()) {
        // Returns before subscribing, so a button without a screen does not listen for pack
        // updates.
        gameObject()->SetActive(false);
        return;
    }
    RefreshBadge();
    _signalBus->Subscribe<Core::Signals::PartsPackUpdateSignal>(this, &PremiumPacksButton::RefreshBadge);
}

void PremiumPacksButton::OnDisable()
{
    if (_signalBus) _signalBus->Unsubscribe<Core::Signals::PartsPackUpdateSignal>(this, &PremiumPacksButton::RefreshBadge);
}

void PremiumPacksButton::RefreshBadge()
{
    // Without a pack system the badge is switched off, just as with a count of zero.
    if (_badge) _badge->SetActive(_partsPackSystem && _partsPackSystem->GetTotalPacksCount() > 0);
}

void PremiumPacksButton::Click()
{
    _uiManager->Show(PanelId);
    if (_analytics) _analytics->UIPremiumPacksButtonClicked();
}

} // namespace UI
