#pragma once

#include "engine/runtime/EngineModule.h"

namespace engine::desktop {

// SIGTERM and SIGINT (Ctrl-C) end the run the way closing the window does: the frame in
// progress finishes, the loop stops and the game quits and saves as usual. SDL would install
// its own handlers when a subsystem starts (game controllers start late, at the first haptic)
// and turn the signals into events that only a window reads; so SDL is told to leave the
// signals alone and this module asks the engine to quit at the next frame after one arrives.
// Make it before anything starts SDL.
class QuitSignals final : public EngineModule {
public:
    QuitSignals();
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // True once a quit signal arrived (also between frames, for a loop that waits).
    static bool Received();

    void BeginFrame(Engine& engine) override;
};

}  // namespace engine::desktop
