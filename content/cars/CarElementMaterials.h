#pragma once
// Template materials of the car's cleanable elements: the rim's, lamp lens's, mirror glass's
// and window glass's, which the game hands out by id, and the looks of the foam layer and the
// fender mud.
#include "engine/render/Material.h"

#include <memory>

namespace Engine {
class DiContainer;
}

namespace Content {

class CarElementMaterials {
public:
    // Every rim copies it and writes its dirt and wet levels into the copy.
    static std::shared_ptr<Engine::Material> CarWheelRimMaterial();
    // Every lamp, mirror and window copies its own and writes its levels or masks into it.
    static std::shared_ptr<Engine::Material> CarLightMaterial();
    static std::shared_ptr<Engine::Material> CarMirrorMaterial();
    static std::shared_ptr<Engine::Material> CarWindowMaterial();
    // Binds the templates above under their injected ids.
    static void BindInjected(Engine::DiContainer& container);
    // Drawn only where foam lies; the foam-gun skin's colours replace the default ones.
    static std::shared_ptr<Engine::Material> FoamMaterial();
    static std::shared_ptr<Engine::Material> FenderMudMaterial();
    // Every hard-dirt patch copies it and writes its visibility into the copy.
    static std::shared_ptr<Engine::Material> HardDirtMaterial();
};

} // namespace Content
