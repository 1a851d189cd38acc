/*
 * Compiles two shaders, links them into a program and sets its uniforms. Every failed step throws
 * with the driver's log, so a constructed program is a linked one. Uniforms are looked up by name
 * at each call.
 */
#include "engine/render/gl/Program.h"

#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace Engine::Gl {
namespace {

// Serves shaders and programs alike, because GL's query functions for both have the same
// signatures. A log longer than 1023 characters is cut off.
void Require(GLuint object, GLenum status, PFNGLGETSHADERIVPROC query, PFNGLGETSHADERINFOLOGPROC readLog) {
    GLint succeeded = GL_FALSE;
    query(object, status, &succeeded);
    if (succeeded) return;
    char log[1024] = {};
    readLog(object, sizeof log, nullptr, log);
    throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}", log));
}

void Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view body) {
    // The version line must come first in a GLSL ES 3.00 source, so the prelude can only follow
    // it.
    const std::string source =
        fmt::format("#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n{}\n{}", prelude, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Being attached keeps the shader alive, so its status can still be read below. If that
    // throws, destroying the program's handle frees both.
    glDeleteShader(shader);  // takes effect when the program goes
    Require(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude) {
    Attach(handle_, GL_VERTEX_SHADER, prelude, vertexSource);
    Attach(handle_, GL_FRAGMENT_SHADER, prelude, fragmentSource);
    glLinkProgram(handle_);
    Require(handle_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

void Program::Use() const { glUseProgram(handle_); }

void Program::Set(const char* uniform, int value) const { glUniform1i(Locate(uniform), value); }
void Program::Set(const char* uniform, float value) const { glUniform1f(Locate(uniform), value); }
void Program::Set(const char* uniform, Vec2 value) const { glUniform2fv(Locate(uniform), 1, &value.x); }
void Program::Set(const char* uniform, Vec3 value) const { glUniform3fv(Locate(uniform), 1, &value.x); }
void Program::Set(const char* uniform, Vec4 value) const { glUniform4fv(Locate(uniform), 1, &value.x); }
void Program::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
}

// GL gives -1 for an unknown name, and setting location -1 does nothing.
int Program::Locate(const char* uniform) const { return glGetUniformLocation(handle_, uniform); }

}  // namespace Engine::Gl
