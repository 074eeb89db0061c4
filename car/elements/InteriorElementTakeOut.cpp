/*
 * Lifts a removable element off its home place and hides it, or shows it and drops it back in. The
 * state moves in one ring, Assembled, Disassembling, Disassembled, Assembling, and a call that
 * comes in any other state than its own starting one is ignored, not queued. Both moves run as
 * routines on the owner and start from the captured home transform. The owner and this object must
 * therefore outlive a running move.
 */
#include "car/elements/InteriorElementTakeOut.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Cars::CarElements {

// Build this while the element sits in place: wherever the owner is now becomes its home.
InteriorElementTakeOut::InteriorElementTakeOut(Engine::Component& owner)
    : _owner(owner), _originalTransformState(Utils::TransformCopyUtils::GetTransformInfo(*owner.transform()))
{
}

void InteriorElementTakeOut::Disassembly(bool animate)
{
    if (_state != ECarInteriorElementState::Assembled)
        return;
    // A routine cannot run on a hidden object.
    _owner.gameObject()->SetActive(true);
    // The state leaves Assembled in the routine's first step, so a second call straight after this
    // one is refused.
    _owner.StartRoutine(Co_Disassembly(animate));
}

void InteriorElementTakeOut::Assembly(bool animate)
{
    if (_state != ECarInteriorElementState::Disassembled)
        return;
    // Co_Disassembly ended by hiding the object, so it has to be shown before a routine can start
    // on it.
    _owner.gameObject()->SetActive(true);
    _owner.StartRoutine(Co_Assembly(animate));
}

Engine::Vector3 InteriorElementTakeOut::Home() const
{
    const Engine::Transform* parent = _originalTransformState.Parent.get();
    return parent ? parent->TransformPoint(_originalTransformState.LocalPosition) : _originalTransformState.LocalPosition;
}

Engine::Vector3 InteriorElementTakeOut::RaisedHome() const { return Home() + Engine::Vector3(0.0f, LiftHeight, 0.0f); }

void InteriorElementTakeOut::MoveTo(const Engine::Vector3& place)
{
    // Must branch as Home does: a world place set as a local one would apply the parent's offset
    // twice.
    if (_originalTransformState.Parent)
        _owner.transform()->SetPosition(place);
    else
        _owner.transform()->SetLocalPosition(place);
}

void InteriorElementTakeOut::TweenTo(const Engine::Vector3& place)
{
    Engine::Transform* transform = _owner.transform();
    if (_originalTransformState.Parent)
        Engine::Tweens::Move(transform, place, TweenSeconds);
    else
        Engine::Tweens::LocalMove(transform, place, TweenSeconds);
}

Engine::Routine InteriorElementTakeOut::Co_Disassembly(bool animate)
{
    _state = ECarInteriorElementState::Disassembling;
    Utils::TransformCopyUtils::RestoreTransform(*_owner.transform(), _originalTransformState);
    if (animate) {
        TweenTo(RaisedHome());
        // The tween takes 0.2 s and the wait 0.3 s, so the move is over before the element is
        // hidden.
        co_await Engine::WaitForSeconds(WaitSeconds);
    } else {
        _owner.transform()->SetLocalPosition(_owner.transform()->localPosition() + Engine::Vector3(0.0f, LiftHeight, 0.0f));
    }
    // Set before hiding, because hiding the object may end this routine.
    _state = ECarInteriorElementState::Disassembled;
    _owner.gameObject()->SetActive(false);
}

Engine::Routine InteriorElementTakeOut::Co_Assembly(bool animate)
{
    _state = ECarInteriorElementState::Assembling;
    Utils::TransformCopyUtils::RestoreTransform(*_owner.transform(), _originalTransformState);
    if (animate) {
        // Starts 1.5 above home, so that the tween has a way to drop.
        MoveTo(RaisedHome());
        TweenTo(Home());
        co_await Engine::WaitForSeconds(WaitSeconds);
    }
    _state = ECarInteriorElementState::Assembled;
}

} // namespace Cars::CarElements
