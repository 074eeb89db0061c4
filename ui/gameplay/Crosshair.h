#pragma once
// The four-cornered aim marker at a tool's point of work.
#include "engine/core/Component.h"
#include "engine/ui/UiImage.h"

namespace UI {

class Crosshair : public Engine::Component {
public:
    // -- set by the template
    void SetParts(Engine::UiImage* topLeft, Engine::UiImage* topRight, Engine::UiImage* bottomLeft, Engine::UiImage* bottomRight);
    void SetSize(float size) { _size = size; }

    // Places the corners around the centre.
    void Awake() override;
    // White at that opacity.
    void SetAlpha(float alpha);
    float Alpha() const;

private:
    Engine::Ref<Engine::UiImage> _topLeft;
    Engine::Ref<Engine::UiImage> _topRight;
    Engine::Ref<Engine::UiImage> _bottomLeft;
    Engine::Ref<Engine::UiImage> _bottomRight;
    float _size = 15.0f;
};

} // namespace UI
