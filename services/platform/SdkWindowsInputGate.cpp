/*
 * Sorts the engine's touches and keys into lists that hold only what the game may see. Each query
 * calls Refresh first, which does the work once per frame number, so all queries within a frame
 * agree. Fingers and keys seen while a window is up go into held sets that outlast the frame and
 * hide them until release.
 */
#include "services/platform/SdkWindowsInputGate.h"

#include "core/input/EngineKeyboard.h"
#include "core/input/EngineTouchSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace Services {
namespace {

using Core::UserInput::EKeyCode;

} // namespace

void SdkWindowsInputGate::AddWindow(Engine::GameObject* window)
{
    if (window) _windows.emplace_back(window);
}

bool SdkWindowsInputGate::AnyWindowUp() const
{
    return std::any_of(_windows.begin(), _windows.end(), [](const auto& window) { return window && window->activeInHierarchy(); });
}

void SdkWindowsInputGate::Refresh() const
{
    const long long frame = Engine::Time::frameCount();
    // A window that opens or closes after the frame's first query takes effect in the next frame.
    if (frame == _frame) return;
    _frame = frame;
    const bool up = AnyWindowUp();

    _touches.clear();
    for (int i = 0; i < Engine::Input::touchCount(); ++i) {
        const Engine::Touch touch = Engine::Input::GetTouch(i);
        const bool ends = touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled;
        // A fresh press with no window up belongs to the game, so a mark left from an earlier
        // press of the same finger id must go before the test below.
        if (touch.phase == Engine::TouchPhase::Began && !up) _heldFingers.erase(touch.fingerId);
        // Example: finger 0 is down while a window is up and gets marked; the window closes, and
        // its later Ended is still skipped but removes the mark.
        if (up || _heldFingers.contains(touch.fingerId)) {
            if (ends)
                _heldFingers.erase(touch.fingerId);
            else
                _heldFingers.insert(touch.fingerId);
            continue;
        }
        _touches.push_back({touch.position, touch.deltaPosition, Core::UserInput::ToTouchPhase(touch.phase)});
    }

    _keysDown.clear();
    _keysUp.clear();
    for (EKeyCode key : Core::UserInput::AllKeyCodes) {
        const int id = static_cast<int>(key);
        const Engine::KeyCode code = Core::UserInput::ToEngineKey(key);
        if (Engine::Input::GetKeyDown(code) && !up) _heldKeys.erase(id);
        if (up || _heldKeys.contains(id)) {
            // Insert comes before erase, so a key reported both down and released in one frame
            // does not stay held.
            if (Engine::Input::GetKey(code)) _heldKeys.insert(id);
            if (Engine::Input::GetKeyUp(code)) _heldKeys.erase(id);
            continue;
        }
        if (Engine::Input::GetKeyDown(code)) _keysDown.insert(id);
        if (Engine::Input::GetKeyUp(code)) _keysUp.insert(id);
    }
}

int SdkWindowsInputGate::TouchCount() const
{
    Refresh();
    return static_cast<int>(_touches.size());
}

Core::UserInput::TouchInfo SdkWindowsInputGate::GetTouch(int index) const
{
    Refresh();
    // An index outside the list gives a default TouchInfo.
    return index >= 0 && index < static_cast<int>(_touches.size()) ? _touches[static_cast<size_t>(index)] : Core::UserInput::TouchInfo{};
}

bool SdkWindowsInputGate::GetKeyDown(EKeyCode key) const
{
    Refresh();
    return _keysDown.contains(static_cast<int>(key));
}

bool SdkWindowsInputGate::GetKeyUp(EKeyCode key) const
{
    Refresh();
    return _keysUp.contains(static_cast<int>(key));
}

} // namespace Services
