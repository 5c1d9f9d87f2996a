/*
 * Compiles a vertex and a fragment source and links them into one GL program, held until the
 * object is destroyed. Compile and link errors are logged under the given name and make the build
 * return false.
 */
#include "engine/render/gl/GlShader.h"

#include <string>
#include <vector>

#include "engine/log/Debug.h"

namespace engine::gl {
namespace {

GLuint Compile(std::string_view name, GLenum type, const char* source) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // The reported length includes the terminating null and is 0 when there is no log, so the
        // minimum of 1 still yields a valid empty string.
        std::vector<char> log(static_cast<std::size_t>(std::max(len, 1)));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        Debug::LogError("render: shader " + std::string(name) +
                        (type == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                        " does not compile: " + log.data());
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GlShader::~GlShader() {
    // With no program this makes no GL call; otherwise the context must still be current.
    if (program_ != 0) glDeleteProgram(program_);
}

bool GlShader::Build(std::string_view name, const char* vs, const char* fs) {
    const GLuint v = Compile(name, GL_VERTEX_SHADER, vs);
    const GLuint f = Compile(name, GL_FRAGMENT_SHADER, fs);
    // Checked only after both compiles, so one attempt logs the errors of both stages.
    if (v == 0 || f == 0) {
        if (v) glDeleteShader(v);
        if (f) glDeleteShader(f);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, v);
    glAttachShader(program_, f);
    glLinkProgram(program_);
    // Still attached, the shaders are only marked for deletion and go away with the program.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        Debug::LogError("render: shader " + std::string(name) + " does not link: " + log);
        glDeleteProgram(program_);
        // Zeroed so the destructor does not delete it again.
        program_ = 0;
        return false;
    }
    return true;
}

}  // namespace engine::gl
