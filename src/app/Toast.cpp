#include "app/Toast.h"

#include <algorithm>

namespace app {

void Toast::Show(std::string text, double now, double seconds) {
    text_ = std::move(text);
    until_ = now + seconds;
}

void Toast::Draw(engine::UiPainter& painter, const engine::Screen& screen, double now) const {
    if (!visible(now)) return;
    // Why these: 15 points reads at arm's length on a laptop; the box keeps a margin of 16
    // points from the window's edges and wraps long paths rather than running off screen.
    const float scale = std::max(screen.scale, 1.0f);
    const float fontSize = 15 * scale, pad = 12 * scale, margin = 16 * scale;
    const float alpha = static_cast<float>(std::clamp((until_ - now) / 0.5, 0.0, 1.0));
    const float maxWidth = static_cast<float>(screen.width) - 2 * margin;
    const engine::Vector2 line = painter.MeasureText(text_, fontSize);
    const float textWidth = std::min(line.x, maxWidth - 2 * pad);
    const int lines =
        line.x > textWidth ? static_cast<int>(line.x / std::max(textWidth, 1.0f)) + 1 : 1;
    const float height = static_cast<float>(lines) * line.y * 1.2f + 2 * pad;
    const float width = textWidth + 2 * pad;
    const engine::Rect box{(static_cast<float>(screen.width) - width) / 2, margin * 3, width,
                           height};
    painter.DrawQuad(
        {.rect = box, .color = {0.08f, 0.09f, 0.12f, 0.85f * alpha}, .cornerRadius = 10 * scale});
    painter.DrawText({.text = text_,
                      .rect = {box.x + pad, box.y + pad, textWidth, height - 2 * pad},
                      .fontSize = fontSize,
                      .color = {1, 1, 1, alpha},
                      .alignment = engine::TextAnchor::MiddleCenter,
                      .wrap = true});
}

}  // namespace app
