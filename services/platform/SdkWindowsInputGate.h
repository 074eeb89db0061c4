#pragma once
// The device's touches and keys as the game reads them. While an outside SDK's own window is
// up (a playing ad, the consent dialog, the age question) the game reads none, as on a device
// where that window takes them; the window's own buttons still get their taps through the UI.
// A finger or key pressed while a window was up stays the window's until it is released, so
// closing the window with a tap does not hand the game that tap's release.
#include "core/input/IKeyboard.h"
#include "core/input/ITouchSource.h"
#include "engine/core/Object.h"

#include <set>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Services {

class SdkWindowsInputGate final : public Core::UserInput::ITouchSource, public Core::UserInput::IKeyboard {
public:
    // The window counts as up while its object is active in the hierarchy.
    void AddWindow(Engine::GameObject* window);
    bool AnyWindowUp() const;

    int TouchCount() const override;
    Core::UserInput::TouchInfo GetTouch(int index) const override;
    bool GetKeyDown(Core::UserInput::EKeyCode key) const override;
    bool GetKeyUp(Core::UserInput::EKeyCode key) const override;

private:
    // Sorts this frame's touches and keys once per frame, on the first query.
    void Refresh() const;

    std::vector<Engine::Ref<Engine::GameObject>> _windows;
    mutable long long _frame = -1;
    mutable std::vector<Core::UserInput::TouchInfo> _touches;
    mutable std::set<int> _heldFingers;
    mutable std::set<int> _heldKeys;
    mutable std::set<int> _keysDown;
    mutable std::set<int> _keysUp;
};

} // namespace Services
