/*
 * Keeps an edited line of UTF-8 text, its caret and the label that shows it. Activation notes the
 * text for Escape and turns platform text input on; Update then applies each frame's text events
 * to text_, and typed edits end in Changed, which refreshes the label before raising
 * onValueChanged. caret_ is a byte offset that must sit on a code point boundary, since erasing,
 * inserting and measuring all cut the string there.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/object/Scene.h"
#include "engine/render/UiPainter.h"
#include "engine/runtime/Engine.h"
#include "engine/text/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRegistry.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {

// Needs valid UTF-8, as it steps by code point. Line breaks and tabs go with the other controls,
// so the text stays on one line.
std::string WithoutControls(std::string_view valid) {
    std::string out;
    out.reserve(valid.size());
    for (std::size_t pos = 0; pos < valid.size();) {
        const std::size_t next = Utf8::NextBoundary(valid, pos);
        const char32_t cp = Utf8::Decode(valid, pos);
        if (cp >= 0x20 && cp != 0x7F && !(cp >= 0x80 && cp < 0xA0))
            out.append(valid.substr(pos, next - pos));
        pos = next;
    }
    return out;
}

}  // namespace

// Sanitizing must precede the decoding, and the cut comes last so that dropped characters don't
// use up the limit. With a limit of 3, "añbc" is cut at byte 4, after the two-byte ñ and the b.
std::string InputField::Clean(std::string_view value) const {
    std::string clean = WithoutControls(Utf8::Sanitize(value));
    if (characterLimit > 0)
        clean.resize(Utf8::OffsetOfCodePoint(clean, static_cast<std::size_t>(characterLimit)));
    return clean;
}

void InputField::SetTextWithoutNotify(std::string_view value) {
    text_ = Clean(value);
    caret_ = text_.size();
    UpdateLabel();
}

void InputField::SetText(std::string_view value) {
    const std::string before = text_;
    SetTextWithoutNotify(value);
    // Compared after cleaning, so a value that cleans to the current text raises nothing.
    if (text_ != before) onValueChanged.InvokeFrom(*this, text_);
}

void InputField::ActivateInputField() {
    // A second press while editing stops here, which keeps original_ as the text from before
    // editing and leaves the caret alone.
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    original_ = text_;
    caret_ = text_.size();
    blinkStart_ = time().unscaledTime;
    startFrame_ = time().frameCount;
    if (auto* input = engine().FindModule<Input>()) input->SetTextInputActive(true);
    if (auto* es = EventSystem::Current(scene())) es->SetSelected(this);
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a handler that ends editing again returns at once and onEndEdit
    // isn't raised twice.
    focused_ = false;
    if (auto* input = engine().FindModule<Input>()) input->SetTextInputActive(false);
    onEndEdit.InvokeFrom(*this, text_);
}

void InputField::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    ActivateInputField();
}

void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::OnSubmit() { ActivateInputField(); }

void InputField::Awake() {
    Selectable::Awake();
    UiRegistry::Of(scene()).Add(*this, *this, nullptr);  // for the caret
    UpdateLabel();
}

void InputField::OnDestroy() { UiRegistry::RemoveFromScene(*this); }

// Ends an edit under way, so platform text input is turned off and onEndEdit is still raised.
void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Update() {
    if (!focused_ || startFrame_ == time().frameCount) return;
    const auto* es = EventSystem::Current(scene());
    if (es == nullptr || !es->enabled()) return;
    const auto* input = engine().FindModule<Input>();
    if (input == nullptr) return;
    for (const TextInputEvent& e : input->textEvents()) {
        // Return, Escape or an onValueChanged handler can end editing partway through the list:
        // with "a", Return, "b" in one frame, the "b" is dropped.
        if (!focused_) break;
        if (e.kind == TextInputEvent::Kind::Text) {
            Insert(e.text);
            continue;
        }
        switch (e.key) {
            case Key::Backspace:
                if (caret_ > 0) {
                    // Removes a whole code point: with the caret at 3 after "añ", the boundary is
                    // 1, two bytes go and the caret moves to 1.
                    const std::size_t from = Utf8::PreviousBoundary(text_, caret_);
                    text_.erase(from, caret_ - from);
                    caret_ = from;
                    Changed();
                }
                break;
            case Key::Delete:
                if (caret_ < text_.size()) {
                    text_.erase(caret_, Utf8::NextBoundary(text_, caret_) - caret_);
                    Changed();
                }
                break;
            case Key::LeftArrow:
                caret_ = Utf8::PreviousBoundary(text_, caret_), blinkStart_ = time().unscaledTime;
                break;
            case Key::RightArrow:
                caret_ = Utf8::NextBoundary(text_, caret_), blinkStart_ = time().unscaledTime;
                break;
            case Key::Home:
                caret_ = 0;
                break;
            case Key::End:
                caret_ = text_.size();
                break;
            case Key::Return:
                DeactivateInputField();
                break;
            case Key::Escape:
                // The restore goes through Changed first, so listeners get onValueChanged with the
                // old text before onEndEdit reports it.
                if (text_ != original_) {
                    text_ = original_;
                    caret_ = text_.size();
                    Changed();
                }
                DeactivateInputField();
                break;
            default:
                break;
        }
    }
}

void InputField::Insert(std::string_view typed) {
    std::string clean = WithoutControls(Utf8::Sanitize(typed));
    if (characterLimit > 0) {
        const std::size_t used = Utf8::CountCodePoints(text_);
        const std::size_t limit = static_cast<std::size_t>(characterLimit);
        // characterLimit can be lowered below the current length, where the unsigned subtraction
        // would wrap. With limit 10 and 8 used, typing "abcde" inserts "ab".
        const std::size_t room = used >= limit ? 0 : limit - used;
        clean.resize(Utf8::OffsetOfCodePoint(clean, room));
    }
    if (clean.empty()) return;
    text_.insert(caret_, clean);
    caret_ += clean.size();
    Changed();
}

// Callers update text_ and caret_ first and handlers run last, so a handler that calls SetText
// starts from a consistent state.
void InputField::Changed() {
    blinkStart_ = time().unscaledTime;
    UpdateLabel();
    onValueChanged.InvokeFrom(*this, text_);
}

void InputField::UpdateLabel() {
    if (textComponent) textComponent->text = text_;
    if (placeholder) placeholder->SetEnabled(text_.empty());
}

void InputField::PaintOver(UiPainter& painter, const UiSpace&) {
    if (!focused_ || !textComponent || !textComponent->isActiveAndEnabled()) return;
    if (caretBlinkRate > 0) {
        const double phase =
            std::fmod(time().unscaledTime - blinkStart_, static_cast<double>(caretBlinkRate));
        // At a rate of 0.85 the caret shows for 0.425 s, then hides as long; Changed restarts the
        // phase, so it shows right after an edit.
        if (phase >= caretBlinkRate * 0.5) return;
    }
    const auto space = UiTree::SpaceOf(textComponent->gameObject());
    if (!space) return;
    const UiText layout = textComponent->Layout(*space);
    const float before =
        painter.MeasureText(std::string_view(text_).substr(0, caret_), layout.fontSize).x;
    const float full = painter.MeasureText(text_, layout.fontSize).x;
    // The alignment value counts in rows of three from the top left: 5 gives column 2 (right) and
    // row 1 (middle).
    const int column = static_cast<int>(layout.alignment) % 3;
    const int row = static_cast<int>(layout.alignment) / 3;
    const Rect& r = layout.rect;
    // A centred text 80 wide in a rect at x 0 and 200 wide starts at 60; with 30 of it before the
    // caret, the caret is centred on 90.
    const float start = column == 0   ? r.x
                        : column == 1 ? r.center().x - full * 0.5f
                                      : r.x + r.width - full;
    const float lineHeight = layout.fontSize * 1.2f;
    const float y = row == 0   ? r.y + r.height - lineHeight
                    : row == 1 ? r.center().y - lineHeight * 0.5f
                               : r.y;
    const float w = std::max(1.0f, caretWidth * space->PixelScale());
    UiQuad caret;
    caret.rect = {start + before - w * 0.5f, y, w, lineHeight};
    caret.color = caretColor;
    painter.DrawQuad(caret);
}

}  // namespace engine
