#include "platform/gl/Shader.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

#include "platform/core/Error.h"
#include "platform/gl/Gl.h"

namespace rz {
namespace {

void Attach(GLuint program, GLenum stage, std::string_view header, std::string_view body) {
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n#line 1\n{}", header, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It lives on for as long as it is attached.
    glDeleteShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    throw Error("A {} shader does not compile: {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
}

// A linked program has no more use for them, and the driver keeps their syntax trees.
void DetachShaders(GLuint program) {
    GLuint shaders[2] = {};
    glGetAttachedShaders(program, 2, nullptr, shaders);
    for (const GLuint shader : shaders) glDetachShader(program, shader);
}

} // namespace

Shader::Shader(std::string_view vertex, std::string_view fragment, std::string_view header) {
    Attach(_program.Name(), GL_VERTEX_SHADER, header, vertex);
    Attach(_program.Name(), GL_FRAGMENT_SHADER, header, fragment);
    glLinkProgram(_program.Name());
    DetachShaders(_program.Name());
#ifdef __GLIBC__
    // The driver's compiler leaves the heap full of holes, a good part of the memory of a new scene. Giving them
    // back costs a little next to the compilation.
    malloc_trim(0);
#endif

    GLint linked = 0;
    glGetProgramiv(_program.Name(), GL_LINK_STATUS, &linked);
    if (linked) return;
    char log[1024] = {};
    glGetProgramInfoLog(_program.Name(), sizeof log, nullptr, log);
    throw Error("A shader does not link: {}", log);
}

void Shader::Use() const {
    glUseProgram(_program.Name());
}

int Shader::Location(const char* uniform) const {
    return glGetUniformLocation(_program.Name(), uniform);
}

void Shader::BindBlock(const char* block, int binding) const {
    const GLuint index = glGetUniformBlockIndex(_program.Name(), block);
    if (index != GL_INVALID_INDEX) glUniformBlockBinding(_program.Name(), index, binding);
}

void Shader::Set(int location, int value) {
    glUniform1i(location, value);
}

void Shader::Set(int location, float value) {
    glUniform1f(location, value);
}

void Shader::Set(int location, Vector2 value) {
    glUniform2fv(location, 1, &value.x);
}

void Shader::Set(int location, Vector3 value) {
    glUniform3fv(location, 1, &value.x);
}

void Shader::Set(int location, Vector4 value) {
    glUniform4fv(location, 1, &value.x);
}

void Shader::Set(int location, const Matrix4& value) {
    glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x);
}

} // namespace rz
