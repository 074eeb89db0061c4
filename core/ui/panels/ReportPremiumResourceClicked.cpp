/*
 * Start subscribes to the button and forwards its clicks to analytics.
 */
#include "core/ui/panels/ReportPremiumResourceClicked.h"

#include "engine/di/DiContainer.h"
#include "services/analytics/AnalyticsManager.h"

namespace UI {

void ReportPremiumResourceClicked::Inject(Engine::DiContainer& container)
{
    // A scene without analytics (a test's) reports nothing.
    _analyticsManager = container.TryResolve<Services::AnalyticsManager>();
}

void ReportPremiumResourceClicked::Start()
{
    // SetButton and Inject must have run by now; otherwise nothing is subscribed, and a button set
    // later is not picked up.
    if (!_button || !_analyticsManager) return;
    Services::AnalyticsManager* analytics = _analyticsManager;
    _click = _button->onClick().Add([analytics] { analytics->TopUiPremiumClicked(); });
}

} // namespace UI
