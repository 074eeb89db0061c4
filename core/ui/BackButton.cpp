#include "core/ui/BackButton.h"

#include "core/input/IKeyboard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"

#include <algorithm>

namespace UI {

BackButton::Stack& BackButton::Shared()
{
    static Stack stack;
    return stack;
}

// A world torn down without disabling its objects must not leave its buttons in the shared
// stack: they would hold back the exit question for the rest of the process.
BackButton::~BackButton()
{
    Leave();
}

void BackButton::Inject(Engine::DiContainer& container)
{
    _keyboard = container.TryResolve<Core::UserInput::IKeyboard>();
}

bool BackButton::AnyButtonVisible()
{
    return !Shared().Buttons.empty();
}

void BackButton::Awake()
{
    if (!_button)
        _button = GetComponent<Engine::Button>();
}

void BackButton::OnEnable()
{
    Shared().Buttons.push_back(this);
}

void BackButton::OnDisable()
{
    Leave();
}

void BackButton::OnDestroy()
{
    Leave();
}

void BackButton::Leave()
{
    Stack& stack = Shared();
    std::erase(stack.Buttons, this);
    if (stack.Buttons.empty())
        stack.DispatchedFrame = -1;
}

void BackButton::Update()
{
    Stack& stack = Shared();
    if (stack.Buttons.empty() || !_keyboard || !_keyboard->GetKeyUp(Core::UserInput::EKeyCode::Escape) || stack.Buttons.back() != this)
        return;
    // A click that opens another screen puts its back button on top in this same frame;
    // that button must wait for the next release.
    const long long frame = Engine::Time::frameCount();
    if (stack.DispatchedFrame == frame)
        return;
    stack.DispatchedFrame = frame;
    if (_button && _button->isActiveAndEnabled() && _button->IsInteractable())
        _button->Press();
}

} // namespace UI
