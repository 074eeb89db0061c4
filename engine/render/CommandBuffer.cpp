/*
 * Each method appends one command to _commands in call order; nothing is drawn or checked here.
 * The order matters, since a target or matrix command applies to the draws recorded after it.
 */
#include "engine/render/CommandBuffer.h"

namespace Engine {

void CommandBuffer::SetRenderTarget(std::shared_ptr<RenderTexture> target)
{
    _commands.emplace_back(SetTarget{std::move(target)});
}

void CommandBuffer::ClearRenderTarget(bool clearDepth, bool clearColor, const Color& background)
{
    _commands.emplace_back(ClearTarget{clearDepth, clearColor, background});
}

void CommandBuffer::SetViewProjectionMatrices(const Matrix4x4& view, const Matrix4x4& projection)
{
    _commands.emplace_back(SetViewProjection{view, projection});
}

void CommandBuffer::DrawMesh(std::shared_ptr<const Mesh> mesh, const Matrix4x4& model,
                             std::shared_ptr<const Material> material, int subMesh,
                             const MaterialPropertySet* properties)
{
    DrawCall draw;
    draw.MeshData = std::move(mesh);
    draw.SubMesh = subMesh;
    draw.MaterialData = std::move(material);
    draw.Model = model;
    // Without properties the overrides stay as constructed. Mesh and material are held by pointer,
    // not copied.
    if (properties != nullptr)
        draw.Overrides = *properties;
    _commands.emplace_back(std::move(draw));
}

} // namespace Engine
