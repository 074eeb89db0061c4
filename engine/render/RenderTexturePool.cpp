/*
 * Moves render targets between a free list and an in-use list, creating one only when no free
 * target matches.
 */
#include "engine/render/RenderTexturePool.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {

std::shared_ptr<RenderTexture> RenderTexturePool::GetTemporary(int width, int height, int depthBits)
{
    // Passes the requested depth through the constructor's rounding, so a request for 8 bits
    // matches a free 16-bit target.
    RenderTexture probe(0, 0, depthBits);
    auto match = std::find_if(_free.begin(), _free.end(), [&](const std::shared_ptr<RenderTexture>& t) {
        return t->width() == width && t->height() == height && t->depth() == probe.depth();
    });
    std::shared_ptr<RenderTexture> texture;
    if (match != _free.end()) {
        // A reused target is not cleared here, so callers must not expect it to be blank.
        texture = *match;
        _free.erase(match);
    } else {
        texture = std::make_shared<RenderTexture>(width, height, depthBits);
        texture->SetName("TempBuffer");
    }
    _inUse.push_back(texture);
    return texture;
}

void RenderTexturePool::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture)
{
    auto it = std::find(_inUse.begin(), _inUse.end(), texture);
    if (it == _inUse.end()) {
        Log::Error("ReleaseTemporary: the render texture is not a temporary in use");
        return;
    }
    _inUse.erase(it);
    _free.push_back(texture);
}

} // namespace Engine
