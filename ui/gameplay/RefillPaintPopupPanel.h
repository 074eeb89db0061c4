/*
 * Declares the panel, the offer it shows and the answer it reports. The panel's own code neither
 * charges nor closes anything: a click only calls the offer's callback with the chosen answer.
 */
#pragma once
// Offers more scratch paint once it has run out: for gold or for a rewarded video.
#include "core/ui/APanel.h"
#include "engine/core/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

#include <functional>
#include <vector>

namespace UI {

enum class ERefillPopupRespond { BuyGold = 0, BuyVideo = 1 };

struct RefillPaintPopupOffer {
    // May be empty; clicks are then ignored.
    std::function<void(ERefillPopupRespond)> RespondCallback;
    int PriceGold = 0;
    Engine::Color PaintColor;
};

class RefillPaintPopupPanel : public APanel {
public:
    void SetParts(Engine::UiImage* colorPreview, Engine::Button* buyGold, Engine::Label* buyGoldPriceText, Engine::Button* buyVideo);
    void Initialize(const RefillPaintPopupOffer& offer);
    void SetColorPreview(const Engine::Color& color);

    Engine::Button* buyGoldButton() const { return _buyGoldButton.get(); }
    Engine::Button* buyVideoButton() const { return _buyVideoButton.get(); }
    Engine::Label* buyGoldPriceText() const { return _buyGoldPriceText.get(); }

private:
    // Any of these parts may be missing; the methods test each before use.
    Engine::Ref<Engine::UiImage> _colorPreview;
    Engine::Ref<Engine::Button> _buyGoldButton;
    Engine::Ref<Engine::Label> _buyGoldPriceText;
    Engine::Ref<Engine::Button> _buyVideoButton;
    std::function<void(ERefillPopupRespond)> _callback;
    // The handlers capture this panel, so it owns their subscriptions and they end with it.
    std::vector<Engine::ScopedSubscription> _clicks;
};

} // namespace UI
