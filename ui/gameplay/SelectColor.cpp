/*
 * Builds a row of colour swatches and turns the first click into a single report of the colour and
 * whether it was right. The button passes its click to the lambda made in SelectColor::Initialize,
 * which sets _picked and starts Co_OnColorSelected; that routine plays a reaction, moves the glow,
 * waits and calls _onSelected last. _picked stays set afterwards, so only another Initialize opens
 * the row again. SetParts must come first, since without a template or parent no swatch is built.
 */
#include "ui/gameplay/SelectColor.h"

#include "ui/gameplay/SelectBrushSize.h"

#include "core/ui/particles/UIParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace UI {

using Engine::Tweens;
using Engine::Vector3;

void SelectColorButton::SetParts(Engine::UiImage* glow, Engine::UiImage* colorPreview, Engine::Button* button)
{
    _glow = glow;
    _colorPreview = colorPreview;
    _button = button;
    if (button)
        _click = button->onClick().Add([this] {
            if (_onClicked)
                _onClicked(_color);
        });
}

// Can run again on the same button: the new function replaces the old one, while the click
// subscription made in SetParts stays.
void SelectColorButton::Initialize(const Engine::Color& color, std::function<void(Engine::Color)> onClicked)
{
    _onClicked = std::move(onClicked);
    _selected = false;
    if (_glow)
        _glow->gameObject()->SetActive(false);
    _color = color;
    if (_colorPreview)
        _colorPreview->SetColor(color);
    // The button tints from the colour it took its graphic with; it takes the swatch's now, or a
    // press would leave the preview white.
    if (_button && _colorPreview)
        _button->SetTargetGraphic(_colorPreview.get());
}

void SelectColorButton::SetSelection(bool selected)
{
    if (selected == _selected)
        return;
    _selected = selected;
    if (!_glow)
        return;
    _glow->gameObject()->SetActive(selected);
    if (selected) {
        _glow->SetAlpha(0.0f);
        // Finds an earlier fade through the target set at the end of the chain below; To itself is
        // given only functions and values, so without SetTarget there would be nothing to match.
        Tweens::Kill(_glow.get());
        // The tween's functions capture this copy and not the button, and test it on each call
        // because the image can be destroyed during the fade. A lost image reads as 1, the tween's
        // end value.
        Engine::Ref<Engine::UiImage> glow = _glow;
        Tweens::To<float>([glow] { return glow ? glow->color().a : 1.0f; },
                          [glow](const float& alpha) {
                              if (glow)
                                  glow->SetAlpha(alpha);
                          },
                          1.0f, 0.1f)
            .SetTarget(_glow.get());
    }
}

void SelectColor::SetParts(Engine::Template buttonTemplate, Engine::Transform* buttonsParent, UIParticleSystem* happy,
                           UIParticleSystem* angry)
{
    _buttonTemplate = std::move(buttonTemplate);
    _buttonsParent = buttonsParent;
    _happyEmojiParticles = happy;
    _angryEmojiParticles = angry;
}

void SelectColor::Initialize(int paintColorIndex, const std::vector<Engine::Color>& colors,
                             std::function<void(Engine::Color, bool)> onSelected)
{
    for (const auto& button : _spawnedButtons)
        if (button)
            Engine::Destroy(button->gameObject());
    _spawnedButtons.clear();
    _onSelected = std::move(onSelected);
    // An index outside colors matches no swatch, so whichever is picked then counts as wrong.
    _paintColorIndex = paintColorIndex;
    _picked = false;
    if (!_buttonTemplate.build || !_buttonsParent)
        return;
    for (int i = 0; i < static_cast<int>(colors.size()); ++i) {
        Engine::GameObject* object = _buttonTemplate.build(_buttonsParent.get());
        object->SetName("ColorButton" + std::to_string(i));
        object->SetActive(true);
        auto* button = object->GetComponent<SelectColorButton>();
        if (!button)
            continue;
        Engine::Ref<SelectColorButton> ref(button);
        const Engine::Color colour = colors[static_cast<std::size_t>(i)];
        // The captured i is the position in colors, not in _spawnedButtons, so a swatch skipped
        // above does not shift the comparison with _paintColorIndex.
        button->Initialize(colour, [this, i, ref](Engine::Color picked) {
            if (_picked)
                return;
            // Set ahead of StartRoutine, so a second click cannot start another routine.
            _picked = true;
            StartRoutine(Co_OnColorSelected(i, ref, picked));
        });
        object->transform()->SetLocalScale(Vector3::zero());
        // With four swatches the pops start at 0, 0.15, 0.3 and 0.45 s, and the last is at full
        // size after 0.6 s.
        Tweens::Scale(object->transform(), Vector3::one(), PopSeconds).SetDelay(static_cast<float>(i) * PopSeconds);
        _spawnedButtons.push_back(ref);
    }
}

Engine::Routine SelectColor::Co_OnColorSelected(int colorIndex, Engine::Ref<SelectColorButton> button, Engine::Color color)
{
    // Judged by position and not by colour: if positions 0 and 2 hold the same red and the paint
    // index is 2, picking 0 is wrong.
    const bool correct = colorIndex == _paintColorIndex;
    UIParticleSystem* reaction = correct ? _happyEmojiParticles.get() : _angryEmojiParticles.get();
    if (reaction) {
        reaction->Stop();
        reaction->Play(0.6f);
        if (button)
            reaction->transform()->SetPosition(button->transform()->position());
    }
    for (const auto& spawned : _spawnedButtons)
        if (spawned)
            spawned->SetSelection(spawned == button);
    if (button)
        PopPicked(*button->transform());
    // Sets the shortest time to the report: 0.7 s when no happy particle is alive by then, longer
    // when one still is.
    co_await Engine::WaitForSeconds(ReactionSeconds);
    // Only the happy reaction is waited for, whichever played.
    co_await Engine::WaitWhile([this] { return _happyEmojiParticles && _happyEmojiParticles->AnyParticleAlive(); });
    // Comes last, so a callback that hides or rebuilds the row does not cut the reaction short.
    if (_onSelected)
        _onSelected(color, correct);
}

} // namespace UI
