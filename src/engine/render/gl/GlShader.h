#pragma once

#include <GLES3/gl3.h>

#include <string_view>

namespace engine::gl {

// A linked GLSL ES 3.00 program; compile and link errors go to the log.
class GlShader {
public:
    GlShader() = default;
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    // Compiles and links; false (with the driver's message logged) on failure.
    bool Build(std::string_view name, const char* vertexSource, const char* fragmentSource);
    GLuint id() const { return program_; }
    // Location of a uniform (-1 when the program has none of that name).
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    GLuint program_ = 0;
};

}  // namespace engine::gl
