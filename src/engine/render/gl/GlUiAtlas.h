#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace engine::gl {

// One GL texture holding the font's distance-field atlas and the UI's small sprites
// (icons, rounded boxes), so a screen of icons and labels draws in one batch instead of
// one per texture switch. Larger sprites are left to their own textures. It keeps as many
// rows for the font as the font's atlas has, and is made anew when that grows.
class GlUiAtlas {
public:
    // Sprites up to this many pixels on each side are packed.
    static constexpr int kMaxSprite = 256;

    GlUiAtlas();
    ~GlUiAtlas();
    GlUiAtlas(const GlUiAtlas&) = delete;
    GlUiAtlas& operator=(const GlUiAtlas&) = delete;

    // The GL texture, made on first use.
    GLuint texture();
    // Copies the font atlas in when it changed (making room when it grew); answers the factors that
    // map font atlas texture coordinates into this texture (u stays, v scales), or nullopt when the
    // font atlas is larger than the space kept for it.
    std::optional<Vector2> SyncFont(const std::shared_ptr<Texture>& fontAtlas);
    // Where the sprite's texture sits in this texture (uploading it when new or changed),
    // or nullopt when it is too big or the sprite area is full this frame.
    std::optional<Rect> Place(const std::shared_ptr<const Texture>& texture);
    // Between frames: frees the texture the font outgrew; after an overflow, forgets every
    // placed sprite to start packing afresh.
    void BeginFrame();

private:
    struct Entry {
        std::weak_ptr<const Texture> source;
        std::uint32_t version = 0;
        int x = 0, y = 0, width = 0, height = 0;
    };
    void Upload(const Texture& t, int x, int y);
    // Total rows of the texture: the font's, then the sprites'.
    int rows() const;
    void MakeRoomForFont(int fontRows);

    GLuint texture_ = 0;
    // The texture before the font last grew, kept until the frame's quads are drawn.
    GLuint retired_ = 0;
    int fontRows_ = 0;
    std::uint32_t fontVersion_ = 0;
    bool fontUploaded_ = false;
    std::unordered_map<const Texture*, Entry> entries_;
    int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
    bool overflowed_ = false;
    std::vector<std::uint8_t> scratch_;
};

}  // namespace engine::gl
