#pragma once
// The templates of the glass tools with controllers of their own: the lamp spray and polisher,
// the mirror spray and rag, the window spray, and the window hammer with its model.
#include "detailing/tools/ToolsManager.h"

#include <memory>
#include <vector>

namespace Engine {
class Mesh;
}

namespace Content::Tools {

class GlassToolTemplates {
public:
    static std::vector<Detailing::Tools::ToolsManager::ControllerInfo> All();
    // A claw hammer standing on its grip (the origin), the head at the top along z: the
    // handle is sub-mesh 0, the steel head sub-mesh 1.
    static std::shared_ptr<Engine::Mesh> HammerMesh();
};

} // namespace Content::Tools
