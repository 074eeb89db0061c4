#pragma once
// Sizes its rect to its preferred size (a label's text, a layout group's children) on the
// axes set to PreferredSize, when the canvas layout is rebuilt.
#include "engine/core/Component.h"

namespace Engine {

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit() const { return _horizontal; }
    FitMode verticalFit() const { return _vertical; }
    void SetHorizontalFit(FitMode mode) { _horizontal = mode; }
    void SetVerticalFit(FitMode mode) { _vertical = mode; }

    void Fit();

private:
    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

} // namespace Engine
