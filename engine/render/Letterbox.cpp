/*
 * Fits the game's screen into a window and converts points between the two. Fit computes the
 * rectangle, and both conversions use it with the same window and screen sizes that Fit was given,
 * or the points drift. The rectangle counts y from the bottom and window points from the top, so
 * each conversion flips y once.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>

namespace Engine {

Letterbox Letterbox::Fit(int screenWidth, int screenHeight, int windowWidth, int windowHeight)
{
    // Without a usable size there is no ratio to keep, so the box is the whole window, with
    // negative sides taken as 0.
    if (screenWidth <= 0 || screenHeight <= 0 || windowWidth <= 0 || windowHeight <= 0)
        return {0, 0, std::max(windowWidth, 0), std::max(windowHeight, 0)};
    // The smaller ratio makes both sides fit. A 1080 x 1920 screen in a 1920 x 1080 window gets
    // min(1.78, 0.5625): a box of 607 x 1080 at X 656, Y 0.
    const double scale = std::min(static_cast<double>(windowWidth) / screenWidth,
                                  static_cast<double>(windowHeight) / screenHeight);
    Letterbox box;
    box.Width = std::max(1, static_cast<int>(screenWidth * scale));
    box.Height = std::max(1, static_cast<int>(screenHeight * scale));
    box.X = (windowWidth - box.Width) / 2;
    box.Y = (windowHeight - box.Height) / 2;
    return box;
}

Vector2 Letterbox::WindowToScreen(Vector2 windowPoint, int windowHeight, int screenWidth, int screenHeight) const
{
    // An empty box would mean dividing by zero, so the point comes back unchanged.
    if (Width <= 0 || Height <= 0)
        return windowPoint;
    const float fromBottom = static_cast<float>(windowHeight) - windowPoint.y;
    return {(windowPoint.x - static_cast<float>(X)) * static_cast<float>(screenWidth) / static_cast<float>(Width),
            (fromBottom - static_cast<float>(Y)) * static_cast<float>(screenHeight) / static_cast<float>(Height)};
}

Vector2 Letterbox::ScreenToWindow(Vector2 screenPoint, int windowHeight, int screenWidth, int screenHeight) const
{
    if (Width <= 0 || Height <= 0 || screenWidth <= 0 || screenHeight <= 0)
        return screenPoint;
    // Undoes WindowToScreen in reverse order: scale, add the box's offset, then flip y.
    const float fromBottom = screenPoint.y * static_cast<float>(Height) / static_cast<float>(screenHeight) + static_cast<float>(Y);
    return {screenPoint.x * static_cast<float>(Width) / static_cast<float>(screenWidth) + static_cast<float>(X),
            static_cast<float>(windowHeight) - fromBottom};
}

} // namespace Engine
