#pragma once
// One level's decorations in a garage section: those shown only at exactly this level, and
// those shown from this level on.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <vector>

namespace Garage::GarageScene::Decorations {

struct GarageLevelObjects {
    int Level = 0;
    std::vector<Engine::Ref<Engine::GameObject>> Objects;
    std::vector<Engine::Ref<Engine::GameObject>> AdditiveObjects;
};

} // namespace Garage::GarageScene::Decorations
