#pragma once
// Runs the on-screen coverage's command list on the CPU, for renderers that draw nothing: each
// drawn pixel red, green where its mask is done in the selected channels (as the draw-mask
// shader decides), nearer surfaces winning by depth. The result goes into the targets' CPU
// pixels, which read back in every backend.
namespace Engine {
class CommandBuffer;
}

namespace Cars::Coverage {

class MaskCoverageRasterizer {
public:
    static void Execute(const Engine::CommandBuffer& commands);
};

} // namespace Cars::Coverage
