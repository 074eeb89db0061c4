/*
 * Awake connects two buttons: one asks the world to quit, the other hides the panel. SetButtons
 * has to run before Awake, because it only stores the references and doesn't subscribe.
 */
#include "core/ui/panels/ConfirmAppExitPanel.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace UI {

void ConfirmAppExitPanel::SetButtons(Engine::Button* confirm, Engine::Button* cancel)
{
    _confirmButton = confirm;
    _cancelButton = cancel;
}

void ConfirmAppExitPanel::Awake()
{
    if (_confirmButton)
        _confirmButton->onClick().Add(this, &ConfirmAppExitPanel::Quit);
    if (_cancelButton)
        _cancelButton->onClick().Add(this, &ConfirmAppExitPanel::Cancel);
}

void ConfirmAppExitPanel::Quit()
{
    Engine::Log::Info("Quit requested");
    if (auto* w = world())
        w->RequestQuit();
}

void ConfirmAppExitPanel::Cancel()
{
    Hide();
}

} // namespace UI
