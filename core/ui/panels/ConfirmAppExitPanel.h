#pragma once
// Asks the player to confirm leaving the game.
#include "core/ui/APanel.h"
#include "engine/ui/Button.h"

namespace UI {

class ConfirmAppExitPanel : public APanel {
public:
    void SetButtons(Engine::Button* confirm, Engine::Button* cancel);
    void Quit(); // the confirm button: logs and ends the application
    void Cancel();

    void Awake() override;

private:
    Engine::Ref<Engine::Button> _confirmButton;
    Engine::Ref<Engine::Button> _cancelButton;
};

} // namespace UI
