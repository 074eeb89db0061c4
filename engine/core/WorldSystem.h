#pragma once
// A frame-wide service the World drives at fixed points of its frame (HTTP polling, tweens,
// the camera brain, UI layout, rendering). Systems run in the order they were added.

namespace Engine {

class IWorldSystem {
public:
    virtual ~IWorldSystem() = default;

    virtual void OnPollInput() {}       // step 2: platform events, HTTP completions
    virtual void OnUIEvents() {}        // step 4: pointer events through the event system
    virtual void OnAfterUpdate() {}     // step 5, after Update and routines: tweens, animations
    virtual void OnAfterLateUpdate() {} // step 6: camera brain, UI layout
    virtual void OnRender() {}          // step 7
    virtual void OnEndOfFrame() {}      // step 8, after end-of-frame routines, before destroys
};

} // namespace Engine
