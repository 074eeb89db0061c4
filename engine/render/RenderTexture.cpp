/*
 * Rounds the requested depth and replaces the CPU pixels as a whole, marking the texture changed
 * after each replacement.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {

// Depth becomes 0, 16 or 24: 8 gives 16, 32 gives 24, and zero or less gives no depth buffer.
RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture(width, height), _depthBits(depthBits <= 0 ? 0 : (depthBits <= 16 ? 16 : 24))
{
    SetWrapMode(TextureWrapMode::Clamp);
}

void RenderTexture::SetCpuPixels(std::span<const Color32> pixels)
{
    if (pixels.size() != static_cast<std::size_t>(width()) * height()) {
        Log::Error("SetCpuPixels called with invalid number of pixels in the array", name());
        return;
    }
    _cpuPixels.assign(pixels.begin(), pixels.end());
    MarkChanged();
}

void RenderTexture::FillCpuPixels(Color32 color)
{
    _cpuPixels.assign(static_cast<std::size_t>(width()) * height(), color);
    MarkChanged();
}

} // namespace Engine
