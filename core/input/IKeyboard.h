#pragma once
// The keys the game reacts to. Escape is the device's back key; a back press counts when the
// key is released.
namespace Core::UserInput {

enum class EKeyCode { Escape, P };

class IKeyboard {
public:
    virtual ~IKeyboard() = default;
    virtual bool GetKeyDown(EKeyCode key) const = 0;
    virtual bool GetKeyUp(EKeyCode key) const = 0;
};

} // namespace Core::UserInput
