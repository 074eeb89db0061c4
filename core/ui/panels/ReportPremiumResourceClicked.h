#pragma once
// Reports taps on the premium-currency counter of the top bar.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"

namespace Services {
class AnalyticsManager;
} // namespace Services

namespace UI {

class ReportPremiumResourceClicked : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;
    void SetButton(Engine::Button* button) { _button = button; }
    void Start() override;

private:
    Engine::Ref<Engine::Button> _button;
    Services::AnalyticsManager* _analyticsManager = nullptr;
    Engine::ScopedSubscription _click;
};

} // namespace UI
