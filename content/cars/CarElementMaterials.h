#pragma once
// Template materials of the car's cleanable elements that the game hands out by id.
#include "engine/render/Material.h"

#include <memory>

namespace Content {

class CarElementMaterials {
public:
    // Every rim copies it: the paint shader in rim metal, so the rim shows its dirt and wet levels.
    static std::shared_ptr<Engine::Material> CarWheelRimMaterial();
};

} // namespace Content
