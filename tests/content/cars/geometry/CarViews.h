#pragma once
// Draws a generated car model headless from a named view (front, side, back, three-quarter,
// inside, doors open) on a grey floor, for the render tests and for looking at the shapes.
#include "content/cars/geometry/CarModelGeometry.h"
#include "engine/core/Color.h"
#include "engine/render/ImageCodec.h"

#include <optional>
#include <string>
#include <vector>

namespace CarGeometryTests {

enum class ECarView { Front, Side, Back, ThreeQuarter, RearThreeQuarter, Inside, DoorsOpen, Top, Wheel, Cabin, Dirty };

struct CarViewInfo {
    ECarView View;
    const char* Name;
};
const std::vector<CarViewInfo>& AllViews();

// Renders to a PNG at path; none when no headless GL context exists.
std::optional<Engine::Image> RenderCarView(const Content::Cars::CarModelGeometry& model, ECarView view, const std::string& path,
                                           int width = 960, int height = 600, Engine::Color paint = Engine::Color(0.62f, 0.06f, 0.05f, 1.0f));

// Side by side in a grid of `columns`, the pictures all of the first one's size.
Engine::Image Sheet(const std::vector<Engine::Image>& images, int columns);

} // namespace CarGeometryTests
