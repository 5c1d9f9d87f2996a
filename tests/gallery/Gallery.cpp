// Renders every generated mesh, material, particle system, label and painter widget into
// PNG files for a person to look at: `splotchly_gallery [output-folder]`.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Layers.h"
#include "engine/object/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/desktop/GlContext.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RichTextLabel.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IconFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "race/CarMovement.h"
#include "race/ContainerUpdate.h"
#include "race/HouseManager.h"
#include "race/ParticleColorUpdate.h"
#include "race/PlayerController.h"
#include "race/RagdollManager.h"
#include "scenes/PreviewScene.h"
#include "scenes/house/HouseBuilder.h"
#include "scenes/icons/GameIcons.h"
#include "scenes/palette/TeamPalette.h"
#include "scenes/particles/ParticleTemplates.h"
#include "scenes/runner/RunnerBuilder.h"
#include "scenes/runner/RunnerRagdoll.h"

using namespace engine;

namespace {

// One picture: the size of the image, the scene builder and how many frames to run before the
// picture counts as ready.
struct Shot {
    std::string name;
    int width, height;
    // Counts the captured frame too, so it must be at least 1: a value of 2 runs one frame and
    // captures the second.
    int frames;
    std::function<void(Scene&)> build;
    // Null for shots without a UI pass; main installs it only when it is set.
    Renderer::UiPass ui;
};

// Makes a root object, so its local scale and its world position are in the same space. The later
// helpers build on it.
GameObject& Obj(Scene& s, const char* name, Vector3 pos, Vector3 scale = Vector3::one(),
                Vector3 euler = Vector3::zero()) {
    GameObject& go = s.CreateGameObject(name);
    go.transform().SetPosition(pos);
    go.transform().SetLocalScale(scale);
    go.transform().SetEulerAngles(euler);
    return go;
}

void CameraAndLight(Scene& s, Vector3 camPos, Vector3 camEuler, float fov = 50,
                    Color bg = Color(0.53f, 0.76f, 0.92f)) {
    // Without a turn the camera looks along +z, which is why most shots put it at a negative z; a
    // positive x angle tips it down.
    GameObject& cam = Obj(s, "Camera", camPos, Vector3::one(), camEuler);
    cam.tag = "MainCamera";
    auto& c = cam.AddComponent<Camera>();
    c.fieldOfView = fov;
    c.backgroundColor = bg;
    // Houses looks this light up by the name "Sun" to turn it, so the name must stay as it is.
    Obj(s, "Sun", Vector3::zero(), Vector3::one(), {50, -30, 0}).AddComponent<Light>();
}

// The mesh is shared, so one mesh can serve many objects. The renderer is returned for callers
// that want to change it further.
MeshRenderer& Draw(Scene& s, const char* name, Vector3 pos, const std::shared_ptr<Mesh>& mesh,
                   std::shared_ptr<Material> mat, Vector3 scale = Vector3::one(),
                   Vector3 euler = Vector3::zero()) {
    return Obj(s, name, pos, scale, euler).AddComponent<MeshRenderer>(mesh, std::move(mat));
}

TextLabel& Label(Scene& s, Vector3 pos, const std::string& text, Color color, float size = 0.5f,
                 bool rich = false) {
    GameObject& go = Obj(s, "Label", pos);
    // Rich text is a component type of its own, derived from the plain label, so the choice has to
    // be made when the component is added. Both come back as the base type, and callers can set
    // further fields such as bold on the result.
    TextLabel& l = rich ? go.AddComponent<RichTextLabel>() : go.AddComponent<TextLabel>();
    l.text = text;
    l.color = color;
    l.fontSize = size;
    return l;
}

std::shared_ptr<Material> Lit(Color c) { return Material::Create(ShaderKind::Lit, c); }

// The cutoff is the painted share of the part. The shots use -0.01 for none and 1.01 for all, just
// outside 0 to 1, so that neither end leaves a sliver of the other state.
std::shared_ptr<Material> HousePart(Color paint, float cutoff) {
    return scenes::HouseBuilder::PartMaterial(paint, cutoff);
}

// Builds a 32x32 picture of 8-pixel squares, four to a side, as four bytes per pixel in rows. The
// sprite shares ownership of the texture and shows all of it.
std::shared_ptr<Sprite> Checker() {
    auto t = std::make_shared<Texture>();
    t->width = t->height = 32;
    t->rgba.resize(32 * 32 * 4);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Integer division gives the square's column and row, and an even sum is a light one.
            // Pixel (9, 2) lies in column 1, row 0: the sum is odd, so it is dark.
            const bool on = ((x / 8) + (y / 8)) % 2 == 0;
            // For pixel (9, 2) this is (2 * 32 + 9) * 4 = 292, the offset of its red byte.
            const std::size_t i = static_cast<std::size_t>(y * 32 + x) * 4;
            t->rgba[i] = on ? 255 : 40;
            t->rgba[i + 1] = on ? 200 : 40;
            t->rgba[i + 2] = on ? 60 : 90;
            t->rgba[i + 3] = 255;
        }
    return std::make_shared<Sprite>(Sprite{"checker", t, {0, 0, 1, 1}});
}

void Meshes(Scene& s) {
    CameraAndLight(s, {0, 3.2f, -9}, {18, 0, 0});
    // The loop walks this array and the colours by the same index up to 8, so a new mesh needs a
    // colour and a higher bound as well.
    const std::shared_ptr<Mesh> meshes[] = {
        MeshFactory::Box(),   MeshFactory::Plane(),  MeshFactory::Cylinder(),
        MeshFactory::Cone(),  MeshFactory::Sphere(), MeshFactory::Capsule(0.4f, 1.4f),
        MeshFactory::Prism(), MeshFactory::Disc()};
    const Color colors[] = {Color(0.9f, 0.3f, 0.3f),   Color(0.3f, 0.8f, 0.4f),
                            Color(0.3f, 0.5f, 0.95f),  Color(0.95f, 0.75f, 0.2f),
                            Color(0.8f, 0.4f, 0.9f),   Color(0.2f, 0.8f, 0.8f),
                            Color(0.95f, 0.55f, 0.3f), Color(0.6f, 0.6f, 0.6f)};
    for (int i = 0; i < 8; ++i) {
        // Four columns from -3.3 to 3.3 and two rows. Mesh 5 is in column 1 of the lower row, at x
        // = 2.2 - 3.3 = -1.1 and y = 0.
        const float x = static_cast<float>(i % 4) * 2.2f - 3.3f, y = i < 4 ? 2.2f : 0.0f;
        Draw(s, meshes[i]->name.c_str(), {x, y, 0}, meshes[i], Lit(colors[i]), Vector3::one(),
             {-20, 30, 0});
        Label(s, {x, y - 0.95f, 0}, meshes[i]->name, Color::black(), 0.3f);
    }
}

void Materials(Scene& s) {
    CameraAndLight(s, {0, 2, -10}, {8, 0, 0});
    const auto box = MeshFactory::Box();
    // The two ends lie just outside 0 to 1, to show a part with no paint and one painted all over.
    const float cuts[] = {-0.01f, 0.25f, 0.5f, 0.75f, 1.01f};
    for (int i = 0; i < 5; ++i) {
        // Five parts 1.9 apart, centred on 0: from -3.8 to 3.8.
        const float x = static_cast<float>(i) * 1.9f - 3.8f;
        Draw(s, "Part", {x, 2.4f, 0}, box, HousePart(Color(0.9f, 0.25f, 0.35f), cuts[i]),
             {1.4f, 2, 1.4f}, {0, 25, 0});
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(cuts[i]));
        Label(s, {x, 1.0f, 0}, buf, Color::black(), 0.35f);
    }
    // The three spheres share one base colour, so what differs between them comes from the shader
    // or the alpha alone.
    Draw(s, "Lit", {-2.5f, -0.6f, 0}, MeshFactory::Sphere(), Lit(Color(0.3f, 0.6f, 0.9f)),
         {1.4f, 1.4f, 1.4f});
    Draw(s, "Unlit", {0, -0.6f, 0}, MeshFactory::Sphere(),
         Material::Create(ShaderKind::Unlit, Color(0.3f, 0.6f, 0.9f)), {1.4f, 1.4f, 1.4f});
    Draw(s, "Glass", {2.5f, -0.6f, 0}, MeshFactory::Sphere(), Lit(Color(0.3f, 0.6f, 0.9f, 0.4f)),
         {1.4f, 1.4f, 1.4f});
    // Stands 1.5 further from the camera than the glass sphere and is taller than it, so it shows
    // both through the sphere and beyond its rim.
    Draw(s, "Behind", {2.5f, -0.6f, 1.5f}, MeshFactory::Box(), Lit(Color(0.95f, 0.8f, 0.2f)),
         {0.6f, 2.2f, 0.6f});
    Label(s, {-2.5f, -1.7f, 0}, "lit", Color::black(), 0.35f);
    Label(s, {0, -1.7f, 0}, "unlit", Color::black(), 0.35f);
    Label(s, {2.5f, -1.7f, 0}, "see-through", Color::black(), 0.35f);
}

void Characters(Scene& s) {
    CameraAndLight(s, {0, 2.4f, -9}, {10, 0, 0}, 45);
    Draw(s, "Ground", {0, 0, 0}, MeshFactory::Plane(30, 30), Lit(Color(0.55f, 0.75f, 0.45f)));
    const scenes::RunnerBuilder builder;
    // States and body colours are paired by index, six of each.
    const char* states[] = {scenes::RunnerBuilder::kIdle,  scenes::RunnerBuilder::kRun,
                            scenes::RunnerBuilder::kPaint, scenes::RunnerBuilder::kWin,
                            scenes::RunnerBuilder::kDance, scenes::RunnerBuilder::kLost};
    const Color bodies[] = {Color(0.25f, 0.55f, 0.95f), Color(0.95f, 0.4f, 0.3f),
                            Color(0.3f, 0.8f, 0.4f),    Color(0.95f, 0.8f, 0.2f),
                            Color(0.7f, 0.4f, 0.9f),    Color(0.5f, 0.5f, 0.55f)};
    for (int i = 0; i < 6; ++i) {
        // A yaw of 180 turns a runner to face the camera; the painting one is turned 35 degrees
        // further, so it is seen partly from the side. The row runs from -4.25 to 4.25.
        GameObject& root = Obj(s, states[i], {static_cast<float>(i) * 1.7f - 4.25f, 0, 0},
                               Vector3::one(), {0, i == 2 ? 215.0f : 180.0f, 0});
        scenes::RunnerStyle style;
        style.body.bodyColor = bodies[i];
        // The paint is the body colour of the runner two places on, wrapping at the end: runner 4
        // gets colour 0 and runner 5 colour 1. So no runner has paint in its own body colour.
        style.body.paintColor = bodies[(i + 2) % 6];
        // Rises by a fifth per runner, from 0 for the first to 1 for the sixth.
        style.paintLevel = 0.2f * static_cast<float>(i % 6);
        style.name = states[i];
        // The animator exists only once the builder has run, so the state is started on the parts
        // it returns.
        builder.Build(root, style).animator->Play(states[i]);
    }
}

void Particles(Scene& s) {
    CameraAndLight(s, {0, 1.5f, -9}, {5, 0, 0}, 50, Color(0.12f, 0.12f, 0.16f));
    // Returns a system that is not yet playing, so that shape, rate and speed can be set before
    // Play. The turn of -90 about x points its forward axis straight up.
    auto make = [&](Vector3 at, Color c) -> ParticleSystem& {
        auto& ps =
            Obj(s, "Particles", at, Vector3::one(), {-90, 0, 0}).AddComponent<ParticleSystem>();
        ps.startColor = c;
        return ps;
    };
    ParticleSystem& burst = make({-3, 1, 0}, Color(1, 0.3f, 0.3f));
    burst.shape = ParticleShape::Sphere;
    // Eighty particles at time 0. They live 1.2 s and the picture is taken at frame 30, about half
    // a second in, so the whole burst is still in the air.
    burst.bursts = {{0, 80}};
    burst.startSpeed = 2.5f;
    burst.startLifetime = 1.2f;
    burst.Play();
    ParticleSystem& fountain = make({0, -1, 0}, Color(0.3f, 0.7f, 1));
    fountain.looping = true;
    // At 120 a second about 60 particles are out when the picture is taken, and with a life of 1.3
    // s none has died yet.
    fountain.rateOverTime = 120;
    fountain.startSpeed = 6;
    fountain.gravityModifier = 1;
    fountain.shapeAngle = 15;
    fountain.startLifetime = 1.3f;
    fountain.Play();
    ParticleSystem& spray = make({3, 1, 0}, Color(0.3f, 1, 0.4f));
    spray.looping = true;
    spray.rateOverTime = 60;
    spray.startSpeed = 2;
    spray.shapeAngle = 40;
    spray.startSize = 0.3f;
    spray.Play();
    // A parent with a child burst in another colour.
    ParticleSystem& parent = make({0, 3, 0}, Color(1, 0.9f, 0.2f));
    parent.shape = ParticleShape::Sphere;
    parent.bursts = {{0, 40}};
    parent.startSpeed = 1.2f;
    // Made under the parent's transform, so it takes over the parent's place and its upward turn.
    auto& child = s.CreateGameObject("Child", &parent.transform()).AddComponent<ParticleSystem>();
    child.startColor = Color(1, 0.4f, 0.9f);
    child.shape = ParticleShape::Sphere;
    // Goes off 0.2 s after the parent's burst, well before the captured frame, so the picture has
    // both colours in it.
    child.bursts = {{0.2f, 30}};
    child.startSpeed = 2;
    parent.Play();
    Label(s, {-3, -2.2f, 0}, "burst", Color::white(), 0.35f);
    Label(s, {0, -2.2f, 0}, "rate + gravity", Color::white(), 0.35f);
    Label(s, {3, -2.2f, 0}, "cone", Color::white(), 0.35f);
}

void Labels(Scene& s) {
    CameraAndLight(s, {0, 0, -8}, Vector3::zero(), 50, Color(0.2f, 0.25f, 0.3f));
    Label(s, {0, 2.4f, 0}, "Plain label", Color::white(), 0.6f);
    // The helper returns the label, so bold can be set in the same statement.
    Label(s, {0, 1.4f, 0}, "Bold label", Color(1, 0.8f, 0.3f), 0.6f).bold = true;
    Label(s, {0, 0.2f, 0},
          "<color=#ff5555>Rich</color> <b>text</b> <color=#55ff55>label</color> "
          "<size=150%>big</size>",
          Color::white(), 0.5f, true);
    Label(s, {0, -0.9f, 0}, "Two lines\nof text", Color(0.6f, 0.9f, 1), 0.4f);
    auto& pct = Label(s, {-2, -2.4f, 0}, "<b>57%</b>", Color(0.95f, 0.3f, 0.4f), 0.7f, true);
    (void)pct;
    auto& sprite = Obj(s, "Marker", {1.8f, -2.4f, 0}).AddComponent<SpriteRenderer>();
    sprite.sprite = Checker();
    sprite.color = Color(1, 1, 1);
    sprite.size = {1.2f, 1.2f};
    auto& tint = Obj(s, "Tinted", {3.3f, -2.4f, 0}).AddComponent<SpriteRenderer>();
    // This one gets no sprite, only a colour with alpha 0.8, and is set to turn towards the
    // camera.
    tint.color = Color(0.3f, 0.9f, 0.5f, 0.8f);
    tint.faceCamera = true;
}

// The widgets shot is painted wholly in its UI pass. The empty function is still needed because
// main calls build without a test, and calling an empty std::function throws.
void Widgets(Scene&) {}

// Paints straight through the painter with no canvas or widget objects. Coordinates are pixels
// from the lower left of the 540x720 picture, and later calls cover earlier ones.
void WidgetsUi(Scene&, UiPainter& p) {
    // The quads below take a plain pointer to the sprite. Being static, it is made once and stays
    // alive after this call returns, for as long as the painter may still need it.
    static const auto checker = Checker();
    p.DrawQuad({.rect = {0, 0, 540, 720}, .color = Color(0.16f, 0.18f, 0.24f)});
    // Buttons: rounded, with a label.
    p.DrawQuad({.rect = {30, 620, 220, 70}, .color = Color(0.2f, 0.7f, 0.35f), .cornerRadius = 20});
    p.DrawText({.text = "PLAY",
                .rect = {30, 620, 220, 70},
                .fontSize = 34,
                .color = Color::white(),
                .alignment = TextAnchor::MiddleCenter,
                .bold = true});
    // A radius of 35 is half the height of 70, so the ends are full half circles.
    p.DrawQuad(
        {.rect = {290, 620, 220, 70}, .color = Color(0.95f, 0.4f, 0.3f, 0.6f), .cornerRadius = 35});
    p.DrawText({.text = "alpha 0.6",
                .rect = {290, 620, 220, 70},
                .fontSize = 26,
                .color = Color::white(),
                .alignment = TextAnchor::MiddleCenter});
    // Fills.
    p.DrawQuad({.rect = {30, 540, 480, 40}, .color = Color(0.3f, 0.3f, 0.35f), .cornerRadius = 8});
    // Painted over a grey quad of the same rectangle, so the unfilled rest stays visible. The fill
    // covers 0.62 * 480 = 297.6 of the 480 pixels.
    p.DrawQuad({.rect = {30, 540, 480, 40},
                .color = Color(1, 0.8f, 0.2f),
                .cornerRadius = 8,
                .fillMethod = FillMethod::Horizontal,
                .fillAmount = 0.62f});
    p.DrawText({.text = "horizontal 62%",
                .rect = {30, 540, 480, 40},
                .fontSize = 20,
                .color = Color::black(),
                .alignment = TextAnchor::MiddleCenter});
    // Used for both the rings and the bars, so each column shows one amount in two fill methods;
    // the last one checks that 1 leaves no gap.
    const float amounts[] = {0.15f, 0.4f, 0.75f, 1.0f};
    for (int i = 0; i < 4; ++i) {
        const float x = 40 + static_cast<float>(i) * 120;
        // A radius of 50 on a 100-pixel square makes it a circle.
        p.DrawQuad(
            {.rect = {x, 400, 100, 100}, .color = Color(0.3f, 0.3f, 0.35f), .cornerRadius = 50});
        p.DrawQuad({.rect = {x, 400, 100, 100},
                    .color = Color(0.3f, 0.6f, 1),
                    .cornerRadius = 50,
                    .fillMethod = FillMethod::Radial360,
                    .fillAmount = amounts[i]});
        // The bar is 60 wide against the circle's 100, so an inset of 20 centres it below.
        p.DrawQuad({.rect = {x + 20, 300, 60, 80}, .color = Color(0.3f, 0.3f, 0.35f)});
        p.DrawQuad({.rect = {x + 20, 300, 60, 80},
                    .color = Color(0.9f, 0.3f, 0.5f),
                    .fillMethod = FillMethod::Vertical,
                    .fillAmount = amounts[i]});
    }
    // Sprites, rotation.
    p.DrawQuad({.rect = {40, 170, 100, 100}, .sprite = checker.get()});
    // Sprite, tint, rounded corners and rotation together, next to the plain sprite.
    p.DrawQuad({.rect = {170, 170, 100, 100},
                .color = Color(1, 1, 1, 0.8f),
                .sprite = checker.get(),
                .cornerRadius = 24,
                .rotationDeg = 30});
    p.DrawQuad({.rect = {300, 195, 200, 50},
                .color = Color(0.4f, 0.9f, 0.9f),
                .cornerRadius = 10,
                .rotationDeg = -12});
    // Text alignment, wrapping and clipping.
    const Rect box{30, 20, 230, 130};
    p.DrawQuad({.rect = box, .color = Color(0.25f, 0.27f, 0.33f)});
    // The text has one line break of its own and is too long for 230 pixels, so both kinds of
    // break show.
    p.DrawText({.text = "Wrapped text keeps inside its rectangle and breaks\nat line breaks too.",
                .rect = box,
                .fontSize = 18,
                .color = Color::white(),
                .alignment = TextAnchor::UpperLeft});
    const Rect clip{290, 20, 220, 130};
    p.DrawQuad({.rect = clip, .color = Color(0.25f, 0.27f, 0.33f)});
    // The region spans x 290 to 510 and y 20 to 150. It applies to both draws that follow, until
    // the matching PopClip.
    p.PushClip(clip);
    // The text's own rectangle reaches to x 690 and wrapping is off, so it is the clip at 510 that
    // cuts the line.
    p.DrawText({.text = "Clipped: this line is far too long to fit",
                .rect = {290, 60, 400, 40},
                .fontSize = 22,
                .color = Color(1, 0.8f, 0.3f),
                .alignment = TextAnchor::MiddleLeft,
                .wrap = false});
    // Sticks out of the region to the right and below: of its 80x60 pixels only x 470 to 510 and y
    // 20 to 70 remain, and the corners outside are lost.
    p.DrawQuad({.rect = {470, 10, 80, 60}, .color = Color(0.9f, 0.3f, 0.3f), .cornerRadius = 12});
    // Has to come before the next texts, which are to be drawn without the clip.
    p.PopClip();
    p.DrawText({.text = "lower right",
                .rect = clip,
                .fontSize = 16,
                .color = Color(0.7f, 0.8f, 1),
                .alignment = TextAnchor::LowerRight});
    // Characters of two and three bytes in UTF-8, to show that text is read by code point and not
    // by byte.
    p.DrawText({.text = "Ünïcödé ✓ €",
                .rect = {290, 100, 220, 50},
                .fontSize = 20,
                .color = Color::white(),
                .alignment = TextAnchor::UpperCenter});
}

// The town scene as a player sees it at level start.
void Town(Scene& s) { scenes::BuildPreviewScene(s); }

// The town scene with the painter standing in the first street's lane: the first car knocks
// it over a little under two seconds in (other cars are kept off that lane).
void TownKnockDown(Scene& s) {
    scenes::BuildPreviewScene(s);
    // The instance is there only once the preview scene has been built, so the order of these
    // lines matters.
    PlayerController& player = *PlayerController::instance;
    player.transform().SetPosition({-3, 0.1f, 1.4f});
}

// Stands the painter against its house with five levels of paint a few frames after the level
// has started, and sprays as a held finger would.
class StagePainting : public Component {
protected:
    // Waits for the fifth update so that the level has started, then sets the scene up once. The
    // counter runs on past 5, so the steps are not repeated.
    void Update() override {
        if (++frames_ != 5) return;
        PlayerController& player = *PlayerController::instance;
        // Moves the physics body itself, not just the transform, so that the simulation starts
        // from the new place.
        player.gameObject().GetComponent<Rigidbody>()->SetPosition(
            PlayerController::kHouseContactPoint);
        player.angle = 90;  // as after walking up: facing the house
        for (int i = 0; i < 5; ++i) player.containerUpdate->AddContainer();
        // The painter was put at the wall and did not walk into it, so the contact is noted by
        // hand before the calls that stop it and start the painting.
        player.isCollideHouse = true;
        player.StopPlayerMovement_PaintWall();
        player.InvokeDoPaint();
    }

private:
    int frames_ = 0;
};

// The town scene mid-race: the painter spraying its wall, its marker counting up.
void TownPainting(Scene& s) {
    scenes::BuildPreviewScene(s);
    // Staged in the fifth of the shot's 50 frames, which leaves about 45 for the spraying to show.
    s.CreateGameObject("Stage").AddComponent<StagePainting>();
}

// Close up: a painter's body thrown by an 8 m/s car, in the player's overalls with orange
// paint on its gun, a splash and a bucket burst beside it.
void Tumble(Scene& s) {
    CameraAndLight(s, {2.5f, 3.6f, -8.5f}, {20, 0, 0}, 62);
    GameObject& ground = Obj(s, "Ground", {0, -0.5f, 0});
    // The box is 1 high and centred at y -0.5, so its top is at 0, level with the lawn. This is
    // what the body lands on; the lawn is only drawn.
    ground.AddComponent<BoxCollider>(BoxColliderDef{.size = {40, 1, 40}});
    // Kinematic and without gravity, so the ground neither falls nor gives way when the body hits
    // it.
    ground.AddComponent<Rigidbody>(RigidbodyDef{.isKinematic = true, .useGravity = false});
    Draw(s, "Lawn", {0, 0, 0}, MeshFactory::Plane(40, 40), Lit(Color(0.47f, 0.7f, 0.36f)));
    const Color paint(0.98f, 0.55f, 0.12f);
    scenes::CharacterStyle look;
    look.bodyColor = Color(0.16f, 0.2f, 0.34f);
    GameObject& body = s.Instantiate(scenes::RunnerRagdoll::Dressed("Body", look));
    // Place, turn and paint are set before the knock, so the throw starts from the finished pose.
    body.transform().SetPosition({-1.5f, 1.1f, 0});
    body.transform().SetRotation(Quaternion::Euler(0, 200, 0));
    auto* manager = body.GetComponent<RagdollManager>();
    manager->Ragdoll_Color_Update(paint);
    // The first argument is the car's velocity, 8 m/s along x. The same scene is shot twice, at
    // frame 22 in mid-air and at frame 150 at rest.
    manager->KnockAway({8, 0, 0}, {-3, 0.7f, -0.5f});
    ParticleColorUpdate::PlayCopy(s, scenes::ParticleTemplates::PaintSplash(), {-1.5f, 1.1f, 0},
                                  paint);
    ParticleColorUpdate::PlayCopy(s, scenes::ParticleTemplates::BucketBurst(), {3.2f, 0.63f, 1},
                                  Color(0.2f, 0.45f, 0.95f));
}

// Close up: a painter spraying, the jet in its paint colour.
void Spray(Scene& s) {
    CameraAndLight(s, {2.6f, 2.2f, -3.2f}, {14, -40, 0}, 45);
    Draw(s, "Lawn", {0, 0, 0}, MeshFactory::Plane(40, 40), Lit(Color(0.47f, 0.7f, 0.36f)));
    // Painted to 0.45, so the edge between painted and bare wall is in the picture, in the same
    // orange as the jet.
    Draw(s, "Wall", {0, 1.3f, 1.6f}, MeshFactory::Box({5, 2.6f, 0.3f}),
         HousePart(Color(0.98f, 0.55f, 0.12f), 0.45f));
    GameObject& root = Obj(s, "Painter", {0, 0, 0}, Vector3::one(), {0, 0, 0});
    scenes::RunnerStyle style;
    style.body.bodyColor = Color(0.16f, 0.2f, 0.34f);
    style.body.paintColor = Color(0.98f, 0.55f, 0.12f);
    style.paintLevel = 0.6f;
    style.name = "You";
    const scenes::RunnerParts parts = scenes::RunnerBuilder().Build(root, style);
    parts.animator->Play(scenes::RunnerBuilder::kPaint);
    // Hung beside the gun under the same parent, so the nozzle follows the arm as the paint
    // animation moves it.
    GameObject& nozzle = s.CreateGameObject("SprayNozzle", parts.body.gun->transform().parent());
    nozzle.transform().SetLocalPosition({0, -0.38f, 0});
    // A quarter turn about x points the forward axis down the parent's -y, the same way as the
    // offset above, so the jet leaves away from the arm.
    nozzle.transform().SetLocalEulerAngles({90, 0, 0});
    ParticleSystem& jet = scenes::ParticleTemplates::Spray(nozzle);
    // Set before Play, so that the first particles already have the runner's colour.
    jet.startColor = style.body.paintColor;
    jet.Play();
}

// The pickup burst in each team's paint a few frames in, and a knock-down splash.
void Bursts(Scene& s) {
    CameraAndLight(s, {0, 3.2f, -6.5f}, {24, 0, 0}, 50);
    Draw(s, "Lawn", {0, 0, 0}, MeshFactory::Plane(40, 40), Lit(Color(0.47f, 0.7f, 0.36f)));
    const auto sets = scenes::TeamPalette::ColorSets();
    const engine::Prefab burst = scenes::ParticleTemplates::BucketBurst();
    // Takes every second colour set, 0, 2 and 4, and the splash below takes 6, so the palette
    // needs at least seven. With x at -3.6, -1.2 and 1.2, the splash at 3.6 completes an even row.
    for (int i = 0; i < 3; ++i)
        ParticleColorUpdate::PlayCopy(s, burst, {static_cast<float>(i) * 2.4f - 3.6f, 0.63f, 0},
                                      sets[static_cast<std::size_t>(i * 2)].wallColor);
    ParticleColorUpdate::PlayCopy(s, scenes::ParticleTemplates::PaintSplash(), {3.6f, 1, 0},
                                  sets[6].wallColor);
}

// The three house templates side by side, every part filled to `fill`, in three teams' paint.
void Houses(Scene& s, float fill) {
    // Seen from the +z side with the camera turned round, so x runs the other way on screen than
    // in the shots taken from -z.
    CameraAndLight(s, {0, 6.6f, 16}, {12, 180, 0}, 46);
    s.Find("Sun")->transform().SetEulerAngles({48, 205, 0});  // light the fronts
    const auto sets = scenes::TeamPalette::ColorSets();
    s.CreateGameObject("Lawn").AddComponent<MeshRenderer>(MeshFactory::Plane(40, 40),
                                                          Lit(Color(0.47f, 0.7f, 0.36f)));
    // The loop follows the list of shapes, but the positions 5.6, 0 and -5.6 are centred only for
    // three of them.
    for (int i = 0; i < static_cast<int>(scenes::HouseShapes().size()); ++i) {
        GameObject& house = s.Instantiate(scenes::HouseBuilder::Template(
            scenes::HouseShapes()[static_cast<std::size_t>(i)].shape));
        house.transform().SetPosition({static_cast<float>(1 - i) * 5.6f, 0, 0});
        auto* manager = house.GetComponent<HouseManager>();
        const ColorSet& set = sets[static_cast<std::size_t>(i * 2)];
        // Called before the colours and levels are written, so what follows has the last word on
        // how the house looks.
        manager->InitHouseManager();
        manager->wall->material()->SetColor("_Color", set.wallColor);
        manager->door->material()->SetColor("_Color", set.doorColor);
        manager->roof->material()->SetColor("_Color", set.roofColor);
        for (auto* part : {manager->wall.Get(), manager->door.Get(), manager->roof.Get()})
            part->material()->SetFloat("_Cutoff", fill);
        // The manager keeps fill levels of its own beside the materials; they are set to the same
        // value so the two agree in the frames that follow.
        manager->tempval_wall = manager->tempval_door = manager->tempval_roof = fill;
        manager->SetNotification(nullptr, fill, set.wallColor);
        manager->notificationSprite->sprite = scenes::TeamPalette::TeamMark(i);
    }
}
// Just below 0 and, further down, just above 1, as for the material samples, so that the parts are
// wholly bare or wholly painted.
void Houses0(Scene& s) { Houses(s, -0.01f); }
void Houses50(Scene& s) { Houses(s, 0.5f); }
void Houses100(Scene& s) { Houses(s, 1.01f); }

// The UI toolkit's own widgets (canvas, images, icons, texts, a button) painted through
// the GL painter by the toolkit's UI pass.
GameObject& UiObject(Scene& s, Transform& parent, const char* name, Vector2 centre, Vector2 size) {
    GameObject& go = s.CreateGameObject(name, &parent);
    go.layer = Layers::UI;
    // The anchor is the parent's lower left corner, so the centre is measured from there: {55, 55}
    // is the middle of a 110x110 tile.
    go.AddComponent<RectTransform>().Place({0, 0}, size, centre);
    return go;
}

void Toolkit(Scene& s) {
    GameObject& root = s.CreateGameObject("Canvas");
    root.layer = Layers::UI;
    // The same as the shot's size, so one canvas unit is one pixel here.
    root.AddComponent<Canvas>().referenceResolution = {540, 960};
    Transform& c = root.transform();
    // Made first, so it lies beneath everything added to the canvas after it.
    auto& bg = UiObject(s, c, "Background", {270, 480}, {540, 960}).AddComponent<Image>();
    bg.color = Color(0.93f, 0.9f, 0.85f);
    auto& title = UiObject(s, c, "Title", {270, 900}, {500, 70}).AddComponent<Text>();
    title.text = "Level 7";
    title.fontSize = 48;
    title.bold = true;
    title.alignment = TextAnchor::MiddleCenter;
    // Walks the enum by number, which needs its values to run from 0 without gaps and Count to
    // come last.
    for (int i = 0; i < static_cast<int>(scenes::Icon::Count); ++i) {
        const scenes::Icon icon = static_cast<scenes::Icon>(i);
        // Four to a row, with the integer division giving the row. Icon 5 is in column 1 of row 1,
        // at x = 70 + 133 = 203 and y = 760 - 150 = 610.
        const Vector2 at{70 + static_cast<float>(i % 4) * 133,
                         760 - static_cast<float>(i / 4) * 150};
        auto& tile = UiObject(s, c, "Tile", at, {110, 110}).AddComponent<Image>();
        tile.sprite = IconFactory::RoundedRectSprite(110, 110, 24);
        tile.color = Color(0.25f, 0.45f, 0.8f);
        auto& img = UiObject(s, tile.transform(), "Icon", {55, 55}, {80, 80}).AddComponent<Image>();
        img.sprite = scenes::GameIcons::IconSprite(icon);
        // A child of the canvas and not of the tile, so it is placed from the tile's centre. The
        // tile ends 55 below that centre and the text's box begins at 56, so they do not overlap.
        auto& name = UiObject(s, c, "Name", {at.x, at.y - 68}, {130, 24}).AddComponent<Text>();
        name.text = std::string(scenes::GameIcons::Name(icon));
        name.fontSize = 18;
        name.alignment = TextAnchor::MiddleCenter;
    }
    GameObject& button = UiObject(s, c, "Button", {270, 200}, {320, 90});
    auto& face = button.AddComponent<Image>();
    face.sprite = IconFactory::RoundedRectSprite(320, 90, 40);
    face.color = Color(0.2f, 0.7f, 0.35f);
    // The button sits on the object that holds the face image, and its caption is a child centred
    // in the 320x90 face.
    button.AddComponent<Button>();
    auto& label =
        UiObject(s, button.transform(), "Label", {160, 45}, {320, 90}).AddComponent<Text>();
    label.text = "TAP TO START";
    label.fontSize = 34;
    label.bold = true;
    label.color = Color::white();
    label.alignment = TextAnchor::MiddleCenter;
    auto& ring = UiObject(s, c, "Progress", {270, 80}, {90, 90}).AddComponent<Image>();
    ring.sprite = IconFactory::CircleSprite();
    ring.color = Color(0.95f, 0.5f, 0.2f);
    ring.fillMethod = FillMethod::Radial360;
    // Seven tenths of a full turn, 252 degrees.
    ring.SetFillAmount(0.7f);
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path out = argc > 1 ? argv[1] : "gallery-out";
    std::error_code ec;
    // This form reports through the error code and does not throw, for example when the folder
    // cannot be made.
    std::filesystem::create_directories(out, ec);
    std::string error;
    // One offscreen context serves all the shots, shared with each renderer in turn. Its size does
    // not limit the pictures, which take theirs from the engine's screen.
    std::shared_ptr<desktop::GlContext> context =
        desktop::GlContext::Create({.width = 960, .height = 960, .offscreen = true}, error);
    if (!context) {
        std::fprintf(stderr, "gallery: %s\n", error.c_str());
        return 1;
    }
    // Several rows reuse one builder: Town at four sizes and once more at a later frame, Tumble at
    // two moments. The frame count picks the moment, so a change to a scene's timing may need a
    // new count here.
    const Shot shots[] = {
        {"meshes", 800, 500, 2, Meshes, nullptr},
        {"materials", 800, 560, 2, Materials, nullptr},
        {"characters", 800, 600, 20, Characters, nullptr},
        {"particles", 800, 560, 30, Particles, nullptr},
        {"labels", 700, 560, 2, Labels, nullptr},
        {"widgets", 540, 720, 2, Widgets, WidgetsUi},
        {"town", 540, 960, 80, Town, nullptr},
        {"town-1080x1920", 1080, 1920, 80, Town, nullptr},
        {"town-9x20", 540, 1200, 80, Town, nullptr},
        {"town-landscape", 1280, 720, 80, Town, nullptr},
        {"town-car", 540, 960, 150, Town, nullptr},
        {"town-knockdown", 540, 960, 122, TownKnockDown, nullptr},
        {"town-painting", 540, 960, 50, TownPainting, nullptr},
        {"ragdoll-tumble", 800, 560, 22, Tumble, nullptr},
        {"ragdoll-rest", 800, 560, 150, Tumble, nullptr},
        {"spray", 800, 560, 40, Spray, nullptr},
        {"bursts", 800, 560, 9, Bursts, nullptr},
        {"houses-0", 900, 600, 30, Houses0, nullptr},
        {"houses-50", 900, 600, 30, Houses50, nullptr},
        {"houses-100", 900, 600, 30, Houses100, nullptr},
        {"toolkit", 540, 960, 2, Toolkit, [](Scene& s, UiPainter& p) { UiRenderer::Draw(s, p); }},
    };
    int failures = 0;
    for (const Shot& shot : shots) {
        // A new engine for each shot, destroyed at the end of the pass, so objects and clock start
        // afresh.
        Engine engine(EngineConfig{.headless = true});
        auto& renderer = engine.AddModule<Renderer>(std::make_unique<gl::GlRenderer>(context));
        // The size is set before the scene is built, so builders and the first frame already see
        // the final shape of the screen.
        engine.screen().width = shot.width;
        engine.screen().height = shot.height;
        engine.scenes().CreateScene(shot.name);
        shot.build(engine.activeScene());
        if (shot.ui) renderer.SetUiPass(shot.ui);
        // One frame short of the total: the request below is then answered by the last frame, so
        // earlier frames are not captured.
        engine.RunFrames(shot.frames - 1);
        bool written = false;
        const std::string path = (out / (shot.name + ".png")).string();
        // The callback refers to locals of this pass and is answered within the next Frame call,
        // while they still exist. If it is not called, the flag stays false and the shot counts as
        // failed.
        renderer.RequestCapture([&](const Texture& img) { written = PngWriter::Write(path, img); });
        engine.Frame();
        // Read after the captured frame, so the numbers belong to the picture just written.
        std::printf("%-11s %s  draw calls %d (ui %d), mesh instances %d, particles %d, glyphs %d\n",
                    shot.name.c_str(), written ? "ok" : "FAILED", renderer.stats().drawCalls,
                    renderer.stats().uiDrawCalls, renderer.stats().meshInstances,
                    renderer.stats().particles, renderer.stats().glyphs);
        // A failed shot does not stop the run; the others are still rendered, and the exit code
        // reports the failure at the end.
        if (!written) ++failures;
    }
    return failures == 0 ? 0 : 1;
}
