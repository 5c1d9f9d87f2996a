#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

// Metrics and atlas place of one rasterised glyph, in pixels at the font's base size.
struct Glyph {
    float advance = 0;
    // Quad relative to the pen on the baseline, y up.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Region of the atlas in texture coordinates (x, y, width, height).
    Rect uv;
    bool visible = false;
};

// A TrueType font rasterised on demand into a signed-distance atlas, so one atlas serves
// every size on screen and in the world. The atlas is a plain Texture: the renderer
// re-uploads it when its version changes after new glyphs were added.
class Font {
public:
    // Em height in pixels that glyphs are rasterised at.
    static constexpr float kBasePixels = 40;
    // Distance-field value (0..1) at the glyph outline; shaders threshold here.
    static constexpr float kEdge = 0.7f;
    // How many atlas pixels one unit of distance-field value spans.
    static constexpr float kSpreadPixels = 6;

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // DejaVu Sans as the platform finds it (any sans face as a second choice); logs an
    // error naming the package to install and answers nullptr when no font exists.
    static std::unique_ptr<Font> LoadDefault();
    // A font file; logs an error and answers nullptr when it cannot be read or parsed.
    static std::unique_ptr<Font> LoadFile(const std::string& path);
    // Path of the face the platform picks for a family (fontconfig on the desktop, the
    // shipped face in the browser), or empty when there is none.
    static std::string FindFontFile(std::string_view family);

    // The glyph of a code point (the replacement glyph when the font lacks it).
    const Glyph& GetGlyph(char32_t codePoint);
    // Extra advance between a pair, in base pixels.
    float Kerning(char32_t left, char32_t right) const;
    // Above the baseline, below it (negative) and between lines, in base pixels.
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    float lineGap() const { return lineGap_; }
    const std::string& path() const { return path_; }

    // The distance-field atlas (value in every channel, alpha included). It holds only the
    // rows in use and grows as glyphs are added, so a glyph's uv (a fraction of the atlas's
    // full size, which never changes) maps into it through GlyphUvToAtlas.
    const std::shared_ptr<Texture>& atlas() const { return atlas_; }
    // Factors from glyph uvs to the atlas texture's own coordinates (x, y).
    Vector2 GlyphUvToAtlas() const;

private:
    struct Impl;
    struct Key {
        explicit Key() = default;
    };

public:
    // Use the loading factory; the key keeps construction inside it.
    explicit Font(Key);

private:
    bool Pack(int w, int h, int& x, int& y);

    std::unique_ptr<Impl> impl_;
    std::string path_;
    std::shared_ptr<Texture> atlas_;
    float ascent_ = 0, descent_ = 0, lineGap_ = 0;
    int shelfX_ = 1, shelfY_ = 1, shelfH_ = 0;
    bool fullReported_ = false;
};

}  // namespace engine
