/*
 * Builds a GL program from one GLSL file and fills its uniforms at each use. The constructor puts
 * the common text before the shader's own, compiles the result once per stage through Attach,
 * links, and then lists the active uniforms with their locations and types. Use walks that list,
 * so a uniform that the linker dropped is not looked up at all.
 */
#include "engine/platform/Shader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/system/Application.h"
#include "engine/system/Files.h"

namespace engine {
namespace {

using Message = std::array<char, 1024>;

constexpr const char* COMMON = "common";
// Both stages compile the same text, and only VERTEX tells them apart. A version directive must
// open the source, so the headers come first; the newline after them is Source's.
constexpr const char* VERTEX_HEADER = "#version 300 es\n#define VERTEX";
constexpr const char* FRAGMENT_HEADER = "#version 300 es";

// The leading newline ends whatever text comes before, and the line directive restarts the count,
// so the compiler's messages give line numbers within a file, not within the joined text.
std::string Source(const std::string& name) {
    return "\n#line 1\n" + files::ReadNeeded(Shader::PathOf(name));
}

/// The compiler's complaint, or nothing.
std::optional<std::string> Compile(GLuint shader, const std::string& source) {
    const char* characters = source.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    Message text{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    glGetShaderInfoLog(shader, text.size(), nullptr, text.data());
    std::string complaint = text.data();
    // With an empty log the search gives npos, which plus one wraps to 0, so nothing is left. A
    // failure without a log still returns an empty complaint, which counts as one.
    complaint.erase(complaint.find_last_not_of(" \n") + 1);
    return isCompiled ? std::nullopt : std::optional(complaint);
}

}  // namespace

std::filesystem::path Shader::PathOf(const std::string& name) {
    return Application->resourceFolder / "shaders" / (name + ".glsl");
}

std::vector<std::string> Shader::Installed() {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be listed shows when its first shader cannot be read.
    for (const auto& entry : std::filesystem::directory_iterator(PathOf(COMMON).parent_path(), error)) {
        const auto& path = entry.path();
        if (path.extension() == ".glsl" && path.stem() != COMMON) names.push_back(path.stem());
    }
    std::ranges::sort(names);
    return names;
}

Shader::Shader(const std::string& name) {
    const std::string common = Source(COMMON), own = Source(name);
    Attach(GL_VERTEX_SHADER, name, VERTEX_HEADER, common, own);
    Attach(GL_FRAGMENT_SHADER, name, FRAGMENT_HEADER, common, own);
    glLinkProgram(_program);

    GLint isLinked = 0, count = 0;
    Message text{};
    glGetProgramiv(_program, GL_LINK_STATUS, &isLinked);
    glGetProgramInfoLog(_program, text.size(), nullptr, text.data());
    if (!isLinked) throw std::runtime_error(fmt::format("{} does not link: {}", PathOf(name).native(), text.data()));

    glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_program, GLuint(index), text.size(), nullptr, &size, &type, text.data());
        _uniforms.push_back({text.data(), glGetUniformLocation(_program, text.data()), type});
    }
}

void Shader::Attach(GLenum stage, const std::string& name, const std::string& header, const std::string& common,
                    const std::string& own) const {
    const GLuint shader = glCreateShader(stage);
    const std::optional<std::string> complaint = Compile(shader, header + common + own);
    glAttachShader(_program, shader);
    // An attached shader is only marked for deletion and lives on until the program lets go of it,
    // so its handle needs no keeping.
    glDeleteShader(shader);
    if (!complaint) return;

    // A fault of common.glsl shows in every shader, and is told as its own when that file alone does not compile.
    const GLuint alone = glCreateShader(stage);
    const bool isCommonFaulty = Compile(alone, header + common).has_value();
    glDeleteShader(alone);
    throw std::runtime_error(
        fmt::format("{} does not compile: {}", PathOf(isCommonFaulty ? COMMON : name).native(), *complaint));
}

// A matrix uniform gets viewProjection whatever its name, and types without a case, such as
// samplers, are left as they are.
void Shader::Use(const Mat4& viewProjection, std::initializer_list<const ShaderProperties*> sources) const {
    glUseProgram(_program);
    for (const Uniform& uniform : _uniforms) {
        const auto* source = std::ranges::find_if(
            sources, [&](const ShaderProperties* each) { return each && each->Has(uniform.name); });
        // Uniforms keep their values between draws, so one that no source has is set to zero
        // rather than left with an earlier material's.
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
