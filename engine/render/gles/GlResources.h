#pragma once
// GPU copies of meshes and textures, attached to the CPU objects they mirror. They delete
// their GL objects only while the renderer that made them is alive and its context is the
// current one (names are per context; another context's names must not be touched). Names
// left behind go with their context.
#include "engine/render/GpuResource.h"
#include "engine/render/gles/GlContext.h"

#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class GlTextureResource final : public GpuResource {
public:
    explicit GlTextureResource(std::weak_ptr<GlContext*> alive) : _alive(std::move(alive)) {}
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
    bool BelongsTo(const std::shared_ptr<GlContext*>& alive) const
    {
        return !_alive.owner_before(alive) && !alive.owner_before(_alive);
    }
    bool CanDelete() const
    {
        auto owner = _alive.lock();
        return owner != nullptr && (*owner)->IsCurrent();
    }

private:
    std::weak_ptr<GlContext*> _alive;
};

class GlMeshResource final : public GpuResource {
public:
    struct Range {
        std::size_t Offset = 0; // bytes into the index buffer
        GLsizei Count = 0;
    };

    explicit GlMeshResource(std::weak_ptr<GlContext*> alive) : _alive(std::move(alive)) {}
    ~GlMeshResource() override;

    GLuint VertexArray = 0;
    GLuint VertexBuffer = 0;
    GLuint IndexBuffer = 0;
    std::vector<Range> SubMeshes;
    unsigned PresentAttributes = 0; // bit per GlProgram::Attribute
    std::uint64_t Version = 0;

    // Made by the renderer holding this token (a later renderer at the same address is not it).
    bool BelongsTo(const std::shared_ptr<GlContext*>& alive) const
    {
        return !_alive.owner_before(alive) && !alive.owner_before(_alive);
    }
    bool CanDelete() const
    {
        auto owner = _alive.lock();
        return owner != nullptr && (*owner)->IsCurrent();
    }

private:
    std::weak_ptr<GlContext*> _alive;
};

} // namespace Engine
