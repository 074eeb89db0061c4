#pragma once
// OpenGL ES 3.0 backend. Draws into an offscreen back buffer (the game's screen size times the
// render scale); with a window, EndFrame scales it into the window (keeping its aspect) and swaps.
// Headless it runs on EGL surfaceless (Mesa's llvmpipe works without a GPU). GL stays inside
// this class: no GL header appears in engine headers.
#include "engine/render/RendererBase.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace Engine {

class GlContext;
class GlParticleBatch;
class GlProgram;
class GlMeshResource;
class GlTextureResource;

class GlesRenderer final : public RendererBase {
public:
    // nullptr with the reason in `error` when no context can be made.
    static std::unique_ptr<GlesRenderer> CreateHeadless(int screenWidth, int screenHeight, std::string* error = nullptr);
    static std::unique_ptr<GlesRenderer> CreateWindowed(const std::string& title, int screenWidth, int screenHeight,
                                                        std::string* error = nullptr);
    ~GlesRenderer() override;
    GlesRenderer(const GlesRenderer&) = delete;
    GlesRenderer& operator=(const GlesRenderer&) = delete;

    std::string_view backendName() const override { return "gles"; }
    bool windowed() const override { return _windowed; }
    int displayRefreshRate() const override;
    // "OpenGL ES 3.2 Mesa ... | llvmpipe ..."
    std::string deviceDescription() const;

    void Render(const RenderView& view, std::span<const DrawCall> draws) override;
    void Execute(const CommandBuffer& commands) override;
    void EndFrame() override;
    bool SupportsAsyncReadback() const override { return true; }

protected:
    bool ReadTargetPixels(const RenderTexture* target, int x, int y, int width, int height,
                          std::vector<Color32>& out) override;
    void OnScreenResized() override;

private:
    struct FrameState;
    struct PreparedDraw;

    GlesRenderer(std::unique_ptr<GlContext> context, int screenWidth, int screenHeight, bool windowed);
    void InitialiseState();

    RenderTexture& Resolve(const std::shared_ptr<RenderTexture>& target);
    void BindTarget(RenderTexture& target, float vx, float vy, float vw, float vh);
    void ClearBound(bool color, bool depth, const Color& background);
    // With particles: the draw is instanced, once per particle of the batch. In phases: what to
    // draw with (false: skipped), the program's built-in and material uniforms, the fixed
    // function state, the vertex input, then the draw itself.
    void Draw(const DrawCall& draw, const FrameState& state, const ParticleBatch* particles = nullptr);
    bool PrepareDraw(const DrawCall& draw, const ParticleBatch* particles, PreparedDraw& out);
    static void SetBuiltInUniforms(const GlProgram& program, const DrawCall& draw, const FrameState& state,
                                   const ParticleBatch* particles);
    void SetMaterialUniforms(const GlProgram& program, const DrawCall& draw);
    static void ApplyRenderState(const Material& material);
    static void BindVertexInput(const GlMeshResource& mesh);
    // The view's particle batches with opaque or with blended materials (those far to near).
    void DrawParticles(const RenderView& view, const FrameState& state, bool transparent);

    GlTextureResource& EnsureTexture(const Texture& texture);
    GlTextureResource& EnsureTarget(RenderTexture& target);
    void ApplyMipmapLimit(GlTextureResource& resource);
    GlMeshResource* EnsureMesh(const Mesh& mesh);
    GlProgram* ProgramFor(const std::string& shaderName);
    unsigned WhiteTexture();

    std::unique_ptr<GlContext> _context;
    bool _windowed = false;
    std::shared_ptr<GlContext*> _alive; // resources check it before deleting GL objects
    std::shared_ptr<RenderTexture> _screen;
    std::unordered_map<std::string, std::unique_ptr<GlProgram>> _programs;
    int _programsVersion = -1;
    std::unordered_set<std::string> _reportedShaders;
    std::unordered_set<std::string> _reportedDraws;
    unsigned _whiteTexture = 0;
    std::unique_ptr<GlParticleBatch> _particleStream; // made on the first particle batch
};

} // namespace Engine
