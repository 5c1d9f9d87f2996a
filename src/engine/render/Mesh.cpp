/*
 * Measures a mesh and merges others into it. Bounds are recomputed from all vertices on each call,
 * so code that needs them often should keep the result.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

Vector3 Mesh::boundsMin() const {
    if (vertices.empty()) return Vector3::zero();
    // Starting from a real vertex rather than zero keeps the origin out of the bounds.
    Vector3 r = vertices.front().position;
    for (const MeshVertex& v : vertices)
        r = {std::min(r.x, v.position.x), std::min(r.y, v.position.y), std::min(r.z, v.position.z)};
    return r;
}

Vector3 Mesh::boundsMax() const {
    if (vertices.empty()) return Vector3::zero();
    Vector3 r = vertices.front().position;
    for (const MeshVertex& v : vertices)
        r = {std::max(r.x, v.position.x), std::max(r.y, v.position.y), std::max(r.z, v.position.z)};
    return r;
}

void Mesh::Append(const Mesh& other, Vector3 offset, Vector3 scale) {
    // Taken before anything is added: with 24 vertices present, the other mesh's index 0 becomes
    // 24.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // Normals scale by the inverse to stay perpendicular to a stretched surface; a zero scale
    // gives 0 instead of a division by zero.
    const Vector3 inv{scale.x != 0 ? 1 / scale.x : 0, scale.y != 0 ? 1 / scale.y : 0,
                      scale.z != 0 ? 1 / scale.z : 0};
    for (MeshVertex v : other.vertices) {
        v.position = Vector3::Scale(v.position, scale) + offset;
        v.normal = Vector3::Scale(v.normal, inv).normalized();
        vertices.push_back(v);
    }
    for (std::uint32_t i : other.indices) indices.push_back(base + i);
    ++version;
}

}  // namespace engine
