/*
 * Renders small scenes and UI passes to an image and judges them by counting pixels of a colour
 * inside rectangles, along with the renderer's own counters. The world tests build a camera and
 * objects in the scene; the UI tests hand the renderer a paint function that runs on later
 * renders. Comparing a count inside a rectangle with the count over the whole image shows that
 * nothing was drawn outside it. Image rows run bottom-up, and UI rectangles use the same pixel
 * coordinates. Tests with text render more than once, because new glyphs must first get into the
 * atlas.
 */
#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLabel.h"
#include "engine/render/UiPainter.h"

namespace {

using engine::Color;
using engine::Vector3;

// Loose limits, so that shaded red still counts, while a grey such as 0.7 in all channels fails on
// green and blue.
bool IsRed(Color c) { return c.r > 0.5f && c.g < 0.3f && c.b < 0.3f; }
// A pixel counts as drawn once one channel reaches 0.05.
bool IsBackground(Color c) { return c.r < 0.05f && c.g < 0.05f && c.b < 0.05f; }

class RendererTest : public testing_support::RenderFixture {
protected:
    // The size becomes the object's scale, so a mesh passed in should be of unit size to come out
    // as asked. Without one the box gets the factory's default; passing the same mesh to several
    // calls is what lets them be drawn together.
    engine::MeshRenderer& AddBox(Vector3 position, Vector3 size,
                                 std::shared_ptr<engine::Material> material,
                                 std::shared_ptr<engine::Mesh> mesh = nullptr) {
        engine::GameObject& go = scene().CreateGameObject("Box");
        go.transform().SetPosition(position);
        go.transform().SetLocalScale(size);
        return go.AddComponent<engine::MeshRenderer>(mesh ? mesh : engine::MeshFactory::Box(),
                                                     std::move(material));
    }
    // A light shining straight along +z, into the faces the camera sees.
    void AddFrontLight() {
        // The transform is left unrotated, which is what aims the light along +z.
        engine::GameObject& go = scene().CreateGameObject("Light");
        auto& light = go.AddComponent<engine::Light>();
        light.ambient = Color(0.3f, 0.3f, 0.3f);
        light.intensity = 1;
    }
};

TEST_F(RendererTest, BoxLandsWhereTheCameraProjectsIt) {
    engine::Camera& cam = MakeCamera();
    AddBox({2, -3, 0}, {1.5f, 1.5f, 1.5f},
           engine::Material::Create(engine::ShaderKind::Unlit, Color::red()));
    const engine::Texture img = Render();
    ASSERT_EQ(img.width, kWidth);

    const Vector3 centre = cam.WorldToScreenPoint({2, -3, 0}, kWidth, kHeight);
    EXPECT_GT(centre.x, kWidth / 2.0f);  // +x is screen right for a camera looking along +z
    EXPECT_LT(centre.y, kHeight / 2.0f);
    EXPECT_TRUE(IsRed(At(img, static_cast<int>(centre.x), static_cast<int>(centre.y))));
    // Nothing red in the mirrored quadrant, and the red area is about the projected size.
    EXPECT_EQ(Count(img, 0, kHeight / 2, kWidth / 2, kHeight, IsRed), 0);
    // The corner of the near face: half the size, 0.75, is added to x and y and taken from z. The
    // distance from the centre on screen is then half the square's side, so a half of 10 expects
    // about 400 red pixels and accepts 320 to 640. The range is wide because two projected points
    // only estimate the outline.
    const Vector3 corner = cam.WorldToScreenPoint({2.75f, -2.25f, -0.75f}, kWidth, kHeight);
    const float half = std::fabs(corner.x - centre.x);
    const int red = CountAll(img, IsRed);
    EXPECT_GT(red, static_cast<int>(half * half * 4 * 0.8f));
    EXPECT_LT(red, static_cast<int>(half * half * 4 * 1.6f));
}

TEST_F(RendererTest, HousePartFillsFromTheBottomUpToCutoff) {
    struct Case {
        // The painted share of the box's rows must lie between the two fractions, ends included.
        // Cutoffs just outside 0 to 1 must give exactly none and exactly all.
        float cutoff;
        float lowFraction, highFraction;
    };
    for (const Case c :
         {Case{-0.01f, 0.0f, 0.0f}, Case{0.5f, 0.4f, 0.6f}, Case{1.01f, 1.0f, 1.0f}}) {
        SCOPED_TRACE(c.cutoff);
        // Walking the list while destroying relies on Destroy not changing it at once. The frame
        // after the loop comes before this case adds its own camera, light and box.
        for (const auto& go : scene().objects()) scene().Destroy(*go);
        engine.Frame();
        MakeCamera();
        AddFrontLight();
        auto mat = std::make_shared<engine::Material>(engine::ShaderKind::CutoffFill);
        mat->SetColor("_Color", Color::red());
        // Equal channels, so any surplus of red over green in a pixel comes from paint.
        mat->SetColor("_BaseColor", Color(0.7f, 0.7f, 0.7f));
        mat->SetFloat("_Cutoff", c.cutoff);
        AddBox({0, 0, 0}, {4, 6, 1}, mat);
        const engine::Texture img = Render();

        // Rows of the box's centre column: painted ones are red, the rest the grey base.
        int painted = 0, rows = 0, lowestPainted = kHeight, highestPainted = -1, edgeRows = 0;
        for (int y = 0; y < kHeight; ++y) {
            const Color px = At(img, kWidth / 2, y);
            if (IsBackground(px)) continue;
            ++rows;
            // The order matters: full red also has more red than green, so it must be taken out
            // before the edge check. A pixel of 0.7, 0.1, 0.1 is painted, one of 0.6, 0.4, 0.4 is
            // an edge, and one with equal channels is bare.
            if (IsRed(px)) {
                ++painted;
                lowestPainted = std::min(lowestPainted, y);
                highestPainted = std::max(highestPainted, y);
            } else if (px.r > px.g + 0.05f) {
                ++edgeRows;  // the paint line is smoothed over about a row
            } else {
                EXPECT_NEAR(px.r, px.g, 0.05f) << "unpainted rows show the grey base, row " << y;
            }
        }
        EXPECT_LE(edgeRows, 2);
        // Stops before the division below if the box is absent, and makes sure one row weighs less
        // than 2%.
        ASSERT_GT(rows, 50);
        const float fraction = static_cast<float>(painted) / static_cast<float>(rows);
        EXPECT_GE(fraction, c.lowFraction);
        EXPECT_LE(fraction, c.highFraction);
        // Applies to the half-filled case. The box is centred in the view, so its paint must end
        // near the middle row, with two rows of slack; paint coming down from the top would end
        // far above it.
        if (painted > 0 && painted < rows) {
            EXPECT_LT(highestPainted, kHeight / 2 + 2) << "paint starts at the bottom";
        }
    }
}

TEST_F(RendererTest, SharedMeshesDrawInOneInstancedCall) {
    MakeCamera({0, 0, -30});
    auto mesh = engine::MeshFactory::Box();
    // A grid of ten by ten: box 37 lands at x = 7 - 5 = 2 and y = 3 - 5 = -2. Each box has its own
    // material, so a difference in colour must not split the draw call.
    for (int i = 0; i < 100; ++i)
        AddBox({static_cast<float>(i % 10) - 5, static_cast<float>(i / 10) - 5, 0},
               {0.5f, 0.5f, 0.5f},
               engine::Material::Create(engine::ShaderKind::Lit,
                                        Color(0.1f * static_cast<float>(i % 10), 0.5f, 0.5f)),
               mesh);
    Render();
    EXPECT_EQ(renderer->stats().meshInstances, 100);
    EXPECT_EQ(renderer->stats().drawCalls, 1);
}

TEST_F(RendererTest, MeshWithIndicesPastItsVerticesIsReportedAndNotDrawn) {
    MakeCamera();
    auto broken = engine::MeshFactory::Box();
    broken->name = "Broken";
    // Three indices are added, so the count still divides into triangles and only the 9999 is
    // wrong.
    broken->indices.push_back(0);
    broken->indices.push_back(1);
    broken->indices.push_back(9999);
    // The version marks a mesh edited in place as changed; raise it after every such edit, as the
    // repair below does too.
    ++broken->version;
    AddBox({0, 0, 0}, {3, 3, 3}, engine::Material::Create(engine::ShaderKind::Unlit, Color::red()),
           broken);
    engine::LogCapture log;
    // The box's own triangles are intact, yet none may appear: one bad index keeps the whole mesh
    // from being drawn.
    EXPECT_EQ(CountAll(Render(), IsRed), 0);
    EXPECT_TRUE(
        log.Contains("mesh \"Broken\" has indices past its vertices", engine::LogLevel::Error));
    broken->indices.resize(broken->indices.size() - 3);
    ++broken->version;
    EXPECT_GT(CountAll(Render(), IsRed), 100) << "a repaired mesh draws again";
}

TEST_F(RendererTest, ParticleBurstColoursPixelsOnlyWhileAlive) {
    MakeCamera({0, 0, -6});
    engine::GameObject& go = scene().CreateGameObject("Burst");
    auto& ps = go.AddComponent<engine::ParticleSystem>();
    ps.startColor = Color(1, 1, 0);
    ps.startLifetime = 0.5f;
    ps.startSpeed = 1.5f;
    ps.startSize = 0.4f;
    ps.shape = engine::ParticleShape::Sphere;
    ps.bursts = {{0, 60}};
    ps.duration = 0.2f;
    ps.Play();
    // The limits for red and green are low so that faint or partly blended particles still count.
    auto yellow = [](Color c) { return c.r > 0.3f && c.g > 0.3f && c.b < 0.1f; };
    EXPECT_GT(CountAll(Render(), yellow), 100);
    // The frames have to outlast the particles' lifetime of 0.5, or the checks below would still
    // find some.
    engine.RunFrames(40);
    EXPECT_FALSE(ps.IsAlive());
    EXPECT_EQ(CountAll(Render(), yellow), 0);
}

TEST_F(RendererTest, WorldLabelDrawsItsText) {
    MakeCamera({0, 0, -6});
    engine::GameObject& go = scene().CreateGameObject("Label");
    auto& label = go.AddComponent<engine::TextLabel>();
    label.text = "Hi";
    label.fontSize = 1.5f;
    label.color = Color::white();
    Render();  // the first frame rasterises the glyphs into the atlas
    const engine::Texture img = Render();
    auto lit = [](Color c) { return c.r > 0.5f; };
    // The middle half of the image in both directions; the whole image must hold no more lit
    // pixels than this part.
    const int inside = Count(img, kWidth / 4, kHeight / 4, kWidth * 3 / 4, kHeight * 3 / 4, lit);
    EXPECT_GT(inside, 50);
    EXPECT_EQ(CountAll(img, lit), inside) << "the label stays around its object";
    // One glyph for each letter of "Hi".
    EXPECT_EQ(renderer->stats().glyphs, 2);
}

class UiPainterTest : public RendererTest {
protected:
    // The function replaces the one set before and stays installed, running on later renders.
    // Locals it captures by reference are read at that time, so they must still exist, and
    // changing them changes the next image.
    void Paint(std::function<void(engine::UiPainter&)> fn) {
        renderer->SetUiPass([fn = std::move(fn)](engine::Scene&, engine::UiPainter& p) { fn(p); });
    }
};

TEST_F(UiPainterTest, QuadsAndTextStayInsideTheirRectangles) {
    const engine::Rect button{20, 30, 100, 40};
    const engine::Rect label{20, 120, 120, 60};
    Paint([&](engine::UiPainter& p) {
        p.DrawQuad({.rect = button, .color = Color::green(), .cornerRadius = 10});
        p.DrawText({.text = "Play now",
                    .rect = label,
                    .fontSize = 22,
                    .color = Color::white(),
                    .alignment = engine::TextAnchor::MiddleCenter});
    });
    // Brings the glyphs into the atlas, so that the second image is the one to measure.
    Render();
    const engine::Texture img = Render();
    auto green = [](Color c) { return c.g > 0.5f && c.r < 0.2f; };
    auto white = [](Color c) { return c.r > 0.5f && c.g > 0.5f && c.b > 0.5f; };
    const int inButton = Count(img, 20, 30, 120, 70, green);
    // The rectangle has 4000 pixels and the limit is 3600. Four corners of radius 10 cut off only
    // about 86, so a button that is clearly too small still fails.
    EXPECT_GT(inButton, 100 * 40 * 9 / 10);
    EXPECT_EQ(CountAll(img, green), inButton);
    EXPECT_FALSE(green(At(img, 20, 30))) << "rounded corner is cut";
    EXPECT_TRUE(green(At(img, 70, 50)));
    const int inLabel = Count(img, 20, 120, 140, 180, white);
    EXPECT_GT(inLabel, 80);
    EXPECT_EQ(CountAll(img, white), inLabel);
}

TEST_F(UiPainterTest, FillsClipsAndWrappingStayInBounds) {
    Paint([&](engine::UiPainter& p) {
        // Half of the 80 pixel width, filled from the left, ends at x = 40.
        p.DrawQuad({.rect = {0, 0, 80, 40},
                    .color = Color::red(),
                    .fillMethod = engine::FillMethod::Horizontal,
                    .fillAmount = 0.5f});
        p.DrawQuad({.rect = {0, 60, 80, 80},
                    .color = Color::blue(),
                    .fillMethod = engine::FillMethod::Radial360,
                    .fillAmount = 0.25f});
        // The quad spans x 90 to 160 and y 0 to 70, and the clip leaves 30 by 30 pixels of it.
        // PopClip has to come before the text, which lies outside the clip.
        p.PushClip({100, 0, 30, 30});
        p.DrawQuad({.rect = {90, 0, 70, 70}, .color = Color::green()});
        p.PopClip();
        p.DrawText({.text = "one two three four five six",
                    .rect = {10, 160, 60, 70},
                    .fontSize = 14,
                    .color = Color::white(),
                    .wrap = true});
    });
    Render();
    const engine::Texture img = Render();
    EXPECT_EQ(Count(img, 0, 0, 40, 40, IsRed), 40 * 40);
    EXPECT_EQ(Count(img, 40, 0, 80, 40, IsRed), 0);
    // A quarter turn clockwise from the top is the upper-right quadrant.
    auto blue = [](Color c) { return c.b > 0.5f && c.r < 0.2f; };
    // The quad's centre is (40, 100). Counting starts one pixel inside the quadrant, which leaves
    // 39 by 39 = 1521 pixels, of which more than 900 must be blue. The next check covers the other
    // three quadrants but leaves out the row below the centre, where the edge may be smoothed.
    EXPECT_GT(Count(img, 41, 101, 80, 140, blue), 30 * 30);
    EXPECT_EQ(Count(img, 0, 60, 40, 140, blue) + Count(img, 40, 60, 80, 99, blue), 0);
    auto green = [](Color c) { return c.g > 0.5f && c.r < 0.2f; };
    EXPECT_EQ(CountAll(img, green), 30 * 30);
    auto white = [](Color c) { return c.r > 0.5f && c.g > 0.5f && c.b > 0.5f; };
    EXPECT_GT(Count(img, 10, 160, 70, 230, white), 60);
    // The text's rectangle ends at x = 70, and two pixels are allowed for smoothing.
    EXPECT_EQ(Count(img, 72, 150, kWidth, kHeight, white), 0) << "wrapped text keeps to its width";
}

TEST_F(UiPainterTest, SpriteTextureIsUploadedAndRedrawnWhenItChanges) {
    auto tex = std::make_shared<engine::Texture>();
    tex->width = tex->height = 2;
    // Two by two pixels of four bytes, all opaque white. Clearing byte 2 of each pixel removes
    // blue and leaves yellow; clearing byte 1 later removes green and leaves red.
    tex->rgba.assign(16, 255);
    for (int i = 0; i < 4; ++i) tex->rgba[static_cast<std::size_t>(i) * 4 + 2] = 0;  // yellow
    auto sprite = std::make_shared<engine::Sprite>(engine::Sprite{"dot", tex, {0, 0, 1, 1}});
    Paint([&](engine::UiPainter& p) {
        p.DrawQuad({.rect = {10, 10, 50, 50}, .sprite = sprite.get()});
    });
    auto yellow = [](Color c) { return c.r > 0.9f && c.g > 0.9f && c.b < 0.1f; };
    EXPECT_EQ(Count(Render(), 10, 10, 60, 60, yellow), 2500);
    for (int i = 0; i < 4; ++i) tex->rgba[static_cast<std::size_t>(i) * 4 + 1] = 0;  // now red
    // The sprite and its texture object stay the same, so the raised version is the sign that the
    // pixels must be uploaded again.
    ++tex->version;
    EXPECT_EQ(Count(Render(), 10, 10, 60, 60, IsRed), 2500);
}

// An opaque sprite of one colour that spans its whole texture. Channels must lie between 0 and 1,
// since they are cut down to a byte: 0.5 becomes 127.
std::shared_ptr<engine::Sprite> SolidSprite(int w, int h, Color c) {
    auto tex = std::make_shared<engine::Texture>();
    tex->width = w;
    tex->height = h;
    for (int i = 0; i < w * h; ++i)
        tex->rgba.insert(tex->rgba.end(), {static_cast<std::uint8_t>(c.r * 255),
                                           static_cast<std::uint8_t>(c.g * 255),
                                           static_cast<std::uint8_t>(c.b * 255), 255});
    return std::make_shared<engine::Sprite>(engine::Sprite{"solid", tex, {0, 0, 1, 1}});
}

TEST_F(UiPainterTest, SmallSpritesAndTextShareOneBatchAndLargeSpritesStillDraw) {
    std::vector<std::shared_ptr<engine::Sprite>> icons;
    // Widths from 16 to 23 give eight separate textures of different sizes.
    for (int i = 0; i < 8; ++i) icons.push_back(SolidSprite(16 + i, 16, Color::red()));
    const auto large = SolidSprite(300, 20, Color::blue());
    Paint([&](engine::UiPainter& p) {
        for (int i = 0; i < 8; ++i) {
            // Four columns 38 apart and two rows 60 apart: icon 6 goes to x = 5 + 2 * 38 = 81 and
            // y = 5 + 60 = 65. Sprites and texts alternate, so a batch broken by either would show
            // in the draw count.
            const float x = 5 + static_cast<float>(i % 4) * 38,
                        y = 5 + static_cast<float>(i / 4) * 60;
            p.DrawQuad(
                {.rect = {x, y, 30, 30}, .sprite = icons[static_cast<std::size_t>(i)].get()});
            p.DrawText({.text = "ab",
                        .rect = {x, y + 32, 30, 20},
                        .fontSize = 12,
                        .color = Color::white()});
        }
    });
    Render();
    const engine::Texture img = Render();
    EXPECT_EQ(renderer->stats().uiDrawCalls, 1) << "eight textures and the glyphs in one draw";
    for (int i = 0; i < 8; ++i) {
        const int x = 5 + (i % 4) * 38, y = 5 + (i / 4) * 60;
        // Leaves out a border of one pixel, where neighbours in a shared atlas could bleed in, and
        // demands full colour inside it.
        EXPECT_EQ(Count(img, x + 1, y + 1, x + 29, y + 29, IsRed), 28 * 28) << "icon " << i;
    }
    // Replaces the icons and texts above. The large sprite must fill its rectangle, and a small
    // one drawn after it must still show its own picture. Only the pixels are checked here, not
    // the number of draws.
    Paint([&](engine::UiPainter& p) {
        p.DrawQuad({.rect = {0, 200, 160, 30}, .sprite = large.get()});
        p.DrawQuad({.rect = {0, 150, 30, 30}, .sprite = icons[0].get()});
    });
    const engine::Texture second = Render();
    auto blue = [](Color c) { return c.b > 0.9f && c.r < 0.1f; };
    EXPECT_EQ(Count(second, 0, 200, 160, 230, blue), 160 * 30);
    EXPECT_EQ(Count(second, 0, 150, 30, 180, IsRed), 30 * 30);
}

// Many new glyphs grow the font's atlas and so the UI atlas, which is made anew with every
// sprite placed again: UI text, world text and sprites must draw exactly as before.
TEST_F(UiPainterTest, TextAndSpritesDrawTheSameAfterTheFontOutgrowsItsRows) {
    MakeCamera({0, 0, -6});
    auto& label = scene().CreateGameObject("Label").AddComponent<engine::TextLabel>();
    label.text = "Hi";
    label.fontSize = 1.5f;
    label.color = Color::white();
    label.transform().SetPosition({0, -1.5f, 0});
    const auto icon = SolidSprite(12, 12, Color::red());
    std::string many;
    // Code points 0x100 to 0x1FF take two bytes in UTF-8: the lead byte carries the upper bits and
    // the second the lower six. 0x100 becomes C4 80. That makes 256 characters that are not used
    // elsewhere in this test.
    for (char32_t cp = 0x100; cp < 0x200; ++cp)
        many += {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))};
    // Captured by reference, so setting it later adds the long text without installing a new paint
    // function.
    bool grow = false;
    Paint([&](engine::UiPainter& p) {
        p.DrawQuad({.rect = {10, 180, 40, 40}, .sprite = icon.get()});
        p.DrawText(
            {.text = "Ab", .rect = {60, 170, 90, 60}, .fontSize = 30, .color = Color::white()});
        // Laid out below the screen: only its glyphs matter.
        if (grow)
            p.DrawText({.text = many, .rect = {0, -500, 100, 50}, .fontSize = 4, .wrap = false});
    });
    Render();
    const engine::Texture before = Render();
    // The icon covers 1600 pixels. This makes sure the later comparison is not between two empty
    // images.
    EXPECT_GT(Count(before, 10, 180, 50, 220, IsRed), 1500);
    grow = true;
    // Two renders give the atlas time to grow and be refilled before the image that is compared.
    Render();
    Render();
    const engine::Texture after = Render();
    // Every byte must match, so a glyph or sprite shifted by a fraction of a pixel also fails.
    EXPECT_EQ(after.rgba, before.rgba);
}

}  // namespace
