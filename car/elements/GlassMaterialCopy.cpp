/*
 * Gives a glass element a material instance separate from the template it was copied from, and
 * hands the same pointer to both the renderer's list and the caller.
 */
#include "car/elements/GlassMaterialCopy.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Cars::CarElements {

std::shared_ptr<Engine::Material> GlassMaterialCopy::Install(const Engine::Material* carTemplate, Engine::MeshRenderer* renderer,
                                                             int materialIndex, const std::string& owner)
{
    Engine::MeshRenderer::MaterialList materials = renderer ? renderer->sharedMaterials() : Engine::MeshRenderer::MaterialList{};
    // Without a renderer the list is empty, so no index passes; with two entries only 0 and 1 do.
    const bool indexed = materialIndex >= 0 && materialIndex < static_cast<int>(materials.size());
    std::shared_ptr<Engine::Material> copy;
    if (carTemplate) {
        copy = std::make_shared<Engine::Material>(*carTemplate);
    } else {
        Engine::Log::Error("No template material was given; the element keeps a copy of its own", owner);
        if (indexed && materials[static_cast<std::size_t>(materialIndex)])
            copy = std::make_shared<Engine::Material>(*materials[static_cast<std::size_t>(materialIndex)]);
    }
    // Without a renderer the caller still gets the copy; without a copy the renderer's list stays
    // as it was.
    if (!renderer || !copy)
        return copy;
    if (!indexed) {
        Engine::Log::Error("The material index is outside the renderer's list; nothing shows the element's state", owner);
        return copy;
    }
    // Only this entry: other elements on the same renderer keep theirs.
    renderer->SetMaterialAt(materialIndex, copy);
    return copy;
}

} // namespace Cars::CarElements
