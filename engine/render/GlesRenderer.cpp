/*
 * Draws views and command buffers with OpenGL ES 3 into render textures, then scales the screen
 * texture to the window. Render and Execute bind a target and fill a FrameState, and Draw takes
 * each call through validation, uniforms, render state and vertex input. GL objects are made on
 * first use and hang on the textures and meshes themselves, with a version that tells when to
 * upload again. The _alive token ties them to this renderer's context. Entry points that draw or
 * read make the context current first, and the helpers rely on that.
 */
#include "engine/render/GlesRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/Letterbox.h"
#include "engine/render/ParticleShader.h"
#include "engine/render/Shader.h"
#include "engine/render/gles/EglSurfacelessContext.h"
#include "engine/render/gles/GlMath.h"
#include "engine/render/gles/GlParticleBatch.h"
#include "engine/render/gles/GlProgram.h"
#include "engine/render/gles/GlResources.h"
#include "engine/render/gles/SdlWindowContext.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {

namespace {

// Must agree with the array size and loop bound of 4 in the lighting shader text, since whole
// arrays of this length are uploaded.
constexpr int MaxLights = 4;

GLint ToGlWrap(TextureWrapMode mode)
{
    switch (mode) {
    case TextureWrapMode::Repeat: return GL_REPEAT;
    case TextureWrapMode::Mirror: return GL_MIRRORED_REPEAT;
    case TextureWrapMode::Clamp: break;
    }
    return GL_CLAMP_TO_EDGE;
}

// Works on whatever 2D texture is bound, so the caller binds first. Without mips the minifying
// filter stays a plain one; a mipmap filter on a texture that lacks its levels would make it
// incomplete and sample as black.
void ApplySampling(const Texture& texture, bool hasMips)
{
    GLint wrap = ToGlWrap(texture.wrapMode());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    GLint mag = texture.filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint min = mag;
    if (hasMips && texture.filterMode() == FilterMode::Trilinear)
        min = GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
}

// Section of the vertex buffer for one attribute.
template <typename T>
std::size_t AppendSection(std::vector<std::uint8_t>& buffer, const std::vector<T>& values)
{
    // The old end of the buffer is where this section starts. Four 12-byte positions put the
    // normals at offset 48; an empty list adds no bytes.
    std::size_t offset = buffer.size();
    buffer.resize(offset + values.size() * sizeof(T));
    if (!values.empty())
        std::memcpy(buffer.data() + offset, values.data(), values.size() * sizeof(T));
    return offset;
}

} // namespace

// Values shared by all draws of one pass. Directions and colours are packed as three floats per
// light, the layout glUniform3fv takes.
struct GlesRenderer::FrameState {
    GlMat4 View{};
    GlMat4 Projection{};
    Vector3 CameraPosition{0.0f, 0.0f, 0.0f};
    int LightCount = 0;
    float LightDirections[MaxLights * 3] = {};
    float LightColors[MaxLights * 3] = {};
    float Ambient[3] = {1.0f, 1.0f, 1.0f};
};

std::unique_ptr<GlesRenderer> GlesRenderer::CreateHeadless(int screenWidth, int screenHeight, std::string* error)
{
    std::unique_ptr<EglSurfacelessContext> context = EglSurfacelessContext::Create(error);
    if (context == nullptr)
        return nullptr;
    // The false marks a renderer without a window, for which EndFrame does nothing.
    return std::unique_ptr<GlesRenderer>(new GlesRenderer(std::move(context), screenWidth, screenHeight, false));
}

std::unique_ptr<GlesRenderer> GlesRenderer::CreateWindowed(const std::string& title, int screenWidth, int screenHeight,
                                                           std::string* error)
{
    std::unique_ptr<SdlWindowContext> context = SdlWindowContext::Create(title, screenWidth, screenHeight, error);
    if (context == nullptr)
        return nullptr;
    return std::unique_ptr<GlesRenderer>(new GlesRenderer(std::move(context), screenWidth, screenHeight, true));
}

GlesRenderer::GlesRenderer(std::unique_ptr<GlContext> context, int screenWidth, int screenHeight, bool windowed)
    : RendererBase(screenWidth, screenHeight), _context(std::move(context)), _windowed(windowed),
      _alive(std::make_shared<GlContext*>(_context.get()))
{
    // GL calls act on the current context, so this comes before any state is set. OnScreenResized
    // then creates the screen texture object, whose GL side waits for the first EnsureTarget.
    _context->MakeCurrent();
    InitialiseState();
    OnScreenResized();
}

GlesRenderer::~GlesRenderer()
{
    // Everything owned here is released with the context current and the token still held, so the
    // resources can still delete their GL names. The token is dropped last.
    _context->MakeCurrent();
    _screen.reset();
    _programs.clear();
    _particleStream.reset();
    if (_whiteTexture != 0)
        glDeleteTextures(1, &_whiteTexture);
    // Meshes and textures that outlive us see the token gone and leave their GL names alone;
    // the context takes them down with it.
    _alive.reset();
}

int GlesRenderer::displayRefreshRate() const
{
    return _context->RefreshRate();
}

std::string GlesRenderer::deviceDescription() const
{
    // glGetString can return null, for instance with no current context, and a std::string built
    // from null is undefined behaviour.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string(version != nullptr ? version : "?") + " | " + (renderer != nullptr ? renderer : "?");
}

void GlesRenderer::InitialiseState()
{
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so geometry drawn again at the same depth is not rejected.
    glDepthFunc(GL_LEQUAL);
    // Triangles wind clockwise seen from the front; no row flips happen anywhere, so that
    // holds for every target.
    glFrontFace(GL_CW);
    // No padding between rows, so tightly packed pixel vectors can be handed to GL in either
    // direction.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void GlesRenderer::OnScreenResized()
{
    // The back buffer: the screen size times the render scale; EndFrame scales it to the window.
    _screen = std::make_shared<RenderTexture>(backBufferWidth(), backBufferHeight(), 24);
    _screen->SetName("Screen");
}

// Stands in for a texture a material leaves unset. Multiplying by white changes nothing, so the
// base colour comes through as it is. It is made once and kept until the renderer goes.
unsigned GlesRenderer::WhiteTexture()
{
    if (_whiteTexture == 0) {
        const std::uint8_t white[4] = {255, 255, 255, 255};
        glGenTextures(1, &_whiteTexture);
        glBindTexture(GL_TEXTURE_2D, _whiteTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return _whiteTexture;
}

// Returns the GL side of a texture, created or refreshed as needed. Render textures go to
// EnsureTarget; anything else is taken to be a Texture2D. It may bind the texture on the active
// unit, so callers bind the name they want afterwards.
GlTextureResource& GlesRenderer::EnsureTexture(const Texture& texture)
{
    if (auto* target = dynamic_cast<const RenderTexture*>(&texture))
        return EnsureTarget(const_cast<RenderTexture&>(*target));

    auto* resource = dynamic_cast<GlTextureResource*>(texture.gpuResource());
    // A resource made by another renderer holds names from a different context, so it is replaced
    // rather than reused.
    if (resource == nullptr || !resource->BelongsTo(_alive)) {
        auto made = std::make_unique<GlTextureResource>(_alive);
        resource = made.get();
        texture.SetGpuResource(std::move(made));
        glGenTextures(1, &resource->Texture);
    }
    if (resource->Version == texture.version()) {
        // The mipmap limit can change while the texture's version does not, so it is checked even
        // when no upload is due.
        ApplyMipmapLimit(*resource);
        return *resource;
    }
    const auto& cpu = static_cast<const Texture2D&>(texture);
    glBindTexture(GL_TEXTURE_2D, resource->Texture);
    // An unchanged size overwrites the existing storage; a new size allocates it again. GL storage
    // is at least 1 x 1.
    if (resource->Width == cpu.width() && resource->Height == cpu.height())
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, cpu.width(), cpu.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        cpu.GetPixels32().data());
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, std::max(cpu.width(), 1), std::max(cpu.height(), 1), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, cpu.GetPixels32().empty() ? nullptr : cpu.GetPixels32().data());
    // Only trilinear textures get mip levels, and they are generated again after every upload
    // because they derive from level 0.
    bool mips = cpu.filterMode() == FilterMode::Trilinear;
    if (mips)
        glGenerateMipmap(GL_TEXTURE_2D);
    ApplySampling(cpu, mips);
    resource->Width = cpu.width();
    resource->Height = cpu.height();
    resource->Version = texture.version();
    resource->HasMips = mips;
    // Marks the base level as unset, so that the call below writes it instead of taking the cached
    // value.
    resource->BaseLevel = -1;
    ApplyMipmapLimit(*resource);
    return *resource;
}

void GlesRenderer::ApplyMipmapLimit(GlTextureResource& resource)
{
    if (!resource.HasMips)
        return;
    // Never past the last level: a 1 x 1 texture keeps level 0.
    int levels = 0;
    // Counts the halvings down to 1. A 256 x 64 texture has 8, so a limit of 2 makes 64 x 16 the
    // largest level sampled, and a limit of 20 is held at 8.
    for (int size = std::max(resource.Width, resource.Height); size > 1; size /= 2)
        ++levels;
    const int base = std::min(textureMipmapLimit(), levels);
    if (resource.BaseLevel == base)
        return;
    glBindTexture(GL_TEXTURE_2D, resource.Texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, base);
    resource.BaseLevel = base;
}

// Returns the GL side of a render target, built anew when it is missing, belongs to another
// renderer or has the wrong size. CPU pixels are uploaded when the version differs. Existing
// storage is kept otherwise, so earlier drawing survives from one pass to the next.
GlTextureResource& GlesRenderer::EnsureTarget(RenderTexture& target)
{
    auto* resource = dynamic_cast<GlTextureResource*>(target.gpuResource());
    const int width = std::max(target.width(), 1);
    const int height = std::max(target.height(), 1);
    if (resource == nullptr || !resource->BelongsTo(_alive) || resource->Width != width || resource->Height != height) {
        // Made in the middle of a draw too (a target sampled as a texture): the bound
        // framebuffer is put back afterwards.
        GLint previousFramebuffer = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer);
        auto made = std::make_unique<GlTextureResource>(_alive);
        resource = made.get();
        target.SetGpuResource(std::move(made));
        glGenTextures(1, &resource->Texture);
        glBindTexture(GL_TEXTURE_2D, resource->Texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &resource->Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, resource->Framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resource->Texture, 0);
        // A target with depth 0 gets no depth buffer, and GL then lets every fragment pass the
        // depth test. More than 16 bits selects the 24-bit format.
        if (target.depth() > 0) {
            glGenRenderbuffers(1, &resource->DepthBuffer);
            glBindRenderbuffer(GL_RENDERBUFFER, resource->DepthBuffer);
            glRenderbufferStorage(GL_RENDERBUFFER, target.depth() > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16,
                                  width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, resource->DepthBuffer);
        }
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Log::Error("Render target framebuffer is incomplete", target.name());
        // A new target starts cleared, never with leftover memory; the screen starts black,
        // as a display does, and other targets transparent.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0.0f, 0.0f, 0.0f, &target == _screen.get() ? 1.0f : 0.0f);
        glClearDepthf(1.0f);
        // glClear obeys the depth mask, which a transparent draw may have left off.
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
        resource->Width = width;
        resource->Height = height;
        // Version 0 sends a target with any other version through the upload and sampling step
        // below.
        resource->Version = 0;
    }
    if (resource->Version != target.version()) {
        glBindTexture(GL_TEXTURE_2D, resource->Texture);
        if (target.HasCpuPixels())
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, target.cpuPixels().data());
        // Targets have no mip levels, so trilinear falls back to linear here.
        ApplySampling(target, false);
        resource->Version = target.version();
    }
    return *resource;
}

// Returns the mesh's buffers, and rebuilds all of them whenever its version changed. The GL names
// are kept across rebuilds; only their contents and the attribute layout are replaced.
GlMeshResource* GlesRenderer::EnsureMesh(const Mesh& mesh)
{
    auto* resource = dynamic_cast<GlMeshResource*>(mesh.gpuResource());
    if (resource != nullptr && resource->BelongsTo(_alive) && resource->Version == mesh.version())
        return resource;
    if (resource == nullptr || !resource->BelongsTo(_alive)) {
        auto made = std::make_unique<GlMeshResource>(_alive);
        resource = made.get();
        mesh.SetGpuResource(std::move(made));
        glGenVertexArrays(1, &resource->VertexArray);
        glGenBuffers(1, &resource->VertexBuffer);
        glGenBuffers(1, &resource->IndexBuffer);
    }
    std::vector<std::uint8_t> vertexData;
    struct Section {
        GLuint Attribute;
        GLint Components;
        std::size_t Offset;
        bool Present;
    };
    std::vector<Section> sections;
    auto add = [&](GLuint attribute, GLint components, std::size_t offset, bool present) {
        sections.push_back({attribute, components, offset, present});
    };
    // Attributes lie one whole section after another, not interleaved, which is why the pointers
    // below use stride 0 with the section's offset. Missing attributes are recorded too, so that
    // they can be switched off.
    add(GlProgram::Position, 3, AppendSection(vertexData, mesh.vertices()), !mesh.vertices().empty());
    add(GlProgram::Normal, 3, AppendSection(vertexData, mesh.normals()), !mesh.normals().empty());
    add(GlProgram::Tangent, 4, AppendSection(vertexData, mesh.tangents()), !mesh.tangents().empty());
    add(GlProgram::Color, 4, AppendSection(vertexData, mesh.colors()), !mesh.colors().empty());
    for (int set = 0; set < Mesh::UvSetCount; ++set)
        add(GlProgram::Uv0 + static_cast<GLuint>(set), 2, AppendSection(vertexData, mesh.uv(set)), !mesh.uv(set).empty());

    std::vector<std::uint32_t> indices;
    resource->SubMeshes.clear();
    for (int i = 0; i < mesh.subMeshCount(); ++i) {
        const auto& triangles = mesh.GetTriangles(i);
        // The offset is in bytes and the count in indices. Sub-meshes with 6 and 3 indices get
        // offsets 0 and 24, because each index takes 4 bytes.
        resource->SubMeshes.push_back({indices.size() * sizeof(std::uint32_t), static_cast<GLsizei>(triangles.size())});
        indices.insert(indices.end(), triangles.begin(), triangles.end());
    }

    // Bound first because the vertex array records the index buffer binding and the attribute
    // pointers set below.
    glBindVertexArray(resource->VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, resource->VertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexData.size()), vertexData.empty() ? nullptr : vertexData.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, resource->IndexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.empty() ? nullptr : indices.data(), GL_STATIC_DRAW);
    resource->PresentAttributes = 0;
    for (const Section& section : sections) {
        if (section.Present) {
            glEnableVertexAttribArray(section.Attribute);
            glVertexAttribPointer(section.Attribute, section.Components, GL_FLOAT, GL_FALSE, 0,
                                  reinterpret_cast<const void*>(section.Offset));
            resource->PresentAttributes |= 1u << section.Attribute;
        } else {
            // The same vertex array may have had this attribute before the rebuild. Switched off,
            // it reads the constant that BindVertexInput supplies.
            glDisableVertexAttribArray(section.Attribute);
        }
    }
    // Unbinding keeps later index buffer binds from changing this mesh's vertex array.
    glBindVertexArray(0);
    resource->Version = mesh.version();
    return resource;
}

// Looks up or builds the program for a shader name; null means it is unknown or failed to build.
// The pointer belongs to the cache and stays valid until the shader library's version changes and
// the cache is emptied.
GlProgram* GlesRenderer::ProgramFor(const std::string& shaderName)
{
    if (_programsVersion != shaders().Version()) {
        _programs.clear();
        // Forgetting the reports as well lets a shader that still fails after the change be logged
        // once more.
        _reportedShaders.clear();
        _programsVersion = shaders().Version();
    }
    auto it = _programs.find(shaderName);
    if (it != _programs.end())
        return it->second.get();
    const ShaderSource* source = shaders().Find(shaderName);
    std::unique_ptr<GlProgram> program;
    if (source == nullptr) {
        if (_reportedShaders.insert(shaderName).second)
            Log::Error("Shader not found: " + shaderName);
    } else {
        std::string error;
        program = GlProgram::Build(source->Vertex, source->Fragment, &error);
        if (program == nullptr && _reportedShaders.insert(shaderName).second)
            Log::Error("Shader " + shaderName + " failed to build: " + error);
    }
    GlProgram* result = program.get();
    // Failures are stored as null, so a broken shader is not compiled again on every draw.
    _programs[shaderName] = std::move(program);
    return result;
}

RenderTexture& GlesRenderer::Resolve(const std::shared_ptr<RenderTexture>& target)
{
    return target != nullptr ? *target : *_screen;
}

// Takes the viewport as fractions of the target. EnsureTarget runs first, as it can create the
// framebuffer and supplies the size. Sizes are at least one pixel: 0.001 of 100 rounds to 0 and
// becomes 1.
void GlesRenderer::BindTarget(RenderTexture& target, float vx, float vy, float vw, float vh)
{
    GlTextureResource& resource = EnsureTarget(target);
    glBindFramebuffer(GL_FRAMEBUFFER, resource.Framebuffer);
    const int x = static_cast<int>(std::lround(vx * resource.Width));
    const int y = static_cast<int>(std::lround(vy * resource.Height));
    const int w = std::max(1, static_cast<int>(std::lround(vw * resource.Width)));
    const int h = std::max(1, static_cast<int>(std::lround(vh * resource.Height)));
    glViewport(x, y, w, h);
    // Only the box is set here; the scissor test itself is switched on by ClearBound.
    glScissor(x, y, w, h);
}

// Clears only the rectangle BindTarget chose. glClear ignores the viewport but obeys the scissor
// box, so the test is on just for the clear. It also obeys the colour and depth masks, hence both
// are opened first.
void GlesRenderer::ClearBound(bool color, bool depth, const Color& background)
{
    GLbitfield mask = 0;
    if (color) {
        glClearColor(background.r, background.g, background.b, background.a);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        glClearDepthf(1.0f);
        glDepthMask(GL_TRUE);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (mask == 0)
        return;
    glEnable(GL_SCISSOR_TEST);
    glClear(mask);
    glDisable(GL_SCISSOR_TEST);
}

// Filled only when PrepareDraw returns true. The pointers are borrowed from the program cache and
// the mesh's resource, so they serve a single draw.
struct GlesRenderer::PreparedDraw {
    GlProgram* Program = nullptr;
    GlMeshResource* Mesh = nullptr;
    GlMeshResource::Range Range{};
};

void GlesRenderer::Draw(const DrawCall& draw, const FrameState& state, const ParticleBatch* particles)
{
    PreparedDraw prepared;
    if (!PrepareDraw(draw, particles, prepared))
        return;
    // glUniform calls write to the program in use, so it is selected before either uniform step.
    glUseProgram(prepared.Program->Id());
    SetBuiltInUniforms(*prepared.Program, draw, state, particles);
    // This comes before the render state on purpose: resolving a texture can create a render
    // target, which opens the depth mask for its clear. In the other order a transparent draw
    // could end up writing depth.
    SetMaterialUniforms(*prepared.Program, draw);
    ApplyRenderState(*draw.MaterialData);
    // A mirrored transform (negative scale on an odd number of axes) turns the winding over.
    glFrontFace(draw.Model.determinant() < 0.0f ? GL_CCW : GL_CW);
    BindVertexInput(*prepared.Mesh);
    if (particles != nullptr) {
        _particleStream->Draw(prepared.Mesh->VertexArray, prepared.Range.Count, prepared.Range.Offset);
        return;
    }
    glDrawElements(GL_TRIANGLES, prepared.Range.Count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(prepared.Range.Offset));
    glBindVertexArray(0);
}

// Checks a draw and gathers its program, buffers and index range. False means skip it: mesh or
// material missing, sub-mesh out of range, no usable program, or no indices.
bool GlesRenderer::PrepareDraw(const DrawCall& draw, const ParticleBatch* particles, PreparedDraw& out)
{
    if (draw.MeshData == nullptr || draw.MaterialData == nullptr) {
        Log::Error("Draw skipped: no mesh or no material");
        return false;
    }
    const Mesh& mesh = *draw.MeshData;
    if (draw.SubMesh < 0 || draw.SubMesh >= mesh.subMeshCount()) {
        // Once per mesh and index: the same draw comes back every frame.
        const std::string key = mesh.name() + "#" + std::to_string(draw.SubMesh);
        if (_reportedDraws.insert(key).second)
            Log::Error("Draw skipped: sub-mesh " + std::to_string(draw.SubMesh) + " is out of range", mesh.name());
        return false;
    }
    GlProgram* program = ProgramFor(draw.MaterialData->shader());
    // A material whose shader does not read per-instance data would ignore the particles, so the
    // built-in particle shader takes its place.
    if (particles != nullptr && (program == nullptr || !GlParticleBatch::ReadsInstances(program->Id())))
        program = ProgramFor(ShaderLibrary::Particles);
    if (program == nullptr)
        return false;
    GlMeshResource* resource = EnsureMesh(mesh);
    // In range, because EnsureMesh stores one entry per sub-mesh and the index was checked above.
    const GlMeshResource::Range range = resource->SubMeshes[static_cast<std::size_t>(draw.SubMesh)];
    if (range.Count == 0)
        return false;
    out = {program, resource, range};
    return true;
}

void GlesRenderer::SetBuiltInUniforms(const GlProgram& program, const DrawCall& draw, const FrameState& state,
                                      const ParticleBatch* particles)
{
    const GlMat4 model = ToGl(draw.Model);
    const GlMat3 normal = NormalMatrix(draw.Model);
    const GlProgram::BuiltIns& u = program.builtIns();
    // GL ignores uniform calls at location -1, so a shader that does not use one of these values
    // needs no special case.
    glUniformMatrix4fv(u.Model, 1, GL_FALSE, model.data());
    glUniformMatrix4fv(u.View, 1, GL_FALSE, state.View.data());
    glUniformMatrix4fv(u.Projection, 1, GL_FALSE, state.Projection.data());
    glUniformMatrix3fv(u.NormalMatrix, 1, GL_FALSE, normal.data());
    glUniform3f(u.CameraPosition, state.CameraPosition.x, state.CameraPosition.y, state.CameraPosition.z);
    glUniform1i(u.LightCount, state.LightCount);
    // The whole arrays go up each time; entries past LightCount are zero and the shader's loop
    // stops before them.
    glUniform3fv(u.LightDirection, MaxLights, state.LightDirections);
    glUniform3fv(u.LightColor, MaxLights, state.LightColors);
    glUniform3fv(u.AmbientColor, 1, state.Ambient);
    if (particles != nullptr) {
        // Camera-facing: the camera's axes are the rows of the view matrix.
        const GlMat4& v = state.View;
        // The matrix is stored by columns, so row 0 is elements 0, 4 and 8. Each row becomes a
        // column of the basis.
        const GlMat3 basis = particles->FacesCamera ? GlMat3{v[0], v[4], v[8], v[1], v[5], v[9], v[2], v[6], v[10]}
                                                    : NormalMatrix(particles->Basis);
        glUniformMatrix3fv(program.Uniform(ParticleShader::BasisUniform), 1, GL_FALSE, basis.data());
    }
}

void GlesRenderer::SetMaterialUniforms(const GlProgram& program, const DrawCall& draw)
{
    // Material values, overridden per draw; unset values read 0, white or the white texture.
    GLint unit = 0;
    for (const GlProgram::PropertyUniform& uniform : program.PropertyUniforms()) {
        const int id = uniform.PropertyId;
        // Chosen property by property: a draw that overrides one value still takes the others from
        // the material.
        const MaterialPropertySet& values = draw.Overrides.Has(id) ? draw.Overrides : draw.MaterialData->properties();
        const GLint location = uniform.Location;
        switch (uniform.Type) {
        case GL_FLOAT:
            glUniform1f(location, values.GetFloat(id));
            break;
        case GL_INT:
        case GL_BOOL:
            // Integers and booleans are stored as floats, and the cast drops the fraction: 2.9
            // becomes 2.
            glUniform1i(location, static_cast<GLint>(values.GetFloat(id)));
            break;
        case GL_FLOAT_VEC2:
        case GL_FLOAT_VEC3:
        case GL_FLOAT_VEC4: {
            Vector4 v = values.HasVector(id) ? values.GetVector(id) : Vector4(1.0f, 1.0f, 1.0f, 1.0f);
            const float data[4] = {v.x, v.y, v.z, v.w};
            if (uniform.Type == GL_FLOAT_VEC2)
                glUniform2fv(location, 1, data);
            else if (uniform.Type == GL_FLOAT_VEC3)
                glUniform3fv(location, 1, data);
            else
                glUniform4fv(location, 1, data);
            break;
        }
        case GL_SAMPLER_2D: {
            // The unit is made active before the texture is resolved, so binds made during an
            // upload land on this unit and not on one already filled. Each sampler takes the next
            // unit, starting from 0.
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
            std::shared_ptr<Texture> texture = values.GetTexture(id);
            glBindTexture(GL_TEXTURE_2D, texture != nullptr ? EnsureTexture(*texture).Texture : WhiteTexture());
            glUniform1i(location, unit);
            ++unit;
            break;
        }
        default:
            break;
        }
    }
    // Code elsewhere binds textures without choosing a unit, so unit 0 is made active again.
    glActiveTexture(GL_TEXTURE0);
}

// Sets every state in both directions, so nothing carries over from the previous draw whatever its
// material was.
void GlesRenderer::ApplyRenderState(const Material& material)
{
    switch (material.cullMode()) {
    case CullMode::Off:
        glDisable(GL_CULL_FACE);
        break;
    case CullMode::Front:
        glEnable(GL_CULL_FACE);
        glCullFace(GL_FRONT);
        break;
    case CullMode::Back:
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        break;
    }
    if (material.depthTest())
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    if (material.transparent()) {
        glEnable(GL_BLEND);
        // The usual blend: at alpha 0.25 a white source over black gives 0.25. Depth is still
        // tested but not written, so a blended surface does not hide another drawn after it.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
}

void GlesRenderer::BindVertexInput(const GlMeshResource& mesh)
{
    glBindVertexArray(mesh.VertexArray);
    // Constant values for attributes the mesh lacks (these are not part of the vertex array).
    const auto lacks = [&](GLuint attribute) { return (mesh.PresentAttributes & (1u << attribute)) == 0; };
    // Constant attribute values are context state, so they are given again for each draw. White
    // colour leaves the unlit shader's vertex tint without effect, and the default normal points
    // along -z.
    if (lacks(GlProgram::Normal))
        glVertexAttrib4f(GlProgram::Normal, 0.0f, 0.0f, -1.0f, 0.0f);
    if (lacks(GlProgram::Tangent))
        glVertexAttrib4f(GlProgram::Tangent, 1.0f, 0.0f, 0.0f, 1.0f);
    if (lacks(GlProgram::Color))
        glVertexAttrib4f(GlProgram::Color, 1.0f, 1.0f, 1.0f, 1.0f);
    // Relies on the four UV attributes having consecutive locations.
    for (GLuint set = GlProgram::Uv0; set <= GlProgram::Uv3; ++set)
        if (lacks(set))
            glVertexAttrib4f(set, 0.0f, 0.0f, 0.0f, 1.0f);
}

// Draws the view's opaque or its transparent particle batches, as asked. Render calls it twice, so
// that opaque particles fill the depth buffer before anything blended is drawn. Batches without
// mesh, material or instances are left out.
void GlesRenderer::DrawParticles(const RenderView& view, const FrameState& state, bool transparent)
{
    std::vector<const ParticleBatch*> batches;
    for (const ParticleBatch& batch : view.Particles)
        if (batch.MeshData != nullptr && batch.MaterialData != nullptr && !batch.Instances.empty()
            && batch.MaterialData->transparent() == transparent)
            batches.push_back(&batch);
    if (batches.empty())
        return;
    if (transparent) {
        // Squared distance to the centre of the batch's bounds gives the same order as the true
        // distance without a square root. Whole batches are sorted here, not the particles inside
        // them.
        const auto distance = [&](const ParticleBatch* b) { return (b->WorldBounds.center - view.CameraPosition).sqrMagnitude(); };
        std::stable_sort(batches.begin(), batches.end(),
                         [&](const ParticleBatch* a, const ParticleBatch* b) { return distance(a) > distance(b); });
    }
    if (_particleStream == nullptr)
        _particleStream = std::make_unique<GlParticleBatch>();
    for (const ParticleBatch* batch : batches) {
        // One stream serves all batches, so each upload must be followed by its own draws before
        // the next batch is uploaded.
        _particleStream->Upload(batch->Instances);
        DrawCall draw;
        draw.MeshData = batch->MeshData;
        draw.MaterialData = batch->MaterialData;
        // Every sub-mesh with the one material: one instanced draw each.
        for (draw.SubMesh = 0; draw.SubMesh < batch->MeshData->subMeshCount(); ++draw.SubMesh)
            Draw(draw, state, batch);
    }
}

// Draws one view in a fixed sequence: clear, opaque meshes, opaque particles, transparent meshes,
// transparent particles. Blending needs what lies behind to be there already, so the blended
// groups come last. The two are sorted separately, so transparent particles go over transparent
// meshes whatever their distance.
void GlesRenderer::Render(const RenderView& view, std::span<const DrawCall> draws)
{
    _context->MakeCurrent();
    RenderTexture& target = Resolve(view.Target);
    BindTarget(target, view.ViewportX, view.ViewportY, view.ViewportWidth, view.ViewportHeight);
    // Colour is cleared only for ColorAndDepth; depth is cleared for every setting except Nothing.
    ClearBound(view.Clear == ClearFlags::ColorAndDepth, view.Clear != ClearFlags::Nothing, view.Background);

    FrameState state;
    state.View = ToGl(view.View);
    state.Projection = ToGl(view.Projection);
    state.CameraPosition = view.CameraPosition;
    // Lights past the fourth are dropped, in list order: six lights give a count of 4.
    state.LightCount = std::min(static_cast<int>(view.Lights.size()), MaxLights);
    for (int i = 0; i < state.LightCount; ++i) {
        const DirectionalLight& light = view.Lights[static_cast<std::size_t>(i)];
        state.LightDirections[i * 3 + 0] = light.Direction.x;
        state.LightDirections[i * 3 + 1] = light.Direction.y;
        state.LightDirections[i * 3 + 2] = light.Direction.z;
        state.LightColors[i * 3 + 0] = light.ColorTimesIntensity.r;
        state.LightColors[i * 3 + 1] = light.ColorTimesIntensity.g;
        state.LightColors[i * 3 + 2] = light.ColorTimesIntensity.b;
    }
    state.Ambient[0] = view.Ambient.r;
    state.Ambient[1] = view.Ambient.g;
    state.Ambient[2] = view.Ambient.b;

    // Opaque first in the given order, then blended ones from far to near.
    std::vector<const DrawCall*> transparent;
    for (const DrawCall& draw : draws) {
        // A draw without a material takes the other branch, where PrepareDraw logs it and skips
        // it.
        if (draw.MaterialData != nullptr && draw.MaterialData->transparent())
            transparent.push_back(&draw);
        else
            Draw(draw, state);
    }
    DrawParticles(view, state, false);
    if (!transparent.empty()) {
        auto distance = [&](const DrawCall* d) {
            const GlMat4 m = ToGl(d->Model);
            // Elements 12 to 14 hold the translation in column order, so sorting goes by the
            // object's origin. A large mesh with its origin off to one side is sorted by that
            // point.
            const float dx = m[12] - view.CameraPosition.x;
            const float dy = m[13] - view.CameraPosition.y;
            const float dz = m[14] - view.CameraPosition.z;
            return dx * dx + dy * dy + dz * dz;
        };
        std::stable_sort(transparent.begin(), transparent.end(),
                         [&](const DrawCall* a, const DrawCall* b) { return distance(a) > distance(b); });
        for (const DrawCall* draw : transparent)
            Draw(*draw, state);
    }
    DrawParticles(view, state, true);
    // Undoes what the last material may have left behind: depth writes off, blending on or depth
    // test off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    target.OnGpuWrite();
}

// Plays the commands in order. Target and matrices persist until a later command changes them, and
// a buffer that names no target draws to the screen.
void GlesRenderer::Execute(const CommandBuffer& commands)
{
    _context->MakeCurrent();
    std::shared_ptr<RenderTexture> target;
    // No lights are filled in and ambient stays white, so lit materials show their ambient term
    // alone here.
    FrameState state;
    bool bound = false;
    for (const CommandBuffer::Command& command : commands.commands()) {
        if (const auto* set = std::get_if<CommandBuffer::SetTarget>(&command)) {
            target = set->Target;
            // Binding waits for the next clear or draw, so a target that is set and never used
            // costs nothing.
            bound = false;
        } else if (const auto* clear = std::get_if<CommandBuffer::ClearTarget>(&command)) {
            RenderTexture& t = Resolve(target);
            // Clears here cover the whole target, and the full viewport stays in force for the
            // draws that follow.
            BindTarget(t, 0.0f, 0.0f, 1.0f, 1.0f);
            bound = true;
            ClearBound(clear->Color, clear->Depth, clear->Background);
            t.OnGpuWrite();
        } else if (const auto* matrices = std::get_if<CommandBuffer::SetViewProjection>(&command)) {
            state.View = ToGl(matrices->View);
            state.Projection = ToGl(matrices->Projection);
        } else if (const auto* draw = std::get_if<DrawCall>(&command)) {
            RenderTexture& t = Resolve(target);
            if (!bound) {
                BindTarget(t, 0.0f, 0.0f, 1.0f, 1.0f);
                bound = true;
            }
            Draw(*draw, state);
            // A texture sampled by a later draw may have rebound; the target stays ours.
            t.OnGpuWrite();
        }
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

bool GlesRenderer::ReadTargetPixels(const RenderTexture* target, int x, int y, int width, int height,
                                    std::vector<Color32>& out)
{
    _context->MakeCurrent();
    // EnsureTarget may create or upload the GL side, hence the const_cast. A null target reads the
    // back buffer, not the window.
    RenderTexture& source = target != nullptr ? const_cast<RenderTexture&>(*target) : *_screen;
    GlTextureResource& resource = EnsureTarget(source);
    glBindFramebuffer(GL_FRAMEBUFFER, resource.Framebuffer);
    // Sized before the read because GL writes straight into the vector, four bytes per pixel.
    // Width and height must not be negative. Rows arrive bottom first.
    out.resize(static_cast<std::size_t>(width) * height);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    return glGetError() == GL_NO_ERROR;
}

// Puts the finished back buffer on the window and swaps. Without a window there is nothing to
// show, and the image stays readable through ReadTargetPixels.
void GlesRenderer::EndFrame()
{
    if (!_windowed)
        return;
    _context->MakeCurrent();
    GlTextureResource& screen = EnsureTarget(*_screen);
    const int windowWidth = _context->DrawableWidth();
    const int windowHeight = _context->DrawableHeight();
    // The screen keeps its aspect inside the window; the window's input maps back the same way.
    const Letterbox box = Letterbox::Fit(screen.Width, screen.Height, windowWidth, windowHeight);
    const int x = box.X;
    const int y = box.Y;
    const int w = box.Width;
    const int h = box.Height;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // Clearing the whole window blackens the bars beside the image. This clear and the blit both
    // obey the scissor test, which ClearBound and EnsureTarget leave off.
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen.Framebuffer);
    // Source and destination sizes may differ, for example with a render scale other than 1, and
    // linear filtering smooths the scaling.
    glBlitFramebuffer(0, 0, screen.Width, screen.Height, x, y, x + w, y + h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _context->SwapBuffers();
}

} // namespace Engine
