#pragma once
// Owns the tool controllers and keeps at most one active. The controllers join with the tools;
// until then none is loaded, so there is nothing to deactivate.
#include "engine/core/Component.h"

namespace Detailing::Tools {

class ToolsManager : public Engine::Component {
public:
    // Deactivates every tool controller loaded so far.
    void DeActivateAll() {}
};

} // namespace Detailing::Tools
