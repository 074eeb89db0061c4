#pragma once
// The glass elements' own material: a copy of the injected template (or, without one, of the
// renderer's material, logged) put into the renderer's list at the element's index.
#include <memory>
#include <string>

namespace Engine {
class Material;
class MeshRenderer;
} // namespace Engine

namespace Cars::CarElements {

class GlassMaterialCopy {
public:
    // The copy, or none when neither material exists; the renderer may be absent.
    static std::shared_ptr<Engine::Material> Install(const Engine::Material* carTemplate, Engine::MeshRenderer* renderer,
                                                     int materialIndex, const std::string& owner);
};

} // namespace Cars::CarElements
