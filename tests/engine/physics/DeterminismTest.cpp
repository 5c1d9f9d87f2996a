/*
 * Runs one physics script twice in separate worlds and compares the resulting poses byte for byte.
 * The script uses only fixed numbers and a fixed count of single steps, so a difference can only
 * come from the simulation or its setup.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

using physics_test::PhysicsFixture;

// A scripted run: boxes and balls dropped on a floor, a kinematic car swept through them,
// one body frozen then freed. Returns every body's final pose.
std::vector<float> ScriptedRun() {
    // Deriving from the fixture lets a plain function use it; TestBody is pure virtual in the test
    // base class and needs a body. Each call gets a new world.
    struct Run : PhysicsFixture {
        void TestBody() override {}
    } run;
    run.world().SetGravity({0, -9.81f, 0});
    run.StaticBox("floor", {0, -0.5f, 0}, {40, 1, 40});
    std::vector<GameObject*> bodies;
    for (int i = 0; i < 8; ++i) {
        auto& b = run.Ball("ball" + std::to_string(i),
                           {i * 0.37f - 1.5f, 1.0f + i * 0.9f, (i % 3) * 0.41f});
        b.GetComponent<Rigidbody>()->SetAngularVelocity({0.3f * i, 0, 0.1f});
        bodies.push_back(&b);
    }
    auto& crate = run.Make("crate", {0.2f, 3, 0.1f});
    crate.transform().SetEulerAngles({10, 20, 30});
    crate.AddComponent<BoxCollider>(BoxColliderDef{.size = {1, 0.6f, 0.8f}});
    auto& crateBody =
        crate.AddComponent<Rigidbody>(RigidbodyDef{.constraints = RigidbodyConstraints::FreezeAll});
    bodies.push_back(&crate);
    auto& car = run.StaticBox("car", {-6, 0.5f, 0}, {2, 1, 1});
    car.AddComponent<Rigidbody>(RigidbodyDef{.isKinematic = true});

    for (int frame = 0; frame < 300; ++frame) {
        // The crate is held for frames 0 to 49 and freed just before the 51st step.
        if (frame == 50) crateBody.SetConstraints(RigidbodyConstraints::None);
        car.transform().SetPosition({-6 + frame * 0.04f, 0.5f, 0});
        run.Steps(1);
    }
    std::vector<float> poses;
    for (GameObject* b : bodies) {
        const Vector3 p = b->transform().position();
        const Quaternion q = b->transform().rotation();
        // Seven floats for each of 9 bodies, 63 in all; the car and floor are left out.
        poses.insert(poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
    return poses;
}

TEST(PhysicsDeterminismTest, SameScriptedRunTwiceGivesTheSamePosesToTheLastBit) {
    const std::vector<float> first = ScriptedRun();
    const std::vector<float> second = ScriptedRun();
    // Must stop the test on a mismatch, because memcmp reads the first size from both buffers.
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    // Index 1 is the height of ball0, which started at 1.0.
    EXPECT_NE(first[1], 1.0f);  // the run did move things
}

}  // namespace
}  // namespace engine
