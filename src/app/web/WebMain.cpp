// The game in a browser page: the same Application as on the desktop, driven by the browser's
// animation frames instead of a loop of our own (a loop would never give the page back).
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <span>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/RunDef.h"
#include "engine/platform/web/WebSaves.h"

namespace {

// The page's size in CSS pixels: the canvas fills it.
EM_JS(int, splotchly_page_width, (), { return Math.max(64, Math.round(window.innerWidth)); });
EM_JS(int, splotchly_page_height, (), { return Math.max(64, Math.round(window.innerHeight)); });

EM_JS(void, splotchly_exited, (int code), {
    if (Module.onGameExit) Module.onGameExit(code);
});

// What differs from a desktop run: the log goes to the console, the data folder is the one
// the page keeps in IndexedDB, saves use the journal that suits a folder copied whole, and the
// window is the page's canvas, paced by the browser.
void ForTheBrowser(app::RunDef& run) {
    if (run.log.path.empty()) run.log.path = "-";
    run.store.journal = engine::PreferenceStoreDef::Journal::Rollback;
    run.store.saved = [] { engine::web::WebSaves::RequestCopy(); };
    run.settings.settings.pauseOnFocusLoss = false;
    if (run.window) {
        run.window->paceBySleeping = false;
        run.window->x.reset();
        run.window->y.reset();
        run.window->fullscreen = false;
        run.window->resizable = true;
        if (run.screenWidth == 0 && !run.window->offscreen) {
            run.window->width = splotchly_page_width();
            run.window->height = splotchly_page_height();
        }
    }
}

void Frame(void* arg) {
    auto* app = static_cast<app::Application*>(arg);
    const bool more = app->Frame();
    engine::web::WebSaves::CopyIfRequested();
    if (more) return;
    emscripten_cancel_main_loop();
    const std::unique_ptr<app::Application> owned(app);
    const int code = owned->Stop();
    engine::web::WebSaves::CopyIfRequested();
    splotchly_exited(code);
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = app::ParseCommandLine(std::span<const char* const>(argv + 1, argc - 1));
    if (!parsed.ok()) {
        std::fprintf(stderr, "splotchly: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(app::UsageText().data(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::printf("splotchly %s\n", SPLOTCHLY_VERSION);
        return 0;
    }
    app::Options options = parsed.options;
    // The folder the page mounts from IndexedDB before the game starts.
    if (options.dataDir.empty()) options.dataDir = "/persist/splotchly";
    app::RunDef run = app::RunDef::From(options);
    ForTheBrowser(run);
    // A headless run draws nothing, so like the desktop's it runs its frames back to back
    // rather than one per animation frame.
    const bool drawing = run.window.has_value();
    auto game = std::make_unique<app::Application>(std::move(run));
    if (!game->Start()) {
        const int code = game->Stop();
        splotchly_exited(code);
        return code;
    }
    // The frame callback owns the application from here; main returns to the page and the
    // runtime stays alive for the frames.
    emscripten_set_main_loop_arg(&Frame, game.release(), 0, 0);
    if (!drawing) emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
    emscripten_exit_with_live_runtime();
    return 0;
}
