/*
 * Builds the loading screen in code: a canvas with a gradient backdrop, paint splats, two title
 * lines, a progress bar and a version label, plus an object carrying GameInit. Elements are added
 * from back to front, so the order of the calls is part of the layout. The bar's fill and the
 * version label are kept by reference because GameInit receives both at the end.
 */
#include "scenes/LoaderScene.h"

#include "engine/object/GameObject.h"
#include "engine/object/Layers.h"
#include "engine/object/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hub/GameInit.h"
#include "scenes/ui/Brand.h"
#include "scenes/ui/GameArt.h"
#include "scenes/ui/UiKit.h"

namespace scenes {

using engine::Color;

// Scene-editor values of the loader.
constexpr float kBarWidth = 760;
constexpr float kBarHeight = 44;
// The bar's fill before the load begins.
constexpr float kInitialFill = 0.08f;

void BuildLoaderScene(engine::Scene& scene) {
    engine::GameObject& canvasObject = UiKit::Canvas(scene);
    engine::Transform& canvas = canvasObject.transform();

    auto& sky = UiKit::Stretch(canvas, "Backdrop").AddComponent<engine::Image>();
    sky.sprite = GameArt::GradientSprite(Brand::skyTop, Brand::skyBottom);
    sky.raycastTarget = false;

    // Paint splats behind the title, in the brand colours.
    struct Splat {
        engine::Vector2 at;
        float size;
        Color color;
    };
    // One sprite serves all three splats; size, place and tint come from each entry.
    const auto splat = GameArt::IconSprite(GameArt::Icon::Splotch, 256);
    for (const Splat& s : {Splat{{-300, 300}, 360, Brand::sun.WithAlpha(0.9f)},
                           Splat{{310, 420}, 300, Brand::teal.WithAlpha(0.9f)},
                           Splat{{260, 120}, 220, Brand::coral.WithAlpha(0.9f)}}) {
        auto& image = UiKit::Box(canvas, "Splat", {0.5f, 0.5f}, {s.size, s.size}, s.at, s.color);
        image.sprite = splat;
        image.raycastTarget = false;
    }
    UiKit::Title(canvas, "Splotchly", {0.5f, 0.5f}, {1000, 220}, {0, 300}, Brand::display,
                 Brand::white, Brand::ink.WithAlpha(0.45f));
    UiKit::Label(canvas, "PAINT RACE", {0.5f, 0.5f}, {800, 90}, {0, 160}, Brand::heading,
                 Brand::white.WithAlpha(0.9f), engine::TextAnchor::MiddleCenter, true);

    // The bar: a translucent track with a rounded fill that grows from the left.
    UiKit::Box(canvas, "BarTrack", {0.5f, 0.22f}, {kBarWidth + 16, kBarHeight + 16}, {},
               Brand::ink.WithAlpha(0.35f), (kBarHeight + 16) / 2);
    // Shares the track's anchor and zero offset, so a rim of 8 units shows all round: 776 by 60
    // behind 760 by 44. Each radius is half its own height, 30 and 22.
    auto& fill = UiKit::Box(canvas, "BarFill", {0.5f, 0.22f}, {kBarWidth, kBarHeight}, {},
                            Brand::sun, kBarHeight / 2);
    fill.fillMethod = engine::FillMethod::Horizontal;
    // At 0.08 about 61 of the 760 units show.
    fill.SetFillAmount(kInitialFill);
    UiKit::Label(canvas, "Loading...", {0.5f, 0.22f}, {800, 70}, {0, -80}, Brand::caption,
                 Brand::white);
    auto& version = UiKit::Label(canvas, "", {1, 0}, {400, 60}, {-220, 50}, Brand::caption,
                                 Brand::white.WithAlpha(0.8f), engine::TextAnchor::MiddleRight);

    // Both references are set after AddComponent has returned, so GameInit can't count on them in
    // code that runs during the add.
    auto& loader = scene.CreateGameObject("GameInit").AddComponent<GameInit>();
    loader.progressSlider = engine::Ref<engine::Image>(fill);
    loader.versionText = engine::Ref<engine::Text>(version);
}

}  // namespace scenes
