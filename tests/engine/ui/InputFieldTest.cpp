#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "support/RecordingPainter.h"
#include "support/UiFixture.h"

namespace engine {
namespace {

using testing_support::RecordingPainter;
using testing_support::SdlEvents;
using testing_support::UiFixture;

class InputFieldTest : public UiFixture {
protected:
    InputFieldTest() {
        auto& go = Widget("Name", {270, 600}, {400, 60});
        go.AddComponent<Image>();
        auto& label = Widget("Text", {200, 30}, {380, 60}, &go).AddComponent<Text>();
        auto& hint = Widget("Placeholder", {200, 30}, {380, 60}, &go).AddComponent<Text>();
        hint.text = "Enter name...";
        field = &go.AddComponent<InputField>();
        field->textComponent = Ref<Text>(label);
        field->placeholder = Ref<Graphic>(hint);
        field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.AddListener([this](const std::string& s) { ends.push_back(s); });
        Frames(1);
    }
    // The field reports the end of an edit when it is torn down, into the members below.
    ~InputFieldTest() override { engine.Shutdown(); }
    void Focus() { Click({270, 600}); }

    InputField* field = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, APressStartsEditingAndTypedTextEntersTheLabel) {
    Type("Ann");
    EXPECT_EQ(field->text(), "") << "typing before focus goes nowhere";
    Focus();
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(input.textInputActive());
    EXPECT_TRUE(field->placeholder->enabled());
    Type("Ann");
    EXPECT_EQ(field->text(), "Ann");
    EXPECT_EQ(field->textComponent->text, "Ann");
    EXPECT_FALSE(field->placeholder->enabled());
    EXPECT_EQ(changes, (std::vector<std::string>{"Ann"}));
}

TEST_F(InputFieldTest, TheCharacterLimitCountsCodePoints) {
    field->characterLimit = 5;
    Focus();
    Type("Zo\xC3\xAB");           // "Zoë": 3 code points, 4 bytes
    Type("\xF0\x9F\x8E\xA8xyz");  // a 4-byte emoji, then more than fits
    EXPECT_EQ(field->text(), "Zo\xC3\xAB\xF0\x9F\x8E\xA8x");
    Type("q");
    EXPECT_EQ(field->text(), "Zo\xC3\xAB\xF0\x9F\x8E\xA8x") << "full: nothing more enters";
    EXPECT_EQ(changes.size(), 2u) << "no change event when nothing entered";
    field->SetText("abcdefgh");
    EXPECT_EQ(field->text(), "abcde");
    EXPECT_EQ(field->caretPosition(), 5u);
}

TEST_F(InputFieldTest, InvalidUtf8AndControlCharactersNeverEnter) {
    Focus();
    // Fed straight to the field's input, past the platform's own checks.
    Queue(
        SdlEvents::Text("a\xC0\xAF"
                        "b\xED\xA0\x80"
                        "c\t\x7F"
                        "d\xF4\x90\x80\x80"));
    Frames(1);
    EXPECT_EQ(field->text(), "abcd");
    field->SetText("x\xFFy\n");
    EXPECT_EQ(field->text(), "xy");
}

TEST_F(InputFieldTest, EditingKeysWorkOnWholeCodePoints) {
    Focus();
    Type("h\xC3\xA9llo");
    Press(SDLK_BACKSPACE);
    EXPECT_EQ(field->text(), "h\xC3\xA9ll");
    Press(SDLK_LEFT);
    Press(SDLK_LEFT);
    Press(SDLK_BACKSPACE);
    EXPECT_EQ(field->text(), "hll");
    Press(SDLK_HOME);
    Press(SDLK_DELETE);
    Type("B");
    EXPECT_EQ(field->text(), "Bll");
    Press(SDLK_END);
    Type("!");
    EXPECT_EQ(field->text(), "Bll!");
}

TEST_F(InputFieldTest, ReturnEndsTheEditOnceAndEscapeRestores) {
    Focus();
    Type("Kim");
    Press(SDLK_RETURN);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(input.textInputActive());
    EXPECT_EQ(ends, (std::vector<std::string>{"Kim"}));
    Type("x");
    EXPECT_EQ(field->text(), "Kim");

    Focus();
    Type("berly");
    Press(SDLK_ESCAPE);
    EXPECT_EQ(field->text(), "Kim");
    EXPECT_EQ(ends, (std::vector<std::string>{"Kim", "Kim"}));
}

// Counts the frames in which the back key went down, as the hub and the popup read it.
class BackReader : public Component {
public:
    int backs = 0;

protected:
    void Update() override {
        if (engine().FindModule<Input>()->GetBackKeyDown()) ++backs;
    }
};

TEST_F(InputFieldTest, EscapeThatCancelsAnEditIsNoBackKeyForReadersBeforeOrAfterTheField) {
    // Objects update in the order they were made: one reader before the field, one after.
    auto& before = Make("Before").AddComponent<BackReader>();
    auto& go = Widget("Late", {270, 200}, {400, 60});
    go.AddComponent<Image>();
    auto& late = go.AddComponent<InputField>();
    auto& after = Make("After").AddComponent<BackReader>();
    Frames(1);
    Click({270, 200});
    Type("Zed");
    Press(SDLK_ESCAPE);
    EXPECT_FALSE(late.isFocused());
    EXPECT_EQ(late.text(), "");
    EXPECT_EQ(before.backs, 0);
    EXPECT_EQ(after.backs, 0);
    Press(SDLK_ESCAPE);  // nothing is being edited now: this is the back key
    EXPECT_EQ(before.backs, 1);
    EXPECT_EQ(after.backs, 1);
}

TEST_F(InputFieldTest, PressingElsewhereEndsTheEdit) {
    Focus();
    Type("Jo");
    Click({10, 10});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Jo"}));
}

TEST_F(InputFieldTest, TheEventSystemSwitchBlocksTheField) {
    eventSystem->SetEnabled(false);
    Focus();
    EXPECT_FALSE(field->isFocused());
    eventSystem->SetEnabled(true);
    Focus();
    Type("A");
    eventSystem->SetEnabled(false);
    EXPECT_FALSE(field->isFocused()) << "switching input off ends the edit";
    Type("B");
    EXPECT_EQ(field->text(), "A");
    EXPECT_EQ(ends, (std::vector<std::string>{"A"}));
}

TEST_F(InputFieldTest, TheCaretIsDrawnAfterTheTypedTextAndBlinks) {
    field->caretBlinkRate = 1;
    Focus();
    Type("abc");
    RecordingPainter painter;
    UiRenderer::Draw(scene(), painter);
    const auto quads = painter.Quads();
    ASSERT_EQ(quads.size(), 2u);  // the field's image, then the caret over the label
    // Label: 380x60 centred at (270, 600), upper-left text of size 36 at 0.5 width per byte.
    const float x = 80 + 3 * 0.5f * 36;
    EXPECT_NEAR(quads[1].rect.center().x, x, 1e-3);
    EXPECT_NEAR(quads[1].rect.y + quads[1].rect.height, 630, 1e-3);
    Frames(40);  // past half a blink since the last keystroke
    RecordingPainter later;
    UiRenderer::Draw(scene(), later);
    EXPECT_EQ(later.Quads().size(), 1u);
}

}  // namespace
}  // namespace engine
