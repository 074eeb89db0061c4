/*
 * Forwards each card's button click to a callback that is looked up at click time, so one set
 * after Awake still takes effect.
 */
#include "ui/hub/ParkingSlotViews.h"

#include <string>

namespace UI {

void ParkingEmptySlotView::Awake()
{
    if (_button)
        _click = _button->onClick().Add([this] {
            if (_onClicked) _onClicked();
        });
}

void ParkingExpandSlotView::Awake()
{
    if (_buy)
        _click = _buy->onClick().Add([this] {
            if (_onClicked) _onClicked();
        });
}

void ParkingExpandSlotView::SetPrice(int price)
{
    if (_price) _price->SetText(std::to_string(price) + " <sprite=1>");
}

} // namespace UI
