/*
 * Turns a button's click into a call on the UI manager. AddTo attaches the component and binds
 * PlaySFX, and Inject must supply the manager before the first click.
 */
#include "core/audio/ButtonClickSFX.h"

#include "core/ui/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Button.h"

namespace Core {

void ButtonClickSFX::Inject(Engine::DiContainer& container)
{
    // A missing manager is tolerated here and reported at each click instead.
    _uiManager = container.TryResolve<UI::UIManager>();
}

void ButtonClickSFX::PlaySFX()
{
    if (!_uiManager) {
        Engine::Log::Error("<color=red>PlaySFX</color> UIManager not injected!");
        return;
    }
    _uiManager->PlayButtonSfx();
}

ButtonClickSFX* ButtonClickSFX::AddTo(Engine::Button& button)
{
    auto* sfx = button.gameObject()->AddComponent<ButtonClickSFX>();
    button.onClick().Add(sfx, &ButtonClickSFX::PlaySFX);
    return sfx;
}

} // namespace Core
