#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/Material.h"

namespace engine {

/// A program from Resources/shaders. Throws, naming the file and the reason, when it cannot be read or does not
/// compile.
class Shader {
public:
    explicit Shader(const std::string& name);
    ~Shader() { glDeleteProgram(_program); }
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    /// Each uniform is taken from the first of the sources that has it. A source may be null.
    void Use(const Mat4& viewProjection, std::initializer_list<const ShaderProperties*> sources) const;

    /// The file of a shader, or of "common", the text that goes before each.
    static std::filesystem::path PathOf(const std::string& name);
    /// Every shader of Resources/shaders, by name.
    static std::vector<std::string> Installed();

private:
    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
    };

    void Attach(GLenum stage, const std::string& name, const std::string& header, const std::string& common,
                const std::string& own) const;

    GLuint _program = glCreateProgram();
    std::vector<Uniform> _uniforms;
};

}  // namespace engine
