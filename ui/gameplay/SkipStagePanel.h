#pragma once
// The continue button of a stage that may be finished early: its pressed action runs once and
// is then cleared.
#include "core/ui/APanel.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"

#include <functional>

namespace UI {

class SkipStagePanel : public APanel {
public:
    // -- set by the template (wires the button)
    void SetParts(Engine::Button* skipButton);

    void SetPressedAction(std::function<void()> action) { _pressedAction = std::move(action); }
    bool HasPressedAction() const { return static_cast<bool>(_pressedAction); }
    // The button's press; without an action it does nothing.
    void Press();

    Engine::Button* SkipButton() const { return _skipButton.get(); }

private:
    Engine::Ref<Engine::Button> _skipButton;
    std::function<void()> _pressedAction;
    Engine::ScopedSubscription _skipSubscription;
};

} // namespace UI
