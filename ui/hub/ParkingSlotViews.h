#pragma once
// The small cards of the parking's tuning tab: an empty slot and the card that buys one more
// slot. (The owned-car card and the delivery card have files of their own.)
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <functional>

namespace UI {

class ParkingEmptySlotView : public Engine::Component {
public:
    void SetButton(Engine::Button* button) { _button = button; }
    void Awake() override;
    void SetClickedCallback(std::function<void()> callback) { _onClicked = std::move(callback); }

private:
    Engine::Ref<Engine::Button> _button;
    std::function<void()> _onClicked;
    Engine::ScopedSubscription _click;
};

class ParkingExpandSlotView : public Engine::Component {
public:
    void SetParts(Engine::Button* buy, Engine::Label* price)
    {
        _buy = buy;
        _price = price;
    }
    void Awake() override;
    // The number followed by the premium sign.
    void SetPrice(int price);
    void SetClickedCallback(std::function<void()> callback) { _onClicked = std::move(callback); }
    Engine::Button* BuyButton() const { return _buy.get(); }
    Engine::Label* PriceLabel() const { return _price.get(); }

private:
    Engine::Ref<Engine::Button> _buy;
    Engine::Ref<Engine::Label> _price;
    std::function<void()> _onClicked;
    Engine::ScopedSubscription _click;
};

} // namespace UI
