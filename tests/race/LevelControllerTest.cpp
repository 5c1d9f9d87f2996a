/*
 * Drives a LevelController frame by frame and checks what a level start, a switch of house part
 * and the repeating bucket loop do to colours, tags and visibility. NewLevel() draws the colour
 * sets and builds the houses at once, while Frames() lets the timed stages pass: buckets hidden,
 * shown without an owner, then tagged and coloured. Expected colours go from a bucket's tag
 * through RunnerOf to a runner index, and through SetOf to the set drawn for it. Runner and house
 * indices agree: 0 and 1 are the rivals, 2 is the player. Seeds, palette changes and bucket counts
 * must be set before NewLevel(), since the start already uses them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "LevelFixture.h"
#include "engine/log/Debug.h"
#include "engine/render/RichTextLabel.h"
#include "engine/text/RichText.h"
#include "engine/tween/TweenSystem.h"
#include "toolkit/BaseBehaviour.h"

namespace race_test {
namespace {

using engine::Color;

// Converts seconds to frame counts: 0.55 * 60 gives a wait of 33 frames.
constexpr int kFramesPerSecond = 60;

// Which fixture template a house was built from.
std::string Shape(const HouseManager* house) {
    // HouseTemplate puts a child named after the shape row under each house, so finding that child
    // identifies the template.
    for (const scenes::HouseShapeRow& row : scenes::HouseShapes())
        if (house->transform().Find(row.name) != nullptr) return std::string(row.name);
    return {};
}

// Gives the index that SetOf and GetAIHouse take. Another tag, such as "Untagged", gives -1, which
// must not reach SetOf, because its cast would turn it into a huge unsigned index.
int RunnerOf(const std::string& tag) {
    return tag == "Player" ? 2 : tag == "AI_0" ? 0 : tag == "AI_1" ? 1 : -1;
}

// Runs on the fixture's defaults, six colour sets and twelve buckets, unless a test changes them.
class LevelControllerTest : public LevelFixture {};

TEST_F(LevelControllerTest, StartGameDrawsThreeDistinctSetsAndLogsEveryDraw) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        // A new capture for each seed keeps the counts below to a single level start.
        engine::LogCapture log;
        LevelController& level = NewLevel();
        // Only a lower bound, because there may be more draws than the three that end up in use.
        EXPECT_GE(log.Count("Random Color: "), 3);
        std::set<std::string> ids;
        // rfind from position 0 can match only at the start of a line, so this is a prefix test.
        // Repeated lines collapse in the set, leaving one entry per distinct ID.
        for (const auto& line : log.Lines())
            if (line.text.rfind("Color ID: ", 0) == 0) ids.insert(line.text);
        EXPECT_EQ(ids.size(), 3u);
        ASSERT_EQ(level.colorNumber.size(), 3u);
        // Duplicates vanish in the set: {4, 1, 4} would leave two entries and fail.
        EXPECT_EQ(std::set<int>(level.colorNumber.begin(), level.colorNumber.end()).size(), 3u);
        for (int k = 0; k < 3; ++k) {
            EXPECT_TRUE(log.Contains(
                "Color ID: " + std::to_string(level.colorNumber[static_cast<std::size_t>(k)])));
            // The level's own list is in runner order, while SetOf looks up the hub's palette
            // through colorNumber. With colorNumber {4, 0, 2}, colorSets[0] must match palette
            // entry 4.
            EXPECT_EQ(level.colorSets[static_cast<std::size_t>(k)].wallColor,
                      SetOf(level, k).wallColor);
        }
        // One variant shown; three houses built, each at its parent, wall empty in its default
        // colour, door and roof full.
        ASSERT_GE(level.levelTypeIndex, 0);
        // Comparing every variant with the chosen index proves that one is shown and also that the
        // rest are hidden.
        for (std::size_t v = 0; v < level.levelType.size(); ++v)
            EXPECT_EQ(level.levelType[v]->activeSelf(),
                      static_cast<int>(v) == level.levelTypeIndex);
        for (int i = 0; i < 3; ++i) {
            HouseManager* house = level.GetAIHouse(i);
            ASSERT_NE(house, nullptr);
            EXPECT_EQ(house->transform().parent(),
                      level.houseTransformParent[static_cast<std::size_t>(i)].Get());
            EXPECT_EQ(house->houseElement, HouseElements::Wall);
            EXPECT_FLOAT_EQ(house->WallMaterialValue(), HouseManager::kEmpty);
            EXPECT_FLOAT_EQ(house->DoorMaterialValue(), HouseManager::kFull);
            // The parts start in the hub's neutral colours, not in those of the set just drawn.
            EXPECT_EQ(house->wall->material()->color(), hub->wallDefaultColor);
            EXPECT_EQ(house->roof->material()->color(), hub->roofDefaultColor);
        }
        EXPECT_EQ(level.GetPlayerHouse(), level.GetAIHouse(2));
        Frames(1);
    }
}

TEST_F(LevelControllerTest, APaletteOfExactlyThreeIsUsedWhole) {
    hub->colorSets.resize(3);
    LevelController& level = NewLevel();
    // The draw order is random, so a copy is sorted and level.colorNumber stays as drawn.
    std::vector<int> drawn = level.colorNumber;
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2}));
}

TEST_F(LevelControllerTest, LevelOneAlwaysBuildsTheFirstTemplateLaterLevelsAnyOne) {
    std::set<std::string> later;
    // With three templates drawn evenly, the chance that 100 seeds miss one is negligible, so the
    // final count of three is a dependable check.
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        engine::Random::InitState(seed);
        hub->gameData.currentLevelNumber = 1;
        LevelController& first = NewLevel();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Shape(first.GetAIHouse(i)), "Cottage") << seed;
        Frames(1);
        hub->gameData.currentLevelNumber = 2;
        LevelController& second = NewLevel();
        // The first house sets the expected name, as the template may differ between levels but
        // not between the houses of one level.
        const std::string name = Shape(second.GetAIHouse(0));
        for (int i = 1; i < 3; ++i) EXPECT_EQ(Shape(second.GetAIHouse(i)), name);
        later.insert(name);
        Frames(1);
    }
    EXPECT_EQ(later.size(), 3u);
}

TEST_F(LevelControllerTest, BucketsAreHiddenShownThenColouredForTheirOwnersCurrentPart) {
    engine::Random::InitState(7);
    LevelController& level = NewLevel();
    Frames(1);
    for (const auto& b : level.setBucketColors) EXPECT_FALSE(b->gameObject().activeSelf());
    // 1 + 33 frames, about 0.57 s after the start: the buckets are visible but still belong to
    // nobody.
    Frames(static_cast<int>(0.55 * kFramesPerSecond));
    for (const auto& b : level.setBucketColors) {
        EXPECT_TRUE(b->gameObject().activeSelf());
        EXPECT_EQ(b->gameObject().tag, "Untagged");
    }
    Frames(static_cast<int>(0.55 * kFramesPerSecond));  // 1.1 s after the start
    std::set<int> owners;
    for (const auto& b : level.setBucketColors) {
        const int owner = RunnerOf(b->gameObject().tag);
        ASSERT_GE(owner, 0) << b->gameObject().tag;
        owners.insert(owner);
        // The houses are still on their walls, so an owner's wall colour is the right one for its
        // buckets.
        EXPECT_EQ(b->bucketColor, SetOf(level, owner).wallColor);
        EXPECT_EQ(b->bucketColorMaterial->color(), b->bucketColor);
    }
    // Owners are drawn at random, so this asks for more than one owner rather than for all three.
    EXPECT_GT(owners.size(), 1u);
    // Every runner paints its own wall colour, its container and gun show it, and the
    // player's marker is up in that colour.
    EXPECT_EQ(player->currentColor, SetOf(level, 2).wallColor);
    EXPECT_EQ(player->containerUpdate->containerMaterial->color(), SetOf(level, 2).wallColor);
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(rival(r).currentColor, SetOf(level, r).wallColor);
        EXPECT_EQ(rival(r).containerUpdate->containerMaterial->color(), SetOf(level, r).wallColor);
    }
    HouseManager& home = *level.GetPlayerHouse();
    EXPECT_TRUE(home.notification->gameObject().activeSelf());
    EXPECT_EQ(home.notificationTextTMP->text, "0%");
    EXPECT_EQ(home.notificationSprite->color, SetOf(level, 2).wallColor);
    // The loop component is on the level's own object.
    EXPECT_NE(level.gameObject().GetComponent<BaseBehaviour>(), nullptr);
}

TEST_F(LevelControllerTest, EveryRunnerGetsItsOwnColourEvenWithoutABucket) {
    // No buckets at all: the first colouring gives nobody anything, yet nobody keeps a stale
    // colour from the previous level.
    bucketCount = 0;
    // Magenta has no green, while every PaletteSet colour has at least 0.1, so a leftover colour
    // can't be mistaken for a drawn one.
    player->currentColor = Color(1, 0, 1);
    rival(0).currentColor = Color(1, 0, 1);
    LevelController& level = NewLevel();
    // 70 frames are about 1.17 s, just past the first colouring.
    Frames(70);
    EXPECT_EQ(player->currentColor, SetOf(level, 2).wallColor);
    EXPECT_EQ(rival(0).currentColor, SetOf(level, 0).wallColor);
    EXPECT_EQ(rival(1).currentColor, SetOf(level, 1).wallColor);
}

TEST_F(LevelControllerTest, ThePartSwitchRecoloursTheRunnersBucketsAndPaintOnly) {
    engine::Random::InitState(3);
    LevelController& level = NewLevel();
    Frames(70);
    HouseManager& home = *level.GetPlayerHouse();
    // Setting the part by hand moves the player's house on without playing through the wall.
    home.houseElement = HouseElements::Door;
    // Take every player bucket off the field but one; the rivals' stay as they were.
    int kept = 0;
    // kept++ runs only for player buckets. The first compares 0 > 0 and stays, later ones compare
    // 1 > 0 and so on and are hidden, so kept ends as the number of player buckets.
    for (const auto& b : level.setBucketColors)
        if (b->gameObject().CompareTag("Player") && kept++ > 0) b->gameObject().SetActive(false);
    // The random colouring must have given the player a bucket, or the door colour check below
    // would have nothing to look at.
    ASSERT_GT(kept, 0);
    level.UpdateToNext();
    for (const auto& b : level.setBucketColors) {
        if (!b->gameObject().activeSelf()) continue;
        const int owner = RunnerOf(b->gameObject().tag);
        // Only the player's house has changed part, so rival buckets must still show their wall
        // colours.
        EXPECT_EQ(b->bucketColor,
                  owner == 2 ? SetOf(level, 2).doorColor : SetOf(level, owner).wallColor);
    }
    EXPECT_EQ(player->currentColor, SetOf(level, 2).doorColor);
    EXPECT_EQ(home.notificationTextTMP->color, SetOf(level, 2).doorColor);

    // With none of its buckets out, a rival's paint still follows its new part.
    for (const auto& b : level.setBucketColors)
        if (b->gameObject().CompareTag("AI_1")) b->gameObject().SetActive(false);
    level.GetAIHouse(1)->houseElement = HouseElements::Roof;
    // Updates rival 1 alone; the last check makes sure that rival 0 keeps its wall colour.
    level.UpdateToNext_AI(1, "AI_1");
    EXPECT_EQ(rival(1).currentColor, SetOf(level, 1).roofColor);
    EXPECT_EQ(rival(0).currentColor, SetOf(level, 0).wallColor);
}

TEST_F(LevelControllerTest, TheLoopBringsBackOneHiddenBucketASecondFavouringThePlayer) {
    engine::Random::InitState(11);
    LevelController& level = NewLevel();
    Frames(70);
    // All shown: a second of loop changes nothing.
    std::vector<std::string> tags;
    // The tags are kept so that a bucket handed to another owner while all are shown would be
    // noticed.
    for (const auto& b : level.setBucketColors) tags.push_back(b->gameObject().tag);
    Frames(kFramesPerSecond);
    for (std::size_t i = 0; i < tags.size(); ++i)
        EXPECT_EQ(level.setBucketColors[i]->gameObject().tag, tags[i]);

    // Pick up every bucket at once: they come back one a second, never two.
    for (const auto& b : level.setBucketColors) {
        // Clearing the tag as well means that an owner found later must have come from the loop.
        b->gameObject().tag = "Untagged";
        b->gameObject().SetActive(false);
    }
    auto shown = [&] {
        return std::count_if(level.setBucketColors.begin(), level.setBucketColors.end(),
                             [](const auto& b) { return b->gameObject().activeSelf(); });
    };
    // Every bucket is hidden at this point, so the count starts at zero and each frame may add at
    // most one.
    long previous = 0;
    for (int frame = 0; frame < 8 * kFramesPerSecond; ++frame) {
        Frames(1);
        const long now = shown();
        EXPECT_LE(now - previous, 1);
        previous = now;
    }
    // Eight seconds at one a second give about eight buckets; one either way allows for where in
    // its second the loop stood. Twelve buckets are enough not to run out.
    EXPECT_GE(previous, 7);
    EXPECT_LE(previous, 9);
    for (const auto& b : level.setBucketColors) {
        if (!b->gameObject().activeSelf()) continue;
        const int owner = RunnerOf(b->gameObject().tag);
        ASSERT_GE(owner, 0);
        EXPECT_EQ(b->bucketColor, SetOf(level, owner).wallColor);
    }

    // Over many returns the player gets about 60 % + 40 % / 3.
    for (const auto& b : level.setBucketColors) b->gameObject().SetActive(true);
    int toPlayer = 0;
    const int returns = 3000;
    // Bucket 0 is the only hidden one, so GetDisableBucket has a single candidate and its tag
    // shows the draw. No frames run here, so the loop can't step in.
    for (int n = 0; n < returns; ++n) {
        level.setBucketColors[0]->gameObject().SetActive(false);
        level.GetDisableBucket();
        EXPECT_TRUE(level.setBucketColors[0]->gameObject().activeSelf());
        toPlayer += level.setBucketColors[0]->gameObject().CompareTag("Player") ? 1 : 0;
    }
    // 0.6 + 0.4 / 3 is 0.733. Over 3000 returns the standard deviation is about 0.008, so 0.03
    // leaves ample room for chance.
    EXPECT_NEAR(static_cast<double>(toPlayer) / returns, 0.733, 0.03);
}

// A close race draws the returning bucket's owner evenly; the first colouring is the same.
TEST_F(LevelControllerTest, ACloseRaceGivesReturningBucketsToTheThreeRunnersAlike) {
    engine::Random::InitState(12);
    hub->closeRace = true;
    LevelController& level = NewLevel();
    Frames(70);
    for (const auto& b : level.setBucketColors) b->gameObject().SetActive(true);
    int owners[3] = {};
    const int returns = 3000;
    for (int n = 0; n < returns; ++n) {
        level.setBucketColors[0]->gameObject().SetActive(false);
        level.GetDisableBucket();
        const int owner = RunnerOf(level.setBucketColors[0]->gameObject().tag);
        ASSERT_GE(owner, 0);
        ++owners[owner];
        EXPECT_EQ(level.setBucketColors[0]->bucketColor, SetOf(level, owner).wallColor);
    }
    // Each runner must get between about 910 and 1090 of the 3000 returns.
    for (int owner : owners) EXPECT_NEAR(static_cast<double>(owner) / returns, 1.0 / 3, 0.03);
}

TEST_F(LevelControllerTest, ALevelsLoopEndsWithItAndNeverTouchesTheNext) {
    LevelController& first = NewLevel();
    Frames(70);
    // The Ref is taken while the first level exists; it turns false once the bucket is destroyed.
    // `first` must not be used after the next NewLevel().
    engine::Ref<SetBucketColor> oldBucket = first.setBucketColors[0];
    LevelController& second = NewLevel();
    Frames(1);
    EXPECT_FALSE(oldBucket);
    // Only the new level's loop runs: one new loop component in the scene.
    EXPECT_EQ(scene().FindObjectsOfType<BaseBehaviour>().size(), 0u);
    Frames(70);
    EXPECT_EQ(scene().FindObjectsOfType<BaseBehaviour>().size(), 1u);
    EXPECT_EQ(
        scene().FindObjectsOfType<BaseBehaviour>()[0]->gameObject().GetComponent<LevelController>(),
        &second);
}

TEST_F(LevelControllerTest, ColourForTheHousePartTable) {
    // The set is passed in directly, so the result doesn't depend on which sets the level drew.
    const ColorSet set = PaletteSet(5);
    LevelController& level = NewLevel();
    HouseManager& house = *level.GetPlayerHouse();
    const struct {
        HouseElements part;
        Color expected;
    } cases[] = {{HouseElements::Door, set.doorColor},
                 {HouseElements::Roof, set.roofColor},
                 {HouseElements::Wall, set.wallColor},
                 {HouseElements::None, Color::black()}};
    for (const auto& c : cases) {
        house.houseElement = c.part;
        EXPECT_EQ(LevelController::GetColorByHouseManager(&house, set), c.expected);
    }
    // Without a house the answer is black, the same as for the part None.
    EXPECT_EQ(LevelController::GetColorByHouseManager(nullptr, set), Color::black());
}

TEST_F(LevelControllerTest, TooSmallAPaletteOrNoVariantsIsReportedNotAHang) {
    // Three distinct sets can't come from two, so the start must give up before its first draw
    // instead of drawing on without end.
    hub->colorSets.resize(2);
    {
        engine::LogCapture log;
        NewLevel();
        EXPECT_TRUE(log.Contains("needs at least 3", engine::LogLevel::Error));
        EXPECT_EQ(log.Count("Random Color: "), 0);
    }
    Frames(1);
    hub->colorSets = {PaletteSet(0), PaletteSet(1), PaletteSet(2)};
    // Builds the usual level and then empties its variant list, which takes effect before
    // NewLevel() calls StartGame().
    levelPrefab = engine::Prefab("Bare", [this](engine::GameObject& root) {
        BuildLevel(root);
        root.GetComponent<LevelController>()->levelType.clear();
    });
    engine::LogCapture log;
    LevelController& level = NewLevel();
    EXPECT_TRUE(log.Contains("no layout variants", engine::LogLevel::Error));
    // -1 marks that no variant was chosen; the houses must be built all the same.
    EXPECT_EQ(level.levelTypeIndex, -1);
    EXPECT_NE(level.GetPlayerHouse(), nullptr);
}

TEST_F(LevelControllerTest, APlayerNameThatLooksLikeMarkupShowsAsTypedOnTheRichLabel) {
    auto& label = Make("Name", &player->transform()).AddComponent<engine::RichTextLabel>();
    player->playerNameTextMesh = label;
    hub->gameData.playerName = "<size=900>Bob";
    NewLevel();
    player->InitPlayerController();
    std::vector<engine::TextRun> runs;
    // Parses the text as rich markup. The typed name may be split over several runs, so their
    // texts are joined, and a scale of 1 in each shows that the size tag was not obeyed.
    engine::RichText::Parse(label.text, Color::white(), false, label.fontSize, runs);
    std::string shown;
    for (const engine::TextRun& r : runs) {
        shown += r.text;
        EXPECT_FLOAT_EQ(r.sizeScale, 1);
    }
    EXPECT_EQ(shown, "<size=900>Bob");
}

}  // namespace
}  // namespace race_test
