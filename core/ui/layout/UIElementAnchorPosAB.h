#pragma once
// Swings an element back and forth between two anchored positions (A -> B -> A in about 1.57 s).
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace UI {

class UIElementAnchorPosAB : public Engine::Component {
public:
    void SetPositions(Engine::Vector2 a, Engine::Vector2 b)
    {
        _anchoredPosA = a;
        _anchoredPosB = b;
    }
    // Authoring aids: the element's current anchored position becomes A or B.
    void CaptureA();
    void CaptureB();

    void Update() override;

private:
    Engine::Vector2 _anchoredPosA;
    Engine::Vector2 _anchoredPosB;
};

} // namespace UI
