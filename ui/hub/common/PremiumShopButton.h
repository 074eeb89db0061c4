#pragma once
// Opens the premium-currency shop and reports the click.
#include "ui/hub/common/ANavigationButton.h"

namespace Services {
class AnalyticsManager;
} // namespace Services
namespace UI {

class UIManager;

class PremiumShopButton : public ANavigationButton {
public:
    void Inject(Engine::DiContainer& container) override;
    void Click() override;

private:
    UIManager* _uiManager = nullptr;
    Services::AnalyticsManager* _analytics = nullptr;
};

} // namespace UI
