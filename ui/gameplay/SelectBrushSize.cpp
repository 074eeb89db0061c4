/*
 * Builds one button per brush size from a template and handles the picks. A click goes from the
 * button's own subscription to the function given to its Initialize, which starts Co_OnSelected;
 * that routine moves the glow, reports the size, bounces the button and then holds further picks
 * back. SetParts has to come before SelectBrushSize::Initialize, which otherwise stores the
 * callback and builds nothing.
 */
#include "ui/gameplay/SelectBrushSize.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace UI {

using Detailing::Tools::EScratchesPaintBrushSize;
using Engine::Tweens;
using Engine::Vector3;

// The way back starts from the completion of the way up, so the two tweens do not overlap. Earlier
// tweens on the transform are killed first, or a pop-in still running would pull at the same
// scale.
void PopPicked(Engine::Transform& picked)
{
    Tweens::Kill(&picked);
    // The completion runs later, when the button may already be destroyed, so it holds a Ref and
    // tests it.
    Tweens::Scale(&picked, Vector3::one() * 1.2f, 0.1f).OnComplete([t = Engine::Ref<Engine::Transform>(&picked)] {
        if (t)
            Tweens::Scale(t.get(), Vector3::one(), 0.25f);
    });
}

void SelectBrushSizeButton::SetParts(Engine::UiImage* selectedGlow, Engine::UiImage* brushPreview, Engine::UiImage* brushSizePreview,
                                     Engine::Button* button)
{
    _selectedGlow = selectedGlow;
    _brushPreview = brushPreview;
    _brushSizePreview = brushSizePreview;
    _button = button;
    // The handler reads _onSelected and _brushSize at click time, so it can be wired here before
    // Initialize has set them.
    if (button)
        _click = button->onClick().Add([this] {
            if (_onSelected)
                _onSelected(_brushSize);
        });
}

void SelectBrushSizeButton::SetSprites(std::shared_ptr<Engine::Sprite> small, std::shared_ptr<Engine::Sprite> medium,
                                       std::shared_ptr<Engine::Sprite> large)
{
    _smallBrushSprite = std::move(small);
    _mediumBrushSprite = std::move(medium);
    _largeBrushSprite = std::move(large);
}

void SelectBrushSizeButton::Initialize(EScratchesPaintBrushSize brushSize, std::function<void(EScratchesPaintBrushSize)> onSelected)
{
    _brushSize = brushSize;
    _onSelected = std::move(onSelected);
    // Flag and glow are reset directly because SetSelected returns early when the value is
    // unchanged, which would leave a glow that starts visible switched on.
    _selected = false;
    if (_selectedGlow)
        _selectedGlow->gameObject()->SetActive(false);
    std::shared_ptr<Engine::Sprite> sprite;
    float scale = 1.0f;
    switch (brushSize) {
    case EScratchesPaintBrushSize::Small: sprite = _smallBrushSprite; scale = 0.8f; break;
    case EScratchesPaintBrushSize::Medium: sprite = _mediumBrushSprite; scale = 1.0f; break;
    case EScratchesPaintBrushSize::Large: sprite = _largeBrushSprite; scale = 1.2f; break;
    // An unknown size throws before either preview is touched.
    default: throw Engine::ArgumentOutOfRangeException("brushSize");
    }
    if (_brushPreview)
        _brushPreview->SetSprite(sprite);
    if (_brushSizePreview)
        _brushSizePreview->transform()->SetLocalScale(Vector3::one() * scale);
}

void SelectBrushSizeButton::SetSelected(bool selected)
{
    if (selected == _selected)
        return;
    _selected = selected;
    if (!_selectedGlow)
        return;
    _selectedGlow->gameObject()->SetActive(selected);
    if (selected)
        _selectedGlow->SetAlpha(1.0f);
}

void SelectBrushSize::SetParts(Engine::Template buttonTemplate, Engine::Transform* buttonsParent)
{
    _brushSizeTemplate = std::move(buttonTemplate);
    _buttonsParent = buttonsParent;
}

void SelectBrushSize::Initialize(std::function<void(EScratchesPaintBrushSize)> onSelected)
{
    // The old row goes first, so a repeated call replaces the buttons instead of adding three
    // more.
    for (const auto& button : _spawnedButtons)
        if (button)
            Engine::Destroy(button->gameObject());
    _spawnedButtons.clear();
    _onSelected = std::move(onSelected);
    if (!_brushSizeTemplate.build || !_buttonsParent)
        return;
    const EScratchesPaintBrushSize sizes[] = {EScratchesPaintBrushSize::Small, EScratchesPaintBrushSize::Medium,
                                              EScratchesPaintBrushSize::Large};
    for (int i = 0; i < 3; ++i) {
        Engine::GameObject* object = _brushSizeTemplate.build(_buttonsParent.get());
        object->SetName("BrushButton" + ToString(sizes[i]));
        object->SetActive(true);
        auto* button = object->GetComponent<SelectBrushSizeButton>();
        if (!button)
            continue;
        Engine::Ref<SelectBrushSizeButton> ref(button);
        button->Initialize(sizes[i], [this, ref](EScratchesPaintBrushSize size) { StartRoutine(Co_OnSelected(ref, size)); });
        object->transform()->SetLocalScale(Vector3::zero());
        // The delays are 0, 0.15 and 0.3 s and each pop lasts 0.15 s, so one button starts as the
        // one before it ends and the row is complete after 0.45 s.
        Tweens::Scale(object->transform(), Vector3::one(), PopSeconds).SetDelay(static_cast<float>(i) * PopSeconds);
        _spawnedButtons.push_back(ref);
    }
}

Engine::Routine SelectBrushSize::Co_OnSelected(Engine::Ref<SelectBrushSizeButton> button, EScratchesPaintBrushSize size)
{
    // A click during the wait still starts a routine, which ends here without moving the glow or
    // reporting.
    if (!_allowClick)
        co_return;
    // Closed before the callback runs, so a pick made from inside it is refused as well.
    _allowClick = false;
    for (const auto& spawned : _spawnedButtons)
        if (spawned)
            spawned->SetSelected(spawned == button);
    if (_onSelected)
        _onSelected(size);
    // Tested after the callback, which may have rebuilt the row and destroyed this button.
    if (button)
        PopPicked(*button->transform());
    co_await Engine::WaitForSeconds(ClickBlockSeconds);
    _allowClick = true;
}

} // namespace UI
