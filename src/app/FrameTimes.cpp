/*
 * Averages frame timings over about half a second and draws them in a small panel. Add gathers
 * samples in sum_ and, once enough wall time is in, formats text_ and starts again from zero. Draw
 * shows the last finished text, so the figures hold still between readings. Text formats a given
 * sum without touching that state.
 */
#include "app/FrameTimes.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace app {

namespace {

// Why half a second: figures that change more often blur, and a stall of a few frames
// still shows in the next reading.
constexpr double kWindowSeconds = 0.5;

}  // namespace

void FrameTimes::Add(const Sample& s) {
    ++frames_;
    sum_.wall += s.wall;
    sum_.thread += s.thread;
    // Driver time is held between 0 and the thread's time, because Format shows the game's share
    // as thread minus driver.
    sum_.driver += std::clamp(s.driver, 0.0, std::max(s.thread, 0.0));
    sum_.others += std::max(s.others, 0.0);
    if (sum_.wall < kWindowSeconds) return;
    // Written over the kept text, so that a reading costs no allocation after the first.
    char text[256];
    text_.assign(text, Format(frames_, sum_, text, sizeof text));
    frames_ = 0;
    sum_ = {};
}

std::string FrameTimes::Text(int frames, const Sample& sum) {
    char text[256];
    return std::string(text, Format(frames, sum, text, sizeof text));
}

std::size_t FrameTimes::Format(int frames, const Sample& sum, char* out, std::size_t size) {
    if (frames <= 0 || sum.wall <= 0 || size == 0) return 0;
    const double n = frames;
    const double ms = 1000 / n;
    const double driver = std::clamp(sum.driver, 0.0, std::max(sum.thread, 0.0));
    const int written =
        std::snprintf(out, size,
                      "%.0f fps, %.1f ms a frame\nCPU %.1f ms a frame: game %.1f, driver %.1f\n"
                      "other threads %.1f ms",
                      n / sum.wall, sum.wall * ms, sum.thread * ms, (sum.thread - driver) * ms,
                      driver * ms, std::max(sum.others, 0.0) * ms);
    // snprintf returns the length it wanted, which can exceed the buffer; the cap gives the
    // characters really written, without the closing zero.
    return written <= 0 ? 0 : std::min(static_cast<std::size_t>(written), size - 1);
}

void FrameTimes::Draw(engine::UiPainter& painter, const engine::Screen& screen) const {
    if (!visible_) return;
    const std::string_view shown = text_.empty() ? std::string_view("measuring...") : text_;
    // Why these: 13 points stays readable and leaves the game's top buttons mostly clear.
    const float scale = std::max(screen.scale, 1.0f);
    const float fontSize = 13 * scale, pad = 8 * scale, margin = 8 * scale;
    const int lines = 1 + static_cast<int>(std::count(shown.begin(), shown.end(), '\n'));
    float width = 0;
    std::size_t start = 0;
    while (start <= shown.size()) {
        // The last line has no newline: find gives npos, min turns that into the size, and start
        // then passes the end and stops the loop.
        const std::size_t end = std::min(shown.find('\n', start), shown.size());
        width = std::max(width, painter.MeasureText(shown.substr(start, end - start), fontSize).x);
        start = end + 1;
    }
    const float height = static_cast<float>(lines) * fontSize * 1.25f + 2 * pad;
    const engine::Rect box{margin, static_cast<float>(screen.height) - margin - height,
                           width + 2 * pad, height};
    painter.DrawQuad(
        {.rect = box, .color = {0.05f, 0.06f, 0.08f, 0.8f}, .cornerRadius = 6 * scale});
    painter.DrawText({.text = shown,
                      .rect = {box.x + pad, box.y + pad, width + pad, height - 2 * pad},
                      .fontSize = fontSize,
                      .color = {0.85f, 1, 0.85f, 1},
                      .alignment = engine::TextAnchor::UpperLeft,
                      .wrap = false,
                      .lineSpacing = 1.0f});
}

}  // namespace app
