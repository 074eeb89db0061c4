#pragma once
// The continue button's panel: its pressed action runs once when the button is pressed and is
// then cleared.
#include "core/ui/APanel.h"

#include <functional>
#include <utility>

namespace UI {

class SkipStagePanel : public APanel {
public:
    void SetPressedAction(std::function<void()> action) { _pressedAction = std::move(action); }
    bool HasPressedAction() const { return static_cast<bool>(_pressedAction); }
    // The button's press.
    void Press()
    {
        std::function<void()> action = std::move(_pressedAction);
        _pressedAction = nullptr;
        if (action) action();
    }

private:
    std::function<void()> _pressedAction;
};

} // namespace UI
