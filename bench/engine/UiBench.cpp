/*
 * Measures the UI toolkit, the audio mixer and the making of icons and sound clips, all without a
 * window or a GL context. The UI benchmarks each build the same screen in a new headless engine
 * and run a few frames before timing, so first-frame work stays out of the results. Painting goes
 * to a stand-alone painter that tallies requests and draws nothing. The update, paint and mixing
 * loops also compare the allocation counter before and after each pass to report an average.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "../AllocationCounter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Layers.h"
#include "engine/object/Scene.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IconFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/VirtualJoystick.h"
#include "scenes/audio/GameSounds.h"
#include "scenes/icons/GameIcons.h"

namespace {

using namespace engine;

// Counts what the UI pass asks for, and nothing else: the cost measured is the toolkit's.
class CountingPainter : public UiPainter {
public:
    void DrawQuad(const UiQuad&) override { ++quads; }
    void DrawText(const UiText&) override { ++texts; }
    // Needs no font: each byte counts as half the font size wide, and the text as one line high.
    // "Button 1" at size 24 measures 8 * 0.5 * 24 = 96 by 24.
    Vector2 MeasureText(std::string_view text, float fontSize) override {
        return {static_cast<float>(text.size()) * 0.5f * fontSize, fontSize};
    }
    void PushClip(const Rect&) override {}
    void PopClip() override {}
    // Running totals that are not reset between passes, so a reader has to divide by the number of
    // passes.
    int quads = 0;
    int texts = 0;
};

// Makes a child of the given parent, on the UI layer and already placed, so callers only add the
// graphic or control. The anchor is a fraction of the parent's area; the size is separate.
GameObject& Widget(Scene& scene, Transform& parent, std::string name, Vector2 anchor,
                   Vector2 size) {
    GameObject& go = scene.CreateGameObject(std::move(name), &parent);
    go.layer = Layers::UI;
    go.AddComponent<RectTransform>().Place(anchor, size);
    return go;
}

// A screen's worth of UI, 60 widgets: 16 buttons with a label, 16 icon images, 12 fill
// bars (half radial), 12 labels, a name field with label and hint, and the joystick.
void BuildScreen(Scene& scene) {
    GameObject& root = scene.CreateGameObject("Canvas");
    root.layer = Layers::UI;
    root.AddComponent<Canvas>();
    scene.CreateGameObject("EventSystem").AddComponent<EventSystem>();
    Transform& canvas = root.transform();
    // One sprite shared by all the buttons.
    const auto box = IconFactory::RoundedRectSprite(64, 64, 16);
    int made = 0;
    // Spreads widgets over a grid of eight columns, stepping before use, so the first gets made =
    // 1. That gives x = 0.1 + 0.8 / 7, about 0.21, and y = 0.1; made = 9 has the same x and y =
    // 0.2.
    auto anchor = [&made] {
        ++made;
        return Vector2{0.1f + 0.8f * static_cast<float>(made % 8) / 7,
                       0.1f + 0.8f * static_cast<float>(made / 8) / 8};
    };
    for (int i = 0; i < 8; ++i) {
        GameObject& b = Widget(scene, canvas, "Button" + std::to_string(i), anchor(), {200, 80});
        b.AddComponent<Image>().sprite = box;
        b.AddComponent<Button>().onClick.AddListener([] {});
        GameObject& label = Widget(scene, b.transform(), "Label", {0.5f, 0.5f}, {180, 60});
        label.AddComponent<Text>().text = "Button " + std::to_string(i);
        // Counts the label, which is placed inside its button and takes no anchor. Buttons
        // therefore use cells 1, 3 and so on up to 15, and the icons begin at 17.
        ++made;
    }
    // The remainder keeps the index a valid icon even if there are fewer than 16 kinds.
    for (int i = 0; i < 16; ++i)
        Widget(scene, canvas, "Icon", anchor(), {96, 96}).AddComponent<Image>().sprite =
            scenes::GameIcons::IconSprite(
                static_cast<scenes::Icon>(i % static_cast<int>(scenes::Icon::Count)), 64);
    for (int i = 0; i < 12; ++i) {
        auto& bar = Widget(scene, canvas, "Fill", anchor(), {300, 30}).AddComponent<Image>();
        bar.fillMethod = i % 2 == 0 ? FillMethod::Horizontal : FillMethod::Radial360;
        // Amounts go from 0 to 0.9 and start again at 0 for the eleventh bar, so nearly every bar
        // is partly filled.
        bar.SetFillAmount(0.1f * static_cast<float>(i % 10));
    }
    for (int i = 0; i < 12; ++i)
        Widget(scene, canvas, "Text", anchor(), {400, 60}).AddComponent<Text>().text =
            "Level " + std::to_string(i);
    GameObject& field = Widget(scene, canvas, "Name", anchor(), {400, 70});
    field.AddComponent<Image>();
    auto& fieldText =
        Widget(scene, field.transform(), "Text", {0.5f, 0.5f}, {380, 60}).AddComponent<Text>();
    auto& hint =
        Widget(scene, field.transform(), "Hint", {0.5f, 0.5f}, {380, 60}).AddComponent<Text>();
    hint.text = "Enter name...";
    // Added after its two child texts, so both references can be set at once, before any frame
    // runs.
    auto& input = field.AddComponent<InputField>();
    input.textComponent = Ref<Text>(fieldText);
    input.placeholder = Ref<Graphic>(hint);
    // Built by hand because it stretches instead of taking an anchor and a size. The zero alpha
    // hides its image.
    GameObject& stick = scene.CreateGameObject("Joystick", &canvas);
    stick.layer = Layers::UI;
    stick.AddComponent<RectTransform>().Stretch();
    stick.AddComponent<Image>().SetAlpha(0);
    stick.AddComponent<VirtualJoystick>();
}

// The UI's share of a frame: the event system, fields and joystick updating, with no input.
void BM_UiUpdateFrame(benchmark::State& state) {
    Debug::UseNoSink();
    Engine engine(EngineConfig{.headless = true});
    // Of the UI benchmarks only this one times whole frames, and only it adds the input module.
    engine.AddModule(std::make_unique<Input>(engine));
    engine.scenes().CreateScene("ui");
    BuildScreen(engine.activeScene());
    // Lets start-up work finish, so the allocation average reflects a settled screen.
    engine.RunFrames(10);
    std::uint64_t allocations = 0, frames = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench::AllocationCount();
        engine.Frame();
        allocations += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    engine.Shutdown();
    Debug::UseStderr();
}
BENCHMARK(BM_UiUpdateFrame)->Unit(benchmark::kMicrosecond);

// Layout and painting of the 60 widgets through a painter that only counts.
void BM_UiPaint60Widgets(benchmark::State& state) {
    // Keeps log output out of the measurement; the last line of the function restores it for the
    // benchmarks that follow.
    Debug::UseNoSink();
    Engine engine(EngineConfig{.headless = true});
    engine.scenes().CreateScene("ui");
    BuildScreen(engine.activeScene());
    engine.RunFrames(2);
    // Lives across all iterations, so its totals cover every pass: 120 quads after three passes
    // are reported as 40.
    CountingPainter painter;
    std::uint64_t allocations = 0, passes = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench::AllocationCount();
        // No engine frame runs inside the loop, so each pass paints the same unchanged scene.
        UiRenderer::Draw(engine.activeScene(), painter);
        allocations += bench::AllocationCount() - before;
        ++passes;
    }
    state.counters["quads/pass"] = static_cast<double>(painter.quads) / static_cast<double>(passes);
    state.counters["texts/pass"] = static_cast<double>(painter.texts) / static_cast<double>(passes);
    state.counters["allocs/pass"] = static_cast<double>(allocations) / static_cast<double>(passes);
    engine.Shutdown();
    Debug::UseStderr();
}
BENCHMARK(BM_UiPaint60Widgets)->Unit(benchmark::kMicrosecond);

// One pointer raycast over the same screen (done on each press and release).
void BM_UiRaycast(benchmark::State& state) {
    Debug::UseNoSink();
    Engine engine(EngineConfig{.headless = true});
    engine.scenes().CreateScene("ui");
    BuildScreen(engine.activeScene());
    engine.RunFrames(2);
    // Looked up once, so the loop times the raycast alone. It relies on BuildScreen having added
    // an event system, as the pointer is used without a test.
    const EventSystem* es = EventSystem::Current(engine.activeScene());
    std::size_t hits = 0;
    // Adding up the hits, and handing the sum to DoNotOptimize, stops the compiler from dropping
    // the calls.
    for (auto _ : state) hits += es->RaycastAll({270, 480}).size();
    benchmark::DoNotOptimize(hits);
    engine.Shutdown();
    Debug::UseStderr();
}
BENCHMARK(BM_UiRaycast)->Unit(benchmark::kMicrosecond);

// Mixing one 60 Hz frame (800 stereo frames) of the game's five sources: music, spray
// hiss, click, chime and crash.
void BM_AudioMixFrame(benchmark::State& state) {
    Engine engine(EngineConfig{.headless = true});
    auto& mixer = engine.AddModule(std::make_unique<AudioMixer>());
    engine.scenes().CreateScene("audio");
    std::vector<AudioSource*> sources;
    // The braced list makes all five clips before the loop body first runs, well ahead of the
    // timing.
    for (const auto& clip : {scenes::GameSounds::BackgroundTune(), scenes::GameSounds::SprayHiss(),
                             scenes::GameSounds::ButtonClick(), scenes::GameSounds::BucketChime(),
                             scenes::GameSounds::CarCrash()}) {
        auto& s = engine.activeScene().CreateGameObject(clip->name).AddComponent<AudioSource>();
        s.clip = clip;
        // Without looping, the short clips would run out and later iterations would mix fewer
        // voices than earlier ones.
        s.loop = true;
        s.Play();
        sources.push_back(&s);
    }
    // Two floats per stereo frame, 1600 in all; 800 frames at 60 Hz correspond to 48,000 per
    // second. Allocated once, so it does not show in the average.
    std::vector<float> buffer(800 * 2);
    std::uint64_t allocations = 0, frames = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench::AllocationCount();
        // Called directly, with no engine frame around it, so only the mixing is measured.
        mixer.Render(buffer);
        allocations += bench::AllocationCount() - before;
        ++frames;
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["voices"] = static_cast<double>(mixer.voiceCount());
    engine.Shutdown();
}
BENCHMARK(BM_AudioMixFrame)->Unit(benchmark::kMicrosecond);

// Drawing every icon at 128 pixels, as start-up does once.
void BM_IconFactoryAllIcons(benchmark::State& state) {
    std::size_t bytes = 0;
    // One iteration draws the whole set, so the reported time is for all icons together and grows
    // with each icon added.
    for (auto _ : state)
        for (int i = 0; i < static_cast<int>(scenes::Icon::Count); ++i)
            bytes += scenes::GameIcons::DrawIcon(static_cast<scenes::Icon>(i), 128)->rgba.size();
    benchmark::DoNotOptimize(bytes);
}
BENCHMARK(BM_IconFactoryAllIcons)->Unit(benchmark::kMillisecond);

// Synthesising the five clips, as start-up does once.
void BM_ClipSynthAllClips(benchmark::State& state) {
    std::size_t samples = 0;
    // The list holds the functions, not their clips, so each make() call falls inside the timed
    // loop.
    for (auto _ : state)
        for (auto make : {scenes::GameSounds::ButtonClick, scenes::GameSounds::SprayHiss,
                          scenes::GameSounds::BucketChime, scenes::GameSounds::CarCrash,
                          scenes::GameSounds::BackgroundTune})
            samples += make()->Samples().size();
    benchmark::DoNotOptimize(samples);
}
BENCHMARK(BM_ClipSynthAllClips)->Unit(benchmark::kMillisecond);

}  // namespace
