/*
 * Turns clicks on two buttons into one callback with the chosen answer. SetParts wires the
 * buttons, and Initialize fills in an offer and can be called again for the next one.
 */
#include "ui/gameplay/RefillPaintPopupPanel.h"

#include "engine/core/Format.h"

namespace UI {

void RefillPaintPopupPanel::SetParts(Engine::UiImage* colorPreview, Engine::Button* buyGold, Engine::Label* buyGoldPriceText,
                                     Engine::Button* buyVideo)
{
    _colorPreview = colorPreview;
    _buyGoldButton = buyGold;
    _buyGoldPriceText = buyGoldPriceText;
    _buyVideoButton = buyVideo;
    // Drops the earlier subscriptions, so a second SetParts does not make a click report twice.
    _clicks.clear();
    const auto reports = [this](Engine::Button* button, ERefillPopupRespond respond) {
        if (button)
            _clicks.push_back(button->onClick().Add([this, respond] {
                // Read at click time, so the offer may come after the wiring.
                if (_callback)
                    _callback(respond);
            }));
    };
    reports(buyGold, ERefillPopupRespond::BuyGold);
    reports(buyVideo, ERefillPopupRespond::BuyVideo);
}

void RefillPaintPopupPanel::Initialize(const RefillPaintPopupOffer& offer)
{
    _callback = offer.RespondCallback;
    if (_buyGoldPriceText)
        _buyGoldPriceText->SetText(Engine::Format("{0} <sprite=2>", offer.PriceGold));
    SetColorPreview(offer.PaintColor);
}

void RefillPaintPopupPanel::SetColorPreview(const Engine::Color& color)
{
    if (_colorPreview)
        _colorPreview->SetColor(color);
}

} // namespace UI
