#pragma once
// A badge shown while some delivery can be claimed.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/di/Injectable.h"

namespace Career {
class ParkingSystem;
} // namespace Career
namespace Engine {
class SignalBus;
} // namespace Engine

namespace UI {

class DeliveryIndicator : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;
    void SetBadge(Engine::GameObject* badge) { _badge = badge; }
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

private:
    Engine::Ref<Engine::GameObject> _badge;
    Career::ParkingSystem* _parkingSystem = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
};

} // namespace UI
