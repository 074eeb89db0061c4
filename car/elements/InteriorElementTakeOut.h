#pragma once
// The take-out and put-back of a removable interior element (mat or seat) and its state: the
// element is lifted 1.5 units above its home place and hidden, or dropped back into it from
// there. The first step runs inside the call; an animated move ends 0.3 s later.
#include "car/elements/ECarInteriorElementState.h"
#include "core/utils/TransformCopyUtils.h"
#include "engine/routines/Routine.h"

namespace Engine {
class Component;
}

namespace Cars::CarElements {

class InteriorElementTakeOut {
public:
    static constexpr float LiftHeight = 1.5f;
    static constexpr float TweenSeconds = 0.2f;
    static constexpr float WaitSeconds = 0.3f;

    // Captures the owner's home place: its parent, local position, scale and rotation.
    explicit InteriorElementTakeOut(Engine::Component& owner);

    ECarInteriorElementState State() const { return _state; }
    const Utils::TransformInfo& OriginalTransformState() const { return _originalTransformState; }

    // Acts only while Assembled.
    void Disassembly(bool animate);
    // Acts only while Disassembled.
    void Assembly(bool animate);

private:
    Engine::Routine Co_Disassembly(bool animate);
    Engine::Routine Co_Assembly(bool animate);
    // The home place, and raised by the lift, as the tweens move it: local without a home
    // parent, else world.
    Engine::Vector3 Home() const;
    Engine::Vector3 RaisedHome() const;
    void MoveTo(const Engine::Vector3& place);
    void TweenTo(const Engine::Vector3& place);

    Engine::Component& _owner;
    Utils::TransformInfo _originalTransformState;
    ECarInteriorElementState _state = ECarInteriorElementState::Assembled;
};

} // namespace Cars::CarElements
