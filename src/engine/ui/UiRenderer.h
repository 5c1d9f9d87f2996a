#pragma once

namespace engine {

class Scene;
class UiPainter;

// The UI pass: draws every root canvas of a scene (lowest sortingOrder first) and its
// active objects in hierarchy order through a painter. The renderer module calls it after
// the 3D pass; tests call it with a recording painter.
class UiRenderer {
public:
    // Paints the scene's UI.
    static void Draw(const Scene& scene, UiPainter& painter);
};

}  // namespace engine
