#include "engine/render/gles/GlParticleBatch.h"

#include "engine/render/ParticleShader.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr GLuint InstanceAttributes[] = {ParticleShader::PositionSizeAttribute, ParticleShader::RotationAttribute,
                                         ParticleShader::TintAttribute};

} // namespace

GlParticleBatch::GlParticleBatch()
{
    glGenBuffers(1, &_buffer);
}

GlParticleBatch::~GlParticleBatch()
{
    if (_buffer != 0)
        glDeleteBuffers(1, &_buffer);
}

bool GlParticleBatch::ReadsInstances(GLuint program)
{
    return glGetAttribLocation(program, "a_InstancePositionSize") == static_cast<GLint>(ParticleShader::PositionSizeAttribute);
}

void GlParticleBatch::Upload(std::span<const ParticleInstance> instances)
{
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    const auto bytes = static_cast<GLsizeiptr>(instances.size_bytes());
    // Grown with room to spare, so a slowly growing system does not reallocate every frame;
    // given new storage each time, so the draw of the batch before need not finish first.
    if (instances.size() > _capacity)
        _capacity = std::max(instances.size(), _capacity * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_capacity * sizeof(ParticleInstance)), nullptr, GL_STREAM_DRAW);
    if (bytes > 0)
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    _count = instances.size();
}

void GlParticleBatch::Draw(GLuint vertexArray, GLsizei count, std::size_t offset) const
{
    if (_count == 0 || count == 0)
        return;
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    constexpr auto stride = static_cast<GLsizei>(sizeof(ParticleInstance));
    const std::size_t offsets[] = {offsetof(ParticleInstance, Position), offsetof(ParticleInstance, Rotation),
                                   offsetof(ParticleInstance, Tint)};
    for (std::size_t i = 0; i < std::size(InstanceAttributes); ++i) {
        glEnableVertexAttribArray(InstanceAttributes[i]);
        glVertexAttribPointer(InstanceAttributes[i], 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsets[i]));
        glVertexAttribDivisor(InstanceAttributes[i], 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset),
                            static_cast<GLsizei>(_count));
    // The mesh's vertex array serves plain draws too: take the instance stream off it again.
    for (GLuint attribute : InstanceAttributes) {
        glVertexAttribDivisor(attribute, 0);
        glDisableVertexAttribArray(attribute);
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindVertexArray(0);
}

} // namespace Engine
