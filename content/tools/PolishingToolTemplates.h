#pragma once
// The templates of the polishing set's controllers: the hard-dirt polisher, the scratches lamp,
// the scratch pad with its own machine, and the scratch paint with its two painters and its
// footprint marker.
#include "detailing/tools/ToolsManager.h"

#include <vector>

namespace Content::Tools {

class PolishingToolTemplates {
public:
    static std::vector<Detailing::Tools::ToolsManager::ControllerInfo> All();
};

} // namespace Content::Tools
