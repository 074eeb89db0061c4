#pragma once
// Sizes a plain label's rectangle to the width of its text, measured at a fixed text size.
// It re-measures when the text's length changes; a new text of the same length keeps the width.
#include "engine/core/Component.h"
#include "engine/ui/Label.h"

#include <cstddef>

namespace UI {

class TextAutoRectTransformWidth : public Engine::Component {
public:
    void SetTextSize(int size) { _textSize = size; }

    void Refresh();

    void Awake() override;
    void Update() override;

private:
    int _textSize = 48;
    Engine::Ref<Engine::Label> _text;
    std::size_t _lastTextLength = 0;
};

} // namespace UI
