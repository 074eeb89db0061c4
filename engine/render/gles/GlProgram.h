#pragma once
// One linked GLSL ES 3.00 program with its uniform locations looked up once by name.
#include <GLES3/gl3.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class GlProgram {
public:
    // Fixed attribute slots every shader of ours declares with layout(location = n).
    enum Attribute : GLuint { Position = 0, Normal = 1, Tangent = 2, Color = 3, Uv0 = 4, Uv1 = 5, Uv2 = 6, Uv3 = 7 };

    // nullptr with the compiler's log in `error` when either stage or the link fails.
    static std::unique_ptr<GlProgram> Build(const std::string& vertexSource, const std::string& fragmentSource,
                                            std::string* error);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    GLuint Id() const { return _id; }
    // -1 for a uniform the program does not have (or the compiler removed).
    GLint Uniform(const std::string& name) const;
    // Uniforms fed from material properties (every active uniform not starting "u_"), with
    // their property ids looked up once.
    struct PropertyUniform {
        int PropertyId = -1;
        GLenum Type = 0;
        GLint Location = -1;
    };
    const std::vector<PropertyUniform>& PropertyUniforms() const { return _properties; }

    // The per-draw uniforms every shader may declare (-1 when it does not).
    struct BuiltIns {
        GLint Model = -1, View = -1, Projection = -1, NormalMatrix = -1, CameraPosition = -1;
        GLint LightCount = -1, LightDirection = -1, LightColor = -1, AmbientColor = -1;
    };
    const BuiltIns& builtIns() const { return _builtIns; }

private:
    explicit GlProgram(GLuint id);

    GLuint _id = 0;
    std::unordered_map<std::string, GLint> _locations;
    std::vector<PropertyUniform> _properties;
    BuiltIns _builtIns;
};

} // namespace Engine
