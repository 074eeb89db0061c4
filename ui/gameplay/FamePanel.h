#pragma once
// The fame bar of the scratch-paint stage.
#include "core/ui/APanel.h"
#include "engine/ui/UiImage.h"

namespace UI {

class FamePanel : public APanel {
public:
    // -- set by the template
    void SetParts(Engine::UiImage* fillBar) { _fillBar = fillBar; }

    void SetFill(float fill, bool animate);

    float Fill() const { return _fillBar ? _fillBar->fillAmount() : 0.0f; }

private:
    Engine::Ref<Engine::UiImage> _fillBar;
};

} // namespace UI
