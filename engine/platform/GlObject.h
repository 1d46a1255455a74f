/*
 * Ties the life of a GL name to a C++ object through the two GL functions given as template
 * arguments. The GL context must be current at both ends.
 */
#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace engine {

/// One named GL object, made and deleted with this.
template <void (*generate)(GLsizei, GLuint*), void (*destroy)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { generate(1, &_name); }
    ~GlObject() { destroy(1, &_name); }
    // A copy would delete the same name twice. This rules out moving too, so an owner that must
    // swap one holds it by pointer.
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    GLuint Name() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;

}  // namespace engine
