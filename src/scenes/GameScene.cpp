#include "scenes/GameScene.h"

#include <memory>
#include <string>
#include <string_view>

#include "core/data/Constants.h"
#include "engine/object/GameObject.h"
#include "engine/object/Layers.h"
#include "engine/object/ObjectPool.h"
#include "engine/object/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "hub/GameDatabase.h"
#include "hub/GameManager.h"
#include "hub/GameStartFromHere.h"
#include "idle/economy/CellValidation.h"
#include "idle/economy/NutritionValidation.h"
#include "idle/screens/IdleHub.h"
#include "race/LevelSeries.h"
#include "race/bot/AutoplayBot.h"
#include "scenes/GameLayers.h"
#include "scenes/GameScreens.h"
#include "scenes/house/HouseBuilder.h"
#include "scenes/idle/OfflineScreen.h"
#include "scenes/idle/TimeTravelScreens.h"
#include "scenes/level/LevelBuilder.h"
#include "scenes/level/RaceBuilder.h"
#include "scenes/level/TownLayout.h"
#include "scenes/managers/ManagersBuilder.h"
#include "scenes/palette/TeamPalette.h"
#include "scenes/particles/ParticleTemplates.h"
#include "scenes/ui/Brand.h"
#include "scenes/ui/ScreenArt.h"
#include "scenes/ui/UiKit.h"
#include "screens/ScreenHub.h"
#include "toolkit/effects/ObjectRotation.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::Scene;
using engine::ShaderKind;
using engine::Vector3;

// What the bot taps between levels: tap to start, then the result screens' way on.
constexpr const char* kBotTapButtons[] = {"TapToStart", "NextLevel", "NoThanks"};

// What the steps make and later steps use.
struct Parts {
    std::shared_ptr<engine::Mesh> box, prism, plane, cylinder, sphere;
    ManagerObjects managers;
    ScreenArt art;
    engine::Ref<GameManager> hub;
    engine::Ref<ScreenHub> port;
    engine::Ref<IdleHub> idlePort;
    GameOptions options;
};

// Position and scale are local, so under a parent they are relative to it; without one they are
// the object's place in the world.
GameObject& Place(Scene& s, const char* name, Vector3 position, Vector3 scale = Vector3::one(),
                  engine::Transform* parent = nullptr) {
    GameObject& go = s.CreateGameObject(name, parent);
    go.transform().SetLocalPosition(position);
    go.transform().SetLocalScale(scale);
    return go;
}

void BuildMeshes(Parts& p) {
    p.box = engine::MeshFactory::Box();
    p.prism = engine::MeshFactory::Prism();
    p.plane = engine::MeshFactory::Plane(60, 60);
    p.cylinder = engine::MeshFactory::Cylinder(0.5f, 1, 14);
    p.sphere = engine::MeshFactory::Sphere(0.5f, 14, 10);
}

// Lays out every glyph the screens show once, so the first frames do not rasterise them.
void WarmFont(Scene& scene) {
    auto* renderer = scene.engine().FindModule<engine::Renderer>();
    // Without a Renderer module there is no painter to warm, and the step ends without doing
    // anything.
    if (renderer == nullptr) return;
    std::string glyphs;
    // Covers the 95 printable ASCII characters. The last, '~', is 126, so the final increment
    // still fits a signed char and the loop ends.
    for (char c = ' '; c <= '~'; ++c) glyphs += c;
    glyphs += "ëéèäöüßçñ…";
    // Sizes are scaled from a screen 1920 high to the real one, so that the text is measured at
    // the size in use: a size of 48 on a screen 2400 high is measured at 60.
    for (const float size : {Brand::caption, Brand::body, Brand::title, Brand::display})
        renderer->painter().MeasureText(glyphs, size * scene.engine().screen().height / 1920.0f);
}

// The bot at the player's controls and the run of levels, when asked for.
void BuildPlay(Scene& s, const Parts& p, const RaceParts& race, const GameOptions& play) {
    if (play.autoplay) {
        auto& bot = s.CreateGameObject("Autoplay").AddComponent<AutoplayBot>();
        bot.tuning = play.tuning;
        bot.seed = play.botSeed;
        bot.hub = engine::Ref<LevelHub>(*p.hub);
        bot.player = race.player;
        bot.tapButtons = {std::begin(kBotTapButtons), std::end(kBotTapButtons)};
        bot.walkArea = RaceBuilder::WalkArea();
    }
    if (play.levels > 0) {
        auto& series = s.CreateGameObject("LevelSeries").AddComponent<LevelSeries>();
        series.hub = engine::Ref<LevelHub>(*p.hub);
        series.levels = play.levels;
        series.levelCapSeconds = play.levelCapSeconds;
        series.report = play.report;
        series.finished = play.finished;
    }
}

void BuildWorld(Scene& s, Parts& p) {
    // The three houses on their lots behind the main screen, as a level starts them (primer
    // walls, weathered doors and slate roofs), until the first level builds the real ones.
    GameObject& home = Place(s, "DefaultHome", TownLayout::kHouseParents[Constants::PLAYER_INDEX]);
    const HouseBuilder houses;
    HouseStyle unpainted;
    unpainted.wallColor = TeamPalette::kWallDefault;
    unpainted.doorColor = TeamPalette::kDoorDefault;
    unpainted.doorFill = 1.01f;
    unpainted.roofColor = TeamPalette::kRoofDefault;
    GameObject* playersLot = nullptr;
    for (std::size_t i = 0; i < TownLayout::kHouseParents.size(); ++i) {
        GameObject& lot =
            Place(s, "Lot",
                  TownLayout::kHouseParents[i] - TownLayout::kHouseParents[Constants::PLAYER_INDEX],
                  Vector3::one(), &home.transform());
        houses.Build(lot, unpainted);
        if (i == Constants::PLAYER_INDEX) playersLot = &lot;
    }
    // Still until something asks for a spin (the hub's ObjectRotation sets its speed); it
    // would turn the player's house where it stands.
    auto& turn = playersLot->AddComponent<ObjectRotation>();

    GameObject& levels = s.CreateGameObject("Levels");

    s.CreateGameObject("EventSystem").AddComponent<engine::EventSystem>();

    GameObject& hubObject = s.CreateGameObject("GameManager");
    auto& port = hubObject.AddComponent<ScreenHub>();
    auto& idlePort = hubObject.AddComponent<IdleHub>();
    auto& database = hubObject.AddComponent<GameDatabase>();
    database.m_factsData = engine::Resources::LoadText("facts");
    database.cellValidation = std::make_shared<CellValidation>();
    database.nutritionValidation = std::make_shared<NutritionValidation>();
    auto& hub = hubObject.AddComponent<GameManager>();
    hub.gameDatabase = engine::Ref<GameDatabase>(database);
    hub.defaultHomeForView = engine::Ref<GameObject>(home);
    hub.levelControllerParent = engine::Ref<engine::Transform>(levels.transform());
    hub.levelController = LevelBuilder::Template();
    hub.collectBucketParticles = ParticleTemplates::BucketBurst();
    hub.collectBucketParticlesPool =
        ParticleTemplates::Pool(s, hub.collectBucketParticles, ParticleTemplates::kBurstsAhead);
    RaceBuilder::FillHub(hub);
    hub.closeRace = p.options.closeRace;
    hub.objectRotation = engine::Ref<ObjectRotation>(turn);
    hub.storeScript = p.managers.storeScript;
    hubObject.AddComponent<GameStartFromHere>().displayIdleScreen = p.options.idle;
    p.hub = engine::Ref<GameManager>(hub);
    p.port = engine::Ref<ScreenHub>(port);
    p.idlePort = engine::Ref<IdleHub>(idlePort);

    // The block, the runners every level reuses and the follow camera. The joystick shows
    // once a level gives the player control.
    const RaceParts race = RaceBuilder::Build(s, hub);
    if (race.joystick) race.joystick->SetActive(false);
    BuildPlay(s, p, race, p.options);
}

void BuildScreens(Scene& s, Parts& p) {
    GameObject& canvasObject = UiKit::Canvas(s);
    GameScreens::Build(canvasObject.transform(), p.art, p.hub, p.port);
    // The idle layer's screens: the offline offer under the screen manager, the time-travel
    // views over everything.
    engine::Transform& canvas = canvasObject.transform();
    for (std::size_t i = 0; i < canvas.childCount(); ++i)
        if (GameObject& child = canvas.GetChild(i).gameObject(); child.name == "UIManager")
            OfflineScreen::Build(child.transform(), p.art, p.idlePort);
    if (p.idlePort) TimeTravelScreens::Build(canvas, p.art, *p.idlePort);
}

}  // namespace

std::vector<engine::SceneBuildStep> GameSceneSteps(const GameOptions& options) {
    auto parts = std::make_shared<Parts>();
    parts->options = options;
    // Weights follow what each step costs (bench/hub/StartupBench.cpp).
    return {
        {"meshes", 0.5f,
         [parts](Scene& s) {
             NameGameLayers(s.engine().layers());
             BuildMeshes(*parts);
         }},
        // The sound controller's clips are synthesised here: the heaviest step.
        {"sounds and managers", 6, [parts](Scene& s) { parts->managers = BuildManagers(s); }},
        {"pictures", 4, [parts](Scene&) { parts->art = ScreenArt::Draw(); }},
        {"font", 1, [](Scene& s) { WarmFont(s); }},
        {"world", 0.5f, [parts](Scene& s) { BuildWorld(s, *parts); }},
        {"screens", 1, [parts](Scene& s) { BuildScreens(s, *parts); }},
    };
}

}  // namespace scenes
