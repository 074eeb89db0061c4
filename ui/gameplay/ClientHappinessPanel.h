#pragma once
// The client's happiness meter of the scratch-paint stage: a pointer along a coloured scale.
#include "core/ui/APanel.h"
#include "engine/ui/RectTransform.h"

namespace UI {

class ClientHappinessPanel : public APanel {
public:
    // -- set by the template; the pointer is anchored at the area's left edge
    void SetParts(Engine::RectTransform* pointerMovementArea, Engine::RectTransform* pointer);

    // 0 the left end of the scale, 1 the right end; clamped.
    void SetHappinessPointer(float happiness);

    Engine::RectTransform* Pointer() const { return _pointer.get(); }

private:
    Engine::Ref<Engine::RectTransform> _pointerMovementArea;
    Engine::Ref<Engine::RectTransform> _pointer;
};

} // namespace UI
