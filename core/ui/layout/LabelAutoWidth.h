#pragma once
// Sizes its own rectangle to the preferred width of a rich-text label (its height is kept).
#include "engine/core/Component.h"
#include "engine/ui/Label.h"

namespace UI {

class LabelAutoWidth : public Engine::Component {
public:
    void SetText(Engine::Label* label) { _text = label; }
    // Resize now: the layout is rebuilt first so the label's measurement is current.
    void Refresh();

private:
    Engine::Ref<Engine::Label> _text;
};

} // namespace UI
