#pragma once
// The templates of the interior tools with controllers of their own: the particles vacuum and
// the trash can of the trash-removal set, the seat spray paint and the mat foam emitter.
#include "detailing/tools/ToolsManager.h"

#include <vector>

namespace Content::Tools {

class InteriorToolTemplates {
public:
    static std::vector<Detailing::Tools::ToolsManager::ControllerInfo> All();
};

} // namespace Content::Tools
