#include "engine/render/gl/GlUiAtlas.h"

#include <algorithm>

namespace engine::gl {
namespace {

// The font keeps the lower rows, as many as its own atlas has (it grows, up to a square);
// sprites are packed in shelves above them.
constexpr int kWidth = 1024;
constexpr int kMaxFontRows = 1024;
constexpr int kFirstFontRows = 256;
constexpr int kSpriteRows = 512;

bool Usable(const Texture& t) {
    return t.width > 0 && t.height > 0 &&
           t.rgba.size() >=
               static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height) * 4;
}

}  // namespace

GlUiAtlas::GlUiAtlas() { shelfY_ = fontRows_ = kFirstFontRows; }

int GlUiAtlas::rows() const { return fontRows_ + kSpriteRows; }

GLuint GlUiAtlas::texture() {
    if (texture_ != 0) return texture_;
    // Made on first use: a program that draws no text or icons never pays for it.
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, rows(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture_;
}

GlUiAtlas::~GlUiAtlas() {
    if (texture_ != 0) glDeleteTextures(1, &texture_);
    if (retired_ != 0) glDeleteTextures(1, &retired_);
}

void GlUiAtlas::MakeRoomForFont(int fontRows) {
    // Quads queued this frame still point at the old texture and its layout, so it lives
    // until the next frame; the new one is made on the next use and every sprite placed anew.
    if (retired_ != 0) glDeleteTextures(1, &retired_);
    retired_ = texture_;
    texture_ = 0;
    fontRows_ = fontRows;
    fontUploaded_ = false;
    entries_.clear();
    shelfX_ = 0;
    shelfY_ = fontRows_;
    shelfH_ = 0;
}

std::optional<Vector2> GlUiAtlas::SyncFont(const std::shared_ptr<Texture>& font) {
    if (!font || !Usable(*font) || font->width > kWidth || font->height > kMaxFontRows)
        return std::nullopt;
    if (font->height > fontRows_) MakeRoomForFont(font->height);
    if (!fontUploaded_ || font->version != fontVersion_) {
        glBindTexture(GL_TEXTURE_2D, texture());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, font->width, font->height, GL_RGBA,
                        GL_UNSIGNED_BYTE, font->rgba.data());
        fontVersion_ = font->version;
        fontUploaded_ = true;
    }
    return Vector2{static_cast<float>(font->width) / kWidth,
                   static_cast<float>(font->height) / static_cast<float>(rows())};
}

void GlUiAtlas::Upload(const Texture& t, int x, int y) {
    // A one-pixel border repeating the edge keeps bilinear filtering from bleeding in
    // the neighbouring sprite.
    const int w = t.width + 2, h = t.height + 2;
    scratch_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (int row = 0; row < h; ++row) {
        const int sy = std::clamp(row - 1, 0, t.height - 1);
        for (int col = 0; col < w; ++col) {
            const int sx = std::clamp(col - 1, 0, t.width - 1);
            const std::size_t src =
                (static_cast<std::size_t>(sy) * static_cast<std::size_t>(t.width) +
                 static_cast<std::size_t>(sx)) *
                4;
            const std::size_t dst = (static_cast<std::size_t>(row) * static_cast<std::size_t>(w) +
                                     static_cast<std::size_t>(col)) *
                                    4;
            std::copy_n(t.rgba.begin() + static_cast<std::ptrdiff_t>(src), 4,
                        scratch_.begin() + static_cast<std::ptrdiff_t>(dst));
        }
    }
    glBindTexture(GL_TEXTURE_2D, texture());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, scratch_.data());
}

std::optional<Rect> GlUiAtlas::Place(const std::shared_ptr<const Texture>& texture) {
    if (!texture || !Usable(*texture) || texture->width > kMaxSprite ||
        texture->height > kMaxSprite)
        return std::nullopt;
    const auto height = static_cast<float>(rows());
    auto region = [height](const Entry& e) {
        return Rect{static_cast<float>(e.x + 1) / kWidth, static_cast<float>(e.y + 1) / height,
                    static_cast<float>(e.width) / kWidth, static_cast<float>(e.height) / height};
    };
    if (auto it = entries_.find(texture.get()); it != entries_.end()) {
        Entry& e = it->second;
        const bool same = !e.source.expired() && e.source.lock() == texture;
        if (same && e.width == texture->width && e.height == texture->height) {
            if (e.version != texture->version) {
                Upload(*texture, e.x, e.y);
                e.version = texture->version;
            }
            return region(e);
        }
        entries_.erase(it);  // another texture at the same address, or resized: place anew
    }
    const int w = texture->width + 2, h = texture->height + 2;
    if (shelfX_ + w > kWidth) {
        shelfX_ = 0;
        shelfY_ += shelfH_;
        shelfH_ = 0;
    }
    if (shelfY_ + h > rows()) {
        overflowed_ = true;
        return std::nullopt;
    }
    Entry e{texture, texture->version, shelfX_, shelfY_, texture->width, texture->height};
    shelfX_ += w;
    shelfH_ = std::max(shelfH_, h);
    Upload(*texture, e.x, e.y);
    return region(entries_.emplace(texture.get(), e).first->second);
}

void GlUiAtlas::BeginFrame() {
    if (retired_ != 0) {
        glDeleteTextures(1, &retired_);
        retired_ = 0;
    }
    if (!overflowed_) return;
    overflowed_ = false;
    entries_.clear();
    shelfX_ = 0;
    shelfY_ = fontRows_;
    shelfH_ = 0;
}

}  // namespace engine::gl
