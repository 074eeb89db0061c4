/*
 * Swaps the material list of every mesh renderer found for fresh copies of one source material,
 * then logs the running slot total and the time taken. All the work happens in Awake, so a
 * material set after that has no effect.
 */
#include "core/devtools/AssignMaterialsToChildren.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <chrono>

namespace Core::DevTools {

void AssignMaterialsToChildren::Awake()
{
    const auto started = std::chrono::steady_clock::now();
    if (!_material) {
        Engine::Log::Error("[AssignMaterialsToChildren] no material to assign");
        return;
    }
    for (Engine::MeshRenderer* renderer : GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        Engine::MeshRenderer::MaterialList copies;
        // One copy per slot, so a later change to one slot's material object leaves the other
        // slots alone; the list keeps the renderer's slot count.
        for (int i = 0; i < renderer->materialCount(); ++i) copies.push_back(std::make_shared<Engine::Material>(*_material));
        _slotsReplaced += renderer->materialCount();
        renderer->SetSharedMaterials(std::move(copies));
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    Engine::Log::Info(Engine::Format("Materials({0}) assigned in {1}ms", _slotsReplaced, ms));
}

} // namespace Core::DevTools
