#include "scenes/level/RaceBuilder.h"

#include <cassert>
#include <memory>
#include <string>

#include "core/data/Constants.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Layers.h"
#include "engine/object/ObjectPool.h"
#include "engine/object/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextLabel.h"
#include "engine/runtime/Engine.h"
#include "engine/steering/ArriveBehaviour.h"
#include "engine/steering/WanderBehaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IconFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sdf.h"
#include "engine/ui/VirtualJoystick.h"
#include "race/AIController.h"
#include "race/AnimationScript.h"
#include "race/CameraController.h"
#include "race/ContainerUpdate.h"
#include "race/LevelController.h"
#include "race/LevelHub.h"
#include "race/PlayerController.h"
#include "race/ProfileAIDataManager.h"
#include "race/RagdollManager.h"
#include "race/WalkRoute.h"
#include "scenes/camera/CameraShake.h"
#include "scenes/camera/FollowAnchor.h"
#include "scenes/camera/HouseEdgeMarker.h"
#include "scenes/camera/ScreenRatioFraming.h"
#include "scenes/car/CarBuilder.h"
#include "scenes/house/HouseBuilder.h"
#include "scenes/hud/FirstRaceGuide.h"
#include "scenes/hud/RaceFeedback.h"
#include "scenes/hud/RaceProgressBar.h"
#include "scenes/level/LevelBuilder.h"
#include "scenes/level/TownBuilder.h"
#include "scenes/level/TownLayout.h"
#include "scenes/looks/LevelLook.h"
#include "scenes/palette/TeamPalette.h"
#include "scenes/particles/ParticleTemplates.h"
#include "scenes/runner/RunnerBuilder.h"
#include "scenes/runner/RunnerRagdoll.h"
#include "scenes/runner/TeamColouring.h"
#include "scenes/ui/UiKit.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vector3;
using L = TownLayout;

constexpr float kWalkSpeed = 4.5f;
// A roaming rival curves about and averages little more than half this.
constexpr float kRivalSpeed = 5.0f;
// The south edge of the rivals' lane: the near kerb of the first street.
constexpr float kRivalLaneSouthZ = -0.9f;
// The tip of the gun's nozzle, in the gun bone's space (the barrel points down its -y).
constexpr Vector3 kNozzleTip{0, -0.38f, 0};
// Steep enough that the houses ahead do not hide the lane behind them, shallow enough that
// the painters, seen from above, still stand tall.
constexpr float kCameraPitch = 50, kLandscapePitch = 52;
// What the camera may show beyond the fences and still count as the block: the kerb, the
// hedge and the trees along them; behind the houses, the row of trees that closes the view.
// How far toward the houses the camera centres its view ahead of the painter, in metres.
constexpr float kCameraLead = 2.5f;
// The home pin's size in layout units (a 1080-wide screen).
constexpr float kPinSize = 118;
constexpr float kBlockBorder = 1.0f, kBackdropDepth = 8.0f;
// Overalls by runner index: the player's a touch brighter than the rivals'.
constexpr Color kOveralls[] = {{0.22f, 0.24f, 0.3f}, {0.3f, 0.24f, 0.22f}, {0.16f, 0.2f, 0.34f}};

// The pin at the screen's edge that shows the way home; the camera and the hub are filled
// in once they exist.
HouseEdgeMarker& BuildHouseMarker(Scene& s, engine::Transform& canvas) {
    using engine::RectTransform;
    GameObject& holder = s.CreateGameObject("HouseMarker", &canvas);
    holder.layer = engine::Layers::UI;
    holder.AddComponent<RectTransform>().Stretch();
    auto& marker = holder.AddComponent<HouseEdgeMarker>();
    auto node = [&](engine::Transform& parent, const char* name, engine::Vector2 size,
                    engine::Vector2 at = {}) -> GameObject& {
        GameObject& go = s.CreateGameObject(name, &parent);
        go.layer = engine::Layers::UI;
        go.AddComponent<RectTransform>().Place({0.5f, 0.5f}, size, at);
        return go;
    };
    GameObject& pin = node(holder.transform(), "Pin", {kPinSize, kPinSize});
    // The arrow turns about the pin's middle and stands just outside its rim.
    GameObject& turn = node(pin.transform(), "Turn", {kPinSize, kPinSize});
    GameObject& arrow = node(turn.transform(), "Arrow", {kPinSize * 0.42f, kPinSize * 0.42f},
                             {kPinSize * 0.62f, 0});
    auto& arrowImage = arrow.AddComponent<engine::Image>();
    arrowImage.sprite = engine::IconFactory::ShapeSprite("arrow", 64, [](engine::Vector2 p) {
        return engine::Sdf::Polygon(p, {{0.9f, 0}, {-0.7f, 0.8f}, {-0.7f, -0.8f}});
    });
    arrowImage.color = Color::white();
    GameObject& rim = node(pin.transform(), "Rim", {kPinSize, kPinSize});
    auto& rimImage = rim.AddComponent<engine::Image>();
    rimImage.sprite = engine::IconFactory::CircleSprite(128);
    rimImage.color = Color::white();
    GameObject& disc = node(pin.transform(), "Disc", {kPinSize * 0.84f, kPinSize * 0.84f});
    auto& discImage = disc.AddComponent<engine::Image>();
    discImage.sprite = engine::IconFactory::CircleSprite(128);
    // A house: a block under a roof.
    GameObject& house = node(pin.transform(), "House", {kPinSize * 0.5f, kPinSize * 0.5f});
    auto& houseImage = house.AddComponent<engine::Image>();
    houseImage.sprite = engine::IconFactory::ShapeSprite("house", 64, [](engine::Vector2 p) {
        const float body = engine::Sdf::Box(p, {0, -0.35f}, {0.6f, 0.5f}, 0.05f);
        const float roof = engine::Sdf::Polygon(p, {{0, 0.95f}, {-0.95f, 0.12f}, {0.95f, 0.12f}});
        const float door = engine::Sdf::Box(p, {0, -0.55f}, {0.16f, 0.3f}, 0.02f);
        return engine::Sdf::Cut(engine::Sdf::Union(body, roof), door);
    });
    houseImage.color = Color::white();
    marker.pin = engine::Ref<RectTransform>(*pin.GetComponent<RectTransform>());
    marker.disc = discImage;
    marker.arrow = engine::Ref<RectTransform>(*turn.GetComponent<RectTransform>());
    pin.SetActive(false);
    return marker;
}

engine::VirtualJoystick& BuildJoystick(Scene& s, engine::Ref<HouseEdgeMarker>& marker) {
    using engine::RectTransform;
    using engine::Vector2;
    GameObject& canvas = UiKit::Canvas(s);
    auto node = [&](engine::Transform& parent, const char* name, Vector2 anchor,
                    Vector2 size) -> GameObject& {
        GameObject& go = s.CreateGameObject(name, &parent);
        go.layer = engine::Layers::UI;
        go.AddComponent<RectTransform>().Place(anchor, size, {});
        return go;
    };
    // The lower part of the screen takes the drag; the ring rests at the bottom centre.
    GameObject& area = node(canvas.transform(), "Joystick", {0.5f, 0.25f}, {1080, 960});
    area.AddComponent<engine::Image>().color = Color::clear();
    GameObject& ring = node(area.transform(), "Ring", {0.5f, 0.3f}, {240, 240});
    auto& ringImage = ring.AddComponent<engine::Image>();
    ringImage.sprite = engine::IconFactory::CircleSprite(128);
    ringImage.color = Color(1, 1, 1, 0.3f);
    GameObject& knob = node(ring.transform(), "Knob", {0.5f, 0.5f}, {110, 110});
    auto& knobImage = knob.AddComponent<engine::Image>();
    knobImage.sprite = engine::IconFactory::CircleSprite(128);
    knobImage.color = Color(1, 1, 1, 0.8f);
    marker = engine::Ref<HouseEdgeMarker>(BuildHouseMarker(s, canvas.transform()));
    auto& stick = area.AddComponent<engine::VirtualJoystick>();
    stick.background = engine::Ref<RectTransform>(*ring.GetComponent<RectTransform>());
    stick.handle = engine::Ref<RectTransform>(*knob.GetComponent<RectTransform>());
    return stick;
}

// How a runner of that index looks.
RunnerStyle LookOf(int runner, const std::string& name) {
    RunnerStyle style;
    style.body.bodyColor = kOveralls[runner];
    style.body.paintColor = Color::white();
    style.paintLevel = 0;
    style.name = name;
    return style;
}

// A runner's body, container, spray and labels; its controller comes on top.
RunnerParts BuildRunner(GameObject& root, const RunnerStyle& style, ContainerUpdate& container) {
    RunnerParts parts = RunnerBuilder().Build(root, style);
    container.containerColor = parts.body.paintLevel;
    root.AddComponent<engine::CapsuleCollider>(
        engine::CapsuleColliderDef{.radius = 0.4f, .height = 1.8f, .center = {0, 0.9f, 0}});
    return parts;
}

// The jet out of the gun's nozzle, pointing the way the gun's barrel points.
engine::ParticleSystem* BuildSpray(const RunnerParts& parts) {
    engine::Transform* gun = parts.body.gun ? parts.body.gun->transform().parent() : nullptr;
    if (gun == nullptr) return nullptr;
    GameObject& nozzle = gun->gameObject().scene().CreateGameObject("SprayNozzle", gun);
    nozzle.layer = gun->gameObject().layer;
    nozzle.transform().SetLocalPosition(kNozzleTip);
    nozzle.transform().SetLocalEulerAngles({90, 0, 0});
    return &ParticleTemplates::Spray(nozzle);
}

// Dresses a runner in its team's colour for every level.
void ColourTeam(GameObject& runner, LevelHub& hub, int index, const RunnerParts& parts) {
    auto& team = runner.AddComponent<TeamColouring>();
    team.hub = engine::Ref<LevelHub>(hub);
    team.runnerIndex = index;
    team.overalls = parts.body.bodyMaterial;
}

// The knocked-down body of a runner, in its team's colour; the player's carries its name over
// it while it lies there, as the live runner does.
engine::Prefab TeamRagdoll(std::string name, const CharacterStyle& look, LevelHub& hub, int index,
                           engine::Ref<engine::TextLabel> label) {
    const engine::Prefab dressed = RunnerRagdoll::Dressed(name, look);
    return engine::Prefab(std::move(name), [dressed, hub = engine::Ref<LevelHub>(hub), index,
                                            label](GameObject& root) {
        dressed.Build(root);
        auto& team = root.AddComponent<TeamColouring>();
        team.hub = hub;
        team.runnerIndex = index;
        if (auto* manager = root.GetComponent<RagdollManager>(); manager && manager->playerMesh)
            team.overalls = manager->playerMesh->material();
        if (!label) return;
        GameObject& tag = root.scene().CreateGameObject("Name", &root.transform());
        tag.layer = root.layer;
        auto& ride = tag.AddComponent<engine::TextLabel>();
        ride.color = label->color;
        ride.fontSize = label->fontSize;
        ride.bold = label->bold;
        ride.outlineWidth = label->outlineWidth;
        team.ride = engine::Ref<engine::TextLabel>(ride);
        team.rideOver = root.transform();
        team.copyFrom = label;
    });
}

}  // namespace

void RaceBuilder::FillHub(LevelHub& hub) {
    hub.colorSets = TeamPalette::ColorSets();
    // StartGame draws three distinct sets per level.
    assert(hub.colorSets.size() >= 3 && "the palette needs at least three colour sets");
    hub.houseManager.clear();
    for (const HouseShapeRow& row : HouseShapes())
        hub.houseManager.push_back(HouseBuilder::Template(row.shape));
    hub.doorDefaultColor = TeamPalette::kDoorDefault;
    hub.roofDefaultColor = TeamPalette::kRoofDefault;
    hub.wallDefaultColor = TeamPalette::kWallDefault;
    hub.returnPlace = [](Vector3 p) { return TownLayout::SafeStandingPlace(p); };
}

WalkGrid::Def RaceBuilder::WalkArea() {
    return {.minX = L::kFenceWest,
            .maxX = L::kFenceEast,
            .minZ = L::kAreaMin.z - 0.5f,
            .maxZ = L::kFenceSouth};
}

RaceParts RaceBuilder::Build(Scene& s, LevelHub& hub) {
    // A knocked-down body flies off with the car's speed and more; the car, which never
    // brakes, must not catch it again and push it on (or through a fence).
    s.System<engine::PhysicsWorld>().IgnoreLayerCollision(CarBuilder::kVehicleLayer,
                                                          RunnerRagdollDef::kBodyLayer);
    const TownParts town = TownBuilder::Build(s);
    auto& look = s.CreateGameObject("LevelLook").AddComponent<LevelLook>();
    look.hub = engine::Ref<LevelHub>(hub);
    look.camera = town.camera;
    look.sun = town.sun;
    look.ground = town.ground, look.lawn = town.lawn, look.lawnStripe = town.lawnStripe;
    look.hedge = town.hedge, look.hill = town.hill, look.leaves = town.leaves;
    engine::Ref<HouseEdgeMarker> marker;
    engine::VirtualJoystick& stick = BuildJoystick(s, marker);
    // Runners wear dark overalls that stand out on every ground; their team shows in their
    // paint, their gun and their marks.
    GameObject& player = s.CreateGameObject("Player");
    player.transform().SetPosition(L::kPlayerStart);
    auto& playerContainer = player.AddComponent<ContainerUpdate>();
    const RunnerStyle yourLook = LookOf(2, hub.defaultGameData().playerName);
    const RunnerParts you = BuildRunner(player, yourLook, playerContainer);
    player.AddComponent<engine::Rigidbody>(
        engine::RigidbodyDef{.constraints = engine::RigidbodyConstraints::FreezeRotation |
                                            engine::RigidbodyConstraints::FreezePositionY});
    auto& controller = player.AddComponent<PlayerController>();
    controller.gameManager = hub;
    controller.containerUpdate = playerContainer;
    controller.playerMesh = you.body.body;
    controller.gunMesh = you.body.gun;
    controller.playerNameText = you.nameLabel;
    controller.touchControl = stick.gameObject();
    controller.joystick = stick;
    controller.moveSpeed = kWalkSpeed;
    auto& animation = player.AddComponent<AnimationScript>();
    animation.playerAnimator = you.animator;
    animation.body = player.GetComponent<engine::Rigidbody>();
    controller.animationScript = animation;
    controller.colorDrppingParticles = ParticleTemplates::PaintSplash();
    controller.colorDrppingParticlesPool = ParticleTemplates::Pool(
        s, controller.colorDrppingParticles, ParticleTemplates::kSplashesAhead);
    controller.colorSprayParticles = BuildSpray(you);
    ColourTeam(player, hub, Constants::PLAYER_INDEX, you);
    controller.ragdoll_character =
        TeamRagdoll("PlayerRagdoll", yourLook.body, hub, Constants::PLAYER_INDEX, you.nameLabel);
    controller.ragdoll_characterPool =
        RunnerRagdoll::Pool(s, controller.ragdoll_character, RunnerRagdoll::kBodiesAhead);

    // The rivals' names come from the name list, one line per rival for the whole run.
    s.CreateGameObject("ProfileAIDataManager").AddComponent<ProfileAIDataManager>();
    for (int r = 0; r < 2; ++r) {
        GameObject& parent = s.CreateGameObject(std::string("Rival") + std::to_string(r));
        GameObject& rival = s.CreateGameObject("AI_" + std::to_string(r), &parent.transform());
        const Vector3 house = L::kHouseParents[static_cast<std::size_t>(r)];
        rival.transform().SetPosition({house.x, 0.1f, L::kPlayerStart.z});
        auto& container = rival.AddComponent<ContainerUpdate>();
        // The name list fills the label at every level's set-up; until the first, it is blank.
        RunnerStyle look = LookOf(r, "");
        look.nameLabel = true;
        const RunnerParts parts = BuildRunner(rival, look, container);
        rival.AddComponent<engine::Rigidbody>(
            engine::RigidbodyDef{.constraints = engine::RigidbodyConstraints::FreezeRotation});
        auto& wander = rival.AddComponent<engine::WanderBehaviour>();
        wander.maxSpeed = kRivalSpeed;
        // A rival roaming with paint runs into its own house rather than round it, and paints
        // as it comes by.
        wander.obstacleLayers = ~(1u << HouseBuilder::kColliderLayer);
        // Wedged between a prop and a fence, a rival turns round rather than stand there.
        wander.stuckSeconds = 0.8f;
        // Rivals roam the lane in front of the houses, where the paint lies thickest and no
        // car runs: turning back at the top of it, a rival runs into the house fronts, and
        // into its own with paint it paints at once.
        wander.playArea =
            engine::Rect{L::kAreaMin.x, L::kHouseFrontZ, L::kAreaMax.x - L::kAreaMin.x,
                         kRivalLaneSouthZ - L::kHouseFrontZ};
        wander.areaMargin = 0.3f;
        // Short feelers: the lane is narrow, and long ones would turn a rival back from the
        // houses before it gets there.
        wander.feelerLength = 1.2f;
        auto& arrive = rival.AddComponent<engine::ArriveBehaviour>();
        arrive.maxSpeed = kRivalSpeed;
        // Just inside the front, west of the door: walking there runs the rival into its
        // house's front, whatever the house's shape.
        arrive.targetPosition = house + Vector3(-1.0f, 0.1f, -0.3f);
        arrive.feelerLength = 2.0f;
        // As wide as the runner and a little more, so that no corner its middle clears stops it.
        arrive.feelerWidth = 0.5f;
        // Home by the way round the level's props, as the walk grid knows it; a rival still
        // caught in a corner (by another runner) steps aside rather than stand there.
        // Wider of the props than the player keeps, so that the way home along the lane
        // passes the painter braced at its own house's front instead of running into it.
        WalkGrid::Def rivalWalk = WalkArea();
        rivalWalk.clearance = 0.9f;
        auto route = std::make_shared<WalkRoute>(engine::Ref<LevelHub>(hub), rivalWalk);
        arrive.waypoint = [route, &engine = s.engine()](Vector3 from, Vector3 goal) {
            return route->Next(from, goal, engine.time().timeAsDouble);
        };
        arrive.stuckSeconds = 0.8f;
        // Short side steps: a rival held at the end of the lane by the other one, braced at its
        // house for a long stint, first steps into the garden fence half the time, and each
        // step that gets it nowhere doubles the next.
        arrive.sidestepSeconds = 0.4f;
        arrive.SetEnabled(false);
        auto& animation = rival.AddComponent<AnimationScript>();
        animation.playerAnimator = parts.animator;
        animation.body = rival.GetComponent<engine::Rigidbody>();
        auto& ai = rival.AddComponent<AIController>();
        ai.gameManager = hub;
        ai.index = r;
        ai.tagName = "AI_" + std::to_string(r);
        ai.playerColliderName = L::kHouseNames[static_cast<std::size_t>(r)];
        ai.containerUpdate = container;
        ai.animationScript = animation;
        ai.aiMesh = parts.body.body;
        ai.gunMesh = parts.body.gun;
        ai.aiPlayerNameText = parts.nameLabel;
        ai.wander = wander;
        ai.arrive = arrive;
        ai.colorDrppingParticles = ParticleTemplates::PaintSplash();
        ai.colorDrppingParticlesPool =
            ParticleTemplates::Pool(s, ai.colorDrppingParticles, ParticleTemplates::kSplashesAhead);
        ai.colorSprayParticles = BuildSpray(parts);
        ColourTeam(rival, hub, r, parts);
        ai.ragdoll_character = TeamRagdoll("RivalRagdoll", look.body, hub, r, {});
        ai.ragdoll_characterPool =
            RunnerRagdoll::Pool(s, ai.ragdoll_character, RunnerRagdoll::kBodiesAhead);
        (r == 0 ? controller.aiController_0 : controller.aiController_1) = ai;
    }

    // The camera follows the painter, held back at the block's edges (the framing sets how
    // far it may go) so that the view shows the block rather than what lies around it.
    GameObject& anchorObject = s.CreateGameObject("CameraTarget");
    auto& anchor = anchorObject.AddComponent<FollowAnchor>();
    anchor.runner = player.transform();
    anchorObject.transform().SetPosition(L::kPlayerStart);
    GameObject& camera = town.camera->gameObject();
    auto& follow = camera.AddComponent<CameraController>();
    follow.target = anchorObject.transform();
    // After the follow step: it shakes the camera from where the follow put it.
    auto& shake = camera.AddComponent<CameraShake>();
    RaceFeedback::Build(s, engine::Ref<LevelHub>(hub), engine::Ref<PlayerController>(controller),
                        engine::Ref<CameraShake>(shake));
    auto& framing = camera.AddComponent<ScreenRatioFraming>();
    framing.camera = town.camera;
    framing.follow = follow;
    framing.anchor = anchor;
    framing.areaMin = L::kAreaMin;
    framing.areaMax = L::kAreaMax;
    framing.blockMin = {L::kFenceWest - kBlockBorder, 0, L::kBackZ - kBackdropDepth};
    framing.blockMax = {L::kFenceEast + kBlockBorder, 0, L::kFenceSouth + kBlockBorder};
    framing.lead = kCameraLead;
    framing.hub = engine::Ref<LevelHub>(hub);
    framing.overviewFrom = L::kPlayerStart;
    // The three houses and their badges, as the widest and tallest shapes stand.
    for (const Vector3 house : L::kHouseParents)
        for (float side : {-1.0f, 1.0f}) {
            framing.overview.push_back(house + Vector3(side * WidestHouseWidth() / 2, 0, 0));
            framing.overview.push_back(house + Vector3(0, TallestHouseTop() + 1.0f, 0));
        }
    framing.pitch = kCameraPitch;
    framing.landscapePitch = kLandscapePitch;
    if (engine::Transform* canvas = stick.transform().parent()) {
        RaceProgressBar::Build(*canvas, engine::Ref<LevelHub>(hub),
                               engine::Ref<PlayerController>(controller));
        FirstRaceGuide::Build(*canvas, engine::Ref<LevelHub>(hub),
                              engine::Ref<PlayerController>(controller));
    }
    if (marker) {
        marker->camera = town.camera;
        marker->hub = engine::Ref<LevelHub>(hub);
    }
    framing.Fit(static_cast<float>(s.engine().screen().width) /
                static_cast<float>(s.engine().screen().height));
    follow.DefaultPos = camera.transform().position();
    follow.FieldOfView = town.camera->fieldOfView;
    return {town.camera, engine::Ref<PlayerController>(controller),
            engine::Ref<GameObject>(stick.gameObject())};
}

}  // namespace scenes
