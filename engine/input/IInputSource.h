#pragma once
// Something that turns platform events or a script into raw input, polled once per frame in
// the input step.
namespace Engine {

class InputSystem;

class IInputSource {
public:
    virtual ~IInputSource() = default;
    // now: the world's unscaled time in seconds.
    virtual void Poll(InputSystem& input, double now) = 0;
};

} // namespace Engine
