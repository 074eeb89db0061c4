/*
 * Splits the brush-size choice in two: a button that shows one size and passes its click on, and a
 * row that builds the buttons and decides whether a click counts. The button knows nothing of the
 * row; their link is the function handed to its Initialize. Sprites and image parts must be set
 * before that call, since it fills the previews on the spot.
 */
#pragma once
// The brush sizes of the scratch repaint: small, medium and large pop in; a pick is reported at
// once and further picks wait 0.7 s.
#include "detailing/tools/EScratchesPaintBrushSize.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Template.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"

#include <functional>
#include <memory>
#include <vector>

namespace UI {

// A click does not select the button by itself; the row calls SetSelected once it has accepted the
// pick.
class SelectBrushSizeButton : public Engine::Component {
public:
    void SetParts(Engine::UiImage* selectedGlow, Engine::UiImage* brushPreview, Engine::UiImage* brushSizePreview, Engine::Button* button);
    void SetSprites(std::shared_ptr<Engine::Sprite> small, std::shared_ptr<Engine::Sprite> medium, std::shared_ptr<Engine::Sprite> large);
    void Initialize(Detailing::Tools::EScratchesPaintBrushSize brushSize,
                    std::function<void(Detailing::Tools::EScratchesPaintBrushSize)> onSelected);
    void SetSelected(bool selected);
    bool Selected() const { return _selected; }
    Detailing::Tools::EScratchesPaintBrushSize BrushSize() const { return _brushSize; }
    Engine::Button* button() const { return _button.get(); }

private:
    Engine::Ref<Engine::UiImage> _selectedGlow;
    Engine::Ref<Engine::UiImage> _brushPreview;
    Engine::Ref<Engine::UiImage> _brushSizePreview;
    // All three are kept, so a later Initialize can turn the same button into another size.
    std::shared_ptr<Engine::Sprite> _smallBrushSprite, _mediumBrushSprite, _largeBrushSprite;
    Engine::Ref<Engine::Button> _button;
    Detailing::Tools::EScratchesPaintBrushSize _brushSize = Detailing::Tools::EScratchesPaintBrushSize::Small;
    std::function<void(Detailing::Tools::EScratchesPaintBrushSize)> _onSelected;
    Engine::ScopedSubscription _click;
    bool _selected = false;
};

// Picks can repeat: once the block is over, any size can be chosen, and choosing the current one
// reports it again.
class SelectBrushSize : public Engine::Component {
public:
    static constexpr float PopSeconds = 0.15f;
    // Longer than the 0.35 s that PopPicked takes, so the bounce is over before the next pick is
    // accepted.
    static constexpr float ClickBlockSeconds = 0.7f;

    void SetParts(Engine::Template buttonTemplate, Engine::Transform* buttonsParent);
    void Initialize(std::function<void(Detailing::Tools::EScratchesPaintBrushSize)> onSelected);
    // The next Initialize empties and refills this vector, so iterators into it do not survive
    // that call.
    const std::vector<Engine::Ref<SelectBrushSizeButton>>& Buttons() const { return _spawnedButtons; }

    // Lifts the block on enabling, even if the routine that set it never reached its end.
    void OnEnable() override { _allowClick = true; }

private:
    Engine::Routine Co_OnSelected(Engine::Ref<SelectBrushSizeButton> button, Detailing::Tools::EScratchesPaintBrushSize size);

    Engine::Template _brushSizeTemplate;
    Engine::Ref<Engine::Transform> _buttonsParent;
    std::vector<Engine::Ref<SelectBrushSizeButton>> _spawnedButtons;
    std::function<void(Detailing::Tools::EScratchesPaintBrushSize)> _onSelected;
    bool _allowClick = true;
};

// The pop a picked button makes: up to 1.2 in 0.1 s, back to 1 in 0.25 s.
void PopPicked(Engine::Transform& picked);

} // namespace UI
