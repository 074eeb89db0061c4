#pragma once
// The instance stream of the particle batches: one GL buffer, refilled per batch, whose
// instances feed the "Particles" shader's per-instance attributes while a mesh's vertex array
// is drawn instanced. Made and deleted with its renderer's context current.
#include "engine/render/ParticleBatch.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>

namespace Engine {

class GlParticleBatch {
public:
    GlParticleBatch();
    ~GlParticleBatch();
    GlParticleBatch(const GlParticleBatch&) = delete;
    GlParticleBatch& operator=(const GlParticleBatch&) = delete;

    // Whether the program reads the instance attributes (else particles would all land on
    // the origin: the caller falls back to the "Particles" program).
    static bool ReadsInstances(GLuint program);

    // The instances the next draws use.
    void Upload(std::span<const ParticleInstance> instances);
    // One instanced draw of `count` indices from `offset` bytes of the vertex array's index
    // buffer, once per uploaded instance. The vertex array is left as it was.
    void Draw(GLuint vertexArray, GLsizei count, std::size_t offset) const;

    std::size_t instanceCount() const { return _count; }

private:
    GLuint _buffer = 0;
    std::size_t _capacity = 0; // instances the buffer holds
    std::size_t _count = 0;
};

} // namespace Engine
