/*
 * Shows the premium shop panel and then reports the click; Inject must run before Click, which
 * uses the UI manager directly, while analytics may be absent and is then skipped.
 */
#include "ui/hub/common/PremiumShopButton.h"

#include "engine/di/DiContainer.h"
#include "core/ui/UIManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/gameplay/PremiumShopPanel.h"

namespace UI {

void PremiumShopButton::Inject(Engine::DiContainer& container)
{
    _uiManager = container.Resolve<UIManager>();
    _analytics = container.TryResolve<Services::AnalyticsManager>();
}

void PremiumShopButton::Click()
{
    _uiManager->Show<PremiumShopPanel>();
    if (_analytics) _analytics->UIPremiumShopButtonClicked();
}

} // namespace UI
