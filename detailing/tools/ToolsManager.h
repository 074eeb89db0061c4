#pragma once
// Builds each tool controller from its template on first use (as its own child, injected,
// inactive) and keeps at most one of them active.
#include "detailing/tools/EToolController.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/di/Template.h"

#include <map>
#include <vector>

namespace Detailing::Tools {

class ADetailingTool;

class ToolsManager : public Engine::Component, public Engine::IInjectable {
public:
    struct ControllerInfo {
        EToolController Controller = EToolController::ExteriorFoamEmitter;
        Engine::Template Template;
    };

    void Inject(Engine::DiContainer& container) override { _container = &container; }
    void SetContainer(Engine::DiContainer& container) { _container = &container; }
    void SetTools(std::vector<ControllerInfo> tools) { _tools = std::move(tools); }

    // Deactivates every tool, then activates this one. A controller that cannot be had is
    // logged and the current tool stays as it is.
    ADetailingTool* Activate(EToolController controller);
    void DeActivateAll();
    // The cached controller, else a new inactive one; null (logged) without a template.
    ADetailingTool* Get(EToolController controller);
    template <typename T>
    T* Get(EToolController controller)
    {
        return dynamic_cast<T*>(Get(controller));
    }

    const std::map<EToolController, ADetailingTool*>& LoadedTools() const { return _loadedTools; }

private:
    std::vector<ControllerInfo> _tools;
    Engine::DiContainer* _container = nullptr;
    std::map<EToolController, ADetailingTool*> _loadedTools;
};

} // namespace Detailing::Tools
