#pragma once
// Scales its canvas so a layout authored at the reference resolution (1080 x 1920 portrait)
// fits the screen: match 0 follows the width, 1 the height, in between a blend of the two
// (geometric, so halving one side and doubling the other cancel out).
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Engine {

class CanvasScaler : public Component {
public:
    Vector2 referenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 value) { _referenceResolution = value; }
    float matchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float value);

    float ScaleFactorFor(float screenWidth, float screenHeight) const;

private:
    Vector2 _referenceResolution{1080.0f, 1920.0f};
    float _match = 0.0f;
};

} // namespace Engine
