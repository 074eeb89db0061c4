#pragma once
// Sits on a screen's back (or close) button. Enabled buttons form a stack in the order they
// were enabled; the back key clicks the top one, exactly as a touch on it would.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/ui/Button.h"

#include <vector>

namespace Core::UserInput {
class IKeyboard;
} // namespace Core::UserInput

namespace UI {

class BackButton : public Engine::Component, public Engine::IInjectable {
public:
    ~BackButton() override;
    void Inject(Engine::DiContainer& container) override;
    void SetButton(Engine::Button* button) { _button = button; }

    // True while at least one back button is enabled.
    static bool AnyButtonVisible();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Leave();
    struct Stack {
        std::vector<BackButton*> Buttons; // enabled ones, in enabling order
        long long DispatchedFrame = -1;   // one key release clicks one button
    };
    static Stack& Shared();

    Engine::Ref<Engine::Button> _button;
    const Core::UserInput::IKeyboard* _keyboard = nullptr;
};

} // namespace UI
