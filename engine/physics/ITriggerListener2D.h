#pragma once
// Components on an object with a 2D collider hear when another 2D collider starts or stops
// touching it, where at least one of the two is a trigger.

namespace Engine {

class Collider2D;

class ITriggerListener2D {
public:
    virtual ~ITriggerListener2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

} // namespace Engine
