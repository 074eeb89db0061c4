#pragma once
// An invisible button that asks the detailing state to skip the running stage.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"

namespace Engine {
class DiContainer;
class SignalBus;
} // namespace Engine

namespace UI {

class SkipStageHiddenButton : public Engine::Component, public Engine::IInjectable {
public:
    // -- set by the template (wires the button)
    void SetParts(Engine::Button* button);
    void Inject(Engine::DiContainer& container) override;
    void SetSignalBus(Engine::SignalBus* signalBus) { _signalBus = signalBus; }

private:
    Engine::Ref<Engine::Button> _button;
    Engine::SignalBus* _signalBus = nullptr;
    Engine::ScopedSubscription _clickSubscription;
};

} // namespace UI
