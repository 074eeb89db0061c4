#pragma once
// A texture the GPU draws into (camera targets, command-buffer targets, paint surfaces).
// It may also carry CPU pixels: a painter that works on the CPU keeps them here, they are
// uploaded like a Texture2D's and read back as they are in every backend. Once the GPU draws
// into the texture the CPU pixels are dropped, since they no longer tell what it holds.
#include "engine/core/Color.h"
#include "engine/render/Texture.h"

#include <span>
#include <vector>

namespace Engine {

class RenderTexture final : public Texture {
public:
    // depthBits: 0 (no depth buffer), 16 or 24.
    RenderTexture(int width, int height, int depthBits = 24);

    int depth() const { return _depthBits; }

    // CPU pixels, bottom row first like Texture2D.
    bool HasCpuPixels() const { return !_cpuPixels.empty(); }
    const std::vector<Color32>& cpuPixels() const { return _cpuPixels; }
    // Needs width * height pixels; otherwise logs an error and changes nothing.
    void SetCpuPixels(std::span<const Color32> pixels);
    void FillCpuPixels(Color32 color);
    // Direct access for painters; call ApplyCpuPixels() after writing.
    std::span<Color32> MutableCpuPixels() { return _cpuPixels; }
    void ApplyCpuPixels() { MarkChanged(); }

    // Called by the backends.
    void OnGpuWrite() { _cpuPixels.clear(); ++_gpuWrites; }
    std::uint64_t gpuWrites() const { return _gpuWrites; }
    // The colour the target was last cleared to; the null backend reads targets back as it.
    const Color& lastClearColor() const { return _lastClearColor; }
    void SetLastClearColor(const Color& color) { _lastClearColor = color; }

private:
    int _depthBits = 24;
    std::vector<Color32> _cpuPixels;
    std::uint64_t _gpuWrites = 0;
    Color _lastClearColor{0.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Engine
