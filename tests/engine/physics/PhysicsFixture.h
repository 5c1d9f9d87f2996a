/*
 * Gives physics tests a headless engine with one scene, short builders for objects, colliders and
 * bodies, and a shared list in which collision callbacks leave readable lines. A test builds its
 * objects, advances time with Steps, then compares the lines returned by Take with those it
 * expects. ContactLog writes into the fixture's list through a raw pointer, so the list must
 * outlive the components that hold it. Pusher drives a body from FixedUpdate, so its velocity is
 * set per physics step and not per frame.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"

namespace physics_test {

// Writes "self:kind:other" for every physics callback its object receives.
class ContactLog : public engine::Component {
public:
    explicit ContactLog(std::vector<std::string>* log) : log_(log) {}
    std::function<void(ContactLog&, const engine::Collision&)> onEnter;

protected:
    void OnCollisionEnter(const engine::Collision& c) override {
        Note("enter", c);
        // Runs after Note, so the enter line is already in the log when the handler changes the
        // body or adds lines of its own.
        if (onEnter) onEnter(*this, c);
    }
    void OnCollisionExit(const engine::Collision& c) override { Note("exit", c); }
    void OnTriggerEnter(engine::Collider& other) override {
        log_->push_back(gameObject().name + ":trigger:" + other.gameObject().name);
    }

private:
    void Note(const char* kind, const engine::Collision& c) {
        // The other object can be null here, so its name is replaced by a fixed text instead of
        // being read through the pointer.
        log_->push_back(gameObject().name + ":" + kind + ":" +
                        (c.gameObject() ? c.gameObject()->name : "(gone)"));
    }
    std::vector<std::string>* log_;
};

// Sets its body's velocity before every step while `velocity` holds a value.
class Pusher : public engine::Component {
public:
    engine::Vector3 velocity;
    // The switch for the component: while true, even a zero velocity is written on each step, and
    // once false the body keeps whatever motion it has.
    bool pushing = true;

protected:
    void FixedUpdate() override {
        // The body is looked up on each step and used without a null check, so the object must
        // carry a Rigidbody for as long as this is pushing.
        if (pushing) gameObject().GetComponent<engine::Rigidbody>()->SetVelocity(velocity);
    }
};

// One frame is exactly one physics step of 0.02 s unless a test asks for another frame time
// (the game's 1/60 s against 0.02 s steps); gravity off unless a test turns it on.
class PhysicsFixture : public ::testing::Test {
public:
    // Frame time and step time are separate: at 1/60 s, six frames cover 0.1 s and so five steps
    // of 0.02 s, which means some frames run no step.
    explicit PhysicsFixture(double frameSeconds = 0.02)
        : engine(engine::EngineConfig{
              .headless = true, .frameSeconds = frameSeconds, .fixedDeltaTime = 0.02f}) {
        // The scene must exist before world() is called, because the physics world is fetched from
        // the active scene.
        engine.scenes().CreateScene("physics");
        world().SetGravity({0, 0, 0});
    }
    // Shutting down in the destructor body, before members are destroyed, keeps `log` alive for
    // callbacks that arrive during teardown.
    ~PhysicsFixture() override { engine.Shutdown(); }

    engine::Scene& scene() { return engine.activeScene(); }
    engine::PhysicsWorld& world() { return scene().System<engine::PhysicsWorld>(); }
    // Runs n frames (n steps at the default frame time).
    void Steps(int n) { engine.RunFrames(n); }

    engine::GameObject& Make(std::string name, engine::Vector3 at,
                             engine::Transform* parent = nullptr) {
        auto& go = scene().CreateGameObject(std::move(name), parent);
        go.transform().SetPosition(at);
        return go;
    }
    engine::GameObject& StaticBox(std::string name, engine::Vector3 at, engine::Vector3 size,
                                  engine::Transform* parent = nullptr) {
        auto& go = Make(std::move(name), at, parent);
        go.AddComponent<engine::BoxCollider>(engine::BoxColliderDef{.size = size});
        return go;
    }
    engine::GameObject& Ball(std::string name, engine::Vector3 at, engine::RigidbodyDef def = {}) {
        auto& go = Make(std::move(name), at);
        go.AddComponent<engine::SphereCollider>(engine::SphereColliderDef{.radius = 0.5f});
        go.AddComponent<engine::Rigidbody>(def);
        return go;
    }
    // Empties the list while handing it over, so each call returns just the lines since the last
    // one; the vector object stays the same, and pointers to it held by ContactLog stay good.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    engine::Engine engine;
    std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

}  // namespace physics_test
