#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "core/data/DataManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/runtime/Engine.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/TimedCalls.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "race/AIController.h"
#include "race/ContainerUpdate.h"
#include "race/HouseElements.h"
#include "race/HouseManager.h"
#include "race/LevelController.h"
#include "race/LevelHub.h"
#include "race/PlayerController.h"
#include "race/SetBucketColor.h"
#include "scenes/PreviewScene.h"
#include "scenes/camera/CameraShake.h"
#include "scenes/camera/HouseEdgeMarker.h"
#include "scenes/house/HouseBadge.h"
#include "scenes/house/HouseBuilder.h"
#include "scenes/house/WallSplats.h"
#include "scenes/hud/FirstRaceGuide.h"
#include "scenes/hud/FlyUpTexts.h"
#include "scenes/hud/RaceFeedback.h"
#include "scenes/hud/RaceProgressBar.h"
#include "scenes/input/SteeringTable.h"
#include "scenes/level/TownLayout.h"
#include "scenes/runner/TeamColouring.h"
#include "support/BoundStore.h"
#include "support/RunCommand.h"
#include "support/TempDirectory.h"

namespace scenes {
namespace {

using engine::Vector3;
using L = TownLayout;

// The town scene run headless with a scripted input, as a player would drive it.
struct TownRun {
    explicit TownRun(const std::string& script, int width = 540, int height = 960) {
        std::ofstream(dir / "input.txt") << script;
        auto& input = engine.AddModule(std::make_unique<engine::Input>(engine));
        input.SetSteering(SteeringTable::Default());
        EXPECT_TRUE(input.LoadScript((dir / "input.txt").string()));
        engine.screen().width = width;
        engine.screen().height = height;
        BuildPreviewScene(engine.scenes().CreateScene("Preview"));
    }
    engine::Scene& scene() { return engine.activeScene(); }
    engine::GameObject& player() { return *scene().Find("Player"); }
    LevelController& level() {
        return *scene().FindObjectOfType<LevelHub>()->currentLevelController;
    }
    Vector3 PainterAfter(int frames) {
        engine.RunFrames(frames);
        return player().transform().position();
    }
    test::TempDirectory dir;
    engine::Engine engine;
};

int RunnerOf(const std::string& tag) {
    return tag == "Player" ? 2 : tag == "AI_0" ? 0 : tag == "AI_1" ? 1 : -1;
}

// The camera looks toward -z: stick right walks to -x (screen right), stick up to -z (toward
// the houses); fences keep the painter in the block.
TEST(PreviewSceneTest, KeysAndStickDragWalkThePainterInsideTheBlock) {
    // One run at a time: the player's runner is a class-level instance, which the runner of
    // a run still alive would keep.
    const Vector3 start = TownRun("").PainterAfter(60);
    EXPECT_NEAR(start.x, L::kPlayerStart.x, 1e-3);

    const Vector3 right = TownRun("2 key-down D\n").PainterAfter(40);
    EXPECT_LT(right.x, start.x - 2);
    EXPECT_NEAR(right.z, start.z, 0.05);

    // A drag up on the lower half of the screen walks toward the houses.
    EXPECT_LT(TownRun("2 down 270 150\n3 move 270 250\n").PainterAfter(40).z, start.z - 2);

    const Vector3 east = TownRun("2 key-down A\n").PainterAfter(600);
    // The east fence stops it.
    EXPECT_LE(east.x, L::kFenceEast);
    EXPECT_GT(east.x, L::kAreaMax.x - 1.5f);
}

// A level starts with the scene and again on a tap: three different sets each time, and 1.1 s
// after a start every shown bucket carries its owner's tag and paint for its current part.
TEST(PreviewSceneTest, ATapStartsALevelWhoseBucketsAreTaggedAndColouredForTheirOwners) {
    engine::LogCapture log;
    TownRun run("120 click 270 800\n");
    run.engine.RunFrames(119);
    EXPECT_EQ(log.Count("Color ID: "), 3);
    log.Clear();
    run.engine.RunFrames(2 + 66);
    EXPECT_GE(log.Count("Random Color: "), 3);
    std::set<std::string> ids;
    for (const auto& line : log.Lines())
        if (line.text.rfind("Color ID: ", 0) == 0) ids.insert(line.text);
    EXPECT_EQ(ids.size(), 3u);
    LevelController& level = run.level();
    int shown = 0, taken = 0;
    for (const auto& bucket : level.setBucketColors) {
        if (!bucket->gameObject().activeSelf()) {
            // Picked up since by a runner that started beside it.
            EXPECT_EQ(bucket->gameObject().tag, "Untagged");
            ++taken;
            continue;
        }
        ++shown;
        const int owner = RunnerOf(bucket->gameObject().tag);
        ASSERT_GE(owner, 0);
        EXPECT_EQ(bucket->bucketColor,
                  LevelController::GetColorByHouseManager(
                      level.GetAIHouse(owner), level.colorSets[static_cast<std::size_t>(owner)]));
    }
    EXPECT_EQ(shown + taken, static_cast<int>(level.setBucketColors.size()));
    // At most the few under the three runners where they start.
    EXPECT_LE(taken, 12);
}

// Wherever the painter stands, on phones from 9:16 to 9:20 and in a landscape window, it is on
// screen and at least 7 % of the screen's height tall, the view shows the block with little
// beyond its fences, and the camera never changes height.
TEST(PreviewSceneTest, TheFollowCameraShowsThePainterBigInAViewOfTheBlock) {
    const struct {
        int width, height;
    } screens[] = {{540, 960}, {1080, 1920}, {540, 1200}, {1280, 720}};
    const Vector3 spots[] = {{L::kAreaMin.x, 0.1f, L::kAreaMin.z},
                             {L::kAreaMax.x, 0.1f, L::kAreaMin.z},
                             {L::kAreaMin.x, 0.1f, L::kAreaMax.z},
                             {L::kAreaMax.x, 0.1f, L::kAreaMax.z},
                             {0, 0.1f, 4},
                             L::kPlayerStart};
    for (const auto& screen : screens) {
        TownRun run("", screen.width, screen.height);
        run.engine.RunFrames(2);
        engine::Camera& camera = *engine::Camera::main(run.scene());
        const float height = camera.transform().position().y;
        const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
        auto onScreen = [&](Vector3 p) {
            const Vector3 s = camera.WorldToScreenPoint(p, w, h);
            return s.z > 0 && s.x >= 0 && s.x <= w && s.y >= 0 && s.y <= h;
        };
        // The share of the screen whose ground lies more than a metre beyond the fences (the
        // backdrop of trees and lawn behind the houses, 8 m deep, counts as the block).
        auto filler = [&] {
            int outside = 0, all = 0;
            for (float x = 5; x < w; x += 10)
                for (float y = 5; y < h; y += 10, ++all) {
                    const Vector3 a = camera.ScreenToWorldPoint({x, y, 1}, w, h);
                    const Vector3 d = camera.ScreenToWorldPoint({x, y, 2}, w, h) - a;
                    const Vector3 g = a + d * (-a.y / d.y);
                    outside += d.y >= 0 || g.x < L::kFenceWest - 1 || g.x > L::kFenceEast + 1 ||
                               g.z < L::kBackZ - 8 || g.z > L::kFenceSouth + 1;
                }
            return static_cast<float>(outside) / static_cast<float>(all);
        };
        for (const Vector3 spot : spots) {
            auto* body = run.player().GetComponent<engine::Rigidbody>();
            body->SetPosition(spot);
            run.engine.RunFrames(2);
            const Vector3 at = run.player().transform().position();
            const std::string where = std::to_string(screen.width) + "x" +
                                      std::to_string(screen.height) + " at " +
                                      std::to_string(at.x) + "," + std::to_string(at.z);
            EXPECT_TRUE(onScreen(at)) << where;
            EXPECT_TRUE(onScreen(at + Vector3(0, 2.2f, 0))) << where;
            const float feet = camera.WorldToScreenPoint(at, w, h).y;
            const float head = camera.WorldToScreenPoint(at + Vector3(0, 1.8f, 0), w, h).y;
            EXPECT_GE((head - feet) / h, 0.07f) << where;
            EXPECT_LE(filler(), 0.15f) << where;
            EXPECT_FLOAT_EQ(camera.transform().position().y, height);
        }
    }
}

// The pin at the screen's edge shows the way to the player's house while the house is out of
// view, in the player's team colour, and goes once the house is back on screen.
TEST(PreviewSceneTest, AnEdgePinPointsHomeWhileThePlayersHouseIsOffScreen) {
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1280, 720}}) {
        TownRun run("", width, height);
        run.engine.RunFrames(60);
        auto* marker = run.scene().FindObjectOfType<HouseEdgeMarker>();
        ASSERT_NE(marker, nullptr);
        auto* body = run.player().GetComponent<engine::Rigidbody>();
        body->SetPosition(L::kPlayerStart);
        run.engine.RunFrames(3);
        EXPECT_FALSE(marker->showing()) << width << "x" << height;
        body->SetPosition({L::kAreaMax.x, 0.1f, L::kAreaMax.z});
        run.engine.RunFrames(3);
        ASSERT_TRUE(marker->showing()) << width << "x" << height;
        // The pin stands at an edge toward the house: up the screen, and to the right (the
        // camera looks toward -z, so -x is screen right).
        const engine::Vector2 pin = marker->pin->anchorMin();
        EXPECT_GT(pin.x, 0.5f);
        EXPECT_GT(pin.y, 0.5f);
        EXPECT_TRUE(pin.x > 0.8f || pin.y > 0.7f) << pin.x << "," << pin.y;
        const engine::Color own = run.level().colorSets[2].wallColor;
        EXPECT_EQ(marker->disc->color.r, own.r);
        EXPECT_EQ(marker->disc->color.b, own.b);
        body->SetPosition(L::kPlayerStart);
        run.engine.RunFrames(3);
        EXPECT_FALSE(marker->showing());
    }
}

// Each runner wears its team's colour for the level in play, and a knocked-down body too; the
// player's body carries the player's name over it, upright, while it lies there.
TEST(PreviewSceneTest, RunnersAndTheirKnockedDownBodiesWearTheirTeamsColour) {
    TownRun run("");
    run.engine.RunFrames(3);
    LevelController& level = run.level();
    auto suitOf = [](engine::GameObject& runner) {
        return runner.GetComponent<TeamColouring>()->overalls->GetColor("_Color");
    };
    auto* player = run.player().GetComponent<PlayerController>();
    const engine::Color own = TeamColouring::OverallsFor(level.colorSets[2].wallColor);
    EXPECT_EQ(suitOf(run.player()).r, own.r);
    EXPECT_EQ(suitOf(run.player()).b, own.b);
    for (int r = 0; r < 2; ++r) {
        engine::GameObject& rival =
            (r == 0 ? player->aiController_0 : player->aiController_1)->gameObject();
        const engine::Color theirs =
            TeamColouring::OverallsFor(level.colorSets[static_cast<std::size_t>(r)].wallColor);
        EXPECT_EQ(suitOf(rival).g, theirs.g);
    }
    engine::GameObject& body = run.scene().Instantiate(player->ragdoll_character);
    run.engine.RunFrames(2);
    auto* team = body.GetComponent<TeamColouring>();
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->overalls->GetColor("_Color").r, own.r);
    ASSERT_TRUE(team->ride);
    EXPECT_EQ(team->ride->text, player->playerNameText->text);
    EXPECT_NEAR(team->ride->transform().position().y, body.transform().position().y + 1.3f, 1e-3f);
}

// The bar at the top shows each runner's name and team colour, the player first, and its house's
// progress part by part; the badge over a house says which part its percentage is of.
TEST(PreviewSceneTest, TheProgressBarAndTheBadgesShowEachHousePartByPart) {
    struct Case {
        HouseElements part;
        float fill;
        std::array<float, 3> segments;
    };
    for (const Case& c :
         {Case{HouseElements::Wall, -0.01f, {0, 0, 0}},
          Case{HouseElements::Wall, 0.5f, {0.5f, 0, 0}},
          Case{HouseElements::Door, 0.25f, {1, 0.25f, 0}},
          Case{HouseElements::Roof, 1.01f, {1, 1, 1}}, Case{HouseElements::None, 0.7f, {0, 0, 0}}})
        EXPECT_EQ(RaceProgressBar::Segments(static_cast<int>(c.part), c.fill), c.segments);

    TownRun run("");
    run.engine.RunFrames(3);
    auto* bar = run.scene().FindObjectOfType<RaceProgressBar>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->panel && bar->panel->activeSelf());
    LevelController& level = run.level();
    auto* player = run.player().GetComponent<PlayerController>();
    EXPECT_EQ(bar->rows[0].name->text, player->playerNameText->text);
    EXPECT_EQ(bar->rows[1].name->text, player->aiController_0->aiPlayerNameText->text);
    EXPECT_EQ(bar->rows[0].swatch->color.r, level.colorSets[2].wallColor.r);
    EXPECT_EQ(bar->rows[2].swatch->color.g, level.colorSets[1].wallColor.g);
    // The player's wall done and its door half painted.
    HouseManager* house = level.GetPlayerHouse();
    house->WallColorUpdate(level.colorSets[2].wallColor, true);
    house->houseElement = HouseElements::Door;
    house->DoorColorUpdate(level.colorSets[2].doorColor, false);
    house->door->material()->SetFloat("_Cutoff", 0.5f);
    house->tempval_door = 0.5f;
    run.engine.RunFrames(1);
    EXPECT_FLOAT_EQ(bar->rows[0].fill[0]->fillAmount(), 1);
    EXPECT_NEAR(bar->rows[0].fill[1]->fillAmount(), 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(bar->rows[0].fill[2]->fillAmount(), 0);
    EXPECT_EQ(bar->rows[0].fill[1]->color.r, level.colorSets[2].doorColor.r);
    auto* badge = house->gameObject().GetComponentInChildren<HouseBadge>();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->part->text, "DOOR");
}

// The race's moments show and sound without touching the race: a pickup's "+1", a knock-down's
// camera shake (sideways only) and "-N" for the paint lost, a finished part's sound on the
// player's house, and the jingle once the player's roof is done and the controls go.
TEST(PreviewSceneTest, PickupsKnockDownsFinishedPartsAndAWinGiveTheirFeedback) {
    TownRun run("");
    run.engine.RunFrames(3);
    auto* feedback = run.scene().FindObjectOfType<RaceFeedback>();
    ASSERT_NE(feedback, nullptr);
    engine::GameObject& runner = run.player();
    auto* player = runner.GetComponent<PlayerController>();
    auto shown = [&](const std::string& text) {
        for (const auto& label : feedback->texts->labels())
            if (label && label->gameObject().activeSelf() && label->text == text) return true;
        return false;
    };
    player->containerUpdate->AddContainer();
    player->containerUpdate->AddContainer();
    run.engine.RunFrames(1);
    EXPECT_EQ(feedback->counts().pickups, 1);
    EXPECT_TRUE(shown("+2"));

    engine::Camera& camera = *engine::Camera::main(run.scene());
    const float height = camera.transform().position().y;
    player->containerUpdate->ResetContainer();
    runner.SetActive(false);
    run.engine.RunFrames(2);
    EXPECT_EQ(feedback->counts().knockDowns, 1);
    EXPECT_TRUE(
        shown("\xE2\x88\x92"
              "2"));
    EXPECT_GT(feedback->shake->offset().magnitude(), 0.0f);
    EXPECT_EQ(feedback->shake->offset().y, 0.0f);
    EXPECT_FLOAT_EQ(camera.transform().position().y, height);
    run.engine.RunFrames(60);
    EXPECT_EQ(feedback->shake->offset().magnitude(), 0.0f);
    runner.SetActive(true);

    HouseManager* house = run.level().GetPlayerHouse();
    house->houseElement = HouseElements::Door;
    run.engine.RunFrames(1);
    EXPECT_EQ(feedback->counts().partsDone, 1);
    EXPECT_TRUE(feedback->partDone->isPlaying());

    house->houseElement = HouseElements::Roof;
    house->RoofColorUpdate(run.level().colorSets[2].roofColor, true);
    player->ReleasePlayerController();
    run.engine.RunFrames(1);
    EXPECT_EQ(feedback->counts().wins, 1);
    EXPECT_EQ(feedback->counts().losses, 0);
    EXPECT_TRUE(feedback->winJingle->isPlaying());
    EXPECT_FALSE(feedback->failSting->isPlaying());
}

// A new player's first level teaches one step at a time: a hand on the joystick's area until
// the painter moves, an arrow over the nearest own bucket until one is picked up, then one over
// the house until the wall takes paint; then a saved flag keeps it from showing again.
TEST(PreviewSceneTest, TheFirstLevelTeachesStepByStepOnceOnly) {
    test::BoundStore store;
    TownRun run("");
    run.engine.RunFrames(90);  // the buckets are coloured after a second
    auto* guide = run.scene().FindObjectOfType<FirstRaceGuide>();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->step(), FirstRaceGuide::Step::Drag);
    EXPECT_TRUE(guide->handGroup->activeSelf());
    EXPECT_FALSE(guide->arrow->gameObject().activeSelf());

    auto* player = run.player().GetComponent<PlayerController>();
    auto* body = run.player().GetComponent<engine::Rigidbody>();
    body->SetPosition(L::kPlayerStart + Vector3(1.5f, 0, 1));
    run.engine.RunFrames(2);
    player->containerUpdate->ResetContainer();  // whatever it ran into on the way
    run.engine.RunFrames(1);
    EXPECT_EQ(guide->step(), FirstRaceGuide::Step::ToBucket);
    EXPECT_FALSE(guide->handGroup->activeSelf());
    ASSERT_TRUE(guide->arrow->gameObject().activeSelf());
    // Over one of the player's buckets, and none of the player's stands nearer.
    const Vector3 painter = run.player().transform().position();
    const Vector3 tip = guide->arrow->position();
    float nearest = 1e9f, pointed = 1e9f;
    for (const auto& bucket : run.level().setBucketColors) {
        if (!bucket->gameObject().activeInHierarchy() || bucket->gameObject().tag != "Player")
            continue;
        const Vector3 at = bucket->transform().position();
        nearest = std::min(nearest, (at - painter).magnitude());
        if (std::hypot(at.x - tip.x, at.z - tip.z) < 0.01f) pointed = (at - painter).magnitude();
    }
    EXPECT_FLOAT_EQ(pointed, nearest);

    player->containerUpdate->AddContainer();
    run.engine.RunFrames(2);
    EXPECT_EQ(guide->step(), FirstRaceGuide::Step::ToHouse);
    const Vector3 lot = L::kHouseParents[2];
    EXPECT_NEAR(guide->arrow->position().x, lot.x, 1e-3f);

    run.level().GetPlayerHouse()->WallColorUpdateLerp(run.level().colorSets[2].wallColor, 0.07f);
    run.engine.RunFrames(2);
    EXPECT_EQ(guide->step(), FirstRaceGuide::Step::Off);
    EXPECT_FALSE(guide->arrow->gameObject().activeSelf());
    EXPECT_EQ(DataManager::GetInt(FirstRaceGuide::kTaughtKey, 0), 1);

    // The next first level, in the same run or a later one, shows nothing.
    TownRun again("");
    again.engine.RunFrames(3);
    EXPECT_EQ(again.scene().FindObjectOfType<FirstRaceGuide>()->step(), FirstRaceGuide::Step::Off);
}

// While a house's splatter plays over a wall being painted, splats land on the wall just above
// its paint line in the splatter's colour, then fade; none while the wall is complete.
TEST(PreviewSceneTest, SprayLeavesSplatsOnTheWallAboveItsPaintLine) {
    TownRun run("");
    run.engine.RunFrames(3);
    HouseManager* house = run.level().GetPlayerHouse();
    auto* splats = house->gameObject().GetComponent<WallSplats>();
    ASSERT_NE(splats, nullptr);
    const engine::Color paint = run.level().colorSets[2].wallColor;
    house->wall->material()->SetFloat("_Cutoff", 0.3f);
    house->tempval_wall = 0.3f;
    house->PlaySplatterParticles(paint);
    run.engine.RunFrames(30);
    EXPECT_GE(splats->showing(), 3);
    for (std::size_t i = 0; i < house->transform().childCount(); ++i) {
        engine::GameObject& child = house->transform().GetChild(i).gameObject();
        if (child.name != "Splat") continue;
        auto* sprite = child.GetComponent<engine::SpriteRenderer>();
        if (!sprite->enabled()) continue;
        EXPECT_GT(child.transform().localPosition().y, 0.3f * splats->wallHeight);
        EXPECT_EQ(sprite->color.r, paint.r);
    }
    house->StopSplatterParticles();
    run.engine.RunFrames(200);
    EXPECT_EQ(splats->showing(), 0);
    house->wall->material()->SetFloat("_Cutoff", 1.01f);
    house->tempval_wall = 1.01f;
    house->PlaySplatterParticles(paint);
    run.engine.RunFrames(30);
    EXPECT_EQ(splats->showing(), 0);
}

// The houses stand where the runners' constants expect them: the player's house front puts a
// runner touching it at the contact point (0.35, 0.1, -4.15), and a rival at its paint spot
// facing +x (yaw 90) faces its own house's wall.
TEST(PreviewSceneTest, HousesStandWhereTheRunnersConstantsExpectThem) {
    TownRun run("");
    run.engine.RunFrames(2);
    const float runnerRadius = 0.4f;
    for (std::size_t i = 0; i < 3; ++i) {
        engine::Transform& parent = *run.level().houseTransformParent[i];
        engine::GameObject* house = parent.Find(L::kHouseNames[i]) != nullptr
                                        ? &parent.Find(L::kHouseNames[i])->gameObject()
                                        : nullptr;
        ASSERT_NE(house, nullptr) << "the copy is named after its parent";
        engine::Transform* collider = house->transform().Find(HouseBuilder::kCollider);
        ASSERT_NE(collider, nullptr);
        const auto* box = collider->gameObject().GetComponent<engine::BoxCollider>();
        const Vector3 centre = collider->TransformPoint(box->center());
        const Vector3 half = box->size() * 0.5f;
        if (i == 2) {
            EXPECT_NEAR(centre.x, L::kPlayerContact.x, 1e-4);
            EXPECT_NEAR(centre.z + half.z + runnerRadius, L::kPlayerContact.z, 0.06);
        } else {
            const engine::Transform* spot = parent.Find("PaintSpot");
            ASSERT_NE(spot, nullptr);
            const Vector3 p = spot->position();
            const Vector3 facing = engine::Quaternion::Euler({0, 90, 0}) * Vector3::forward();
            EXPECT_NEAR(facing.x, 1, 1e-4);
            EXPECT_LT(p.x, centre.x - half.x);                        // west of the wall it faces
            EXPECT_GT(p.x + 0.8f + runnerRadius, centre.x - half.x);  // within reach of it
            EXPECT_GT(p.z, centre.z - half.z);
            EXPECT_LT(p.z, centre.z + half.z);
        }
    }
}

// Starting level after level leaves nothing behind: the scene's objects, tweens, timed calls
// and routines stay as many as after the first levels.
TEST(PreviewSceneTest, TwoHundredLevelsKeepTheSceneFlat) {
    std::ostringstream script;
    for (int n = 0; n < 200; ++n) script << 30 + n * 40 << " key Return\n";
    engine::LogCapture log;
    TownRun run(script.str());
    struct Counts {
        std::size_t objects, tweens, calls, routines;
    };
    auto counts = [&] {
        engine::Scene& s = run.scene();
        return Counts{s.objects().size(),
                      static_cast<std::size_t>(s.System<engine::TweenSystem>().ActiveCount()),
                      s.timedCalls().PendingCount(), s.routines().Count()};
    };
    // The least of each count over ten levels, 20 frames into each: a leak raises it, while a
    // bucket's burst or a knock-down that happens to straddle one sample does not.
    auto least = [&] {
        Counts low{~std::size_t{0}, ~std::size_t{0}, ~std::size_t{0}, ~std::size_t{0}};
        for (int n = 0; n < 10; ++n) {
            run.engine.RunFrames(40);
            const Counts c = counts();
            low = {std::min(low.objects, c.objects), std::min(low.tweens, c.tweens),
                   std::min(low.calls, c.calls), std::min(low.routines, c.routines)};
        }
        return low;
    };
    run.engine.RunFrames(30 + 10 * 40 + 20 - 40);
    const Counts early = least();
    run.engine.RunFrames(170 * 40);
    const Counts late = least();
    EXPECT_EQ(late.objects, early.objects);
    EXPECT_EQ(late.tweens, early.tweens);
    EXPECT_EQ(late.calls, early.calls);
    EXPECT_EQ(late.routines, early.routines);
    EXPECT_EQ(log.Count("Color ID: "), 3 * 201);
}

// The program itself, started headless with a tap in its script.
TEST(PreviewSceneTest, EachLevelLogsItsColourDraws) {
    engine::LogCapture log;
    TownRun run("60 click 270 800\n");
    run.engine.RunFrames(130);
    int draws = 0, ids = 0;
    for (const engine::LogLine& line : log.Lines()) {
        draws += line.text.find("Random Color: ") != std::string::npos ? 1 : 0;
        ids += line.text.find("Color ID: ") != std::string::npos ? 1 : 0;
    }
    EXPECT_GE(draws, 6);
    EXPECT_EQ(ids, 6);
}

}  // namespace
}  // namespace scenes
