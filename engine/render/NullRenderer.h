#pragma once
// Draws nothing. Targets remember their last clear colour and read back as it; CPU textures
// read back their pixels; asynchronous read-back is unsupported (requests complete next frame
// with the error flag), so the CPU counters are the ones that run.
#include "engine/render/RendererBase.h"

namespace Engine {

class NullRenderer final : public RendererBase {
public:
    explicit NullRenderer(int screenWidth = 1080, int screenHeight = 1920) : RendererBase(screenWidth, screenHeight) {}

    std::string_view backendName() const override { return "null"; }
    void Render(const RenderView& view, std::span<const DrawCall> draws) override;
    void Execute(const CommandBuffer& commands) override;
    void EndFrame() override {}
    bool SupportsAsyncReadback() const override { return false; }

    int drawCount() const { return _drawCount; }
    // Instanced particle draws and the particles in them, over every Render so far.
    int particleBatchCount() const { return _particleBatchCount; }
    int particleInstanceCount() const { return _particleInstanceCount; }

protected:
    bool ReadTargetPixels(const RenderTexture* target, int x, int y, int width, int height,
                          std::vector<Color32>& out) override;

private:
    void ClearTarget(RenderTexture* target, const Color& color);

    Color _screenClearColor{0.0f, 0.0f, 0.0f, 1.0f};
    int _drawCount = 0;
    int _particleBatchCount = 0;
    int _particleInstanceCount = 0;
};

} // namespace Engine
