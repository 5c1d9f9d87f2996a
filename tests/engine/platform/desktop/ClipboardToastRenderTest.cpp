#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/desktop/DesktopSharing.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderFixture.h"
#include "engine/ui/UiRenderer.h"
#include "support/TempDirectory.h"

namespace {

class ClipboardToastRenderTest : public testing_support::RenderFixture {};

// The toast is a dark pill low on the screen with light text inside; the rest stays the scene.
TEST_F(ClipboardToastRenderTest, TheToastShowsLowOnTheScreen) {
    if (renderer == nullptr) return;
    renderer->SetUiPass(
        [](engine::Scene& s, engine::UiPainter& p) { engine::UiRenderer::Draw(s, p); });
    MakeCamera({0, 0, -10}, engine::Color(0.55f, 0.8f, 0.95f));
    test::TempDirectory dir;
    engine::desktop::DesktopSharing sharing(engine, dir.Path());
    engine.Frame();
    sharing.ShareText({.text = "hello", .subject = "s", .chooserTitle = "c"});
    const engine::Texture shot = Render();
    if (const char* out = std::getenv("SPLOTCHLY_SHOT_DIR"))
        engine::PngWriter::Write(std::string(out) + "/clipboard-toast.png", shot);
    auto dark = [](engine::Color c) { return c.r < 0.2f && c.g < 0.2f && c.b < 0.25f; };
    auto light = [](engine::Color c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; };
    // Rows run bottom-up: the pill sits around 12% of the height.
    const int y0 = kHeight * 5 / 100, y1 = kHeight * 20 / 100;
    EXPECT_GT(Count(shot, 0, y0, kWidth, y1, dark), kWidth * 4);
    EXPECT_GT(Count(shot, 0, y0, kWidth, y1, light), 3);
    EXPECT_EQ(Count(shot, 0, kHeight / 3, kWidth, kHeight, dark), 0);
}

}  // namespace
