#pragma once
// Template materials of the car's cleanable elements: the rim's, which the game hands out by
// id, and the looks of the foam layer and the fender mud.
#include "engine/render/Material.h"

#include <memory>

namespace Content {

class CarElementMaterials {
public:
    // Every rim copies it and writes its dirt and wet levels into the copy.
    static std::shared_ptr<Engine::Material> CarWheelRimMaterial();
    // Drawn only where foam lies; the foam-gun skin's colours replace the default ones.
    static std::shared_ptr<Engine::Material> FoamMaterial();
    static std::shared_ptr<Engine::Material> FenderMudMaterial();
};

} // namespace Content
