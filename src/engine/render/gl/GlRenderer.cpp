/*
 * Draws a scene in one pass over its components: Render collects what is visible, turns it into
 * instance records, groups those into draw calls and issues them from a single instance buffer.
 * With a camera, the 3D frame goes to a multisampled target, which is resolved before the UI is
 * painted on top; a capture is read after the UI and before the copy to the window. Camera axes,
 * fog and light are members that Render and Collect fill and the later steps read, so the order
 * inside Render matters. GPU copies of meshes are cached by address and checked against a weak
 * reference. GL calls run throughout, from constructor to destructor, so the context must be
 * current on the calling thread.
 */
#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/gl/MeshShaderSource.h"
#include "engine/runtime/Engine.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace engine::gl {
namespace {

// CPU seconds of the calling thread: unlike wall time, not inflated by other processes.
double ThreadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Fill range given to lit and unlit meshes, in the two slots where a cutoff-fill mesh carries its
// lowest and highest y. It is wide enough that ordinary mesh heights fall inside it.
constexpr float kNoFillLow = -1e6f, kNoFillHigh = 1e6f;

// Multiplies up the parent chain, parent on the left, so a child's offset is turned and scaled by
// its ancestors. The full product keeps the shear that a rotated child gets under a non-uniformly
// scaled parent, which a single position, rotation and scale cannot hold.
Matrix4x4 WorldMatrix(const Transform& t) {
    const Matrix4x4 local = Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    return t.parent() != nullptr ? WorldMatrix(*t.parent()) * local : local;
}

// A matrix whose columns are the given axes and origin.
Matrix4x4 Basis(Vector3 x, Vector3 y, Vector3 z, Vector3 origin) {
    // Only the upper three rows are written; the bottom row stays as a default Matrix4x4 has it.
    Matrix4x4 m;
    const Vector3 cols[4] = {x, y, z, origin};
    for (int c = 0; c < 4; ++c) {
        m.at(0, c) = cols[c].x;
        m.at(1, c) = cols[c].y;
        m.at(2, c) = cols[c].z;
    }
    return m;
}

void Put(float (&dst)[4], Color c) { dst[0] = c.r, dst[1] = c.g, dst[2] = c.b, dst[3] = c.a; }
void Put(float (&dst)[4], float a, float b, float c, float d) {
    dst[0] = a, dst[1] = b, dst[2] = c, dst[3] = d;
}

// The triple product of the three axes is the determinant of the upper 3x3 part, the volume scale.
// A zero scale on one axis gives 0; a uniform scale of 0.001 gives 1e-9 and still passes. The
// absolute value lets mirrored objects, whose determinant is negative, through.
bool Degenerate(const Matrix4x4& m) {
    const Vector3 x{m.at(0, 0), m.at(1, 0), m.at(2, 0)}, y{m.at(0, 1), m.at(1, 1), m.at(2, 1)},
        z{m.at(0, 2), m.at(1, 2), m.at(2, 2)};
    return std::fabs(Vector3::Dot(Vector3::Cross(x, y), z)) < 1e-12f;
}

}  // namespace

GlRenderer::GlRenderer(std::shared_ptr<void> keepAlive) : keepAlive_(std::move(keepAlive)) {
    // The && stops at the first program that fails, so the sky program is not built after a mesh
    // program failure. Render skips both the 3D drawing and the UI while ok_ is false, but still
    // clears the frame.
    ok_ = shader_.Build("mesh", kMeshVertexSource, kMeshFragmentSource) &&
          sky_.Build("sky", kSkyVertexSource, kSkyFragmentSource);
    // Stays without attributes: a core profile needs some vertex array bound for a draw, even one
    // that reads no buffers.
    glGenVertexArrays(1, &skyVao_);
    // Four samples smooth every edge; drivers that offer fewer get what they have.
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // A result below 2 switches multisampling off everywhere: PrepareTarget, ResolveScene, Present
    // and ReadPixels all test samples_.
    samples_ = std::min(4, static_cast<int>(maxSamples));
    font_ = Font::LoadDefault();
    // The painter gets a bare font pointer, null if no font was loaded, and works on this
    // renderer's texture cache, so font_ and textures_ have to stay valid as long as it does.
    painter_ = std::make_unique<GlUiPainter>(font_.get(), textures_);
    ok_ = ok_ && painter_->ok();
    glGenBuffers(1, &instanceVbo_);
    quad_ = std::make_shared<Mesh>();
    quad_->name = "Quad";
    const Vector3 n{0, 0, 1};
    // One unit wide and centred on the origin, so the first two columns of an instance matrix are
    // directly the width and height vectors of the drawn quad. Texture v grows upwards, matching
    // the bottom-up rows of Texture.
    quad_->vertices = {{{-0.5f, -0.5f, 0}, n, {0, 0}},
                       {{0.5f, -0.5f, 0}, n, {1, 0}},
                       {{0.5f, 0.5f, 0}, n, {1, 1}},
                       {{-0.5f, 0.5f, 0}, n, {0, 1}}};
    quad_->indices = {0, 1, 2, 0, 2, 3};
    // Radius 0.5, so scaling by a diameter gives the wanted radius (see the shadows in
    // BuildItems).
    disc_ = MeshFactory::Disc(0.5f, 20);
    if (!ok_) Debug::LogError("render: the GL programs could not be built; nothing will be drawn");
}

GlRenderer::~GlRenderer() {
    for (auto& [key, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    glDeleteBuffers(1, &instanceVbo_);
    glDeleteVertexArrays(1, &skyVao_);
    if (msaaFbo_ != 0) glDeleteFramebuffers(1, &msaaFbo_);
    if (msaaColor_ != 0) glDeleteRenderbuffers(1, &msaaColor_);
    if (msaaDepth_ != 0) glDeleteRenderbuffers(1, &msaaDepth_);
    DropResolveBuffer();
}

namespace {

// The window's colour buffer as a renderbuffer format when it is plain 8-bit RGB or RGBA, the
// formats a multisampled frame can be resolved into directly (such a blit needs the same
// format on both sides); 0 otherwise.
GLenum WindowColourFormat() {
    // Framebuffer 0 is what the queries below look at, and it stays bound on return; PrepareTarget
    // binds its own target afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const GLenum sizes[4] = {
        GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE,
        GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE};
    GLint bits[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i)
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, sizes[i], &bits[i]);
    // An sRGB-encoded window is turned down as well, since its format would differ from the linear
    // GL_RGBA8 or GL_RGB8 of the multisampled buffer. A GL error still pending from earlier calls
    // also ends in 0, which merely selects the path through a separate buffer.
    GLint encoding = GL_LINEAR;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK,
                                          GL_FRAMEBUFFER_ATTACHMENT_COLOR_ENCODING, &encoding);
    if (glGetError() != GL_NO_ERROR || encoding != GL_LINEAR || bits[0] != 8 || bits[1] != 8 ||
        bits[2] != 8)
        return 0;
    // Eight alpha bits give GL_RGBA8 and none give GL_RGB8; any other count, such as 2, has no
    // match here.
    return bits[3] == 8 ? GL_RGBA8 : (bits[3] == 0 ? GL_RGB8 : 0);
}

}  // namespace

// Creates the framebuffer and renderbuffer names once and gives them new storage on each call, so
// a resize reuses them. Leaves resolveFbo_ bound; false means the driver does not accept the
// combination.
bool GlRenderer::MakeResolveBuffer(GLenum format, int width, int height) {
    if (resolveFbo_ == 0) {
        glGenFramebuffers(1, &resolveFbo_);
        glGenRenderbuffers(1, &resolveColor_);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, resolveColor_);
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void GlRenderer::DropResolveBuffer() {
    if (resolveFbo_ != 0) glDeleteFramebuffers(1, &resolveFbo_);
    if (resolveColor_ != 0) glDeleteRenderbuffers(1, &resolveColor_);
    // Zero marks the buffer as absent: MakeResolveBuffer then creates new names, and ReadPixels
    // does not try to read from it.
    resolveFbo_ = resolveColor_ = 0;
}

// Binds the multisampled target, building it on first use and rebuilding its storage when the
// frame size changes. With fewer than two samples it binds nothing, and drawing goes to the
// framebuffer already bound.
void GlRenderer::PrepareTarget(int width, int height) {
    if (samples_ < 2) return;
    if (msaaFbo_ == 0 || width != msaaWidth_ || height != msaaHeight_) {
        if (msaaFbo_ == 0) {
            glGenFramebuffers(1, &msaaFbo_);
            glGenRenderbuffers(1, &msaaColor_);
            glGenRenderbuffers(1, &msaaDepth_);
        }
        // Resolved straight into the window when it has a format to match, the frame needs
        // no buffer of its own and one copy less. Else the 3D frame is resolved into a plain
        // RGBA8 buffer, where the UI (smoothed by its own shader) is drawn on top, then
        // copied to the window.
        const GLenum direct = directRefused_ ? 0 : WindowColourFormat();
        resolveToWindow_ = direct != 0;
        // Both ends of a multisample resolve need the same format, so the resolve buffer, when
        // there is one, is created with this value too.
        msaaFormat_ = resolveToWindow_ ? direct : GL_RGBA8;
        bool resolved = true;
        if (resolveToWindow_)
            DropResolveBuffer();
        else
            resolved = MakeResolveBuffer(msaaFormat_, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, msaaColor_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, msaaFormat_, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, width,
                                         height);
        glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  msaaColor_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msaaDepth_);
        // Failure is permanent for this renderer: with samples_ at 0 the later frames skip the
        // target, the resolve and the final copy, and draw into the window bound here.
        if (!resolved || glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Debug::LogWarning(
                "render: no multisampled target on this driver; edges are drawn without smoothing");
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            samples_ = 0;
            return;
        }
        // The size is recorded only after success and also serves as the blit rectangle in
        // ResolveScene and Present.
        msaaWidth_ = width;
        msaaHeight_ = height;
        // A complete framebuffer does not prove that the window accepts the resolve, so the first
        // direct blit after a rebuild is checked for an error.
        checkResolve_ = resolveToWindow_;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_);
}

// Averages the samples into the window or the resolve buffer and leaves that one bound, so the UI
// pass draws on top of the finished 3D frame. A frame without a camera was drawn straight to the
// window and has nothing to resolve.
void GlRenderer::ResolveScene() {
    if (!sceneFrame_ || samples_ < 2 || msaaFbo_ == 0) return;
    // Errors left by earlier calls are drained first; otherwise one of them would be taken for a
    // refused blit below. The check runs only when a target has been rebuilt, because glGetError
    // can stall the driver.
    if (checkResolve_)
        while (glGetError() != GL_NO_ERROR) {
        }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveToWindow_ ? 0 : resolveFbo_);
    // Source and destination rectangles are equal because a multisampled blit may not scale.
    glBlitFramebuffer(0, 0, msaaWidth_, msaaHeight_, 0, 0, msaaWidth_, msaaHeight_,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    if (checkResolve_) {
        checkResolve_ = false;
        // A driver may still refuse the window as a resolve target: this frame and every
        // later one then go through a buffer of the frame's own format.
        if (glGetError() != GL_NO_ERROR) {
            // Remembered beyond this size: when PrepareTarget rebuilds after a resize, it no
            // longer asks for the window's format and goes to the buffer at once.
            directRefused_ = true;
            resolveToWindow_ = false;
            MakeResolveBuffer(msaaFormat_, msaaWidth_, msaaHeight_);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
            glBlitFramebuffer(0, 0, msaaWidth_, msaaHeight_, 0, 0, msaaWidth_, msaaHeight_,
                              GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, resolveToWindow_ ? 0 : resolveFbo_);
}

// Copies the resolve buffer, now with the UI on it, to the window. When the frame was resolved
// directly or drawn without multisampling, it is already there.
void GlRenderer::Present() {
    if (!sceneFrame_ || samples_ < 2 || msaaFbo_ == 0 || resolveToWindow_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, msaaWidth_, msaaHeight_, 0, 0, msaaWidth_, msaaHeight_,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::DrawSky(const Camera& camera, const Matrix4x4& viewProj) {
    // A sky colour with zero alpha turns the gradient off and leaves the clear colour as the
    // background.
    if (camera.skyTopColor.a <= 0) return;
    // The horizon is where a point far ahead at the camera's height lands on screen.
    Vector3 flat{cameraForward_.x, 0, cameraForward_.z};
    // The bottom edge in clip coordinates. It stays so when the camera looks straight up or down,
    // where the flattened forward vector has no direction to normalize.
    float horizonY = -1;
    if (flat.sqrMagnitude() > 1e-6f) {
        // The factor 0.9 keeps the sample point short of the far plane. It has the camera's own
        // height, so the camera's pitch moves it up or down the screen.
        const Vector3 far = cameraPos_ + flat.normalized() * (camera.farClipPlane * 0.9f);
        const float clip[4] = {far.x, far.y, far.z, 1};
        float out[4] = {0, 0, 0, 0};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) out[r] += viewProj.at(r, c) * clip[c];
        // A w near zero or negative means the point is not in front of the camera, and dividing by
        // it would be meaningless. For example, y = 30 and w = 60 give 0.5, a horizon three
        // quarters of the way up the screen.
        if (out[3] > 1e-5f) horizonY = std::clamp(out[1] / out[3], -1.0f, 1.0f);
    }
    // The sky ignores and leaves untouched the cleared depth buffer, so everything Issue draws
    // afterwards can cover it.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(sky_.id());
    const Color top = camera.skyTopColor, horizon = camera.backgroundColor;
    glUniform3f(sky_.Uniform("u_top"), top.r, top.g, top.b);
    glUniform3f(sky_.Uniform("u_horizon"), horizon.r, horizon.g, horizon.b);
    glUniform1f(sky_.Uniform("u_horizonY"), horizonY);
    glBindVertexArray(skyVao_);
    // No buffers are bound to this vertex array; the vertex shader has to make the three corners
    // itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++stats_.drawCalls;
    glDepthMask(GL_TRUE);
}

// Returns the GPU copy of a mesh, uploading it when it is new or its version has changed. The
// pointer is kept in draws_ while further meshes are uploaded, so meshes_ must be a container that
// does not move its elements on insertion.
const GlRenderer::GpuMesh* GlRenderer::Upload(const std::shared_ptr<const Mesh>& mesh) {
    GpuMesh& g = meshes_[mesh.get()];
    // The key is a bare address, and a new mesh can be allocated where a deleted one was.
    // Comparing the weak reference with the mesh itself tells the two apart, even when their
    // versions are equal.
    const bool same = !g.source.expired() && g.source.lock() == mesh;
    if (same && g.version == mesh->version) return &g;
    // An index past the vertices would make the GPU read outside the buffer: such a mesh
    // is drawn as nothing, once reported.
    const auto vertexCount = mesh->vertices.size();
    const bool valid = mesh->indices.size() % 3 == 0 &&
                       std::all_of(mesh->indices.begin(), mesh->indices.end(),
                                   [vertexCount](std::uint32_t i) { return i < vertexCount; });
    if (!valid)
        Debug::LogError("render: mesh \"" + mesh->name +
                        "\" has indices past its vertices or a partial triangle; it is not drawn");
    // The vertex array records the layout and the index buffer binding, so this setup is done once
    // per entry; later uploads only replace the buffers' contents.
    if (g.vao == 0) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
        // Attributes 3 to 9 advance once per instance instead of once per vertex. Their pointers
        // are left to Issue, because the offset into the shared instance buffer differs from draw
        // to draw.
        for (GLuint i = 3; i <= 9; ++i) {
            glEnableVertexAttribArray(i);
            glVertexAttribDivisor(i, 1);
        }
        glBindVertexArray(0);
    }
    // The index buffer binding belongs to the vertex array, so it must be bound before the index
    // upload below; otherwise that upload would go to whichever array was current.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh->vertices.size() * sizeof(MeshVertex)),
                 mesh->vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(std::uint32_t)),
                 mesh->indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    // Recorded for an invalid mesh too, so its error is logged once per version and not on every
    // frame. Its index count of 0 makes the draw call produce nothing.
    g.source = mesh;
    g.version = mesh->version;
    g.indexCount = valid ? static_cast<GLsizei>(mesh->indices.size()) : 0;
    return &g;
}

// Sorts the scene's live components into lists by type. The lists hold bare pointers meant for the
// current frame, and clearing them first drops those of the frame before.
void GlRenderer::Collect(Scene& scene) {
    meshRenderers_.clear();
    sprites_.clear();
    labels_.clear();
    particleSystems_.clear();
    shadows_.clear();
    light_ = nullptr;
    for (const auto& go : scene.objects()) {
        if (go->IsDestroyPending() || !go->activeInHierarchy()) continue;
        for (const auto& c : go->components()) {
            Component* comp = c.get();
            if (!comp->enabled() || comp->IsDestroyPending()) continue;
            // The first matching cast wins, so a derived type lands with its base: a RichTextLabel
            // is collected as a TextLabel.
            if (auto* mr = dynamic_cast<MeshRenderer*>(comp)) {
                if (mr->visible && mr->mesh()) meshRenderers_.push_back(mr);
            } else if (auto* ps = dynamic_cast<ParticleSystem*>(comp)) {
                if (ps->particleCount() > 0) particleSystems_.push_back(ps);
            } else if (auto* tl = dynamic_cast<TextLabel*>(comp)) {
                if (!tl->text.empty()) labels_.push_back(tl);
            } else if (auto* sr = dynamic_cast<SpriteRenderer*>(comp)) {
                // Kept even without a picture, since BuildItems then draws a flat coloured quad.
                sprites_.push_back(sr);
            } else if (auto* bs = dynamic_cast<BlobShadow*>(comp)) {
                shadows_.push_back(bs);
            } else if (auto* l = dynamic_cast<Light*>(comp)) {
                // One light serves the whole frame: the first enabled one in scene order. Further
                // lights are ignored, and without any the fallback values in BuildItems and Issue
                // apply.
                if (light_ == nullptr) light_ = l;
            }
        }
    }
}

// Turns the collected components into items: a model matrix plus three four-float slots (color,
// base, params). The second value of params is the kind that tells the one shared shader how to
// read the others. Needs the camera axes already set, since billboards and depths are built from
// them.
void GlRenderer::BuildItems() {
    opaque_.clear();
    blended_.clear();
    shadowItems_.clear();
    spriteItems_.clear();
    particleItems_.clear();
    glyphItems_.clear();
    // Distance along the view direction, not the straight-line distance, so objects on a plane
    // parallel to the screen compare as equally deep.
    auto depthOf = [&](Vector3 p) { return Vector3::Dot(p - cameraPos_, cameraForward_); };

    for (MeshRenderer* mr : meshRenderers_) {
        const Mesh& mesh = *mr->mesh();
        const Material& mat = *mr->material();
        Item it{&mesh, mr->mesh(), {}, 0};
        const Matrix4x4 world = WorldMatrix(mr->transform());
        // Dropped items are missing from stats_.meshInstances as well, because it is counted from
        // the finished lists.
        if (Degenerate(world)) continue;
        std::memcpy(it.data.model, world.m, sizeof world.m);
        const Color color = mat.color();
        Put(it.data.color, color);
        const ShaderKind kind = mat.kind();
        if (kind == ShaderKind::CutoffFill) {
            Put(it.data.base, mat.GetColor("_BaseColor", Color(0.82f, 0.8f, 0.76f)));
            // The height range comes from the mesh's own bounds, before the world matrix, so the
            // fill follows the object when it moves, turns or scales.
            Put(it.data.params, mat.GetFloat("_Cutoff", 1.01f), kCutoffFill, mesh.boundsMin().y,
                mesh.boundsMax().y);
        } else {
            Put(it.data.base, 0, 0, 0, 0);
            Put(it.data.params, 0, kind == ShaderKind::Unlit ? kUnlit : kLit, kNoFillLow,
                kNoFillHigh);
        }
        // Depth is taken at the object's origin, not at its nearest point. Alpha below 0.999 sends
        // the item to the blended list, which Render sorts by this depth; the rest goes to the
        // opaque list.
        it.depth = depthOf(world.MultiplyPoint3x4(Vector3::zero()));
        (color.a < 0.999f ? blended_ : opaque_).push_back(std::move(it));
    }

    const float strength = light_ != nullptr ? light_->shadowStrength : 0.45f;
    for (BlobShadow* bs : shadows_) {
        const Vector3 p = bs->transform().position();
        Item it{disc_.get(), disc_, {}, 0};
        const float d = bs->radius * 2;
        // The shadow lies flat 0.015 above groundHeight, so it does not fight with the ground for
        // the same depth, and it ignores the object's rotation and scale. A radius of 0.8 gives a
        // scale of 1.6, which turns the disc of radius 0.5 into one of 0.8.
        const Matrix4x4 m = Matrix4x4::TRS({p.x, bs->groundHeight + 0.015f, p.z},
                                           Quaternion::identity(), {d, 1, d});
        std::memcpy(it.data.model, m.m, sizeof m.m);
        Put(it.data.color, 0, 0, 0, strength);
        Put(it.data.base, 0, 0, 0, 0);
        Put(it.data.params, 0, kShadow, 0, 0);
        shadowItems_.push_back(std::move(it));
    }

    for (SpriteRenderer* sr : sprites_) {
        const Transform& t = sr->transform();
        Matrix4x4 m;
        // Facing the camera, the quad takes the camera's axes and keeps only the object's position
        // and scale. Otherwise its size is applied first and the full world matrix after it.
        if (sr->faceCamera) {
            const Vector3 s = t.lossyScale();
            m = Basis(cameraRight_ * (sr->size.x * s.x), cameraUp_ * (sr->size.y * s.y),
                      -cameraForward_, t.position());
        } else {
            m = WorldMatrix(t) * Matrix4x4::TRS(Vector3::zero(), Quaternion::identity(),
                                                {sr->size.x, sr->size.y, 1});
        }
        Item it{quad_.get(), quad_, {}, 0};
        std::memcpy(it.data.model, m.m, sizeof m.m);
        Put(it.data.color, sr->color);
        const Rect uv = sr->sprite ? sr->sprite->uv : Rect{0, 0, 1, 1};
        Put(it.data.base, uv.x, uv.y, uv.width, uv.height);
        Put(it.data.params, 0, kSprite, 0, 0);
        it.depth = depthOf(t.position());
        // The white texture leaves the tint as the only colour, so plain quads need no shader kind
        // of their own.
        const GLuint tex = sr->sprite ? textures_.Get(sr->sprite->texture) : textures_.white();
        spriteItems_.emplace_back(tex, std::move(it));
    }

    for (ParticleSystem* ps : particleSystems_) {
        for (const Particle& p : ps->particles()) {
            // Life runs from 0 at birth to 1 at death. With age 0.5, lifetime 2 and endSizeFactor
            // 0.4 it is 0.25, and the size is multiplied by 0.85.
            const float life = Mathf::Clamp01(p.age / p.lifetime);
            const float size = p.size * Mathf::LerpUnclamped(1, ps->endSizeFactor, life);
            Item it{quad_.get(), quad_, {}, 0};
            const Matrix4x4 m =
                Basis(cameraRight_ * size, cameraUp_ * size, -cameraForward_, p.position);
            std::memcpy(it.data.model, m.m, sizeof m.m);
            Color c = p.color;
            // Squaring makes the fade slow at first and quick at the end: a quarter of the way
            // through, alpha is still 0.9375 of its start.
            if (ps->fadeOut) c.a *= 1 - life * life;
            Put(it.data.color, c);
            Put(it.data.base, 0, 0, 1, 1);
            Put(it.data.params, 0, kParticle, 0, 0);
            particleItems_.push_back(std::move(it));
        }
    }

    // Glyphs come from the UI painter's atlas, so the font is on the GPU only once.
    glyphUvScale_ = {1, 1};
    // Zero stays harmless when there is no font or no label, since no glyph items are made then
    // and AddGroups returns at once.
    glyphTexture_ = 0;
    if (font_ != nullptr && !labels_.empty()) {
        glyphUvScale_ = font_->GlyphUvToAtlas();
        // When the font has a place in the painter's atlas, the glyph coordinates are scaled once
        // more to fit that larger texture. Without one, the font's own atlas is used as a separate
        // texture and the first scale is enough.
        if (const std::optional<Vector2> scale = painter_->atlas().SyncFont(font_->atlas())) {
            glyphUvScale_ = {glyphUvScale_.x * scale->x, glyphUvScale_.y * scale->y};
            glyphTexture_ = painter_->atlas().texture();
        } else {
            glyphTexture_ = textures_.Get(font_->atlas());
        }
    }
    if (font_ != nullptr) {
        for (TextLabel* tl : labels_) {
            const Transform& t = tl->transform();
            // runs_ and glyphs_ are members reused for each label, which keeps their memory
            // between labels and frames.
            runs_.clear();
            if (tl->richText)
                RichText::Parse(tl->text, tl->color, tl->bold, tl->fontSize, runs_);
            else
                runs_.push_back({tl->text, tl->color, tl->bold, 1});
            glyphs_.clear();
            // An empty rectangle at the origin makes the alignment work around the object's
            // position: MiddleCenter centres the block on it. Wrapping is off because there is no
            // width to wrap to. The font size is in world units, so the glyph quads are too.
            layout_.Layout(*font_, runs_, {{0, 0, 0, 0}, tl->fontSize, tl->alignment, false, 1},
                           glyphs_);
            // The scale goes into the right and up vectors, so it stretches both the glyph sizes
            // and the distances between them.
            const Vector3 s = t.lossyScale();
            Vector3 right, up, fwd;
            if (tl->faceCamera) {
                right = cameraRight_ * s.x;
                up = cameraUp_ * s.y;
                fwd = -cameraForward_;
            } else {
                right = t.right() * s.x;
                up = t.up() * s.y;
                fwd = t.forward();
            }
            const Vector3 origin = t.position();
            for (const LaidGlyph& g : glyphs_) {
                const Vector2 c = g.quad.center();
                Item it{quad_.get(), quad_, {}, 0};
                // The unit quad is stretched to the glyph's size and moved to its centre. At a
                // scale of 2, a glyph 0.3 wide centred at x = 0.6 becomes 0.6 wide and sits 1.2 to
                // the right of the label's origin.
                const Matrix4x4 m = Basis(right * g.quad.width, up * g.quad.height, fwd,
                                          origin + right * c.x + up * c.y);
                std::memcpy(it.data.model, m.m, sizeof m.m);
                Put(it.data.color, g.color);
                Put(it.data.base, g.uv.x * glyphUvScale_.x, g.uv.y * glyphUvScale_.y,
                    g.uv.width * glyphUvScale_.x, g.uv.height * glyphUvScale_.y);
                // A light outline travels as a negative opacity.
                const bool lightOutline = TextLabel::OutlineFor(g.color).r > 0.5f;
                // Clamped to 0..1 before the sign is applied, so the sign is free to carry the
                // outline's colour: 0.85 stands for the near-black outline and -0.85 for the white
                // one.
                const float outlineAlpha = Mathf::Clamp01(tl->outlineAlpha);
                Put(it.data.params, g.bold ? 0.1f : 0.0f, kGlyph, std::max(tl->outlineWidth, 0.0f),
                    lightOutline ? -outlineAlpha : outlineAlpha);
                glyphItems_.push_back(std::move(it));
            }
        }
    }
}

// Appends the items' data to instances_ and records one draw for each run of neighbours that share
// a mesh. With meshes A, A, B, A it makes three draws in the given order, or two when sorted by
// mesh. Sorting is for opaque items only, as it would destroy the far-to-near order of blended
// ones.
void GlRenderer::AddGroups(std::vector<Item>& items, GLuint texture, int pass, bool sortByMesh) {
    if (items.empty()) return;
    if (sortByMesh)
        std::sort(items.begin(), items.end(),
                  [](const Item& a, const Item& b) { return a.mesh < b.mesh; });
    std::size_t i = 0;
    while (i < items.size()) {
        std::size_t j = i;
        // An index into instances_, not a byte offset; Issue turns it into bytes.
        const std::size_t first = instances_.size();
        while (j < items.size() && items[j].mesh == items[i].mesh)
            instances_.push_back(items[j++].data);
        draws_.push_back({Upload(items[i].owner), texture, first, j - i, pass});
        i = j;
    }
}

// Uploads all instance data at once, then runs the draws in the order they were added, changing GL
// state only where the pass or texture changes.
void GlRenderer::Issue(const Matrix4x4& viewProj) {
    if (instances_.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    const std::size_t bytes = instances_.size() * sizeof(Instance);
    // Growing to at least double avoids a new allocation whenever a scene gains a few objects:
    // from 1000 bytes, a need of 1200 gives 2000, and a need of 5000 gives 5000.
    if (bytes > instanceCapacity_) {
        instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances_.data());

    glUseProgram(shader_.id());
    glUniformMatrix4fv(shader_.Uniform("u_viewProj"), 1, GL_FALSE, viewProj.m);
    // Without a light in the scene, a fixed slanted direction, white light and a bluish ambient
    // keep objects visible. Rim light then has strength 0.
    Vector3 dir = light_ != nullptr ? light_->transform().forward() : Vector3(0.35f, -1, 0.5f);
    dir = dir.normalized();
    const Color lc = light_ != nullptr ? light_->color : Color::white();
    const float li = light_ != nullptr ? light_->intensity : 1.0f;
    const Color amb = light_ != nullptr ? light_->ambient : Color(0.42f, 0.45f, 0.52f);
    glUniform3f(shader_.Uniform("u_lightDir"), dir.x, dir.y, dir.z);
    // The factor 0.75 applies to the direct light alone; ambient and rim go to the shader without
    // it.
    glUniform3f(shader_.Uniform("u_lightColor"), lc.r * li * 0.75f, lc.g * li * 0.75f,
                lc.b * li * 0.75f);
    glUniform3f(shader_.Uniform("u_ambient"), amb.r, amb.g, amb.b);
    glUniform1f(shader_.Uniform("u_edge"), Font::kEdge);
    glUniform1f(shader_.Uniform("u_time"), time_);
    glUniform3f(shader_.Uniform("u_cameraPos"), cameraPos_.x, cameraPos_.y, cameraPos_.z);
    glUniform2f(shader_.Uniform("u_fog"), fogStart_, fogEnd_);
    glUniform3f(shader_.Uniform("u_fogColor"), fogColor_.r, fogColor_.g, fogColor_.b);
    const Color rim = light_ != nullptr ? light_->rimColor : Color::white();
    const float rimStrength = light_ != nullptr ? light_->rimStrength : 0.0f;
    glUniform3f(shader_.Uniform("u_rim"), rim.r * rimStrength, rim.g * rimStrength,
                rim.b * rimStrength);
    glUniform1i(shader_.Uniform("u_tex"), 0);
    glActiveTexture(GL_TEXTURE0);

    // No draw has pass -1, so the first one sets the full state. Pass 0 writes depth without
    // blending; passes 1 and 2 blend and test depth but do not write it, so transparent items do
    // not hide one another. Pass 2 also shows back faces, for sprites, particles and glyphs.
    int pass = -1;
    GLuint texture = 0;
    for (const Draw& d : draws_) {
        if (d.pass != pass) {
            pass = d.pass;
            glEnable(GL_DEPTH_TEST);
            glDepthMask(pass == 0 ? GL_TRUE : GL_FALSE);
            if (pass == 0)
                glDisable(GL_BLEND);
            else
                glEnable(GL_BLEND);
            // Alpha has its own factors so that an opaque frame stays opaque: drawing alpha 0.5
            // over 1 gives 0.5 + 0.5 = 1, where the colour factors would give 0.75 and leave
            // captured images partly transparent.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
            if (pass == 2)
                glDisable(GL_CULL_FACE);
            else
                glEnable(GL_CULL_FACE);
        }
        if (d.texture != texture) {
            texture = d.texture;
            glBindTexture(GL_TEXTURE_2D, texture);
        }
        glBindVertexArray(d.mesh->vao);
        // glVertexAttribPointer takes the buffer bound to GL_ARRAY_BUFFER at that moment, and
        // binding a vertex array does not set that binding.
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        const auto stride = static_cast<GLsizei>(sizeof(Instance));
        // Moving the attribute pointers selects the draw's first instance. With seven vectors of
        // 16 bytes, 112 in all, a draw starting at instance 10 has attribute 3 at byte 1120 and
        // attribute 4 at 1136.
        const std::size_t base = d.first * sizeof(Instance);
        for (GLuint a = 0; a < 7; ++a)
            glVertexAttribPointer(
                3 + a, 4, GL_FLOAT, GL_FALSE, stride,
                reinterpret_cast<const void*>(static_cast<std::uintptr_t>(base + a * 16)));
        glDrawElementsInstanced(GL_TRIANGLES, d.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(d.count));
        ++stats_.drawCalls;
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Runs one frame from clear to Present. The UI pass and a requested capture also run in frames
// without a camera; only the 3D part is skipped.
void GlRenderer::Render(Scene& scene) {
    stats_ = {};
    const Screen& screen = scene.engine().screen();
    // A window of zero size still gives a target of one pixel, and the aspect ratio below never
    // divides by zero.
    const int w = std::max(screen.width, 1), h = std::max(screen.height, 1);
    glViewport(0, 0, w, h);
    // glClear obeys both the scissor box and the depth mask, so each is reset here; otherwise
    // parts of the last frame or its depth could survive.
    glDisable(GL_SCISSOR_TEST);
    glFrontFace(GL_CW);  // the view flips z, so outward faces wind clockwise on screen
    glCullFace(GL_BACK);
    glDepthMask(GL_TRUE);

    Camera* camera = Camera::main(scene);
    // A frame without a camera (the loader's) is a clear and the UI: it goes straight to the
    // window, and the multisampled target waits for the first frame that draws a scene.
    sceneFrame_ = camera != nullptr;
    if (sceneFrame_)
        PrepareTarget(w, h);
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const Color bg = camera != nullptr ? camera->backgroundColor : Color(0.1f, 0.1f, 0.12f);
    glClearColor(bg.r, bg.g, bg.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    time_ = scene.engine().time().time;
    if (camera != nullptr) {
        fogStart_ = camera->fogStart;
        fogEnd_ = camera->fogEnd;
        // Fog ends in the background colour, which DrawSky also uses at the horizon, so distant
        // objects blend into what lies behind them.
        fogColor_ = camera->backgroundColor;
    }

    if (ok_ && camera != nullptr) {
        const Transform& ct = camera->transform();
        // Stored before BuildItems, which needs the axes for billboards and depths, and before
        // DrawSky and Issue, which read the position.
        cameraPos_ = ct.position();
        cameraRight_ = ct.right();
        cameraUp_ = ct.up();
        cameraForward_ = ct.forward();
        const double t0 = ThreadSeconds();
        Collect(scene);
        BuildItems();
        instances_.clear();
        draws_.clear();
        // The order of these calls is the drawing order. Opaque meshes come first and fill the
        // depth buffer, so that the shadows and transparent items after them are hidden where
        // something solid stands in front.
        AddGroups(opaque_, textures_.white(), 0, true);
        AddGroups(shadowItems_, textures_.white(), 1, false);
        // Farthest first, since blending mixes each surface with what has already been drawn
        // behind it.
        std::sort(blended_.begin(), blended_.end(),
                  [](const Item& a, const Item& b) { return a.depth > b.depth; });
        AddGroups(blended_, textures_.white(), 1, false);
        // Sorting by texture lets sprites that share one go out in a single instanced draw.
        // AddGroups compares meshes, which are the same quad for all sprites, so the grouping is
        // done here.
        std::sort(spriteItems_.begin(), spriteItems_.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < spriteItems_.size();) {
            std::size_t j = i;
            const std::size_t first = instances_.size();
            while (j < spriteItems_.size() && spriteItems_[j].first == spriteItems_[i].first)
                instances_.push_back(spriteItems_[j++].second.data);
            draws_.push_back({Upload(quad_), spriteItems_[i].first, first, j - i, 2});
            i = j;
        }
        AddGroups(particleItems_, textures_.white(), 2, false);
        AddGroups(glyphItems_, glyphTexture_, 2, false);
        stats_.meshInstances = static_cast<int>(opaque_.size() + blended_.size());
        stats_.glyphs = static_cast<int>(glyphItems_.size());
        stats_.particles = static_cast<int>(particleItems_.size());
        stats_.prepareSeconds = ThreadSeconds() - t0;
        const float aspect = static_cast<float>(w) / static_cast<float>(h);
        // Read from right to left: world to view, then view to clip space.
        const Matrix4x4 viewProj = camera->projectionMatrix(aspect) * camera->viewMatrix();
        DrawSky(*camera, viewProj);
        Issue(viewProj);
    }

    // Comes before the UI, so that the UI is painted on the resolved image and not on the
    // multisampled one.
    ResolveScene();
    if (uiPass_ && ok_) {
        const double t0 = ThreadSeconds();
        painter_->Begin(w, h);
        uiPass_(scene, *painter_);
        painter_->End();
        stats_.uiSeconds = ThreadSeconds() - t0;
        stats_.uiDrawCalls = painter_->drawCalls();
        // The total includes the UI's draws, so the number of 3D draws is drawCalls minus
        // uiDrawCalls.
        stats_.drawCalls += stats_.uiDrawCalls;
    }
    if (capture_) {
        // The request is taken out before the call, so a callback that asks for another capture
        // sets up the next frame's instead of having its request cleared.
        auto done = std::move(capture_);
        capture_ = nullptr;
        done(ReadPixels());
    }
    Present();
    // At 60 frames a second this runs every five seconds. It waits until the frame is drawn
    // because draws_ points into meshes_. Entries whose mesh is gone are found by their expired
    // weak reference; the address used as key is not followed.
    if (++frame_ % 300 == 0) {
        textures_.Purge();
        std::erase_if(meshes_, [](auto& kv) {
            if (!kv.second.source.expired()) return false;
            glDeleteVertexArrays(1, &kv.second.vao);
            glDeleteBuffers(1, &kv.second.vbo);
            glDeleteBuffers(1, &kv.second.ibo);
            return true;
        });
    }
}

// Takes the size from the current viewport, which Render sets to the frame's size. GL returns the
// bottom row first, the order Texture uses.
Texture GlRenderer::ReadPixels() const {
    GLint vp[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, vp);
    Texture t;
    t.width = vp[2];
    t.height = vp[3];
    t.rgba.resize(static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The resolved frame, which is the drawable's full size even where the window is smaller.
    const bool resolved = samples_ >= 2 && resolveFbo_ != 0 && !resolveToWindow_;
    // With a separate resolve buffer the finished frame is there and not yet in the window; in the
    // other cases the read uses the framebuffer already bound for reading.
    if (resolved) glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
    glReadPixels(0, 0, t.width, t.height, GL_RGBA, GL_UNSIGNED_BYTE, t.rgba.data());
    if (resolved) glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return t;
}

}  // namespace engine::gl
