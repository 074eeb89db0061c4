#pragma once
// Drives a renderer from the World's frame: delivers last frame's read-backs while input is
// polled, draws every enabled camera in depth order at the render step (the meshes of active,
// enabled renderers and particle systems on layers in the camera's mask and inside its frustum,
// lit by the enabled lights), serves screen captures of the frame just drawn, then presents. The
// quality settings' render scale sizes the renderer's back buffer.
#include "engine/core/Vector2.h"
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

    // The game's screen in pixels: the world's renderer's, or the device's when it draws none.
    static Vector2 ScreenSizeOf(World& world);

    // Swaps the backend (tests move from the null renderer to the GLES one); read-backs still
    // pending in the old backend are dropped with it.
    void SetRenderer(std::unique_ptr<IRenderer> renderer);
    IRenderer& renderer() { return *_renderer; }
    const IRenderer& renderer() const { return *_renderer; }
    RenderTexturePool& temporaryTargets() { return _pool; }
    // Applied to the renderer at every render step (mip limit, render scale).
    QualitySettings& quality() { return _quality; }
    const QualitySettings& quality() const { return _quality; }

    // Off: the render step draws only frames a screen capture waits for (the headless host
    // runs the game without drawing it). On by default.
    void SetDrawEveryFrame(bool drawEveryFrame) { _drawEveryFrame = drawEveryFrame; }
    bool drawEveryFrame() const { return _drawEveryFrame; }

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
    // The image of the world's last frame: the back buffer as drawn, or, when the render step
    // skipped that frame, the cameras and overlays drawn now as the frame left them.
    std::shared_ptr<Texture2D> CaptureLastFrame();
    // Written as PNG right after this frame's cameras are drawn; the callback gets success.
    void CaptureScreenshot(std::string path, std::function<void(bool)> onWritten = {});

private:
    struct PendingCapture {
        std::string Path;
        std::function<void(bool)> OnWritten;
    };

    void ApplyQuality();
    void DrawFrame();

    World& _world;
    std::unique_ptr<IRenderer> _renderer;
    RenderTexturePool _pool;
    QualitySettings _quality;
    std::vector<PendingCapture> _captures;
    std::vector<OverlayPass> _overlayPasses;
    int _framesRendered = 0;
    long long _lastDrawnFrame = -1; // the world's frame count when last drawn
    bool _drawEveryFrame = true;
};

} // namespace Engine
