#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// One vertex of a generated mesh.
struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

// A triangle mesh made by our own code, held on the CPU. The renderer uploads it on first
// use and again whenever `version` changes; meshes are shared between renderers through
// std::shared_ptr, and renderers that share one mesh are drawn in one instanced call.
struct Mesh {
    std::string name;
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle, counter-clockwise from outside
    std::uint32_t version = 0;

    // Smallest and largest vertex coordinates (the cut-off fill runs along y).
    Vector3 boundsMin() const;
    Vector3 boundsMax() const;
    // Appends another mesh moved by `offset` and scaled by `scale`.
    void Append(const Mesh& other, Vector3 offset = Vector3::zero(),
                Vector3 scale = Vector3::one());
};

}  // namespace engine
