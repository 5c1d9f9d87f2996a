#pragma once

#include <GLES3/gl3.h>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlShader.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/GlUiPainter.h"
#include "engine/text/TextLayout.h"

namespace engine {
class Font;
class Camera;
class MeshRenderer;
class SpriteRenderer;
class TextLabel;
class ParticleSystem;
class BlobShadow;
class Light;
struct Mesh;
}  // namespace engine

namespace engine::gl {

// The GL ES 3 renderer. Needs a current context when made and while it lives. Each frame
// it reads the scene, groups everything by mesh and texture, and issues one instanced
// draw per group: meshes (lit, cut-off fill, unlit), blob shadows, see-through meshes,
// sprites, particles and world labels all share one program; then it runs the UI pass.
class GlRenderer : public Renderer {
public:
    // `keepAlive` holds whatever owns the GL context, so the context outlives the renderer.
    explicit GlRenderer(std::shared_ptr<void> keepAlive = nullptr);
    ~GlRenderer() override;

    bool ok() const override { return ok_; }
    void Render(Scene& scene) override;
    void SetUiPass(UiPass pass) override { uiPass_ = std::move(pass); }
    Texture ReadPixels() const override;
    void RequestCapture(std::function<void(const Texture&)> onCaptured) override {
        capture_ = std::move(onCaptured);
    }
    const RenderStats& stats() const override { return stats_; }
    UiPainter& painter() override { return *painter_; }

private:
    struct Instance {
        float model[16];
        float color[4];
        float base[4];    // cut-off fill base colour, or sprite/glyph uv rect
        float params[4];  // cutoff or weight, kind, fill bounds min y, max y
    };
    struct GpuMesh {
        std::weak_ptr<const Mesh> source;
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
        std::uint32_t version = 0;
    };
    struct Draw {
        const GpuMesh* mesh;
        GLuint texture;
        std::size_t first, count;
        int pass;  // 0 opaque, 1 blended no depth write, 2 blended double-sided
    };
    struct Item {
        const Mesh* mesh;
        std::shared_ptr<const Mesh> owner;
        Instance data;
        float depth;
    };

    const GpuMesh* Upload(const std::shared_ptr<const Mesh>& mesh);
    void Collect(Scene& scene);
    void BuildItems();
    void AddGroups(std::vector<Item>& items, GLuint texture, int pass, bool sortByMesh);
    void Issue(const Matrix4x4& viewProj);

    std::shared_ptr<void> keepAlive_;  // first member: destroyed last
    bool ok_ = false;
    GlShader shader_;
    GlShader sky_;
    GLuint skyVao_ = 0;
    // The multisampled target the frame is drawn into, then resolved to the window (through a
    // buffer of its own where the window's format does not match).
    void PrepareTarget(int width, int height);
    void ResolveScene();
    void Present();
    bool MakeResolveBuffer(GLenum format, int width, int height);
    void DropResolveBuffer();
    void DrawSky(const Camera& camera, const Matrix4x4& viewProj);
    GLuint msaaFbo_ = 0, msaaColor_ = 0, msaaDepth_ = 0, resolveFbo_ = 0, resolveColor_ = 0;
    int msaaWidth_ = 0, msaaHeight_ = 0, samples_ = 0;
    GLenum msaaFormat_ = GL_RGBA8;
    bool resolveToWindow_ = false, checkResolve_ = false, directRefused_ = false;
    // This frame drew a scene, through the multisampled target (when there is one).
    bool sceneFrame_ = false;
    float time_ = 0, fogStart_ = 0, fogEnd_ = 0;
    Color fogColor_;
    GlTextureCache textures_;
    std::unique_ptr<Font> font_;
    std::unique_ptr<GlUiPainter> painter_;
    UiPass uiPass_;
    std::function<void(const Texture&)> capture_;
    RenderStats stats_;
    GLuint instanceVbo_ = 0;
    std::size_t instanceCapacity_ = 0;
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::shared_ptr<Mesh> quad_, disc_;
    std::int64_t frame_ = 0;

    // Per-frame scratch, kept to avoid reallocating.
    std::vector<MeshRenderer*> meshRenderers_;
    std::vector<SpriteRenderer*> sprites_;
    std::vector<TextLabel*> labels_;
    std::vector<ParticleSystem*> particleSystems_;
    std::vector<BlobShadow*> shadows_;
    Light* light_ = nullptr;
    std::vector<Item> opaque_, blended_, shadowItems_;
    std::vector<std::pair<GLuint, Item>> spriteItems_;
    std::vector<Item> particleItems_, glyphItems_;
    std::vector<Instance> instances_;
    std::vector<Draw> draws_;
    std::vector<TextRun> runs_;
    std::vector<LaidGlyph> glyphs_;
    TextLayout layout_;
    Vector2 glyphUvScale_{1, 1};
    GLuint glyphTexture_ = 0;
    Vector3 cameraPos_, cameraRight_, cameraUp_, cameraForward_;
};

}  // namespace engine::gl
