#pragma once
// The age question shown before the consent dialog: a slider from 1 to 99 in whole years,
// the chosen age beside it and a confirm button that hands the age to the callback.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class Label;
class Slider;
} // namespace Engine

namespace Services::Consent {

class AgePopup : public Engine::Component {
public:
    void SetParts(Engine::Label* questionLabel, Engine::Button* confirmButton, Engine::Slider* ageSlider, Engine::Label* ageLabel);

    void Show(int defaultAge, std::function<void(int)> onAgeClicked);
    void Hide();

    // The question in the device language; English for a language not in the table.
    static std::string QuestionFor(const std::string& language);

private:
    void OnConfirmClicked();
    void OnSliderValueChanged(float value);

    Engine::Ref<Engine::Label> _questionLabel;
    Engine::Ref<Engine::Button> _confirmButton;
    Engine::Ref<Engine::Slider> _ageSlider;
    Engine::Ref<Engine::Label> _ageLabel;
    std::function<void(int)> _onAgeClicked;
};

} // namespace Services::Consent
