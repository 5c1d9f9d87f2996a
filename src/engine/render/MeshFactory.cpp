/*
 * Builds simple solids and flat shapes from a few helpers that only append to a mesh, so several
 * pieces can go into one. Flat faces get vertices of their own, which keeps edges hard, while
 * round sides share vertices with smooth normals made by Lathe. Triangles must run
 * counter-clockwise seen from outside, so the order of corners passed to the helpers decides which
 * way a face looks.
 */
#include "engine/render/MeshFactory.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

std::uint32_t Add(Mesh& m, Vector3 p, Vector3 n, Vector2 uv) {
    m.vertices.push_back({p, n, uv});
    return static_cast<std::uint32_t>(m.vertices.size() - 1);
}

void Tri(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    m.indices.insert(m.indices.end(), {a, b, c});
}

// A flat quad a-b-c-d in counter-clockwise order seen from outside.
void Quad(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    // The normal comes from a, b and c alone, so d must lie in their plane.
    const Vector3 n = Vector3::Cross(b - a, c - a).normalized();
    const auto i0 = Add(m, a, n, {0, 0});
    const auto i1 = Add(m, b, n, {1, 0});
    const auto i2 = Add(m, c, n, {1, 1});
    const auto i3 = Add(m, d, n, {0, 1});
    Tri(m, i0, i1, i2);
    Tri(m, i0, i2, i3);
}

// Flat-shaded triangle.
void FlatTri(Mesh& m, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 n = Vector3::Cross(b - a, c - a).normalized();
    // C++ leaves the order of these three Add calls open, so the vertices may be stored in any
    // order; the triangle is still right because each call returns its own index.
    Tri(m, Add(m, a, n, {0, 0}), Add(m, b, n, {1, 0}), Add(m, c, n, {0.5f, 1}));
}

// Angle 0 points along +x and a quarter turn along +z, which runs clockwise seen from above. The
// winding in Lathe and Cap depends on this.
Vector3 Ring(float angle, float radius, float y) {
    return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

std::shared_ptr<Mesh> Named(const char* name) {
    auto m = std::make_shared<Mesh>();
    m->name = name;
    return m;
}

// A lathe: rings of (radius, y) pairs around y, smooth normals from the profile.
void Lathe(Mesh& m, const std::vector<std::pair<float, float>>& profile,
           const std::vector<Vector3>& normals2d, int segments) {
    // Row indices count from here, so a lathe can follow other geometry in the same mesh. The
    // profile needs at least two rows, listed from bottom to top for the sides to face outwards,
    // and one normal per row.
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    const int rows = static_cast<int>(profile.size());
    for (int r = 0; r < rows; ++r)
        for (int s = 0; s <= segments; ++s) {
            // The loop includes s == segments, which repeats the first column in place with u = 1;
            // sharing the column instead would squeeze the whole texture backwards into the last
            // segment.
            const float a = 2 * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            const Vector3 p = Ring(a, profile[r].first, profile[r].second);
            const Vector3 n2 = normals2d[r];
            // In the profile normal, x points away from the axis and y along it; turning x by the
            // ring angle gives the 3D normal.
            const Vector3 n = Vector3{std::cos(a) * n2.x, n2.y, std::sin(a) * n2.x}.normalized();
            Add(m, p, n,
                {static_cast<float>(s) / static_cast<float>(segments),
                 static_cast<float>(r) / static_cast<float>(rows - 1)});
        }
    // One more than segments because of the repeated seam column: with 8 segments a row has 9
    // vertices, so vertex 0 of row 1 is base + 9.
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (int r = 0; r + 1 < rows; ++r)
        for (int s = 0; s < segments; ++s) {
            const std::uint32_t a =
                base + static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(s);
            // The vertex directly above a, in the next row.
            const std::uint32_t b = a + stride;
            Tri(m, a, b, a + 1);
            Tri(m, a + 1, b, b + 1);
        }
}

// A flat cap at height y; up selects the facing.
void Cap(Mesh& m, float radius, float y, bool up, int segments) {
    // The rim gets its own vertices with a vertical normal instead of reusing those of the side,
    // so the edge between cap and side stays sharp.
    const Vector3 n = up ? Vector3::up() : Vector3::down();
    const auto centre = Add(m, {0, y, 0}, n, {0.5f, 0.5f});
    const auto first = static_cast<std::uint32_t>(m.vertices.size());
    for (int s = 0; s <= segments; ++s) {
        const float a = 2 * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
        Add(m, Ring(a, radius, y), n, {0.5f + std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f});
    }
    for (int s = 0; s < segments; ++s) {
        const std::uint32_t a = first + static_cast<std::uint32_t>(s);
        // Ring angles run clockwise from above, so the upper cap takes the rim backwards to be
        // counter-clockwise from its visible side.
        if (up)
            Tri(m, centre, a + 1, a);
        else
            Tri(m, centre, a, a + 1);
    }
}

}  // namespace

std::shared_ptr<Mesh> MeshFactory::Box(Vector3 size) {
    auto m = Named("Box");
    const Vector3 h = size * 0.5f;
    // Corners 0 to 3 go round the -z face and 4 to 7 round the +z face in the same order. Each
    // corner is copied into three quads, giving 24 vertices.
    const Vector3 p[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z},
                          {-h.x, h.y, -h.z},  {-h.x, -h.y, h.z}, {h.x, -h.y, h.z},
                          {h.x, h.y, h.z},    {-h.x, h.y, h.z}};
    Quad(*m, p[4], p[5], p[6], p[7]);  // +z
    Quad(*m, p[1], p[0], p[3], p[2]);  // -z
    Quad(*m, p[5], p[1], p[2], p[6]);  // +x
    Quad(*m, p[0], p[4], p[7], p[3]);  // -x
    Quad(*m, p[7], p[6], p[2], p[3]);  // +y
    Quad(*m, p[0], p[1], p[5], p[4]);  // -y
    return m;
}

std::shared_ptr<Mesh> MeshFactory::Plane(float width, float depth) {
    auto m = Named("Plane");
    const float x = width * 0.5f, z = depth * 0.5f;
    // This corner order makes the normal +y, so the single face looks up.
    Quad(*m, {-x, 0, z}, {x, 0, z}, {x, 0, -z}, {-x, 0, -z});
    return m;
}

std::shared_ptr<Mesh> MeshFactory::Cylinder(float radius, float height, int segments) {
    auto m = Named("Cylinder");
    const float h = height * 0.5f;
    // Both rows have a purely outward normal, which shades the side as round but straight from
    // bottom to top.
    Lathe(*m, {{radius, -h}, {radius, h}}, {{1, 0, 0}, {1, 0, 0}}, segments);
    Cap(*m, radius, h, true, segments);
    Cap(*m, radius, -h, false, segments);
    return m;
}

std::shared_ptr<Mesh> MeshFactory::Cone(float radius, float height, int segments) {
    auto m = Named("Cone");
    const float h = height * 0.5f;
    // The side's profile runs along (-radius, height), and (height, radius) is perpendicular to
    // it. With radius 3 and height 4 the normal is (0.8, 0.6).
    const Vector3 slope = Vector3{height, radius, 0}.normalized();
    // The apex is a ring of zero radius so each side keeps its own normal.
    Lathe(*m, {{radius, -h}, {0, h}}, {slope, slope}, segments);
    Cap(*m, radius, -h, false, segments);
    return m;
}

std::shared_ptr<Mesh> MeshFactory::Sphere(float radius, int segments, int rings) {
    auto m = Named("Sphere");
    std::vector<std::pair<float, float>> profile;
    std::vector<Vector3> normals;
    for (int r = 0; r <= rings; ++r) {
        // Runs from -90 to 90 degrees in rings steps, giving rings + 1 rows; 2 rings give the two
        // poles and the equator. Rings must be at least 1 because it divides here.
        const float phi =
            -Mathf::PI / 2 + Mathf::PI * static_cast<float>(r) / static_cast<float>(rings);
        profile.emplace_back(std::cos(phi) * radius, std::sin(phi) * radius);
        normals.push_back({std::cos(phi), std::sin(phi), 0});
    }
    Lathe(*m, profile, normals, segments);
    return m;
}

std::shared_ptr<Mesh> MeshFactory::Capsule(float radius, float height, int segments) {
    auto m = Named("Capsule");
    // Half the straight section, as height includes both round ends: height 2 and radius 0.5 give
    // 0.5. A height below twice the radius is clamped to 0, which leaves a sphere.
    const float half = std::max(height * 0.5f - radius, 0.0f);
    std::vector<std::pair<float, float>> profile;
    std::vector<Vector3> normals;
    const int capRings = 5;
    for (int r = 0; r <= capRings; ++r) {
        const float phi = -Mathf::PI / 2 + Mathf::PI / 2 * static_cast<float>(r) / capRings;
        profile.emplace_back(std::cos(phi) * radius, -half + std::sin(phi) * radius);
        normals.push_back({std::cos(phi), std::sin(phi), 0});
    }
    // Starts at the equator again, where the lower half ended, but at +half instead of -half. The
    // band Lathe makes between these two rows is the straight side.
    for (int r = 0; r <= capRings; ++r) {
        const float phi = Mathf::PI / 2 * static_cast<float>(r) / capRings;
        profile.emplace_back(std::cos(phi) * radius, half + std::sin(phi) * radius);
        normals.push_back({std::cos(phi), std::sin(phi), 0});
    }
    Lathe(*m, profile, normals, segments);
    return m;
}

std::shared_ptr<Mesh> MeshFactory::Prism(Vector3 size) {
    auto m = Named("Prism");
    const Vector3 h = size * 0.5f;
    // The ridge runs along x at the top, above the middle of the base; points ending in 0 lie at
    // -z and those ending in 1 at +z.
    const Vector3 l0{-h.x, -h.y, -h.z}, l1{-h.x, -h.y, h.z}, lt{-h.x, h.y, 0};
    const Vector3 r0{h.x, -h.y, -h.z}, r1{h.x, -h.y, h.z}, rt{h.x, h.y, 0};
    Quad(*m, l1, r1, rt, lt);  // front slope (+z)
    Quad(*m, r0, l0, lt, rt);  // back slope (-z)
    Quad(*m, l0, r0, r1, l1);  // bottom
    FlatTri(*m, l0, l1, lt);   // -x gable
    FlatTri(*m, r1, r0, rt);   // +x gable
    return m;
}

std::shared_ptr<Mesh> MeshFactory::Disc(float radius, int segments) {
    auto m = Named("Disc");
    // A single cap at y = 0, so the disc is visible only from above where back faces are culled.
    Cap(*m, radius, 0, true, segments);
    return m;
}

}  // namespace engine
