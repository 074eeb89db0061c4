/*
 * Turns a press on one of three buttons into an answer for a single callback, which is looked up
 * at press time and so may be set after the buttons.
 */
#include "ui/gameplay/DonePanel.h"

namespace UI {

void DonePanel::SetParts(Engine::Button* yes, Engine::Button* cancel, Engine::Button* restart)
{
    _yesButton = yes;
    _cancelButton = cancel;
    _restartButton = restart;
    // Without this, a repeated call would pile new subscriptions onto the old ones.
    _clicks.clear();
    const auto reports = [this](Engine::Button* button, ERespond respond) {
        if (button)
            _clicks.push_back(button->onClick().Add([this, respond] {
                if (_callback)
                    _callback(respond);
            }));
    };
    reports(yes, ERespond::Yes);
    reports(cancel, ERespond::Cancel);
    reports(restart, ERespond::Restart);
}

} // namespace UI
