#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiPaintable.h"

namespace engine {

// A one-line text field. A press on it starts editing (the caret goes to the end and the
// platform's text input is asked for); typed UTF-8 text is inserted at the caret, and
// Backspace, Delete, the arrows, Home and End edit as usual. Return ends editing, Escape
// ends it and restores the text it started with, and so does pressing elsewhere (without
// the restore). With the keyboard or gamepad focus on it, Return or A starts editing; the
// focus stays on it when editing ends. Only valid UTF-8 without control characters ever enters; the
// character limit counts code points. Typing is ignored while the event system is off.
class InputField : public Selectable, public UiPaintable {
public:
    // The label that shows the text (usually a child).
    Ref<Text> textComponent;
    // Shown while the text is empty (a hint such as "Enter name...").
    Ref<Graphic> placeholder;
    // Most code points the text may hold; 0 for no limit.
    int characterLimit = 0;
    // Raised with the new text after every change.
    UiEvent<const std::string&> onValueChanged;
    // Raised with the text when editing ends.
    UiEvent<const std::string&> onEndEdit;
    // Colour of the caret.
    Color caretColor = Color::black();
    // Caret width in layout units.
    float caretWidth = 3;
    // Seconds of one caret blink (on then off); 0 keeps it on.
    float caretBlinkRate = 0.85f;

    // The text (valid UTF-8).
    const std::string& text() const { return text_; }
    // Replaces the text (cleaned and cut to the limit, caret at the end); raises
    // onValueChanged on a change.
    void SetText(std::string_view value);
    // The same without raising onValueChanged.
    void SetTextWithoutNotify(std::string_view value);
    // True while the field is being edited.
    bool isFocused() const { return focused_; }
    // Caret position in bytes into text().
    std::size_t caretPosition() const { return caret_; }
    // Starts editing (when interactable).
    void ActivateInputField();
    // Ends editing and raises onEndEdit.
    void DeactivateInputField();

    // Event system hooks: a press starts editing, a press elsewhere ends it.
    void OnPointerDown(const PointerEventData& data) override;
    void OnDeselect() override;
    // Starts editing.
    void OnSubmit() override;
    // Draws the caret over the label while editing.
    void PaintOver(UiPainter& painter, const UiSpace& space) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The value cleaned of invalid UTF-8 and control characters, cut to the limit.
    std::string Clean(std::string_view value) const;
    void Insert(std::string_view typed);
    void Changed();
    void UpdateLabel();

    std::string text_;
    std::string original_;
    std::size_t caret_ = 0;
    bool focused_ = false;
    double blinkStart_ = 0;
    // The frame editing began in: its keys (the Return that began it) are not typing.
    std::int64_t startFrame_ = -1;
};

}  // namespace engine
