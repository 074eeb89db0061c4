#pragma once
// Window events (mouse, wheel, keys, close) from SDL. Does nothing unless SDL video was
// initialised, i.e. unless the renderer opened a window. Window points are mapped through the
// letterbox the screen is drawn in to the game's screen pixels, with a bottom-left origin.
#include "engine/core/Vector2.h"
#include "engine/input/IInputSource.h"
#include "engine/input/Touch.h"

namespace Engine {

class SdlInputSource final : public IInputSource {
public:
    void Poll(InputSystem& input, double now) override;
};

// Posts the window's own left-button mouse events for a finger at a screen point (Began: down,
// Moved: motion, Ended or Canceled: up), read back by the next poll like a person's mouse: a
// scripted player in a window. False when no window is open.
bool PostWindowMouse(TouchPhase phase, Vector2 screenPoint, Vector2 screenSize);

} // namespace Engine
