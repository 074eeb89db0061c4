#pragma once
// Drives a renderer from the World's frame: delivers last frame's read-backs while input is
// polled, draws every enabled camera in depth order at the render step (the meshes of active,
// enabled renderers and particle systems on layers in the camera's mask and inside its frustum,
// lit by the enabled lights), serves screen captures of the frame just drawn, then presents.
#include "engine/core/WorldSystem.h"
#include "engine/render/IRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexturePool.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Camera;
class World;

class RenderSystem final : public IWorldSystem {
public:
    static constexpr int DefaultScreenWidth = 1080;
    static constexpr int DefaultScreenHeight = 1920;

    explicit RenderSystem(World& world, std::unique_ptr<IRenderer> renderer);

    // Swaps the backend (tests move from the null renderer to the GLES one); read-backs still
    // pending in the old backend are dropped with it.
    void SetRenderer(std::unique_ptr<IRenderer> renderer);
    IRenderer& renderer() { return *_renderer; }
    const IRenderer& renderer() const { return *_renderer; }
    RenderTexturePool& temporaryTargets() { return _pool; }
    // Applied to the renderer at every render step.
    QualitySettings& quality() { return _quality; }
    const QualitySettings& quality() const { return _quality; }

    void OnPollInput() override;
    void OnRender() override;

    // Draws one camera now (Camera::Render).
    void RenderCamera(Camera& camera);
    // The draw list a camera would draw now; exposed for tools and tests.
    std::vector<DrawCall> CollectDraws(const Camera& camera) const;
    // The particle batches a camera would draw now: enabled systems on layers in its mask
    // whose particles reach into its frustum.
    std::vector<ParticleBatch> CollectParticles(const Camera& camera) const;
    int framesRendered() const { return _framesRendered; }

    // Drawn after every camera and before screen captures, in the order added (UI canvases).
    using OverlayPass = std::function<void(IRenderer&)>;
    void AddOverlayPass(OverlayPass pass) { _overlayPasses.push_back(std::move(pass)); }

    // -- screen capture
    // The screen as last drawn (call after the render step, e.g. at the end of the frame).
    std::shared_ptr<Texture2D> CaptureScreenshotAsTexture();
    // Written as PNG right after this frame's cameras are drawn; the callback gets success.
    void CaptureScreenshot(std::string path, std::function<void(bool)> onWritten = {});

private:
    struct PendingCapture {
        std::string Path;
        std::function<void(bool)> OnWritten;
    };

    World& _world;
    std::unique_ptr<IRenderer> _renderer;
    RenderTexturePool _pool;
    QualitySettings _quality;
    std::vector<PendingCapture> _captures;
    std::vector<OverlayPass> _overlayPasses;
    int _framesRendered = 0;
};

} // namespace Engine
