/*
 * Checks how the UI focus moves between widgets by arrow keys, Tab and game pad, and how it
 * behaves around covering panels, the focus ring and text fields. The fixture lays out six buttons
 * that append their names to one shared list when pressed, so a test can tell a move from a press.
 * Input goes in as key, pad or pointer events, frames are run, and the name of the selected object
 * is compared. The ring is checked by drawing the scene into a recording painter and keeping the
 * outlined quads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "support/RecordingPainter.h"
#include "support/UiFixture.h"

namespace engine {
namespace {

using testing_support::SdlEvents;
using testing_support::UiFixture;

// A settings-like card on the 540x960 screen:
//            [Close]
//   [Sound] [Music] [Haptic]
//        [    Share    ]
//        [   Privacy   ]
class FocusNavigatorTest : public UiFixture {
protected:
    // Centres are in pixels from the lower left corner with y going up, so Close at y 800 is the
    // top row and Privacy at 340 the bottom one.
    FocusNavigatorTest() {
        close = &MakeButton("Close", {470, 800}, {60, 60});
        sound = &MakeButton("Sound", {130, 600}, {100, 100});
        music = &MakeButton("Music", {270, 600}, {100, 100});
        haptic = &MakeButton("Haptic", {410, 600}, {100, 100});
        share = &MakeButton("Share", {270, 450}, {360, 80});
        privacy = &MakeButton("Privacy", {270, 340}, {360, 80});
    }
    Button& MakeButton(const std::string& name, Vector2 centre, Vector2 size) {
        auto& go = Widget(name, centre, size);
        go.AddComponent<Image>().cornerRadius = 20;
        auto& b = go.AddComponent<Button>();
        // The name is captured by copy because the parameter is a reference that ends with this
        // call, while the listener lives as long as the button.
        b.onClick.AddListener([this, name] { pressed.push_back(name); });
        return b;
    }
    std::string Focused() const {
        const GameObject* s = eventSystem->selected();
        // With nothing selected the result is an empty string, so a comparison fails with a
        // readable message instead of reading through null.
        return s != nullptr ? s->name : "";
    }
    void Key(SDL_Keycode key) { Press(key); }
    void Pad(SDL_GameControllerButton b) {
        // Press and release go into separate frames, so each is seen as a change of its own. One
        // call therefore moves the test on by two frames.
        Queue(SdlEvents::PadButton(true, b));
        Frames(1);
        Queue(SdlEvents::PadButton(false, b));
        Frames(1);
    }
    // Quads drawn with an outline: the focus ring's two bands.
    std::vector<UiQuad> Rings() {
        testing_support::RecordingPainter painter;
        // Drawing runs no frame, so the result shows the state the last frame left.
        UiRenderer::Draw(scene(), painter);
        std::vector<UiQuad> rings;
        for (const UiQuad& q : painter.Quads())
            if (q.outlineWidth > 0) rings.push_back(q);
        return rings;
    }

    Button *close, *sound, *music, *haptic, *share, *privacy;
    std::vector<std::string> pressed;
};

TEST_F(FocusNavigatorTest, ArrowsFollowTheLayoutAndStopAtItsEdges) {
    eventSystem->SetSelected(music);
    struct Step {
        SDL_Keycode key;
        const char* lands;
    };
    // Each step starts where the one before ended. A repeated name means the key found nothing
    // further that way: Left on Sound and Down on Privacy stay put.
    for (const Step& s :
         {Step{SDLK_LEFT, "Sound"}, Step{SDLK_LEFT, "Sound"}, Step{SDLK_DOWN, "Share"},
          Step{SDLK_DOWN, "Privacy"}, Step{SDLK_DOWN, "Privacy"}, Step{SDLK_UP, "Share"},
          Step{SDLK_UP, "Music"}, Step{SDLK_RIGHT, "Haptic"}, Step{SDLK_UP, "Close"},
          Step{SDLK_DOWN, "Haptic"}}) {
        Key(s.key);
        EXPECT_EQ(Focused(), s.lands) << SDL_GetKeyName(s.key);
    }
    EXPECT_TRUE(pressed.empty());
}

TEST_F(FocusNavigatorTest, TabGoesInReadingOrderAndWrapsShiftTabGoesBack) {
    eventSystem->SetSelected(close);
    std::vector<std::string> seen;
    for (int i = 0; i < 6; ++i) {
        Key(SDLK_TAB);
        seen.push_back(Focused());
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{"Sound", "Music", "Haptic", "Share", "Privacy", "Close"}));
    // Shift is queued without a release, so it is still held when Tab arrives, and the focus goes
    // from Close back over the wrap to Privacy.
    Queue(SdlEvents::Key(true, SDLK_LSHIFT));
    Key(SDLK_TAB);
    EXPECT_EQ(Focused(), "Privacy");
}

TEST_F(FocusNavigatorTest, TheDPadMovesAndAPressesWhileBIsTheBackKey) {
    eventSystem->SetSelected(sound);
    Pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    Pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(Focused(), "Share");
    Pad(SDL_CONTROLLER_BUTTON_A);
    Key(SDLK_RETURN);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Share", "Share"}));
    // Only the press is queued and only one frame is run: the back key counts as down just in the
    // frame where it went down, and the second frame of Pad would lose it.
    Queue(SdlEvents::PadButton(true, SDL_CONTROLLER_BUTTON_B));
    Frames(1);
    EXPECT_TRUE(input.GetBackKeyDown());
}

// What a panel covers is out of the focus's reach, as it is out of the mouse's; when the
// panel closes the focus goes back to where it was.
TEST_F(FocusNavigatorTest, ACoveringPanelTakesTheFocusAndGivesItBack) {
    eventSystem->SetSelected(music);
    // At 540x960 the panel covers the whole screen and so all six buttons; Ok is its child and
    // lies on top of it.
    auto& panel = Widget("Panel", {270, 480}, {540, 960});
    panel.AddComponent<Image>().color = Color(0, 0, 0, 0.5f);
    auto& ok = Widget("Ok", {270, 480}, {200, 80}, &panel);
    ok.AddComponent<Image>();
    auto& okButton = ok.AddComponent<Button>();
    okButton.onClick.AddListener([this] { pressed.push_back("Ok"); });
    Frames(1);
    const auto candidates = FocusNavigator::Collect(*eventSystem);
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0].selectable, &okButton);
    // Return on the covered button presses nothing: it brings the focus into the panel.
    Key(SDLK_RETURN);
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(Focused(), "Ok");
    Key(SDLK_RETURN);
    EXPECT_EQ(pressed, std::vector<std::string>{"Ok"});
    panel.SetActive(false);
    Frames(1);
    EXPECT_EQ(Focused(), "Music");
    Key(SDLK_DOWN);
    EXPECT_EQ(Focused(), "Share");
    // Covered without being hidden, the focus comes back at the next press, unmoved.
    panel.SetActive(true);
    Key(SDLK_RETURN);
    EXPECT_EQ(Focused(), "Ok");
    okButton.SetInteractable(false);
    // The button that has the focus can no longer be used and the rest are covered, so the move
    // has no target and the focus stays.
    Key(SDLK_UP);
    EXPECT_EQ(Focused(), "Ok") << "nothing else is in reach";
}

TEST_F(FocusNavigatorTest, TheRingShowsOnlyAfterAKeyAndHidesAtAPointerPress) {
    eventSystem->SetSelected(share);
    Frames(1);
    EXPECT_TRUE(Rings().empty()) << "a screen's default focus shows no ring by itself";
    Key(SDLK_DOWN);
    const auto rings = Rings();
    ASSERT_EQ(rings.size(), 2u);  // a dark edge, then the bright band
    const Rect r = rings[1].rect;
    // Privacy is 360 wide around x 270, so its edges are at 90 and 450; the ring must lie outside
    // both.
    EXPECT_LT(r.x, 270 - 180);
    EXPECT_GT(r.x + r.width, 270 + 180);
    EXPECT_NEAR(r.center().y, 340, 0.5f);  // round Privacy now
    // A band running outside a corner of radius 20 needs a larger radius to follow it.
    EXPECT_GT(rings[1].cornerRadius, 20);
    Click({130, 600});
    EXPECT_EQ(Focused(), "Sound");
    EXPECT_TRUE(Rings().empty());
    Pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(Rings().size(), 2u);
}

// Return on a focused field starts editing; the Return that ends it presses nothing else,
// and the focus stays on the field.
TEST_F(FocusNavigatorTest, ReturnEditsAFocusedFieldAndTheReturnThatEndsItIsNotAPress) {
    auto& go = Widget("Name", {270, 200}, {360, 80});
    go.AddComponent<Image>();
    auto& field = go.AddComponent<InputField>();
    std::vector<std::string> ended;
    // The list is a local that the listener refers to, so the edit has to be over before the test
    // returns.
    field.onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
    eventSystem->SetSelected(privacy);
    // The field's centre is at y 200, straight below Privacy at 340. Arriving by key gives it the
    // focus without starting an edit.
    Key(SDLK_DOWN);
    ASSERT_EQ(Focused(), "Name");
    EXPECT_FALSE(field.isFocused());
    Key(SDLK_RETURN);
    EXPECT_TRUE(field.isFocused());
    Type("Ann");
    Key(SDLK_UP);  // a caret key while editing, not a move
    Key(SDLK_RETURN);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(field.text(), "Ann");
    EXPECT_EQ(ended, std::vector<std::string>{"Ann"});
    EXPECT_EQ(Focused(), "Name");
    EXPECT_TRUE(pressed.empty());
    // With the edit over, the same key that moved the caret moves the focus again.
    Key(SDLK_UP);
    EXPECT_EQ(Focused(), "Privacy");
}

}  // namespace
}  // namespace engine
