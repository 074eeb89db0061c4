#pragma once
// The parking button's badge: a delivery can be claimed, or a parked car has something to tune.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/di/Injectable.h"

namespace Career {
class ParkingSystem;
} // namespace Career
namespace Core {
class QZVEngine;
} // namespace Core
namespace Engine {
class SignalBus;
} // namespace Engine

namespace UI {

class ParkingButtonIndicator : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;
    void SetBadge(Engine::GameObject* badge) { _badge = badge; }
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

private:
    Engine::Ref<Engine::GameObject> _badge;
    Career::ParkingSystem* _parkingSystem = nullptr;
    Core::QZVEngine* _qzvEngine = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
};

} // namespace UI
