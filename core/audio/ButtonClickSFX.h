#pragma once
// Put on a button and bound to its click: plays the common click through the UI manager.
// Its own clip and group are authored but not used: the click is the UI manager's.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

#include <memory>

namespace Engine {
class AudioClip;
class AudioMixerGroup;
class Button;
} // namespace Engine

namespace UI {
class UIManager;
} // namespace UI

namespace Core {

class ButtonClickSFX : public Engine::Component, public Engine::IInjectable {
public:
    std::shared_ptr<Engine::AudioClip> SFX;
    std::shared_ptr<Engine::AudioMixerGroup> AudioMixerGroup;

    void Inject(Engine::DiContainer& container) override;

    void PlaySFX();

    // Adds one to button's object and binds it to the click (what the editor does).
    static ButtonClickSFX* AddTo(Engine::Button& button);

private:
    UI::UIManager* _uiManager = nullptr;
};

} // namespace Core
