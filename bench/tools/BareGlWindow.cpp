// A bare window with an OpenGL ES 3 context and nothing else, cleared and swapped for a number
// of frames: what the driver alone costs, to set the game's memory against.
// Usage: bare_gl_window window|offscreen FRAMES
#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/platform/desktop/GlContext.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bare_gl_window window|offscreen FRAMES\n");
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
