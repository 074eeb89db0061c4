/*
 * Turns the world's cameras, meshes, particle systems and lights into views and hands them to the
 * current backend. The render step pushes the quality settings first; DrawFrame then runs cameras,
 * overlays, queued captures and EndFrame in that order. _lastDrawnFrame records which world frame
 * was drawn last, so CaptureLastFrame can tell whether it has to draw before reading. A null
 * backend is replaced by a NullRenderer, so the other methods use _renderer without checking it.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/Device.h"
#include "engine/particles/ParticleBatchBuilder.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SceneQuery.h"

#include <algorithm>

namespace Engine {
RenderSystem::RenderSystem(World& world, std::unique_ptr<IRenderer> renderer)
    : _world(world), _renderer(renderer != nullptr ? std::move(renderer) : std::make_unique<NullRenderer>())
{
}

// This is the screen size, not the back buffer's, so the render scale does not affect it.
Vector2 RenderSystem::ScreenSizeOf(World& world)
{
    if (const auto* system = world.GetSystem<RenderSystem>())
        return Vector2(static_cast<float>(system->renderer().screenWidth()),
                       static_cast<float>(system->renderer().screenHeight()));
    return Vector2(static_cast<float>(Device::screenWidth()), static_cast<float>(Device::screenHeight()));
}

// Queued captures and overlay passes stay and will use the new backend, which gets the mip limit
// and render scale at the next ApplyQuality.
void RenderSystem::SetRenderer(std::unique_ptr<IRenderer> renderer)
{
    _renderer = renderer != nullptr ? std::move(renderer) : std::make_unique<NullRenderer>();
    _lastDrawnFrame = -1; // the new backend has drawn nothing yet
}

void RenderSystem::OnPollInput()
{
    _renderer->BeginFrame();
}

std::vector<DrawCall> RenderSystem::CollectDraws(const Camera& camera) const
{
    std::vector<DrawCall> draws;
    const Frustum::Planes planes = camera.CalculateFrustumPlanes();
    for (MeshRenderer* renderer : FindEnabledComponents<MeshRenderer>(_world)) {
        // The mask has one bit per layer: layer 5 is drawn when bit 32 is set.
        if ((camera.cullingMask() & (1 << renderer->gameObject()->layer())) == 0)
            continue;
        auto* filter = renderer->GetComponent<MeshFilter>();
        if (filter == nullptr || filter->sharedMesh() == nullptr)
            continue;
        if (!Frustum::TestPlanesAABB(planes, renderer->bounds()))
            continue;
        const std::shared_ptr<Mesh>& mesh = filter->sharedMesh();
        const Matrix4x4 model = renderer->transform()->localToWorldMatrix();
        const auto& materials = renderer->sharedMaterials();
        // Sub-meshes pair with materials by index and extras on either side are ignored: 3
        // sub-meshes with 2 materials draw only 0 and 1. An empty slot skips its own sub-mesh
        // without shifting the others.
        const int count = std::min(mesh->subMeshCount(), static_cast<int>(materials.size()));
        for (int subMesh = 0; subMesh < count; ++subMesh) {
            if (materials[static_cast<std::size_t>(subMesh)] == nullptr)
                continue;
            DrawCall draw;
            draw.MeshData = mesh;
            draw.SubMesh = subMesh;
            draw.MaterialData = materials[static_cast<std::size_t>(subMesh)];
            draw.Model = model;
            draws.push_back(std::move(draw));
        }
    }
    return draws;
}

std::vector<ParticleBatch> RenderSystem::CollectParticles(const Camera& camera) const
{
    std::vector<ParticleBatch> batches;
    const Frustum::Planes planes = camera.CalculateFrustumPlanes();
    const Vector3 eye = camera.transform()->position();
    for (ParticleSystem* system : FindEnabledComponents<ParticleSystem>(_world)) {
        if ((camera.cullingMask() & (1 << system->gameObject()->layer())) == 0)
            continue;
        // Build adds this system's batches at the end. Starting the frustum test here leaves
        // earlier systems' batches alone: with 3 present and 2 added, only indices 3 and 4 are
        // tested. Kept batches stay in order.
        const std::size_t first = batches.size();
        ParticleBatchBuilder::Build(*system, eye, batches);
        const auto outside = std::remove_if(batches.begin() + static_cast<std::ptrdiff_t>(first), batches.end(),
                                            [&](const ParticleBatch& b) { return !Frustum::TestPlanesAABB(planes, b.WorldBounds); });
        batches.erase(outside, batches.end());
    }
    return batches;
}

// Copies the camera's state into a view, so the backend needs no access to the camera itself.
// Ambient is not set here and keeps RenderView's default. Every enabled light is added, whatever
// the camera's culling mask.
void RenderSystem::RenderCamera(Camera& camera)
{
    RenderView view;
    view.View = camera.worldToCameraMatrix();
    view.Projection = camera.projectionMatrix();
    view.CameraPosition = camera.transform()->position();
    view.Target = camera.targetTexture();
    view.ViewportX = camera.rect().x;
    view.ViewportY = camera.rect().y;
    view.ViewportWidth = camera.rect().width;
    view.ViewportHeight = camera.rect().height;
    switch (camera.clearFlags()) {
    case CameraClearFlags::SolidColor: view.Clear = ClearFlags::ColorAndDepth; break;
    case CameraClearFlags::Depth: view.Clear = ClearFlags::Depth; break;
    case CameraClearFlags::Nothing: view.Clear = ClearFlags::Nothing; break;
    }
    view.Background = camera.backgroundColor();
    for (Light* light : FindEnabledComponents<Light>(_world))
        view.Lights.push_back({light->direction(), light->color() * light->intensity()});
    // The null backend draws nothing; only its clears matter, so skip gathering meshes.
    const std::vector<DrawCall> draws =
        dynamic_cast<NullRenderer*>(_renderer.get()) != nullptr ? std::vector<DrawCall>{} : CollectDraws(camera);
    // Gathered for the null backend too: it counts the batches.
    view.Particles = CollectParticles(camera);
    _renderer->Render(view, draws);
}

// Has to run before drawing, because a new render scale can resize the back buffer. Repeating it
// each frame costs little: RendererBase returns early when the scale is unchanged.
void RenderSystem::ApplyQuality()
{
    _renderer->SetTextureMipmapLimit(_quality.globalTextureMipmapLimit());
    _renderer->SetRenderScale(_quality.renderScale());
}

void RenderSystem::OnRender()
{
    ApplyQuality();
    // A skipped frame does not touch _lastDrawnFrame, which is how CaptureLastFrame notices that
    // it must draw.
    if (!_drawEveryFrame && _captures.empty())
        return;
    DrawFrame();
}

void RenderSystem::DrawFrame()
{
    for (Camera* camera : Camera::allCameras(_world))
        World::Guarded(camera->name(), [&] { RenderCamera(*camera); });
    for (OverlayPass& pass : _overlayPasses)
        World::Guarded("Overlay pass", [&] { pass(*_renderer); });

    std::vector<PendingCapture> captures;
    // Taking the queue first lets a callback call CaptureScreenshot safely: the new request waits
    // for the next drawn frame instead of growing the list being walked.
    captures.swap(_captures);
    for (PendingCapture& capture : captures) {
        std::shared_ptr<Texture2D> screen = CaptureScreenshotAsTexture();
        const bool written = ImageCodec::WritePng(capture.Path, screen->ToImage());
        if (capture.OnWritten)
            capture.OnWritten(written);
    }
    _renderer->EndFrame();
    ++_framesRendered;
    _lastDrawnFrame = _world.time().frameCount;
}

std::shared_ptr<Texture2D> RenderSystem::CaptureLastFrame()
{
    // If the world is at frame 120 and the last drawn one was 117, the frame is drawn now. That is
    // a full DrawFrame: it also serves queued captures and raises framesRendered. A second call in
    // the same frame only reads.
    if (_lastDrawnFrame != _world.time().frameCount) {
        ApplyQuality();
        DrawFrame();
    }
    return CaptureScreenshotAsTexture();
}

std::shared_ptr<Texture2D> RenderSystem::CaptureScreenshotAsTexture()
{
    // A null source means the screen, read at back-buffer size: a 1080 x 1920 screen at render
    // scale 0.5 gives a 540 x 960 texture.
    return _renderer->ReadTexture(nullptr);
}

void RenderSystem::CaptureScreenshot(std::string path, std::function<void(bool)> onWritten)
{
    // Only queues the request; a non-empty queue makes OnRender draw even when drawing every frame
    // is off.
    _captures.push_back({std::move(path), std::move(onWritten)});
}

} // namespace Engine
