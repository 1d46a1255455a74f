#include "engine/platform/Shader.h"

#include <array>
#include <stdexcept>

#include "engine/system/Files.h"

namespace engine {
namespace {

using Message = std::array<char, 1024>;

std::string Source(const std::string& name) {
    auto text = files::ReadResource("shaders/" + name + ".glsl");
    if (!text) throw std::runtime_error("There is no shader '" + name + "'");
    return "\n#line 1\n" + *text;
}

}  // namespace

Shader::Shader(const std::string& name) {
    const std::string source = Source("common") + Source(name);
    Attach(GL_VERTEX_SHADER, name, "#version 300 es\n#define VERTEX" + source);
    Attach(GL_FRAGMENT_SHADER, name, "#version 300 es" + source);
    glLinkProgram(_program);

    GLint isLinked = 0, count = 0;
    Message text{};
    glGetProgramiv(_program, GL_LINK_STATUS, &isLinked);
    glGetProgramInfoLog(_program, text.size(), nullptr, text.data());
    if (!isLinked) throw std::runtime_error("Shader '" + name + "': " + text.data());

    glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_program, GLuint(index), text.size(), nullptr, &size, &type, text.data());
        _uniforms.push_back({text.data(), glGetUniformLocation(_program, text.data()), type});
    }
}

void Shader::Attach(GLenum stage, const std::string& name, const std::string& source) const {
    const GLuint shader = glCreateShader(stage);
    const char* characters = source.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(_program, shader);
    glDeleteShader(shader);

    GLint isCompiled = 0;
    Message text{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    glGetShaderInfoLog(shader, text.size(), nullptr, text.data());
    if (!isCompiled) throw std::runtime_error("Shader '" + name + "': " + text.data());
}

void Shader::Use(const Mat4& viewProjection, std::initializer_list<const ShaderProperties*> sources) const {
    glUseProgram(_program);
    for (const Uniform& uniform : _uniforms) {
        const auto* source = std::ranges::find_if(
            sources, [&](const ShaderProperties* each) { return each && each->Has(uniform.name); });
        const Vec4 value = source == sources.end() ? Vec4(0) : (*source)->GetVector(uniform.name);
        switch (uniform.type) {
            case GL_FLOAT: glUniform1f(uniform.location, value.x); break;
            case GL_FLOAT_VEC2: glUniform2fv(uniform.location, 1, &value.x); break;
            case GL_FLOAT_VEC3: glUniform3fv(uniform.location, 1, &value.x); break;
            case GL_FLOAT_VEC4: glUniform4fv(uniform.location, 1, &value.x); break;
            case GL_FLOAT_MAT4: glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &viewProjection[0].x); break;
            default: break;
        }
    }
}

}  // namespace engine
