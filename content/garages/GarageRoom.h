#pragma once
// The workshop room of a garage scene: tiled floor, walls with a painted band, ceiling lamps,
// a roll-up door and a side door, the wash bay's markings and drain, shelves of products, a
// workbench, a tool board and the lights.
#include "content/garages/GarageStyle.h"

namespace Engine {
class Transform;
} // namespace Engine

namespace Content {

struct GarageRoomSize {
    static constexpr float MinX = -8.0f;
    static constexpr float MaxX = 10.0f;
    static constexpr float MinZ = -8.0f;
    static constexpr float MaxZ = 8.0f;
    static constexpr float Height = 4.6f;
};

void BuildGarageRoom(const GarageStyle& style, Engine::Transform* parent);

} // namespace Content
