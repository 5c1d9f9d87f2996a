// Renders the game's own screens as a player first meets them — the loader, the main screen,
// the settings, the exit question, "Coming soon", both result cards over a level, the offline
// offer and the time-travel cards — the toolkit scene's fade half way in and its banner half way
// through a pass, and the idle screen and a grow in flight, at a phone's 540x960 and 1080x1920
// and in a landscape window, through the GL renderer, into PNG files for a person to look at:
// `splotchly_screens_gallery [output-folder [shot-name-part]]`.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/data/Constants.h"
#include "core/data/DataManager.h"
#include "core/data/DateText.h"
#include "core/data/WallClock.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/log/Debug.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/desktop/GlContext.h"
#include "engine/render/PngWriter.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/UiRenderer.h"
#include "hub/GameDatabase.h"
#include "hub/GameManager.h"
#include "idle/screens/IdleHub.h"
#include "idle/screens/TimeTravelView.h"
#include "race/AIController.h"
#include "race/ContainerUpdate.h"
#include "race/HouseManager.h"
#include "race/LevelController.h"
#include "race/LevelHub.h"
#include "race/PlayerController.h"
#include "scenes/SceneRegistry.h"

using namespace engine;

namespace {

struct Shot {
    const char* name;
    // Frames to run; the main screen takes input from about frame 85.
    int frames;
    // The input script (see Placed); empty for none.
    const char* script;
    // The scene it starts in (the loader by default).
    int scene = 0;
    // Run once `at` frames in (0: never).
    int at = 0;
    std::function<void()> action = {};
    // Started with the idle gameplay screen shown after start-up.
    bool idle = false;
};

// A runner paints its whole house, the roof with its last tick, as the race does when the
// runner stands at its house with paint: the level is won by that runner.
template <class Runner>
void PaintWholeHouse(Runner& runner, const ColorSet& colors) {
    HouseManager& house = *runner.houseManager;
    house.WallColorUpdate(colors.wallColor, true);
    house.DoorColorUpdate(colors.doorColor, true);
    house.houseElement = HouseElements::Roof;
    house.tempval_roof = 0.99f;
    runner.currentColor = colors.roofColor;
    runner.isCollideHouse = true;
    runner.containerUpdate->AddContainer();
    runner.DoPaintOnHouse();
}

void PlayerWins() {
    PlayerController& player = *PlayerController::instance;
    PaintWholeHouse(player, player.gameManager->currentLevelController->colorSets[2]);
}

void RivalWins() {
    PlayerController& player = *PlayerController::instance;
    PaintWholeHouse(*player.aiController_0,
                    player.gameManager->currentLevelController->colorSets[0]);
}

// The idle layer's cards over the main screen, with a player who has earned a little.
IdleHub* IdlePlayer() {
    GameManager* hub = GameManager::Instance.Get();
    if (hub == nullptr || !hub->gameDatabase) return nullptr;
    GameDatabase& database = *hub->gameDatabase;
    database.cellValidation->cellEarning = IdleCurrency(1250);
    hub->CalCulateCellGenerationPerSecond();
    database.totalUserCells = IdleCurrency(48000);
    database.gameData.userGems = 120;
    return hub->gameObject().GetComponent<IdleHub>();
}

void ShowOffline() {
    if (IdlePlayer() == nullptr) return;
    DataManager::SetString(
        GameDatabase::OFFLINE_GAME_TIME,
        DateText::FormatLocal(WallClock::LocalNow() - std::chrono::seconds(5437)));
    GameManager::Instance->OfferOfflineScreen();
}

void ShowShop() {
    if (IdleHub* port = IdlePlayer()) TimeTravelView::Open(*port);
}

// The shop after the free use was taken: the video offer in its place.
void ShowUsedShop() {
    DataManager::SetString(Constants::FREE_TIMETRAVEL_TIME,
                           DateText::FormatUniversal(WallClock::UtcNow() + std::chrono::hours(20)));
    ShowShop();
}

void ShowTravel() {
    IdleHub* port = IdlePlayer();
    TimeTravelView* shop = port != nullptr ? TimeTravelView::Open(*port) : nullptr;
    if (shop != nullptr) shop->OnTimeTravelButtonClicked(1);
}

// The script with each "click AX AY DX DY" (an anchor of the screen, 0..1, and an offset in
// canvas units of the 1080x1920 layout) turned into a click at the pixel it names.
std::string Placed(const char* script, int width, int height) {
    // The canvas matches width and height halfway (in log space).
    const float scale =
        std::sqrt(static_cast<float>(width) * static_cast<float>(height) / (1080.0f * 1920.0f));
    std::string out;
    int frame = 0;
    float ax = 0, ay = 0, dx = 0, dy = 0;
    for (const char* line = script; *line != 0;) {
        const char* end = line;
        while (*end != 0 && *end != '\n') ++end;
        const std::string text(line, end);
        if (std::sscanf(text.c_str(), "%d click %f %f %f %f", &frame, &ax, &ay, &dx, &dy) == 5)
            out += std::to_string(frame) + " click " +
                   std::to_string(ax * static_cast<float>(width) + dx * scale) + " " +
                   std::to_string(ay * static_cast<float>(height) + dy * scale) + "\n";
        else
            out += text + "\n";
        line = *end == 0 ? end : end + 1;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path out = argc > 1 ? argv[1] : "gallery-out";
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    Debug::UseNoSink();
    const Shot shots[] = {
        {"loader", 40, ""},
        {"main", 150, ""},
        {"settings", 160, "120 click 1 1 -130 -140\n"},
        {"exit", 150, "120 key Back\n"},
        {"coming-soon", 160, "120 click 0 1 130 -140\n"},
        {"level-complete", 760, "120 click 0.5 0 0 240\n", 0, 580, PlayerWins},
        {"level-failed", 760, "120 click 0.5 0 0 240\n", 0, 580, RivalWins},
        {"offline", 200, "", 0, 120, ShowOffline},
        {"offline-collect", 300, "", 0, 120, ShowOffline},
        {"time-travel", 160, "", 0, 120, ShowShop},
        {"time-travel-used", 160, "", 0, 120, ShowUsedShop},
        {"time-travel-loading", 180, "", 0, 120, ShowTravel},
        {"time-travelled", 300, "", 0, 120, ShowTravel},
        // The fade button is pressed at frame 20 and clicks at 21; its 0.5 s fade in is half
        // way 15 frames later. The banner's one-second pass is half way at frame 30.
        {"toolkit-fade-half-way", 36, "20 click 0.5 1 340 -345\n", 3},
        {"toolkit-banner-mid-pass", 30, "", 3},
        // The idle screen, and a grow tapped 12 frames before: its text rising, the ring
        // filling, the burst on the grow pill.
        {"idle", 300, "", 0, 0, {}, true},
        {"idle-grow-mid-flight", 212, "200 click 0.5 0.5 0 290\n", 0, 0, {}, true},
    };
    struct Size {
        int width, height;
    };
    int failures = 0;
    for (const Size size : {Size{540, 960}, Size{1080, 1920}, Size{1280, 720}}) {
        std::string error;
        std::shared_ptr<desktop::GlContext> context = desktop::GlContext::Create(
            {.width = size.width, .height = size.height, .offscreen = true}, error);
        if (!context) {
            std::fprintf(stderr, "screens gallery: %s\n", error.c_str());
            return 1;
        }
        for (const Shot& shot : shots) {
            if (argc > 2 && std::string(shot.name).find(argv[2]) == std::string::npos) continue;
            // A fresh player every time, in a folder of its own.
            const std::filesystem::path data = out / ".data";
            std::filesystem::remove_all(data, ec);
            auto store = std::make_shared<PreferenceStore>(PreferenceStoreDef{.directory = data});
            DataManager::Bind(store);
            std::string scriptError;
            auto script = InputScript::Parse(Placed(shot.script, size.width, size.height),
                                             shot.name, scriptError);
            {
                Engine engine(EngineConfig{.headless = true, .seed = 1});
                engine.screen().width = size.width;
                engine.screen().height = size.height;
                auto& input = engine.AddModule(std::make_unique<Input>(engine));
                if (script) input.SetScript(std::move(*script));
                auto& renderer =
                    engine.AddModule<Renderer>(std::make_unique<gl::GlRenderer>(context));
                renderer.SetUiPass(
                    [](Scene& scene, UiPainter& painter) { UiRenderer::Draw(scene, painter); });
                scenes::RegisterScenes(engine.scenes(), {.idle = shot.idle});
                engine.scenes().LoadScene(shot.scene);
                if (shot.action) {
                    engine.RunFrames(shot.at);
                    shot.action();
                    engine.RunFrames(shot.frames - 1 - shot.at);
                } else {
                    engine.RunFrames(shot.frames - 1);
                }
                bool written = false;
                const std::string name = std::string("screen-") + shot.name + "-" +
                                         std::to_string(size.width) + "x" +
                                         std::to_string(size.height) + ".png";
                renderer.RequestCapture([&](const Texture& img) {
                    written = PngWriter::Write((out / name).string(), img);
                });
                engine.Frame();
                std::printf("%-34s %s  ui draw calls %d\n", name.c_str(), written ? "ok" : "FAILED",
                            renderer.stats().uiDrawCalls);
                if (!written) ++failures;
            }
            DataManager::Bind(nullptr);
        }
    }
    std::filesystem::remove_all(out / ".data", ec);
    return failures == 0 ? 0 : 1;
}
