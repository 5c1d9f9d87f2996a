#pragma once

#include <GLES3/gl3.h>

#include <vector>

#include "engine/render/UiPainter.h"
#include "engine/render/gl/GlShader.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/GlUiAtlas.h"
#include "engine/text/TextLayout.h"

namespace engine {
class Font;
}

namespace engine::gl {

// The UI painter on GL ES 3: quads and text are batched into one vertex stream and drawn
// with one shader (rounded corners, fills and distance-field text in the fragment stage).
// Glyphs and small sprites share one atlas texture, so a batch ends only at a clip change
// or a large sprite.
class GlUiPainter : public UiPainter {
public:
    // `font` may be null: text is then skipped (the font loader has logged why).
    GlUiPainter(Font* font, GlTextureCache& textures);
    ~GlUiPainter() override;

    // Starts a pass over a drawable of the given pixel size.
    void Begin(int width, int height);
    // Draws what is batched and restores the GL state the 3D pass expects.
    void End();
    // Draw calls issued since the last Begin.
    int drawCalls() const { return drawCalls_; }
    bool ok() const { return shader_.id() != 0; }
    // The shared glyph and sprite atlas (world labels read the glyphs from it too).
    GlUiAtlas& atlas() { return atlas_; }

    void DrawQuad(const UiQuad& quad) override;
    void DrawText(const UiText& text) override;
    Vector2 MeasureText(std::string_view text, float fontSize) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;

private:
    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
        float lx, ly, hx, hy;              // local position from the centre, half size
        float radius, mode, fill, amount;  // mode 0 image, 1 text, 2 flat; fill method
        float forward, weight, outline, pad1;
    };
    void Flush();
    void SetTexture(GLuint texture);
    void ApplyClip();
    void Emit(const Vertex (&corners)[4]);

    Font* font_;
    GlTextureCache& textures_;
    GlUiAtlas atlas_;
    GlShader shader_;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Rect> clips_;
    std::vector<TextRun> runs_;
    std::vector<LaidGlyph> glyphs_;
    TextLayout layout_;
    GLuint texture_ = 0;
    bool batchTextured_ = false;  // the open batch holds a quad that reads texture_
    int width_ = 0, height_ = 0;
    int drawCalls_ = 0;
    std::size_t iboQuads_ = 0;
};

}  // namespace engine::gl
