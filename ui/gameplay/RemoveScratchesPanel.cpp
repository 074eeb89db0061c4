/*
 * Drives the panel for painting over scratches: two selectors, a paint gauge and a done button,
 * shown and hidden by calls from outside. SetParts has to come first, and any part may be null.
 * Both SetParts and OnEnable hide the selectors and the done button. Button clicks run whichever
 * callback is stored at that moment, while a selector is handed its function each time it is
 * shown.
 */
#include "ui/gameplay/RemoveScratchesPanel.h"

#include "core/localization/LabelLocalizationUtils.h"
#include "core/localization/LocalizationSystem.h"
#include "core/ui/LabelTextTarget.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace UI {

using Engine::Tweens;
using Engine::Vector3;

void RemoveScratchesPanel::SetParts(const Parts& parts)
{
    _selectColor = parts.Colors;
    _selectBrushSize = parts.BrushSizes;
    _restartButton = parts.RestartButton;
    _findHelperButton = parts.FindHelperButton;
    _doneButton = parts.DoneButton;
    _paintAmountRoot = parts.PaintAmountRoot;
    _paintAmountText = parts.PaintAmountText;
    _paintAmountBarFill = parts.PaintAmountBarFill;
    _paintColorPreview = parts.PaintColorPreview;
    HideSelectColor();
    HideSelectBrushSize();
    SetShown(_doneButton.get(), false);
    // Ends the subscriptions of an earlier SetParts, so a click does not run its callback twice.
    _clicks.clear();
    // Takes the member's address rather than the function in it, so a callback set or replaced
    // later is still the one that runs.
    const auto runs = [this](Engine::Button* button, std::function<void()> RemoveScratchesPanel::*action) {
        if (button)
            _clicks.push_back(button->onClick().Add([this, action] {
                if (this->*action)
                    (this->*action)();
            }));
    };
    runs(parts.RestartButton, &RemoveScratchesPanel::_restartCallback);
    runs(parts.FindHelperButton, &RemoveScratchesPanel::_findHelperCallback);
    runs(parts.DoneButton, &RemoveScratchesPanel::_doneCallback);
}

void RemoveScratchesPanel::SetShown(Engine::Component* part, bool shown)
{
    if (part)
        part->gameObject()->SetActive(shown);
}

void RemoveScratchesPanel::OnEnable()
{
    SetShown(_doneButton.get(), false);
    HideSelectColor();
    HideSelectBrushSize();
    HidePaintAmount();
}

// The restart callback has to be given again after a disable; until then the button does nothing.
void RemoveScratchesPanel::OnDisable() { _restartCallback = nullptr; }

void RemoveScratchesPanel::ShowPaintAmount()
{
    if (!_paintAmountRoot)
        return;
    SetShown(_paintAmountRoot.get(), true);
    // Starts from nothing and grows to full size; the kill stops an earlier tween from pulling the
    // scale elsewhere.
    _paintAmountRoot->SetLocalScale(Vector3::zero());
    Tweens::Kill(_paintAmountRoot.get());
    Tweens::Scale(_paintAmountRoot.get(), Vector3::one(), PopSeconds);
}

// Switches off at once, without the shrink of HideDoneButton.
void RemoveScratchesPanel::HidePaintAmount() { SetShown(_paintAmountRoot.get(), false); }

bool RemoveScratchesPanel::PaintAmountShown() const { return _paintAmountRoot && _paintAmountRoot->gameObject()->activeSelf(); }

void RemoveScratchesPanel::SetPaintAmount(float amount)
{
    if (_paintAmountText) {
        // Shaped like every localized text, or Arabic shows its letters the wrong way round.
        LabelTextTarget target(*_paintAmountText);
        // Rounded down, so 0.995 shows 99 and a nearly full amount does not read as 100, while the
        // bar below takes the exact amount.
        Localization::LabelLocalizationUtils::FormatLocalizedText(target, "paint_amount_percentage_template",
                                                                  static_cast<int>(std::floor(amount * 100.0f)));
    }
    if (_paintAmountBarFill)
        _paintAmountBarFill->SetFillAmount(amount);
}

void RemoveScratchesPanel::SetPaintColor(const Engine::Color& color)
{
    if (_paintColorPreview)
        _paintColorPreview->SetColor(color);
    if (_paintAmountBarFill)
        _paintAmountBarFill->SetColor(color);
}

void RemoveScratchesPanel::ShowDoneButton(std::function<void()> callback)
{
    _doneCallback = std::move(callback);
    if (!_doneButton)
        return;
    SetShown(_doneButton.get(), true);
    Engine::Transform* t = _doneButton->transform();
    // Also stops a hide still in progress, whose completion would switch the button off again.
    Tweens::Kill(t);
    t->SetLocalScale(Vector3::zero());
    Tweens::Scale(t, Vector3::one(), PopSeconds);
}

bool RemoveScratchesPanel::DoneButtonShown() const { return _doneButton && _doneButton->gameObject()->activeSelf(); }

// The button stays active while it shrinks, so DoneButtonShown is still true until the tween ends.
void RemoveScratchesPanel::HideDoneButton()
{
    if (!DoneButtonShown())
        return;
    Engine::Transform* t = _doneButton->transform();
    Tweens::Kill(t);
    // The tween ends later, so the handler tests a reference instead of relying on the button
    // still being there.
    Engine::Ref<Engine::Button> button = _doneButton;
    Tweens::Scale(t, Vector3::zero(), PopSeconds).OnComplete([button] {
        if (button)
            button->gameObject()->SetActive(false);
    });
}

void RemoveScratchesPanel::ShowSelectColor(int correctIndex, const std::vector<Engine::Color>& colors,
                                           std::function<void(Engine::Color, bool)> onSelected)
{
    // Without a selector, onSelected is dropped and never called.
    if (!_selectColor)
        return;
    SetShown(_selectColor.get(), true);
    _selectColor->Initialize(correctIndex, colors, std::move(onSelected));
}

void RemoveScratchesPanel::HideSelectColor() { SetShown(_selectColor.get(), false); }

void RemoveScratchesPanel::ShowSelectBrushSize(std::function<void(Detailing::Tools::EScratchesPaintBrushSize)> onSelected)
{
    if (!_selectBrushSize)
        return;
    SetShown(_selectBrushSize.get(), true);
    _selectBrushSize->Initialize(std::move(onSelected));
}

void RemoveScratchesPanel::HideSelectBrushSize() { SetShown(_selectBrushSize.get(), false); }

} // namespace UI
