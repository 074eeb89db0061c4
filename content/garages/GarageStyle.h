#pragma once
// The look of one garage's workshop: its paint, floor, trim and lighting. Fixed per garage id,
// so every build of a garage looks the same.
#include "engine/core/Color.h"

#include <string>

namespace Content {

struct GarageStyle {
    Engine::Color Wall;
    Engine::Color Wainscot;   // the lower band of the walls
    Engine::Color FloorTile;
    Engine::Color FloorGrout;
    Engine::Color Accent;     // wash-bay markings, sign, trim
    Engine::Color Door;
    Engine::Color KeyLight;
    Engine::Color FillLight;

    static GarageStyle For(const std::string& garageId);
};

} // namespace Content
