#pragma once
// The templates of the wheel tools: the fender brush and the rim-holes brush that the wheel
// games move, the rim spray and the rim brush.
#include "detailing/tools/ToolsManager.h"

#include <vector>

namespace Content::Tools {

class WheelToolTemplates {
public:
    static std::vector<Detailing::Tools::ToolsManager::ControllerInfo> All();
};

} // namespace Content::Tools
