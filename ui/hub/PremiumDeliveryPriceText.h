#pragma once
// The price of the premium delivery, refreshed whenever the label is shown.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/ui/Label.h"

namespace Career {
struct GameJobDeliverySettings;
} // namespace Career

namespace UI {

class PremiumDeliveryPriceText : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;
    void SetText(Engine::Label* text) { _text = text; }
    void OnEnable() override;

private:
    Engine::Ref<Engine::Label> _text;
    const Career::GameJobDeliverySettings* _deliverySettings = nullptr;
};

} // namespace UI
