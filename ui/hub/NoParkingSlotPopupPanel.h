#pragma once
// Shown when a job or car cannot be taken because the parking is full: buy one more slot for
// premium currency, or cancel.
#include "core/ui/APanel.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Career {
class ParkingSystem;
} // namespace Career

namespace UI {

class NoParkingSlotPopupPanel : public APanel, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;
    void SetParts(Engine::Button* cancel, Engine::Button* buy, Engine::Label* buyLabel);

    void Awake() override;
    void OnEnable() override;
    void Buy();

    Engine::Button* BuyButton() const { return _buy.get(); }
    Engine::Button* CancelButton() const { return _cancel.get(); }

private:
    Engine::Ref<Engine::Button> _cancel;
    Engine::Ref<Engine::Button> _buy;
    Engine::Ref<Engine::Label> _buyLabel;
    Career::ParkingSystem* _parkingSystem = nullptr;
    Engine::ScopedSubscription _cancelClick;
    Engine::ScopedSubscription _buyClick;
};

} // namespace UI
