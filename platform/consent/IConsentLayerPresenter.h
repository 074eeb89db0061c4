#pragma once
// Shows a layer of the local consent platform to the player (a dialog in the window) and
// reports the answer: true for accept all, false for deny all.
#include <functional>

namespace Platform::Consent {

enum class EConsentLayer { First, Second };

class IConsentLayerPresenter {
public:
    virtual ~IConsentLayerPresenter() = default;
    virtual void ShowLayer(EConsentLayer layer, std::function<void(bool acceptAll)> onAnswer) = 0;
};

} // namespace Platform::Consent
