#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

// Generated low-poly meshes, centred on the origin unless stated. Sizes are in world units.
// Each call builds a new mesh; keep and share the result rather than building per object.
class MeshFactory {
public:
    // A box of the given size.
    static std::shared_ptr<Mesh> Box(Vector3 size = Vector3::one());
    // A flat square in the x/z plane facing up.
    static std::shared_ptr<Mesh> Plane(float width = 1, float depth = 1);
    // A cylinder along y with flat caps.
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1, int segments = 16);
    // A cone along y, base at the bottom.
    static std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1, int segments = 16);
    // A UV sphere.
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 16, int rings = 10);
    // A capsule along y (total height includes both caps).
    static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2, int segments = 16);
    // A triangular prism for roofs: ridge along x, gable triangles at both x ends.
    static std::shared_ptr<Mesh> Prism(Vector3 size = Vector3::one());
    // A flat disc in the x/z plane facing up (blob shadows, splats).
    static std::shared_ptr<Mesh> Disc(float radius = 0.5f, int segments = 24);
};

}  // namespace engine
