#pragma once
// The current world's input, read the way game code reads it. Without an input system every
// accessor answers "nothing pressed".
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace Engine {

class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index); // a default touch when out of range

    // The mouse: the left button is touch 0; the right button and the wheel are there for
    // emulating two-finger pan and pinch.
    static Vector2 mousePosition();
    static Vector2 mouseDelta();
    static Vector2 mouseScrollDelta();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
};

} // namespace Engine
