#pragma once
// Shared by the widgets a pointer operates: the interactable flag (also off under a canvas
// group that is not interactable) and the tint of the target graphic while normal, pressed or
// disabled.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable() const { return _interactable; }
    void SetInteractable(bool value);
    // Interactable itself and under every canvas group above it.
    bool IsInteractable() const;

    Graphic* targetGraphic() const { return _target.get(); }
    void SetTargetGraphic(Graphic* graphic);

    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool isPressed() const { return _pressed; }

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    void RefreshTint();

private:
    Ref<Graphic> _target;
    Color _baseColor = Color::white();
    bool _interactable = true;
    bool _pressed = false;
};

} // namespace Engine
