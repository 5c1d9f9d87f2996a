/*
 * Loads a TrueType file and draws its glyphs, as they are first asked for, into one distance-field
 * texture. LoadFile parses the bytes and fixes the scale from font units to pixels. GetGlyph
 * answers from its cache or, on a miss, rasterises, reserves room through Pack, copies the pixels
 * and raises the atlas version. Glyph uvs count against the full 1024 rows while the texture
 * starts with 256, so GlyphUvToAtlas converts them for the current height.
 */
#include "engine/text/Font.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/text/StbTrueType.h"

namespace engine {

struct Font::Impl {
    // `info` points into these bytes, so they must stay unchanged for as long as the font is used.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float scale = 1;
    // Growth of this map does not move its entries, so references handed out by GetGlyph stay
    // valid.
    std::unordered_map<char32_t, Glyph> glyphs;
};

namespace {
// The atlas's full size; glyph uvs are fractions of it.
constexpr int kAtlasSize = 1024;
// Rows the atlas starts with: the game's own text (digits, Latin letters, signs) fits.
constexpr int kFirstAtlasRows = 256;
}  // namespace

Font::Font(Key) : impl_(std::make_unique<Impl>()), atlas_(std::make_shared<Texture>()) {
    atlas_->width = kAtlasSize;
    atlas_->height = kFirstAtlasRows;
    atlas_->rgba.assign(static_cast<std::size_t>(kAtlasSize) * kFirstAtlasRows * 4, 0);
}

// With 256 rows the y factor is 4, so a uv y of 0.125 (row 128) becomes 0.5. Read it after
// GetGlyph, which may add rows and so lower the factor.
Vector2 Font::GlyphUvToAtlas() const {
    return {1, static_cast<float>(kAtlasSize) / static_cast<float>(atlas_->height)};
}

// Defined here because deleting `impl_` needs the complete Impl.
Font::~Font() = default;

std::unique_ptr<Font> Font::LoadDefault() {
    std::string path = FindFontFile("DejaVu Sans");
    if (path.empty()) {
        path = FindFontFile("sans-serif");
        if (!path.empty())
            Debug::LogWarning("font: DejaVu Sans not found, using " + path +
                              " (install fonts-dejavu-core for the intended look)");
    }
    if (path.empty()) {
        Debug::LogError(
            "font: no font found through fontconfig; text will not be drawn. "
            "Install fonts-dejavu-core.");
        return nullptr;
    }
    return LoadFile(path);
}

std::unique_ptr<Font> Font::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("font: cannot read " + path);
        return nullptr;
    }
    auto font = std::make_unique<Font>(Key{});
    font->impl_->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    Impl& im = *font->impl_;
    const unsigned char* bytes = im.data.data();
    const int offset = im.data.empty() ? -1 : stbtt_GetFontOffsetForIndex(bytes, 0);
    if (offset < 0 || !stbtt_InitFont(&im.info, bytes, offset)) {
        Debug::LogError("font: " + path + " is not a TrueType font");
        return nullptr;
    }
    font->path_ = path;
    im.scale = stbtt_ScaleForMappingEmToPixels(&im.info, kBasePixels);
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(&im.info, &asc, &desc, &gap);
    font->ascent_ = static_cast<float>(asc) * im.scale;
    font->descent_ = static_cast<float>(desc) * im.scale;
    font->lineGap_ = static_cast<float>(gap) * im.scale;
    return font;
}

// Fills shelves from left to right with a one-pixel gap: after a 20 by 30 glyph at (1, 1) the next
// goes to x 22, and a new shelf would start at y 32.
bool Font::Pack(int w, int h, int& x, int& y) {
    if (shelfX_ + w + 1 > kAtlasSize) {
        shelfX_ = 1;
        shelfY_ += shelfH_ + 1;
        shelfH_ = 0;
    }
    if (shelfY_ + h + 1 > kAtlasSize) return false;
    // A glyph 30 high at y 240 needs 271 rows, so 256 double to 512.
    if (shelfY_ + h + 1 > atlas_->height) {
        // Rows run bottom-up, so added rows go at the end and every glyph keeps its place.
        int rows = atlas_->height;
        while (rows < shelfY_ + h + 1) rows *= 2;
        atlas_->height = std::min(rows, kAtlasSize);
        atlas_->rgba.resize(
            static_cast<std::size_t>(kAtlasSize) * static_cast<std::size_t>(atlas_->height) * 4, 0);
    }
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + 1;
    shelfH_ = std::max(shelfH_, h);
    return true;
}

const Glyph& Font::GetGlyph(char32_t cp) {
    Impl& im = *impl_;
    if (auto it = im.glyphs.find(cp); it != im.glyphs.end()) return it->second;
    int index = stbtt_FindGlyphIndex(&im.info, static_cast<int>(cp));
    // Index 0 means the font lacks the character. U+FFFD and '?' are excluded so that the
    // recursion ends even when the font lacks them too.
    if (index == 0 && cp != U'\uFFFD' && cp != U'?') {
        const Glyph& fallback =
            GetGlyph(stbtt_FindGlyphIndex(&im.info, 0xFFFD) != 0 ? U'\uFFFD' : U'?');
        return im.glyphs.emplace(cp, fallback).first->second;
    }
    Glyph g;
    int adv = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&im.info, index, &adv, &lsb);
    g.advance = static_cast<float>(adv) * im.scale;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    const auto pad = static_cast<int>(kSpreadPixels);
    // The outline maps to 178 and the value changes by 29.75 a pixel, so it fades to about 0
    // across the 6 pixels of padding.
    const auto onEdge = static_cast<unsigned char>(kEdge * 255);
    unsigned char* sdf = stbtt_GetGlyphSDF(&im.info, im.scale, index, pad, onEdge,
                                           255.0f * kEdge / kSpreadPixels, &w, &h, &xoff, &yoff);
    int ax = 0, ay = 0;
    // Characters without an outline, such as a space, give no bitmap: they stay invisible but keep
    // their advance.
    if (sdf != nullptr && w > 0 && h > 0) {
        if (Pack(w, h, ax, ay)) {
            // stb rows run top-down; the atlas, like every Texture, bottom-up.
            for (int r = 0; r < h; ++r)
                for (int c = 0; c < w; ++c) {
                    const unsigned char v = sdf[r * w + c];
                    const std::size_t dst = (static_cast<std::size_t>(ay + h - 1 - r) * kAtlasSize +
                                             static_cast<std::size_t>(ax + c)) *
                                            4;
                    atlas_->rgba[dst] = atlas_->rgba[dst + 1] = atlas_->rgba[dst + 2] =
                        atlas_->rgba[dst + 3] = v;
                }
            ++atlas_->version;
            g.visible = true;
            g.x0 = static_cast<float>(xoff);
            g.x1 = static_cast<float>(xoff + w);
            // yoff counts downwards from the baseline: yoff -30 with h 40 gives y1 = 30 and y0 =
            // -10.
            g.y1 = static_cast<float>(-yoff);
            g.y0 = static_cast<float>(-yoff - h);
            g.uv = {static_cast<float>(ax) / kAtlasSize, static_cast<float>(ay) / kAtlasSize,
                    static_cast<float>(w) / kAtlasSize, static_cast<float>(h) / kAtlasSize};
        } else if (!fullReported_) {
            fullReported_ = true;
            Debug::LogWarning("font: glyph atlas is full; further new characters are not drawn");
        }
    }
    if (sdf != nullptr) stbtt_FreeSDF(sdf, nullptr);
    // A glyph that found no room is cached too, as invisible, so it is not rasterised again.
    return im.glyphs.emplace(cp, g).first->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<int>(left),
                                                            static_cast<int>(right))) *
           impl_->scale;
}

}  // namespace engine
