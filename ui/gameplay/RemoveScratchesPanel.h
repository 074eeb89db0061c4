/*
 * Gives a stage one place to drive the repaint's controls: SetParts takes in the widgets, and
 * separate show and hide calls bring up each group when the stage wants it. The two pickers,
 * SelectColor and SelectBrushSize, are components with their own selection logic, and their
 * answers come back through the functions passed to the show calls. Restart and find-helper
 * actions are stored by setters, while the done action comes with the call that shows its button.
 */
#pragma once
// The scratch repaint's controls: the colour swatches, the brush sizes, the paint gauge with
// its colour, and the restart, find-helper and done buttons whose actions the stage gives.
#include "core/ui/APanel.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "ui/gameplay/SelectBrushSize.h"
#include "ui/gameplay/SelectColor.h"

#include <functional>
#include <vector>

namespace UI {

class RemoveScratchesPanel : public APanel {
public:
    static constexpr float PopSeconds = 0.3f;

    // Each field starts null, so a caller can fill in just the parts it has. The panel's own
    // members hold the same nine parts as Engine::Ref.
    struct Parts {
        SelectColor* Colors = nullptr;
        SelectBrushSize* BrushSizes = nullptr;
        Engine::Button* RestartButton = nullptr;
        Engine::Button* FindHelperButton = nullptr;
        Engine::Button* DoneButton = nullptr;
        Engine::RectTransform* PaintAmountRoot = nullptr;
        Engine::Label* PaintAmountText = nullptr;
        Engine::UiImage* PaintAmountBarFill = nullptr;
        Engine::UiImage* PaintColorPreview = nullptr;
    };
    void SetParts(const Parts& parts);

    void ShowPaintAmount();
    void HidePaintAmount();
    void SetPaintAmount(float amount);
    void SetPaintColor(const Engine::Color& color);
    void SetRestartRequestCallback(std::function<void()> callback) { _restartCallback = std::move(callback); }
    void SetFindHelperCallacK(std::function<void()> callback) { _findHelperCallback = std::move(callback); }
    void ShowDoneButton(std::function<void()> callback);
    void HideDoneButton();
    // The arguments match SelectColor::Initialize, where the bool tells whether the picked
    // position equals correctIndex, counted from 0.
    void ShowSelectColor(int correctIndex, const std::vector<Engine::Color>& colors, std::function<void(Engine::Color, bool)> onSelected);
    void HideSelectColor();
    void ShowSelectBrushSize(std::function<void(Detailing::Tools::EScratchesPaintBrushSize)> onSelected);
    void HideSelectBrushSize();

    // -- read by tests and the scripted player
    SelectColor* selectColor() const { return _selectColor.get(); }
    // Like the getters around it, this hands out a raw pointer that is null when the part was
    // never set.
    SelectBrushSize* selectBrushSize() const { return _selectBrushSize.get(); }
    Engine::Button* restartButton() const { return _restartButton.get(); }
    Engine::Button* findHelperButton() const { return _findHelperButton.get(); }
    Engine::Button* doneButton() const { return _doneButton.get(); }
    bool DoneButtonShown() const;
    bool PaintAmountShown() const;
    Engine::Label* paintAmountText() const { return _paintAmountText.get(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    // Takes the base type and no panel state, so one helper can serve parts of different types.
    static void SetShown(Engine::Component* part, bool shown);

    Engine::Ref<SelectColor> _selectColor;
    Engine::Ref<SelectBrushSize> _selectBrushSize;
    Engine::Ref<Engine::Button> _restartButton;
    Engine::Ref<Engine::Button> _findHelperButton;
    Engine::Ref<Engine::Button> _doneButton;
    Engine::Ref<Engine::RectTransform> _paintAmountRoot;
    Engine::Ref<Engine::Label> _paintAmountText;
    Engine::Ref<Engine::UiImage> _paintAmountBarFill;
    Engine::Ref<Engine::UiImage> _paintColorPreview;
    // Calling an empty std::function throws std::bad_function_call, so these three need a test
    // before each call.
    std::function<void()> _restartCallback;
    std::function<void()> _findHelperCallback;
    std::function<void()> _doneCallback;
    std::vector<Engine::ScopedSubscription> _clicks;
};

} // namespace UI
