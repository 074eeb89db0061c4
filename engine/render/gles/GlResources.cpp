/*
 * Destructors free the nonzero GL names of a texture or mesh when CanDelete() passes, and
 * otherwise leave them alone.
 */
#include "engine/render/gles/GlResources.h"

namespace Engine {

GlTextureResource::~GlTextureResource()
{
    if (!CanDelete())
        return;
    // Zero marks a name never made; an ordinary texture has no framebuffer.
    if (Framebuffer != 0)
        glDeleteFramebuffers(1, &Framebuffer);
    if (DepthBuffer != 0)
        glDeleteRenderbuffers(1, &DepthBuffer);
    if (Texture != 0)
        glDeleteTextures(1, &Texture);
}

GlMeshResource::~GlMeshResource()
{
    if (!CanDelete())
        return;
    if (VertexArray != 0)
        glDeleteVertexArrays(1, &VertexArray);
    if (VertexBuffer != 0)
        glDeleteBuffers(1, &VertexBuffer);
    if (IndexBuffer != 0)
        glDeleteBuffers(1, &IndexBuffer);
}

} // namespace Engine
