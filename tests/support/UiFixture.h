#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/object/Layers.h"
#include "engine/platform/desktop/SdlInput.h"
#include "engine/runtime/EngineModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "scenes/input/SteeringTable.h"
#include "support/EngineFixture.h"
#include "support/SdlEvents.h"

namespace testing_support {

// Feeds queued SDL events during the frame's module step through the desktop translator,
// the way the window module does.
class EventFeeder : public engine::EngineModule {
public:
    EventFeeder(engine::Engine& engine, engine::Input& input) : sdl_(engine, input) {}
    void BeginFrame(engine::Engine&) override {
        std::vector<SDL_Event> now;
        now.swap(queue);
        for (const SDL_Event& e : now) sdl_.Feed(e);
    }
    std::vector<SDL_Event> queue;

private:
    engine::desktop::SdlInput sdl_;
};

// A headless engine (540x960 screen) with the Input module steered by the game's table, an
// event feeder, a canvas at the screen's own size (one canvas unit per pixel) and an event
// system.
class UiFixture : public EngineFixture {
protected:
    UiFixture()
        : input(engine.AddModule(std::make_unique<engine::Input>(engine))),
          feeder(engine.AddModule(std::make_unique<EventFeeder>(engine, input))) {
        input.SetSteering(scenes::SteeringTable::Default());
        auto& canvasObject = Make("Canvas");
        canvasObject.layer = engine::Layers::UI;
        canvas = &canvasObject.AddComponent<engine::Canvas>();
        canvas->referenceResolution = {540, 960};
        eventSystem = &Make("EventSystem").AddComponent<engine::EventSystem>();
    }

    // A UI object under `parent` (the canvas by default) placed by its centre in pixels.
    engine::GameObject& Widget(std::string name, engine::Vector2 center, engine::Vector2 size,
                               engine::GameObject* parent = nullptr) {
        auto& go = Make(std::move(name),
                        &(parent != nullptr ? *parent : canvas->gameObject()).transform());
        go.layer = engine::Layers::UI;
        go.AddComponent<engine::RectTransform>().Place({0, 0}, size, center);
        return go;
    }

    // Window coordinates of a bottom-left pixel point.
    static int WinY(float y) { return static_cast<int>(960 - y); }
    void Queue(const SDL_Event& e) { feeder.queue.push_back(e); }
    // Press and release at a point: the press in one frame, the release in the next.
    void Click(engine::Vector2 p) {
        Queue(SdlEvents::MouseButton(true, static_cast<int>(p.x), WinY(p.y)));
        Frames(1);
        Queue(SdlEvents::MouseButton(false, static_cast<int>(p.x), WinY(p.y)));
        Frames(1);
    }
    void Type(std::string_view text) {
        Queue(SdlEvents::Text(text));
        Frames(1);
    }
    void Press(SDL_Keycode key) {
        Queue(SdlEvents::Key(true, key));
        Queue(SdlEvents::Key(false, key));
        Frames(2);
    }

    engine::Input& input;
    EventFeeder& feeder;
    engine::Canvas* canvas = nullptr;
    engine::EventSystem* eventSystem = nullptr;
};

}  // namespace testing_support
