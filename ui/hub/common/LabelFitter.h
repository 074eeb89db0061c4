#pragma once
// Keeps a one-line label inside its rect: the font shrinks from its authored size when the
// text (a long German word, a price with its icon) would run past the edges.
#include "engine/core/Component.h"
#include "engine/ui/Label.h"

namespace UI {

class LabelFitter : public Engine::Component {
public:
    static constexpr float MinScale = 0.5f;

    void SetLabel(Engine::Label* label, float maxFontSize)
    {
        _label = label;
        _maxFontSize = maxFontSize;
    }
    void LateUpdate() override { Fit(); }
    void Fit();

private:
    Engine::Ref<Engine::Label> _label;
    float _maxFontSize = 36.0f;
};

} // namespace UI
