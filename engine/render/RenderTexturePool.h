#pragma once
// Temporary render targets: released targets are kept and handed out again to a request of
// the same size and depth, so per-frame work does not allocate GPU memory each time. They come
// with a depth buffer unless asked for none: cameras draw photos and previews into them, and
// without depth a later mesh would paint over a nearer one.
#include "engine/render/RenderTexture.h"

#include <memory>
#include <vector>

namespace Engine {

class RenderTexturePool {
public:
    std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 24);
    // Releasing a target the pool did not hand out, or twice, logs an error and is ignored.
    void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Drops the free targets (the ones in use stay with their holders).
    void Clear() { _free.clear(); }

    std::size_t freeCount() const { return _free.size(); }
    std::size_t inUseCount() const { return _inUse.size(); }

private:
    std::vector<std::shared_ptr<RenderTexture>> _free;
    std::vector<std::shared_ptr<RenderTexture>> _inUse;
};

} // namespace Engine
