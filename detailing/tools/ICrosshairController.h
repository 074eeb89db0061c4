#pragma once
// The detailing crosshair as tools see it: they move it to where they act.

namespace Detailing::Tools {

class ICrosshairController {
public:
    virtual ~ICrosshairController() = default;
    // A screen point in pixels.
    virtual void SetScreenPosition(float x, float y) = 0;
};

} // namespace Detailing::Tools
