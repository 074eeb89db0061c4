/*
 * Polls the back key and opens the exit question when the stack of enabled back buttons is empty.
 */
#include "core/ui/BackButtonExitApp.h"

#include "core/input/IKeyboard.h"
#include "core/ui/BackButton.h"
#include "core/ui/UIManager.h"
#include "core/ui/panels/ConfirmAppExitPanel.h"
#include "engine/di/DiContainer.h"

namespace UI {

void BackButtonExitApp::Inject(Engine::DiContainer& container)
{
    _uiManager = container.Resolve<UIManager>();
    _keyboard = container.TryResolve<Core::UserInput::IKeyboard>();
}

void BackButtonExitApp::HandlePress()
{
    // The stack is read before the back buttons update, so the last one still counts on the
    // release that closes it.
    if (!BackButton::AnyButtonVisible() && _uiManager)
        _uiManager->Show<ConfirmAppExitPanel>();
}

void BackButtonExitApp::Update()
{
    if (_keyboard && _keyboard->GetKeyUp(Core::UserInput::EKeyCode::Escape))
        HandlePress();
}

} // namespace UI
