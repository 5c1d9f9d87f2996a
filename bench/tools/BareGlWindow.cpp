// A bare window with an OpenGL ES 3 context, cleared and swapped for a number of frames: what
// the driver alone costs, to set the game's memory against. With `shaders`, it also compiles
// the game's shader programs and draws one triangle with each, once: the fair floor, since a
// driver that compiles shaders (llvmpipe's code generator above all) keeps memory for them
// that any program drawing with them pays.
// Usage: bare_gl_window window|offscreen FRAMES [shaders]
#include <GLES3/gl3.h>
#include <SDL.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/platform/desktop/GlContext.h"
#include "engine/render/gl/GlShader.h"
#include "engine/render/gl/MeshShaderSource.h"
#include "engine/render/gl/UiShaderSource.h"

namespace {

// Each of the game's programs, compiled, linked and used for one draw.
bool DrawOurShadersOnce() {
    struct Source {
        const char* name;
        const char* vertex;
        const char* fragment;
    };
    const std::array<Source, 3> sources{{
        {"mesh", engine::gl::kMeshVertexSource, engine::gl::kMeshFragmentSource},
        {"sky", engine::gl::kSkyVertexSource, engine::gl::kSkyFragmentSource},
        {"ui", engine::gl::kUiVertexSource, engine::gl::kUiFragmentSource},
    }};
    std::array<engine::gl::GlShader, 3> programs;
    GLuint vao = 0;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (!programs[i].Build(sources[i].name, sources[i].vertex, sources[i].fragment))
            return false;
        glUseProgram(programs[i].id());
        // No attribute arrays: every input reads its constant value, enough for the driver
        // to build the program's code.
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glFinish();
    glUseProgram(0);
    glDeleteVertexArrays(1, &vao);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && !(argc == 4 && std::strcmp(argv[3], "shaders") == 0)) {
        std::fprintf(stderr, "usage: bare_gl_window window|offscreen FRAMES [shaders]\n");
        return 2;
    }
    const bool offscreen = std::strcmp(argv[1], "offscreen") == 0;
    const int frames = std::atoi(argv[2]);
    std::string error;
    auto context = engine::desktop::GlContext::Create(
        {.width = 540, .height = 960, .offscreen = offscreen}, error);
    if (!context) {
        std::fprintf(stderr, "bare_gl_window: %s\n", error.c_str());
        return 1;
    }
    if (argc == 4 && !DrawOurShadersOnce()) {
        std::fprintf(stderr, "bare_gl_window: a shader did not build\n");
        return 1;
    }
    for (int i = 0; i < frames; ++i) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        glClearColor(0.2f, 0.3f, 0.4f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        context->Swap();
    }
    return 0;
}
