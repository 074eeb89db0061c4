#pragma once
// Developer tool: a key opens a plain gray panel over the whole screen with "CLOSE" and
// "Play"; either button closes it, nothing else happens.
#include "core/input/IKeyboard.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Core::DevTools {

class CustomJobStarter : public Engine::Component, public Engine::IInjectable {
public:
    static constexpr int SortingOrder = 5900;
    UserInput::EKeyCode OpenKey = UserInput::EKeyCode::F1;

    void Inject(Engine::DiContainer& container) override;
    void SetKeyboard(const UserInput::IKeyboard* keyboard) { _keyboard = keyboard; }

    void Awake() override;
    void Update() override;

    bool IsOpen() const { return _panel && _panel->activeSelf(); }
    void Close();
    Engine::Button* closeButton() const { return _close.get(); }
    Engine::Button* playButton() const { return _play.get(); }

private:
    const UserInput::IKeyboard* _keyboard = nullptr;
    Engine::Ref<Engine::GameObject> _panel;
    Engine::Ref<Engine::Button> _close;
    Engine::Ref<Engine::Button> _play;
    Engine::ScopedSubscription _closeClicked;
    Engine::ScopedSubscription _playClicked;
};

} // namespace Core::DevTools
