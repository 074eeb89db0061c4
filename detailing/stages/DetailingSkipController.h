#pragma once
// The one continue button of the detailing screen: shown with an action (the skip panel runs it
// when pressed) and hidden again. While it is up, the change-tools button and the detailing
// hint are put away.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

#include <functional>

namespace Tutorial {
class DetailingTutorialController;
}
namespace UI {
class UIManager;
}

namespace Detailing {

class DetailingSkipController : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;

    // Ignored while the button is up: the first action stays.
    void Show(std::function<void()> skipAction);
    void Hide();
    bool Visible() const { return _visible; }
    // What the skip panel's press does: runs the shown action once (a scripted player or a
    // test presses here when no panel is up).
    void Press();

private:
    UI::UIManager* _uiManager = nullptr;
    Tutorial::DetailingTutorialController* _detailingTutorialController = nullptr;
    bool _visible = false;
    std::function<void()> _skipAction;
};

} // namespace Detailing
