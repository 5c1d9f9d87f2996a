/*
 * Gives render tests an engine that draws into a small offscreen surface and returns the picture
 * for pixel checks. SetUp builds the GL context, then the renderer on top of it, then a scene. A
 * test places a camera and objects, calls Render, and examines the texture with At and the
 * counting helpers. Row 0 is the bottom of the picture.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/platform/desktop/GlContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/runtime/Engine.h"
#include "support/GraphicsDrivers.h"

namespace testing_support {

// A headless-clock engine drawing through the GL renderer into an offscreen surface.
// Skips the test, with the reason, when this machine cannot make a GL ES 3 context.
class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 240;

    void SetUp() override {
        std::string error;
        std::shared_ptr<engine::desktop::GlContext> context = engine::desktop::GlContext::Create(
            {.width = kWidth, .height = kHeight, .offscreen = true}, error);
        // A skip in SetUp also keeps the test body from running, so tests can use the renderer
        // pointer without a check.
        if (!context) GTEST_SKIP() << "no offscreen GL ES 3 context: " << error;
        PinGraphicsDrivers();
        auto gl = std::make_unique<engine::gl::GlRenderer>(context);
        if (!gl->ok()) GTEST_SKIP() << "GL programs did not build on this driver";
        renderer = &engine.AddModule<engine::Renderer>(std::move(gl));
        engine.scenes().CreateScene("render");
        // The engine's screen matches the surface, so one UI unit is one pixel and tests can use
        // the same numbers for both.
        engine.screen().width = kWidth;
        engine.screen().height = kHeight;
    }

    engine::Scene& scene() { return engine.activeScene(); }

    // A camera at `position` looking along +z with a plain background.
    engine::Camera& MakeCamera(engine::Vector3 position = {0, 0, -10},
                               engine::Color background = engine::Color::black()) {
        engine::GameObject& go = scene().CreateGameObject("Camera");
        go.tag = "MainCamera";
        go.transform().SetPosition(position);
        auto& cam = go.AddComponent<engine::Camera>();
        cam.backgroundColor = background;
        return cam;
    }

    // Runs one frame and reads it back.
    engine::Texture Render() {
        // Each call also moves the engine on by a frame, so particles age between two pictures.
        engine.Frame();
        return renderer->ReadPixels();
    }

    static engine::Color At(const engine::Texture& img, int x, int y) {
        // Pixels lie row by row with four bytes each. At width 160, pixel (2, 1) starts at (1 *
        // 160 + 2) * 4 = 648. The caller keeps x and y inside the picture.
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) +
                               static_cast<std::size_t>(x)) *
                              4;
        return engine::Color::FromBytes(img.rgba[i], img.rgba[i + 1], img.rgba[i + 2],
                                        img.rgba[i + 3]);
    }
    // Pixels in [x0, x1) x [y0, y1) that satisfy the test.
    static int Count(const engine::Texture& img, int x0, int y0, int x1, int y1,
                     const std::function<bool(engine::Color)>& test) {
        int n = 0;
        // The rectangle is cut to the picture, so one that reaches outside is fine and an empty
        // one gives 0. The upper bounds are excluded, so areas that share an edge count no pixel
        // twice.
        for (int y = std::max(y0, 0); y < std::min(y1, img.height); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, img.width); ++x)
                if (test(At(img, x, y))) ++n;
        return n;
    }
    static int CountAll(const engine::Texture& img,
                        const std::function<bool(engine::Color)>& test) {
        return Count(img, 0, 0, img.width, img.height, test);
    }

    engine::Engine engine{engine::EngineConfig{.headless = true}};
    // Refers to the module held by the engine; it stays null when SetUp skips before adding it.
    engine::Renderer* renderer = nullptr;
};

}  // namespace testing_support
