#pragma once
// The trash left in cars: a drink can, a bottle, a crumpled paper ball and a snack wrapper,
// each a small object with its collider and a material of its own kind (the trash highlight
// changes the shared material, so every piece of a kind lights up together).
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Content {

class CarTrashModels {
public:
    static constexpr int KindCount = 4;

    CarTrashModels();
    // Piece `index` cycles through the kinds; it lies on its local origin.
    Engine::GameObject* Build(int index, Engine::Transform* parent) const;

private:
    struct Kind {
        std::shared_ptr<Engine::Mesh> Mesh;
        std::vector<std::shared_ptr<Engine::Material>> Materials;
        float Radius = 0.05f;
        const char* Name = "";
    };
    std::array<Kind, KindCount> _kinds;
};

} // namespace Content
