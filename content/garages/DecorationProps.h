#pragma once
// The decorations a garage gains with its levels, each built at a local position and turn
// (degrees about Y; 0 faces -Z, toward the room from the back wall) under its parent, with the
// component the upgrade show animates it through.
#include "content/garages/GarageStyle.h"
#include "engine/core/Vector3.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Content::DecorationProps {

struct Placement {
    Engine::Transform* Parent = nullptr;
    Engine::Vector3 Position;
    float Yaw = 0.0f;
};

// The first level's make-do furniture.
Engine::GameObject* OldCrate(const Placement& at);
Engine::GameObject* PlasticChair(const Placement& at);
// The lounge.
Engine::GameObject* Sofa(const Placement& at, const GarageStyle& style);
Engine::GameObject* CoffeeTable(const Placement& at, const GarageStyle& style);
Engine::GameObject* Rug(const Placement& at, const GarageStyle& style);
Engine::GameObject* FloorLamp(const Placement& at);
Engine::GameObject* PottedPlant(const Placement& at, float size);
Engine::GameObject* WallTv(const Placement& at, const GarageStyle& style);
Engine::GameObject* SideTable(const Placement& at);
// On the walls.
Engine::GameObject* Poster(const Placement& at, int design, const GarageStyle& style);
Engine::GameObject* WallClock(const Placement& at, const GarageStyle& style);
Engine::GameObject* NeonSign(const Placement& at, const GarageStyle& style);
Engine::GameObject* TrophyShelf(const Placement& at);
Engine::GameObject* ToolBoard(const Placement& at, const GarageStyle& style);
// The workshop corner.
Engine::GameObject* PendantLamps(const Placement& at, int count, float spacing);
Engine::GameObject* TyreRack(const Placement& at);
Engine::GameObject* ToolChest(const Placement& at, const GarageStyle& style);
Engine::GameObject* Bunting(const Placement& at, float length, const GarageStyle& style);

} // namespace Content::DecorationProps
