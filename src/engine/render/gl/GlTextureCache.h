#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine::gl {

// GL copies of CPU textures, uploaded on first use and again when `version` changes.
// Entries whose texture is gone are freed by Purge.
class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The GL name of the texture, uploading it when new or changed; white when null/empty.
    GLuint Get(const std::shared_ptr<const Texture>& texture);
    // A 1x1 opaque white texture for flat colours.
    GLuint white() const { return white_; }
    // Frees the GL copies of textures nobody holds any more.
    void Purge();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Texture> source;
        GLuint name = 0;
        std::uint32_t version = 0;
        int width = 0, height = 0;
    };
    std::unordered_map<const Texture*, Entry> entries_;
    GLuint white_ = 0;
};

}  // namespace engine::gl
