#pragma once

#include <string>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/Material.h"

namespace engine {

/// A program from Resources/shaders. Throws when it is missing or does not compile.
class Shader {
public:
    explicit Shader(const std::string& name);
    ~Shader() { glDeleteProgram(_program); }
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    /// Each uniform is taken from the first of the sources that has it. A source may be null.
    void Use(const Mat4& viewProjection, std::initializer_list<const ShaderProperties*> sources) const;

private:
    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
    };

    void Attach(GLenum stage, const std::string& name, const std::string& source) const;

    GLuint _program = glCreateProgram();
    std::vector<Uniform> _uniforms;
};

}  // namespace engine
