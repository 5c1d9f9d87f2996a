#pragma once

#include <string>
#include <vector>

#include "engine/render/UiPainter.h"

namespace testing_support {

// A UI painter that records every call; text is measured as a fixed width per byte.
class RecordingPainter : public engine::UiPainter {
public:
    struct Call {
        enum class Kind { Quad, Text, PushClip, PopClip } kind;
        engine::UiQuad quad;
        engine::UiText text;  // `text.text` points into `ownedText`
        std::string ownedText;
        engine::Rect clip;
    };

    // Width of one byte of text per unit of font size.
    float charWidth = 0.5f;
    std::vector<Call> calls;

    void DrawQuad(const engine::UiQuad& quad) override {
        calls.push_back({Call::Kind::Quad, quad, {}, {}, {}});
    }
    void DrawText(const engine::UiText& text) override {
        calls.push_back({Call::Kind::Text, {}, text, std::string(text.text), {}});
    }
    engine::Vector2 MeasureText(std::string_view text, float fontSize) override {
        return {static_cast<float>(text.size()) * charWidth * fontSize, fontSize};
    }
    void PushClip(const engine::Rect& rect) override {
        calls.push_back({Call::Kind::PushClip, {}, {}, {}, rect});
    }
    void PopClip() override { calls.push_back({Call::Kind::PopClip, {}, {}, {}, {}}); }

    std::vector<engine::UiQuad> Quads() const {
        std::vector<engine::UiQuad> out;
        for (const Call& c : calls)
            if (c.kind == Call::Kind::Quad) out.push_back(c.quad);
        return out;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const Call& c : calls)
            if (c.kind == Call::Kind::Text) out.push_back(c.ownedText);
        return out;
    }
};

}  // namespace testing_support
