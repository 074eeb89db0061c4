#pragma once
// The tool controllers' templates, one per controller value that has a controller class of
// its own or carries the configurable paint-mask tool, and the tools manager built from them.
#include "detailing/tools/ToolsManager.h"
#include "engine/di/Template.h"

#include <vector>

namespace Content::Tools {

class ToolControllerTemplates {
public:
    static std::vector<Detailing::Tools::ToolsManager::ControllerInfo> All();
    // The manager's object with every controller template listed.
    static Engine::Template ToolsManagerTemplate();
};

} // namespace Content::Tools
