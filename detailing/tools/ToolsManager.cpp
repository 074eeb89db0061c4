/*
 * Hands out tool controllers by key, creating them when first asked for and then serving them from
 * a cache. Activate gets the tool through Get, switches off the cached ones and switches on the
 * one requested. The container and the tool list must be set before a tool can be created.
 */
#include "detailing/tools/ToolsManager.h"

#include "detailing/tools/ADetailingTool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"

namespace Detailing::Tools {

ADetailingTool* ToolsManager::Activate(EToolController controller)
{
    ADetailingTool* tool = Get(controller);
    if (!tool) return nullptr;
    // Comes after the lookup, so a failed Get leaves the current tool active. A tool that is
    // already active is switched off and on again.
    DeActivateAll();
    tool->gameObject()->SetActive(true);
    return tool;
}

void ToolsManager::DeActivateAll()
{
    for (auto& [controller, tool] : _loadedTools) tool->gameObject()->SetActive(false);
}

ADetailingTool* ToolsManager::Get(EToolController controller)
{
    if (auto found = _loadedTools.find(controller); found != _loadedTools.end()) return found->second;
    const ControllerInfo* info = nullptr;
    // The first entry for a controller wins; later duplicates are ignored.
    for (const ControllerInfo& candidate : _tools)
        if (candidate.Controller == controller) {
            info = &candidate;
            break;
        }
    if (!info || !info->Template.build || !_container) {
        Engine::Log::Error("Couldn't find detailing tool for: " + ToString(controller));
        return nullptr;
    }
    Engine::GameObject* object = _container->InstantiateWithInjection(info->Template, transform());
    auto* tool = object ? object->GetComponent<ADetailingTool>() : nullptr;
    if (!tool) {
        Engine::Log::Error("Couldn't find detailing tool for: " + ToString(controller));
        if (object) Engine::Destroy(object);
        return nullptr;
    }
    object->SetActive(false);
    // Cached only once the tool component is found, so DeActivateAll can use the entries without a
    // null check. A failure is not remembered: the next call tries again and logs again.
    _loadedTools[controller] = tool;
    return tool;
}

} // namespace Detailing::Tools
