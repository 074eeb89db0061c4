#pragma once
// The row of paint swatches of the scratch repaint: they pop in one after another; a pick glows,
// bounces and makes the client happy or angry, and is reported once that reaction has played.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Template.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"

#include <functional>
#include <vector>

namespace UI {

class UIParticleSystem;

class SelectColorButton : public Engine::Component {
public:
    void SetParts(Engine::UiImage* glow, Engine::UiImage* colorPreview, Engine::Button* button);
    void Initialize(const Engine::Color& color, std::function<void(Engine::Color)> onClicked);
    // The glow fades in when it comes on.
    void SetSelection(bool selected);
    bool Selected() const { return _selected; }
    Engine::Button* button() const { return _button.get(); }

private:
    Engine::Ref<Engine::UiImage> _glow;
    Engine::Ref<Engine::UiImage> _colorPreview;
    Engine::Ref<Engine::Button> _button;
    // The swatch's own colour: the preview shows it tinted while pressed.
    Engine::Color _color = Engine::Color::white();
    std::function<void(Engine::Color)> _onClicked;
    Engine::ScopedSubscription _click;
    bool _selected = false;
};

class SelectColor : public Engine::Component {
public:
    static constexpr float PopSeconds = 0.15f;
    static constexpr float ReactionSeconds = 0.7f;

    // -- authored: the swatch template (its root carries a SelectColorButton) and the reactions
    void SetParts(Engine::Template buttonTemplate, Engine::Transform* buttonsParent, UIParticleSystem* happy, UIParticleSystem* angry);

    void Initialize(int paintColorIndex, const std::vector<Engine::Color>& colors, std::function<void(Engine::Color, bool)> onSelected);
    const std::vector<Engine::Ref<SelectColorButton>>& Buttons() const { return _spawnedButtons; }

private:
    Engine::Routine Co_OnColorSelected(int colorIndex, Engine::Ref<SelectColorButton> button, Engine::Color color);

    Engine::Template _buttonTemplate;
    Engine::Ref<Engine::Transform> _buttonsParent;
    Engine::Ref<UIParticleSystem> _happyEmojiParticles;
    Engine::Ref<UIParticleSystem> _angryEmojiParticles;
    std::vector<Engine::Ref<SelectColorButton>> _spawnedButtons;
    std::function<void(Engine::Color, bool)> _onSelected;
    int _paintColorIndex = 0;
    // The first pick is the one: taps after it, while its reaction plays, are not taken.
    bool _picked = false;
};

} // namespace UI
