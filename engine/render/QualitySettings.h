#pragma once
// Graphics quality the game switches between: the render-pipeline settings in use, the
// global texture mip limit (1 draws mip-mapped textures from their half-size level) and the
// frame rate the window loop aims for.
#include <memory>
#include <string>

namespace Engine {

struct RenderPipelineSettings {
    std::string Name;
    float RenderScale = 1.0f;
};

class QualitySettings {
public:
    int targetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    int globalTextureMipmapLimit() const { return _mipmapLimit; }
    // Negative limits count as 0.
    void SetGlobalTextureMipmapLimit(int limit) { _mipmapLimit = limit < 0 ? 0 : limit; }

    const std::shared_ptr<const RenderPipelineSettings>& renderPipeline() const { return _pipeline; }
    void SetRenderPipeline(std::shared_ptr<const RenderPipelineSettings> pipeline) { _pipeline = std::move(pipeline); }

private:
    int _targetFrameRate = 60;
    int _mipmapLimit = 0;
    std::shared_ptr<const RenderPipelineSettings> _pipeline;
};

} // namespace Engine
