/*
 * Compiles and links a vertex and fragment pair, then lists the linked program's uniforms once, so
 * later lookups search a map instead of asking the driver. Build hands out an object only after a
 * successful link, and that object owns the GL program until its destructor deletes it. Names
 * starting with u_ stay out of the material properties; the others are stored there under their
 * Shader ids. A GL context has to be current for construction and destruction alike.
 */
#include "engine/render/gles/GlProgram.h"

#include "engine/render/Shader.h"

#include <vector>

namespace Engine {
namespace {

// Returns 0 on failure, a name GL never gives to a shader. The failed shader is deleted here, and
// its log goes to the caller with the stage in front.
GLuint Compile(GLenum stage, const std::string& source, std::string* error)
{
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE)
        return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the terminating zero, which reading back through c_str() drops;
    // the minimum of 1 keeps a valid buffer when there is no log.
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    if (error != nullptr)
        *error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.c_str();
    glDeleteShader(shader);
    return 0;
}

} // namespace

std::unique_ptr<GlProgram> GlProgram::Build(const std::string& vertexSource, const std::string& fragmentSource,
                                            std::string* error)
{
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (vertex == 0)
        return nullptr;
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (fragment == 0) {
        glDeleteShader(vertex);
        return nullptr;
    }
    GLuint id = glCreateProgram();
    glAttachShader(id, vertex);
    glAttachShader(id, fragment);
    glLinkProgram(id);
    // Shaders attached to a program are only flagged here and go away with it, so neither the
    // failure path below nor the destructor has to delete them.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(id, GL_INFO_LOG_LENGTH, &length);
        std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
        glGetProgramInfoLog(id, length, nullptr, log.data());
        if (error != nullptr)
            *error = std::string("link: ") + log.c_str();
        glDeleteProgram(id);
        return nullptr;
    }
    return std::unique_ptr<GlProgram>(new GlProgram(id));
}

GlProgram::GlProgram(GLuint id) : _id(id)
{
    GLint count = 0;
    GLint maxLength = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    glGetProgramiv(id, GL_ACTIVE_UNIFORM_MAX_LENGTH, &maxLength);
    std::vector<char> name(static_cast<std::size_t>(std::max(maxLength, 1)));
    for (GLint i = 0; i < count; ++i) {
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(id, static_cast<GLuint>(i), maxLength, &length, &size, &type, name.data());
        std::string uniform(name.data(), static_cast<std::size_t>(length));
        // GL reports an array by its first element: u_LightColor[0] is stored as u_LightColor, and
        // asking for the location of the bare name gives that same element.
        if (auto bracket = uniform.find('['); bracket != std::string::npos)
            uniform.resize(bracket);
        const GLint location = glGetUniformLocation(id, uniform.c_str());
        _locations[uniform] = location;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: _BaseColor becomes a property, u_Model does not.
        if (uniform.rfind("u_", 0) != 0)
            _properties.push_back({Shader::PropertyToID(uniform), type, location});
    }
    // A uniform that the shader lacks, or that the linker dropped as unused, resolves to -1;
    // glUniform calls ignore that location, so a shader may leave out what it does not need.
    _builtIns.Model = Uniform("u_Model");
    _builtIns.View = Uniform("u_View");
    _builtIns.Projection = Uniform("u_Projection");
    _builtIns.NormalMatrix = Uniform("u_NormalMatrix");
    _builtIns.CameraPosition = Uniform("u_CameraPosition");
    _builtIns.LightCount = Uniform("u_LightCount");
    _builtIns.LightDirection = Uniform("u_LightDirection");
    _builtIns.LightColor = Uniform("u_LightColor");
    _builtIns.AmbientColor = Uniform("u_AmbientColor");
}

GlProgram::~GlProgram()
{
    glDeleteProgram(_id);
}

GLint GlProgram::Uniform(const std::string& name) const
{
    auto it = _locations.find(name);
    return it == _locations.end() ? -1 : it->second;
}

} // namespace Engine
