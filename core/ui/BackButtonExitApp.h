#pragma once
// One per scene: the back key with no back button enabled asks to leave the game. It runs
// before the back buttons, so a release that closes the last screen does not also ask.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

namespace Core::UserInput {
class IKeyboard;
} // namespace Core::UserInput

namespace UI {

class UIManager;

class BackButtonExitApp : public Engine::Component, public Engine::IInjectable {
public:
    int ExecutionOrder() const override { return -1; }
    void Inject(Engine::DiContainer& container) override;

    void HandlePress();
    void Update() override;

private:
    UIManager* _uiManager = nullptr;
    const Core::UserInput::IKeyboard* _keyboard = nullptr;
};

} // namespace UI
