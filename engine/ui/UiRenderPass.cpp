/*
 * Turns the world's canvas batches into draw calls, one mesh and one material for each, and
 * renders them in a single view. Draw rebuilds the mesh contents on each call but keeps the Mesh
 * objects, while MaterialFor keeps one material per texture and one for untextured batches.
 */
#include "engine/ui/UiRenderPass.h"

#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/CanvasBatcher.h"

namespace Engine {
namespace {

// GLSL ES wants the version directive on the very first line, so the text starts right after the
// opening bracket.
const char* UiVertexSource = R"(#version 300 es
layout(location = 0) in vec3 a_Position;
layout(location = 3) in vec4 a_Color;
layout(location = 4) in vec2 a_UV0;
uniform mat4 u_Model;
uniform mat4 u_View;
uniform mat4 u_Projection;
out vec4 v_Color;
out vec2 v_UV0;
void main()
{
    v_Color = a_Color;
    v_UV0 = a_UV0;
    gl_Position = u_Projection * u_View * u_Model * vec4(a_Position, 1.0);
}
)";

// The inputs must keep the names and types of the vertex stage's outputs, or the program will not
// link.
const char* FragmentSource = R"(#version 300 es
precision mediump float;
in vec4 v_Color;
in vec2 v_UV0;
uniform sampler2D _MainTex;
out vec4 o_Color;
void main()
{
    o_Color = texture(_MainTex, v_UV0) * v_Color;
}
)";

std::shared_ptr<Material> MakeMaterial()
{
    auto material = std::make_shared<Material>(UiRenderPass::ShaderName);
    material->SetName("UI");
    material->SetTransparent(true);
    // Quads stay visible even when a negative scale reverses their winding.
    material->SetCullMode(CullMode::Off);
    return material;
}

} // namespace

const char* UiRenderPass::VertexSource() { return UiVertexSource; }

std::shared_ptr<const Material> UiRenderPass::MaterialFor(const UiBatch& batch)
{
    if (batch.MaterialOverride != nullptr)
        return batch.MaterialOverride;
    if (batch.MainTexture == nullptr) {
        if (_plain == nullptr)
            _plain = MakeMaterial();
        return _plain;
    }
    // A new key yields an empty entry. The map is keyed by raw address, which a later texture may
    // reuse, so the weak pointer is compared as well and a mismatch builds a fresh material.
    auto& entry = _materials[batch.MainTexture.get()];
    if (entry.second == nullptr || entry.first.lock() != batch.MainTexture) {
        entry.first = batch.MainTexture;
        entry.second = MakeMaterial();
        entry.second->SetTexture("_MainTex", batch.MainTexture);
    }
    return entry.second;
}

void UiRenderPass::Draw(IRenderer& renderer)
{
    // Reset first, so a null renderer, which returns before any batching, reports zero draws.
    _lastDrawCount = 0;
    if (dynamic_cast<NullRenderer*>(&renderer) != nullptr)
        return;
    std::vector<UiBatch> batches = CanvasBatcher::Build(_world);
    if (!renderer.shaders().Contains(ShaderName))
        renderer.shaders().Register({ShaderName, UiVertexSource, FragmentSource});

    const float width = static_cast<float>(renderer.screenWidth());
    const float height = static_cast<float>(renderer.screenHeight());
    RenderView view;
    // One unit is one screen pixel, with (0, 0) at the bottom left.
    view.Projection = Matrix4x4::Ortho(0.0f, width, 0.0f, height, -1.0f, 1.0f);
    // Over the cameras' image; with no camera nothing else clears the screen.
    view.Clear = Camera::allCameras(_world).empty() ? ClearFlags::ColorAndDepth : ClearFlags::Depth;

    std::vector<DrawCall> draws;
    // Each batch needs its own mesh, because the draw calls refer to them until Render runs.
    while (_meshes.size() < batches.size())
        _meshes.push_back(std::make_shared<Mesh>("UI batch"));
    for (std::size_t b = 0; b < batches.size(); ++b) {
        const UiBatch& batch = batches[b];
        Mesh& mesh = *_meshes[b];
        std::vector<Vector3> positions;
        std::vector<Vector2> uvs;
        std::vector<Color> colors;
        std::vector<std::uint32_t> triangles;
        positions.reserve(batch.Vertices.size());
        for (const UiVertex& v : batch.Vertices) {
            positions.emplace_back(v.Position.x, v.Position.y, 0.0f);
            uvs.push_back(v.Uv);
            colors.push_back(v.Tint);
        }
        // Relies on four vertices per quad, in order around its edge. Quad 1 gives 4, 5, 6 and 4,
        // 6, 7.
        for (std::uint32_t q = 0; q < static_cast<std::uint32_t>(batch.quadCount()); ++q)
            for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
                triangles.push_back(q * 4 + i);
        mesh.SetVertices(std::move(positions));
        mesh.SetUVs(0, std::move(uvs));
        mesh.SetColors(std::move(colors));
        mesh.SetTriangles(std::move(triangles));

        DrawCall draw;
        draw.MeshData = _meshes[b];
        draw.MaterialData = MaterialFor(batch);
        // An override material may be shared between batches, so the batch's texture goes into
        // this draw's overrides and not into the material.
        if (batch.MaterialOverride != nullptr && batch.MainTexture != nullptr)
            draw.Overrides.SetTexture(Shader::PropertyToID("_MainTex"), batch.MainTexture);
        draws.push_back(std::move(draw));
    }
    // Leftover meshes of a busier frame are kept for the next one.
    renderer.Render(view, draws);
    _lastDrawCount = static_cast<int>(draws.size());
}

} // namespace Engine
