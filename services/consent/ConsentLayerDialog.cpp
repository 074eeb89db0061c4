/*
 * Shows one of two privacy texts and reports accept or deny through a callback. ShowLayer stores
 * the callback and hooks up the buttons; either button leads to Answer, which delivers at most one
 * reply per showing.
 */
#include "services/consent/ConsentLayerDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Services::Consent {

void ConsentLayerDialog::SetParts(Engine::Label* text, Engine::Button* acceptAll, Engine::Button* denyAll)
{
    _text = text;
    _acceptAll = acceptAll;
    _denyAll = denyAll;
}

void ConsentLayerDialog::ShowLayer(Platform::Consent::EConsentLayer layer, std::function<void(bool acceptAll)> onAnswer)
{
    _onAnswer = std::move(onAnswer);
    if (_text)
        _text->SetText(layer == Platform::Consent::EConsentLayer::First
                           ? "<b>Your privacy</b>\nWe and our partners use data for analytics and personalised ads."
                           : "<b>Privacy settings</b>\nChoose whether our partners may use your data.");
    // Assigning over the previous handle keeps just one subscription per button, however often the
    // dialog is shown.
    if (_acceptAll) _acceptSubscription = _acceptAll->onClick().Add([this] { Answer(true); });
    if (_denyAll) _denySubscription = _denyAll->onClick().Add([this] { Answer(false); });
    gameObject()->SetActive(true);
}

void ConsentLayerDialog::Answer(bool acceptAll)
{
    // Hidden before the callback runs; afterwards it would close a layer the callback had just
    // opened.
    gameObject()->SetActive(false);
    // The answer may show the dialog again: take the callback out first.
    auto onAnswer = std::move(_onAnswer);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    _onAnswer = nullptr;
    if (onAnswer) onAnswer(acceptAll);
}

} // namespace Services::Consent
