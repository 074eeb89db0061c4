#pragma once
// GPU copies of meshes and textures, attached to the CPU objects they mirror. They delete
// their GL objects only while the renderer that made them (and its context) is alive.
#include "engine/render/GpuResource.h"

#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class GlTextureResource final : public GpuResource {
public:
    explicit GlTextureResource(std::weak_ptr<int> alive) : _alive(std::move(alive)) {}
    ~GlTextureResource() override;

    GLuint Texture = 0;
    GLuint Framebuffer = 0; // render targets only
    GLuint DepthBuffer = 0;
    int Width = 0;
    int Height = 0;
    std::uint64_t Version = 0;
    bool HasMips = false;
    int BaseLevel = 0;

    // Made by the renderer holding this token (a later renderer at the same address is not it).
    bool BelongsTo(const std::shared_ptr<int>& alive) const
    {
        return !_alive.owner_before(alive) && !alive.owner_before(_alive);
    }

private:
    std::weak_ptr<int> _alive;
};

class GlMeshResource final : public GpuResource {
public:
    struct Range {
        std::size_t Offset = 0; // bytes into the index buffer
        GLsizei Count = 0;
    };

    explicit GlMeshResource(std::weak_ptr<int> alive) : _alive(std::move(alive)) {}
    ~GlMeshResource() override;

    GLuint VertexArray = 0;
    GLuint VertexBuffer = 0;
    GLuint IndexBuffer = 0;
    std::vector<Range> SubMeshes;
    unsigned PresentAttributes = 0; // bit per GlProgram::Attribute
    std::uint64_t Version = 0;

    // Made by the renderer holding this token (a later renderer at the same address is not it).
    bool BelongsTo(const std::shared_ptr<int>& alive) const
    {
        return !_alive.owner_before(alive) && !alive.owner_before(_alive);
    }

private:
    std::weak_ptr<int> _alive;
};

} // namespace Engine
