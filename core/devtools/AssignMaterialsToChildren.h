#pragma once
// Developer tool: when created, gives every material slot of the mesh renderers on its object
// and below a copy of one material of its own (handy to look at a model in one shader).
#include "engine/core/Component.h"

#include <memory>

namespace Engine {
class Material;
} // namespace Engine

namespace Core::DevTools {

class AssignMaterialsToChildren : public Engine::Component {
public:
    // Set before the object wakes (build it inactive).
    void SetMaterial(std::shared_ptr<Engine::Material> material) { _material = std::move(material); }
    int slotsReplaced() const { return _slotsReplaced; }

    void Awake() override;

private:
    std::shared_ptr<Engine::Material> _material;
    int _slotsReplaced = 0;
};

} // namespace Core::DevTools
