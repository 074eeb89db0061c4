#pragma once
// Where the game's screen shows inside a window of another shape: scaled to fit, its aspect
// kept, centred, with bars along the sides it does not fill. The window draws it there and
// maps the pointer back through the same rectangle, so a click lands on what it points at.
#include "engine/core/Vector2.h"

namespace Engine {

struct Letterbox {
    // The screen's rectangle in window pixels, from the window's bottom-left corner.
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    static Letterbox Fit(int screenWidth, int screenHeight, int windowWidth, int windowHeight);

    // A window point (top-left origin, as window systems give it) in screen pixels
    // (bottom-left origin). Points over the bars fall outside the screen.
    Vector2 WindowToScreen(Vector2 windowPoint, int windowHeight, int screenWidth, int screenHeight) const;
    // The way back: a screen point where the window shows it (top-left origin).
    Vector2 ScreenToWindow(Vector2 screenPoint, int windowHeight, int screenWidth, int screenHeight) const;
};

} // namespace Engine
