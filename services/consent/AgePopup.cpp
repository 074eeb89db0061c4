/*
 * Asks for the player's age with a slider and passes the answer to a callback. SetParts supplies
 * the widgets, then Show fills them, hooks up the events and makes the popup visible; slider
 * movement updates the label, and confirming reads the slider. Missing widgets are skipped, but
 * without a slider no age can be handed over.
 */
#include "services/consent/AgePopup.h"

#include "engine/core/GameObject.h"
#include "engine/io/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

#include <cmath>
#include <map>

namespace Services::Consent {

void AgePopup::SetParts(Engine::Label* questionLabel, Engine::Button* confirmButton, Engine::Slider* ageSlider, Engine::Label* ageLabel)
{
    _questionLabel = questionLabel;
    _confirmButton = confirmButton;
    _ageSlider = ageSlider;
    _ageLabel = ageLabel;
}

std::string AgePopup::QuestionFor(const std::string& language)
{
    // Built once, on the first call, and shared by later ones.
    static const std::map<std::string, std::string> questions = {
        {"English", "What's your age?"},
        {"Polish", "Ile masz lat?"},
        {"German", "Wie alt sind Sie?"},
        {"French", "Quel âge as-tu ?"},
        {"Portuguese", "Quantos anos você tem?"},
        {"Spanish", "¿Cuántos años tienes?"},
        {"Italian", "Quanti anni hai?"},
        {"Japanese", "何歳ですか？"},
        {"Korean", "몇 살이에요?"},
        {"ChineseSimplified", "您多大年纪？"},
        {"Arabic", "كم عمرك؟"},
        {"Turkish", "Kaç yaşındasınız?"},
    };
    auto it = questions.find(language);
    // The fallback uses at(), which throws if the key is absent, so the English entry must stay in
    // the table.
    return it != questions.end() ? it->second : questions.at("English");
}

void AgePopup::Show(int defaultAge, std::function<void(int)> onAgeClicked)
{
    // Each Show replaces the callback, so only the latest caller gets the answer.
    _onAgeClicked = std::move(onAgeClicked);
    if (_questionLabel) _questionLabel->SetText(QuestionFor(Engine::Device::systemLanguage()));
    // Attached once however often the popup is shown; a destroyed popup drops out by itself.
    if (_confirmButton) {
        _confirmButton->onClick().Remove(this, &AgePopup::OnConfirmClicked);
        _confirmButton->onClick().Add(this, &AgePopup::OnConfirmClicked);
    }
    if (_ageSlider) {
        _ageSlider->onValueChanged().Remove(this, &AgePopup::OnSliderValueChanged);
        _ageSlider->onValueChanged().Add(this, &AgePopup::OnSliderValueChanged);
        _ageSlider->SetWholeNumbers(true);
        // The range is set before the value, so that the default is applied against 1 to 99 and
        // not an earlier range.
        _ageSlider->SetRange(1.0f, 99.0f);
        _ageSlider->SetValue(static_cast<float>(defaultAge));
        // Called by hand because setting a value equal to the current one may raise no change
        // event, which would leave the label stale.
        OnSliderValueChanged(_ageSlider->value());
    }
    gameObject()->SetActive(true);
}

void AgePopup::Hide()
{
    gameObject()->SetActive(false);
}

void AgePopup::OnConfirmClicked()
{
    // Confirming does not close the popup; that takes a call to Hide.
    if (_onAgeClicked && _ageSlider) _onAgeClicked(static_cast<int>(_ageSlider->value()));
}

void AgePopup::OnSliderValueChanged(float value)
{
    // Rounds to the nearest whole year, so 17.6 would show as 18.
    if (_ageLabel) _ageLabel->SetText(std::to_string(static_cast<int>(std::lround(value))));
}

} // namespace Services::Consent
