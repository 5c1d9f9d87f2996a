#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/runtime/Engine.h"

namespace testing_support {

// A headless engine at the default 1/60 s frame with one empty active scene.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() : engine(engine::EngineConfig{.headless = true}) {
        engine.scenes().CreateScene("test");
    }
    engine::Scene& scene() { return engine.activeScene(); }
    engine::GameObject& Make(std::string name, engine::Transform* parent = nullptr) {
        return scene().CreateGameObject(std::move(name), parent);
    }
    void Frames(int n) { engine.RunFrames(n); }

    engine::Engine engine;
};

}  // namespace testing_support
