/*
 * Batches UI quads and glyphs into a CPU vertex list and draws each batch with a single indexed GL
 * call. A frame runs from Begin through any mix of DrawQuad, DrawText, PushClip and PopClip to
 * End. A batch holds one texture and one scissor rectangle, so changing either first flushes what
 * is queued. Small sprites and text normally share the atlas texture, which keeps the batches
 * long; whatever the atlas turns down comes from the texture cache.
 */
#include "engine/render/gl/GlUiPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/gl/UiShaderSource.h"
#include "engine/text/Font.h"

namespace engine::gl {

GlUiPainter::GlUiPainter(Font* font, GlTextureCache& textures) : font_(font), textures_(textures) {
    shader_.Build("ui", kUiVertexSource, kUiFragmentSource);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    // Five vec4 attributes at 16-byte steps cover the 20 floats that DrawQuad and DrawText write
    // per vertex, so reordering those floats means changing the shader inputs too.
    for (GLuint i = 0; i < 5; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(static_cast<std::uintptr_t>(i * 16)));
    }
    glBindVertexArray(0);
    // Room for 1024 quads before the list has to grow.
    vertices_.reserve(4096);
}

GlUiPainter::~GlUiPainter() {
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteVertexArrays(1, &vao_);
}

// Drops anything left queued before the atlas frees its retired texture, so no pending quad can
// refer to it.
void GlUiPainter::Begin(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    drawCalls_ = 0;
    clips_.clear();
    vertices_.clear();
    texture_ = 0;
    atlas_.BeginFrame();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor of one so that it accumulates as coverage: a
    // half-transparent quad over an opaque target gives 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA
    // would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_SCISSOR_TEST);
}

void GlUiPainter::End() {
    // Must come before the state changes, since the last batch still needs blending and its
    // scissor.
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
}

void GlUiPainter::Flush() {
    // With no usable program the queue is still emptied, so it cannot pile up over a frame.
    if (vertices_.empty() || !ok()) {
        vertices_.clear();
        batchTextured_ = false;
        return;
    }
    const std::size_t quads = vertices_.size() / 4;
    // The element buffer binding belongs to the vertex array, so this bind is also what directs
    // the index upload below to ibo_.
    glBindVertexArray(vao_);
    if (quads > iboQuads_) {
        std::vector<GLuint> idx;
        // Capacity at least doubles, so rebuilds are rare: with room for 1024 quads, a batch of
        // 1025 makes indices for 2048. The pattern never changes, so smaller batches reuse it;
        // quad 1 is always 4, 5, 6, 4, 6, 7.
        iboQuads_ = std::max(quads, iboQuads_ * 2);
        idx.reserve(iboQuads_ * 6);
        for (std::size_t q = 0; q < iboQuads_; ++q) {
            const auto b = static_cast<GLuint>(q * 4);
            idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(GLuint)),
                     idx.data(), GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glUseProgram(shader_.id());
    glUniform2f(shader_.Uniform("u_screen"), static_cast<float>(width_),
                static_cast<float>(height_));
    glUniform1f(shader_.Uniform("u_edge"), Font::kEdge);
    glUniform1i(shader_.Uniform("u_tex"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    ++drawCalls_;
    vertices_.clear();
    batchTextured_ = false;
}

void GlUiPainter::SetTexture(GLuint texture) {
    // Called right before a textured quad is queued, which is what binds the batch to it;
    // a batch of flat quads so far takes any texture.
    if (texture != texture_ && batchTextured_) Flush();
    // Assigned after the flush, which still has to draw with the old texture.
    texture_ = texture;
    batchTextured_ = true;
}

// Corners must run around the quad, as the indices cut it into 0-1-2 and 0-2-3. Flush counts quads
// as vertices / 4, so they are added four at a time.
void GlUiPainter::Emit(const Vertex (&c)[4]) {
    vertices_.insert(vertices_.end(), std::begin(c), std::end(c));
}

void GlUiPainter::DrawQuad(const UiQuad& q) {
    if (q.rect.width <= 0 || q.rect.height <= 0 || q.color.a <= 0) return;
    if (q.fillMethod != FillMethod::None && q.fillAmount <= 0) return;
    // Flat quads read no texture, so they join whatever batch is open.
    Rect uv{0, 0, 1, 1};
    if (q.sprite != nullptr) {
        uv = q.sprite->uv;
        // The sprite's uv is relative to its own texture, so it is scaled into the placed region:
        // x 0.5 and width 0.5 in a region at 0.25 that is 0.125 wide become 0.3125 and 0.0625.
        if (const std::optional<Rect> at = atlas_.Place(q.sprite->texture)) {
            SetTexture(atlas_.texture());
            uv = {at->x + uv.x * at->width, at->y + uv.y * at->height, uv.width * at->width,
                  uv.height * at->height};
        } else {
            SetTexture(textures_.Get(q.sprite->texture));
        }
    }
    // Mode travels per vertex (0 sprite, 1 glyph, 2 flat), which lets all three share a batch.
    const float mode = q.sprite != nullptr ? 0.0f : 2.0f;
    const Vector2 c = q.rect.center();
    const float hx = q.rect.width * 0.5f, hy = q.rect.height * 0.5f;
    const float rad = q.rotationDeg * Mathf::Deg2Rad;
    const float cs = std::cos(rad), sn = std::sin(rad);
    const float fill = static_cast<float>(static_cast<int>(q.fillMethod));
    const float amount = Mathf::Clamp01(q.fillAmount);
    Vertex v[4];
    // Offsets from the centre; the position gets them rotated, while the vertex also carries them
    // unrotated beside the half size. At 90 degrees the corner (-10, -5) lands at (5, -10) from
    // the centre.
    const float lx[4] = {-hx, hx, hx, -hx}, ly[4] = {-hy, -hy, hy, hy};
    const float u[4] = {uv.x, uv.x + uv.width, uv.x + uv.width, uv.x};
    const float w[4] = {uv.y, uv.y, uv.y + uv.height, uv.y + uv.height};
    for (int i = 0; i < 4; ++i)
        v[i] = {c.x + lx[i] * cs - ly[i] * sn,
                c.y + lx[i] * sn + ly[i] * cs,
                u[i],
                w[i],
                q.color.r,
                q.color.g,
                q.color.b,
                q.color.a,
                lx[i],
                ly[i],
                hx,
                hy,
                std::max(q.cornerRadius, 0.0f),
                mode,
                fill,
                amount,
                q.fillForward ? 1.0f : 0.0f,
                0,
                std::max(q.outlineWidth, 0.0f),
                0};
    Emit(v);
}

void GlUiPainter::DrawText(const UiText& t) {
    if (font_ == nullptr || t.text.empty() || t.color.a <= 0 || t.fontSize <= 0) return;
    runs_.clear();
    runs_.push_back({t.text, t.color, t.bold, 1});
    glyphs_.clear();
    layout_.Layout(*font_, runs_, {t.rect, t.fontSize, t.alignment, t.wrap, t.lineSpacing},
                   glyphs_);
    // Read after layout, as is the atlas sync, so a font atlas that changed during layout is
    // copied in before its glyphs are drawn. With a 1024x256 font atlas in 768 rows the sync scale
    // is (1, 1/3), taking v 0.75 to 0.25.
    Vector2 uvScale = font_->GlyphUvToAtlas();
    if (const std::optional<Vector2> scale = atlas_.SyncFont(font_->atlas())) {
        SetTexture(atlas_.texture());
        uvScale = {uvScale.x * scale->x, uvScale.y * scale->y};
    } else {
        SetTexture(textures_.Get(font_->atlas()));
    }
    for (const LaidGlyph& g : glyphs_) {
        const Rect& r = g.quad;
        const float weight = g.bold ? 0.1f : 0.0f;
        const float xs[4] = {r.x, r.x + r.width, r.x + r.width, r.x};
        const float ys[4] = {r.y, r.y, r.y + r.height, r.y + r.height};
        const float u0 = g.uv.x * uvScale.x, u1 = (g.uv.x + g.uv.width) * uvScale.x;
        const float v0 = g.uv.y * uvScale.y, v1 = (g.uv.y + g.uv.height) * uvScale.y;
        const float us[4] = {u0, u1, u1, u0};
        const float vs[4] = {v0, v0, v1, v1};
        Vertex v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = {xs[i], ys[i], us[i], vs[i], g.color.r, g.color.g, g.color.b, g.color.a, 0, 0,
                    1,     1,     0,     1,     0,         1,         1,         weight,    0, 0};
        Emit(v);
    }
}

// Without a font the width is 0 and the height is fontSize.
Vector2 GlUiPainter::MeasureText(std::string_view text, float fontSize) {
    if (font_ == nullptr) return {0, fontSize};
    return TextLayout::Measure(*font_, text, fontSize);
}

// Intersects with the top of the stack only, which already includes every outer clip. {80, 10, 60,
// 60} inside {0, 0, 100, 50} becomes {80, 10, 20, 40}; rectangles that don't meet get a zero size,
// not a negative one.
void GlUiPainter::PushClip(const Rect& rect) {
    Flush();
    Rect r = rect;
    if (!clips_.empty()) {
        const Rect& o = clips_.back();
        const float x0 = std::max(r.x, o.x), y0 = std::max(r.y, o.y);
        const float x1 = std::min(r.x + r.width, o.x + o.width),
                    y1 = std::min(r.y + r.height, o.y + o.height);
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clips_.push_back(r);
    ApplyClip();
}

void GlUiPainter::PopClip() {
    if (clips_.empty()) return;  // unbalanced pop: ignore rather than corrupt the stack
    // Quads queued under this clip must be drawn before its scissor is replaced.
    Flush();
    clips_.pop_back();
    ApplyClip();
}

void GlUiPainter::ApplyClip() {
    if (clips_.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect& r = clips_.back();
    glEnable(GL_SCISSOR_TEST);
    // Rounds outwards so partly covered edge pixels are kept: x 10.4 with width 5.2 covers pixels
    // 10 up to 16, a scissor width of 6.
    const auto x0 = static_cast<GLint>(std::floor(r.x)), y0 = static_cast<GLint>(std::floor(r.y));
    const auto x1 = static_cast<GLint>(std::ceil(r.x + r.width)),
               y1 = static_cast<GLint>(std::ceil(r.y + r.height));
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

}  // namespace engine::gl
