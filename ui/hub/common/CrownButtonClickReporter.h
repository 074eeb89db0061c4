#pragma once
// Reports a click on a crown button for the platform achievement that counts them.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

namespace Engine {
class SignalBus;
} // namespace Engine

namespace UI {

class CrownButtonClickReporter : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;
    void Fire();

private:
    Engine::SignalBus* _signalBus = nullptr;
};

} // namespace UI
