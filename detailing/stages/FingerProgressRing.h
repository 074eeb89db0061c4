#pragma once
// The ring by the finger of the stages that work one spot at a time: it shows how far the spot
// is done while the finger is down and no finish effect plays, a tenth of the screen's height
// above the finger.
#include "engine/core/Object.h"

namespace Core::UserInput {
class InputManager;
}
namespace UI {
class ActionProgressPanel;
class UIManager;
} // namespace UI

namespace Detailing::DetailingStates {

class FingerProgressRing {
public:
    // Keeps the panel loaded while the stage runs: it comes and goes with every touch.
    void Open(UI::UIManager* ui, Core::UserInput::InputManager* input);
    // Hidden and let go.
    void Close();
    void Update(float fill, bool effectPlaying);
    void Clear();
    void Hide();

private:
    UI::UIManager* _ui = nullptr;
    Core::UserInput::InputManager* _input = nullptr;
    Engine::Ref<UI::ActionProgressPanel> _panel;
};

} // namespace Detailing::DetailingStates
