#include "content/garages/GarageStyle.h"

namespace Content {

namespace {
Engine::Color Rgb(int r, int g, int b) { return Engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }
} // namespace

GarageStyle GarageStyle::For(const std::string& garageId)
{
    // wall, wainscot, floor tile, grout, accent, door, key light, fill light
    if (garageId == "garage_vexmor") // the partner's dark studio with red trim
        return {Rgb(54, 56, 62), Rgb(24, 24, 28), Rgb(82, 84, 90), Rgb(40, 40, 44),
                Rgb(230, 40, 40), Rgb(40, 42, 48), Rgb(255, 236, 220), Rgb(255, 160, 150)};
    if (garageId == "garage_harbor") // harbour blues with yellow markings
        return {Rgb(170, 196, 206), Rgb(36, 74, 104), Rgb(150, 158, 160), Rgb(96, 104, 108),
                Rgb(250, 190, 40), Rgb(60, 96, 124), Rgb(235, 245, 255), Rgb(170, 210, 255)};
    if (garageId == "garage_desert") // sand and terracotta
        return {Rgb(222, 196, 160), Rgb(140, 86, 52), Rgb(196, 176, 150), Rgb(140, 120, 98),
                Rgb(240, 120, 40), Rgb(150, 104, 70), Rgb(255, 228, 190), Rgb(255, 200, 160)};
    // The first garage, and any other: a clean grey studio with purple trim.
    return {Rgb(196, 200, 208), Rgb(64, 70, 86), Rgb(150, 153, 160), Rgb(96, 98, 106),
            Rgb(150, 80, 220), Rgb(92, 98, 112), Rgb(255, 246, 232), Rgb(190, 205, 255)};
}

} // namespace Content
