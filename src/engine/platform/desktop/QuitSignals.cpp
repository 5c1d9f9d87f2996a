#include "engine/platform/desktop/QuitSignals.h"

#include <SDL2/SDL.h>
#include <signal.h>

#include <csignal>

#include "engine/runtime/Engine.h"

namespace engine::desktop {

namespace {

// A signal handler may only set a flag of this type; the frame loop reads it.
volatile std::sig_atomic_t received = 0;

extern "C" void OnQuitSignal(int /*signal*/) { received = 1; }

constexpr int kSignals[] = {SIGINT, SIGTERM};

}  // namespace

QuitSignals::QuitSignals() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals) sigaction(signal, &action, nullptr);
}

QuitSignals::~QuitSignals() {
    // A second signal while the game shuts down ends it at once, as usual.
    for (int signal : kSignals) std::signal(signal, SIG_DFL);
}

bool QuitSignals::Received() { return received != 0; }

void QuitSignals::BeginFrame(Engine& engine) {
    if (Received()) engine.Quit();
}

}  // namespace engine::desktop
