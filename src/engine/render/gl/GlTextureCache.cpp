/*
 * Keeps one GL texture for each CPU texture it is asked for, keyed by the source object's address.
 * Get answers the white texture for unusable input; otherwise it finds or makes the entry and
 * sends pixels only when the source, its version or its size differs. Entries hold just a weak
 * pointer, so they outlive their sources until Purge runs.
 */
#include "engine/render/gl/GlTextureCache.h"

namespace engine::gl {
namespace {

void Upload(GLuint name, const Texture& t, bool resized) {
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (resized)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     t.rgba.data());
    else
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, t.width, t.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        t.rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

GlTextureCache::GlTextureCache() {
    glGenTextures(1, &white_);
    Texture w{1, 1, {255, 255, 255, 255}, 0};
    Upload(white_, w, true);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [key, e] : entries_) glDeleteTextures(1, &e.name);
    glDeleteTextures(1, &white_);
}

GLuint GlTextureCache::Get(const std::shared_ptr<const Texture>& texture) {
    if (!texture || texture->width <= 0 || texture->height <= 0 ||
        texture->rgba.size() < static_cast<std::size_t>(texture->width) *
                                   static_cast<std::size_t>(texture->height) * 4)
        return white_;
    Entry& e = entries_[texture.get()];
    // The same address may now hold a different texture; the weak pointer tells.
    const bool same = !e.source.expired() && e.source.lock() == texture;
    if (e.name == 0) glGenTextures(1, &e.name);
    if (!same || e.version != texture->version || e.width != texture->width ||
        e.height != texture->height) {
        // A new source at a reused address respecifies the storage even at equal size; a version
        // change alone rewrites the pixels in place.
        const bool resized = !same || e.width != texture->width || e.height != texture->height;
        Upload(e.name, *texture, resized);
        e.source = texture;
        e.version = texture->version;
        e.width = texture->width;
        e.height = texture->height;
    }
    return e.name;
}

void GlTextureCache::Purge() {
    std::erase_if(entries_, [](auto& kv) {
        if (!kv.second.source.expired()) return false;
        // Entry has no destructor that frees its GL name, so it must be deleted before the entry
        // is erased.
        glDeleteTextures(1, &kv.second.name);
        return true;
    });
}

}  // namespace engine::gl
