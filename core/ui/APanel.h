#pragma once
// Base of every screen, bar and popup. A panel is shown exactly while its object is active;
// UIManager calls Show/Hide and announces the change on the signal bus.
#include "core/ui/ICanHide.h"
#include "engine/core/Component.h"

namespace UI {

class APanel : public Engine::Component, public ICanHide {
public:
    // Makes the panel's object active; no animation, no signal.
    void Show() override;
    // Makes the panel's object inactive at once.
    void Hide() override;
};

} // namespace UI
