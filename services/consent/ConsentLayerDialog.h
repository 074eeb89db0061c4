#pragma once
// The local consent platform's dialog in the window: the banner (first layer) or the settings
// (second layer) with "Accept all" and "Deny all".
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "platform/consent/IConsentLayerPresenter.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Services::Consent {

class ConsentLayerDialog : public Engine::Component, public Platform::Consent::IConsentLayerPresenter {
public:
    void SetParts(Engine::Label* text, Engine::Button* acceptAll, Engine::Button* denyAll);

    void ShowLayer(Platform::Consent::EConsentLayer layer, std::function<void(bool acceptAll)> onAnswer) override;

private:
    void Answer(bool acceptAll);

    Engine::Ref<Engine::Label> _text;
    Engine::Ref<Engine::Button> _acceptAll;
    Engine::Ref<Engine::Button> _denyAll;
    std::function<void(bool)> _onAnswer;
    Engine::ScopedSubscription _acceptSubscription;
    Engine::ScopedSubscription _denySubscription;
};

} // namespace Services::Consent
