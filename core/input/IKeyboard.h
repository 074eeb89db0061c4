#pragma once
// The keys the game reacts to. Escape is the device's back key; a back press counts when the
// key is released.
namespace Core::UserInput {

// P takes a screenshot; O and F1 open developer tools where they are placed.
enum class EKeyCode { Escape, P, O, F1 };
inline constexpr EKeyCode AllKeyCodes[] = {EKeyCode::Escape, EKeyCode::P, EKeyCode::O, EKeyCode::F1};

class IKeyboard {
public:
    virtual ~IKeyboard() = default;
    virtual bool GetKeyDown(EKeyCode key) const = 0;
    virtual bool GetKeyUp(EKeyCode key) const = 0;
};

} // namespace Core::UserInput
