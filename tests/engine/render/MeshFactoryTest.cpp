/*
 * Checks the geometry of the generated meshes and the named properties of materials. The mesh test
 * walks the triangles and compares their winding and normals with the direction away from the
 * origin, which works only for convex shapes centred there.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"

namespace {

using engine::Vector3;

// Every triangle of a convex mesh centred on the origin winds counter-clockwise seen
// from outside, and its vertex normals point outwards.
TEST(MeshFactoryTest, GeneratedMeshesAreValidAndFaceOutwards) {
    const std::shared_ptr<engine::Mesh> meshes[] = {
        engine::MeshFactory::Box({1, 2, 3}),      engine::MeshFactory::Cylinder(0.5f, 2),
        engine::MeshFactory::Cone(0.5f, 1),       engine::MeshFactory::Sphere(1),
        engine::MeshFactory::Capsule(0.3f, 1.5f), engine::MeshFactory::Prism({2, 1, 1.5f}),
    };
    for (const auto& m : meshes) {
        SCOPED_TRACE(m->name);
        ASSERT_FALSE(m->indices.empty());
        ASSERT_EQ(m->indices.size() % 3, 0u);
        for (std::size_t i = 0; i < m->indices.size(); i += 3) {
            const auto& a = m->vertices.at(m->indices[i]);
            const auto& b = m->vertices.at(m->indices[i + 1]);
            const auto& c = m->vertices.at(m->indices[i + 2]);
            // The length of n is twice the triangle's area, so the limit of 1e-12 on its square
            // skips areas below half a millionth.
            const Vector3 n = Vector3::Cross(b.position - a.position, c.position - a.position);
            if (n.sqrMagnitude() < 1e-12f) continue;  // the degenerate apex and pole triangles
            const Vector3 centroid = (a.position + b.position + c.position) / 3;
            // In such a mesh the centroid itself points outwards, so a positive dot product means
            // the face does too.
            EXPECT_GT(Vector3::Dot(n, centroid), 0) << "triangle " << i / 3 << " faces inwards";
            EXPECT_GT(Vector3::Dot(a.normal, a.position), -1e-4f);
        }
    }
    const auto box = engine::MeshFactory::Box({1, 2, 3});
    // The size is the full edge length: 1, 2 and 3 reach half as far to either side of the origin.
    EXPECT_EQ(box->boundsMin(), Vector3(-0.5f, -1, -1.5f));
    EXPECT_EQ(box->boundsMax(), Vector3(0.5f, 1, 1.5f));
}

TEST(MaterialTest, NamedPropertiesAndHousePartDefaults) {
    engine::Material house(engine::ShaderKind::CutoffFill);
    // Just below zero rather than zero, so that not even the bottom row is painted.
    EXPECT_FLOAT_EQ(house.GetFloat("_Cutoff"), -0.01f) << "a new house part shows no paint";
    EXPECT_TRUE(house.HasProperty("_BaseColor"));
    house.SetFloat("_Cutoff", 0.3f);
    house.SetColor("_Color", engine::Color::red());
    EXPECT_FLOAT_EQ(house.GetFloat("_Cutoff"), 0.3f);
    // The value set by name must be the one color() returns.
    EXPECT_EQ(house.color(), engine::Color::red());
    engine::Material lit;
    EXPECT_FALSE(lit.HasProperty("_Cutoff"));
    // A property the shader kind lacks gives the caller's fallback.
    EXPECT_FLOAT_EQ(lit.GetFloat("_Cutoff", 7), 7);
}

}  // namespace
