#pragma once

namespace engine {

class Engine;
class Scene;

// A program-wide part of the engine outside the object model (input, window, renderer,
// audio). The frame loop calls it at fixed points; see Engine::Frame.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    // Frame start: poll platform events, build this frame's input edges.
    virtual void BeginFrame(Engine& /*engine*/) {}
    // Draw the active scene: 3D first, then UI.
    virtual void Render(Scene& /*scene*/) {}
    // After the frame's destroys and scene switch.
    virtual void EndFrame(Engine& /*engine*/) {}
    // True for a module that draws the frames.
    virtual bool draws() const { return false; }
};

}  // namespace engine
