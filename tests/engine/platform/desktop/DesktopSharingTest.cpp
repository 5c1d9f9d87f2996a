/*
 * Exercises sharing on the desktop, where text goes to the SDL clipboard with a toast, and a
 * picture is saved to a file whose path is copied after the text. One test needs SDL video up and
 * the other needs it down, so each skips when the process is not in that state. The toast's end
 * depends on engine frames followed by Step.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log/Debug.h"
#include "engine/platform/desktop/DesktopSharing.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/TempDirectory.h"

namespace {

using engine::desktop::DesktopSharing;

// SDL hands over a buffer that the caller must free, so the text is copied out first.
std::string Clipboard() {
    char* text = SDL_GetClipboardText();
    std::string copy = text != nullptr ? text : "";
    SDL_free(text);
    return copy;
}

class DesktopSharingTest : public testing_support::EngineFixture {
protected:
    test::TempDirectory dir;
};

TEST_F(DesktopSharingTest, WithAWindowTheTextIsCopiedAndAToastShowsForTwoSeconds) {
    // SDL picks its video driver during initialisation, so the hint has to come before it.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    DesktopSharing sharing(engine, dir.Path());
    Frames(1);
    sharing.ShareText(
        {.text = "Play Splotchly!\nhttps://x", .subject = "s", .chooserTitle = "Share on"});
    EXPECT_EQ(Clipboard(), "Play Splotchly!\nhttps://x");
    ASSERT_TRUE(sharing.toast());
    const auto* label = sharing.toast()->GetComponentInChildren<engine::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "Copied to clipboard");
    // At 60 frames a second 119 frames are about 1.98 s, just short of two seconds; the two frames
    // after the loop pass that mark.
    for (int i = 0; i < 119; ++i) {
        Frames(1);
        sharing.Step();
    }
    EXPECT_TRUE(sharing.toast());
    Frames(2);
    sharing.Step();
    Frames(1);
    EXPECT_FALSE(sharing.toast());

    engine::Texture picture{.width = 2, .height = 2, .rgba = std::vector<std::uint8_t>(16, 200)};
    sharing.ShareImage({.text = "My house", .subject = "s", .chooserTitle = "c"}, picture,
                       "../house 1");
    // The dots, slash and space of "../house 1" are dropped, which keeps the file inside "shared".
    const auto file = dir / "shared" / "house1.png";
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(Clipboard(), "My house\n" + file.string());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(DesktopSharingTest, WithoutAWindowNothingIsCopied) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "video is up in this process";
    DesktopSharing sharing(engine, dir.Path());
    engine::LogCapture log;
    sharing.ShareText({.text = "t", .subject = "s", .chooserTitle = "c"});
    EXPECT_TRUE(log.Contains("no window, so nothing was copied"));
    EXPECT_FALSE(sharing.toast());
}

}  // namespace
