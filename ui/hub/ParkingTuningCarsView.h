#pragma once
// The parking's tuning tab: a card per slot (the owned car, or an empty slot) and, while more
// slots can be bought, the card that buys one.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/di/Template.h"

#include <vector>

namespace Career {
class ParkingSystem;
} // namespace Career
namespace Engine {
class RectTransform;
} // namespace Engine
namespace Persistent {
class IPersistentManager;
} // namespace Persistent

namespace UI {

class ParkingGameJobSlotView;

class ParkingTuningCarsView : public Engine::Component, public Engine::IInjectable {
public:
    struct Parts {
        Engine::RectTransform* Content = nullptr;
        Engine::Template JobSlot;
        Engine::Template EmptySlot;
        Engine::Template ExpandSlot;
        float CardHeight = 260.0f;
        float Spacing = 24.0f;
    };

    void Inject(Engine::DiContainer& container) override;
    void SetParts(Parts parts) { _parts = std::move(parts); }
    void Refresh();

    const std::vector<Engine::Ref<ParkingGameJobSlotView>>& SpawnedCards() const { return _spawnedCards; }

private:
    Parts _parts;
    Persistent::IPersistentManager* _persistent = nullptr;
    Engine::DiContainer* _container = nullptr;
    Career::ParkingSystem* _parkingSystem = nullptr;
    std::vector<Engine::Ref<ParkingGameJobSlotView>> _spawnedCards;
};

} // namespace UI
