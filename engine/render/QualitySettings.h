#pragma once
// Graphics quality the game switches between: the render-pipeline settings in use, the
// global texture mip limit (1 draws mip-mapped textures from their half-size level) and the
// frame rate the window loop aims for.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace Engine {

struct RenderPipelineSettings {
    std::string Name;
    // Back-buffer size as a share of the screen size; the window scales the image back.
    float RenderScale = 1.0f;
};

// Render scales outside 0.1..2 are clamped to it; anything that is not a number counts as 1.
constexpr float MinRenderScale = 0.1f;
constexpr float MaxRenderScale = 2.0f;
inline float ClampRenderScale(float scale)
{
    return std::isnan(scale) ? 1.0f : std::clamp(scale, MinRenderScale, MaxRenderScale);
}

class QualitySettings {
public:
    int targetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    int globalTextureMipmapLimit() const { return _mipmapLimit; }
    // Negative limits count as 0.
    void SetGlobalTextureMipmapLimit(int limit) { _mipmapLimit = limit < 0 ? 0 : limit; }

    const std::shared_ptr<const RenderPipelineSettings>& renderPipeline() const { return _pipeline; }
    void SetRenderPipeline(std::shared_ptr<const RenderPipelineSettings> pipeline) { _pipeline = std::move(pipeline); }
    // The pipeline's render scale, clamped; 1 without a pipeline.
    float renderScale() const { return _pipeline != nullptr ? ClampRenderScale(_pipeline->RenderScale) : 1.0f; }

private:
    int _targetFrameRate = 60;
    int _mipmapLimit = 0;
    std::shared_ptr<const RenderPipelineSettings> _pipeline;
};

} // namespace Engine
