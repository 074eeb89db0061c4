#pragma once
// The parking's delivery tab: a card per car on its way back, a claim-all button that slides in
// while something can be claimed, and the no-cars picture when nothing is being delivered.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/di/Injectable.h"
#include "engine/di/Template.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"

#include <vector>

namespace Career {
class ParkingSystem;
} // namespace Career
namespace Core::Signals {
class GameJobDeliveredSignal;
} // namespace Core::Signals
namespace Engine {
class RectTransform;
class SignalBus;
} // namespace Engine
namespace Persistent {
class IPersistentManager;
} // namespace Persistent

namespace UI {

class ParkingDeliverySlotView;

class ParkingDeliveryCarsView : public Engine::Component, public Engine::IInjectable {
public:
    static constexpr float ClaimAllSlideSeconds = 0.3f;

    struct Parts {
        Engine::RectTransform* Content = nullptr;
        Engine::Template DeliverySlot;
        Engine::Button* ClaimAllButton = nullptr;
        Engine::GameObject* NoCarsRoot = nullptr;
        Engine::Vector2 ClaimAllHiddenOffset{0.0f, -500.0f};
        Engine::Vector2 ClaimAllShownPosition;
        float CardHeight = 300.0f;
        float Spacing = 24.0f;
    };

    void Inject(Engine::DiContainer& container) override;
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void ClaimAll();

    const std::vector<Engine::Ref<ParkingDeliverySlotView>>& SpawnedCards() const { return _spawnedCards; }
    Engine::Button* ClaimAllButton() const { return _parts.ClaimAllButton; }

private:
    void HandleDelivered(const Core::Signals::GameJobDeliveredSignal& signal);
    void SlideClaimAll(bool shown);
    Engine::RectTransform* ClaimAllRect() const;

    Parts _parts;
    Persistent::IPersistentManager* _persistent = nullptr;
    Engine::DiContainer* _container = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    Career::ParkingSystem* _parkingSystem = nullptr;
    std::vector<Engine::Ref<ParkingDeliverySlotView>> _spawnedCards;
    Engine::ScopedSubscription _claimAllClick;
};

} // namespace UI
