/*
 * Shows how far the three runners are with their houses, one row each with a team swatch, a name
 * and three segments for wall, door and roof. Build lays out the panel once and leaves it hidden;
 * LateUpdate then shows it while there is a level and a player, and copies colours, names and fill
 * amounts from the race into the rows. Segments turns a house's current part and its fill into the
 * three amounts. The component sits on the holder and not on the panel, so it can switch the panel
 * back on.
 */
#include "scenes/hud/RaceProgressBar.h"

#include <algorithm>
#include <string>

#include "core/data/Constants.h"
#include "engine/object/GameObject.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "race/AIController.h"
#include "race/HouseElements.h"
#include "race/HouseManager.h"
#include "race/LevelController.h"
#include "race/LevelHub.h"
#include "race/PlayerController.h"
#include "scenes/palette/TeamPalette.h"
#include "scenes/ui/Brand.h"
#include "scenes/ui/LandscapePlace.h"
#include "scenes/ui/UiKit.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Vector2;

// Runner index shown on each row: the player first.
constexpr int kRowRunner[] = {Constants::PLAYER_INDEX, Constants::AI_0_INDEX,
                              Constants::AI_1_INDEX};
// The bar's layout in reference units (a 1080-wide upright screen).
constexpr float kRowHeight = 46, kRowGap = 10, kNameWidth = 210, kSegmentWidth = 196,
                kSegmentGap = 10, kWidth = 1000, kLandscapeScale = 0.7f;

}  // namespace

// Parts before the current one count as full and those after it as empty, so only the current
// part's value is needed: a door at 0.4 gives {1, 0.4, 0}. The fill is clamped, so 1.2 shows as 1,
// and an unknown part gives an empty row.
std::array<float, 3> RaceProgressBar::Segments(int houseElement, float currentFill) {
    const float fill = std::clamp(currentFill, 0.0f, 1.0f);
    switch (static_cast<HouseElements>(houseElement)) {
        case HouseElements::Wall:
            return {fill, 0, 0};
        case HouseElements::Door:
            return {1, fill, 0};
        case HouseElements::Roof:
            return {1, 1, fill};
        default:
            return {0, 0, 0};
    }
}

void RaceProgressBar::LateUpdate() {
    LevelController* level = hub ? hub->currentLevelController.Get() : nullptr;
    const bool racing = level != nullptr && player;
    // Changed only when it differs, as this runs every frame.
    if (panel && panel->activeSelf() != racing) panel->SetActive(racing);
    if (!racing) return;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Rows are in display order and the level's arrays in runner order; kRowRunner maps one to
        // the other, and indexing the level by `r` would mix up the teams.
        const int runner = kRowRunner[r];
        const auto index = static_cast<std::size_t>(runner);
        HouseManager* house = level->playerHouse[index].Get();
        const ColorSet& set = level->colorSets[index];
        Row& row = rows[r];
        if (row.swatch) row.swatch->color = set.wallColor;
        // The name is read from the label of the runner itself, so the row follows whatever that
        // label says; an AI that is missing leaves the row's text as it was.
        const engine::TextLabel* label =
            runner == Constants::PLAYER_INDEX ? player->playerNameText.Get()
            : runner == Constants::AI_0_INDEX
                ? (player->aiController_0 ? player->aiController_0->aiPlayerNameText.Get()
                                          : nullptr)
                : (player->aiController_1 ? player->aiController_1->aiPlayerNameText.Get()
                                          : nullptr);
        if (row.name && label != nullptr && row.name->text != label->text)
            row.name->text = label->text;
        // Comes after the swatch and the name, so a row without a house still shows whose it is
        // and keeps its last fill.
        if (house == nullptr) continue;
        const HouseElements part = house->houseElement;
        const float current = part == HouseElements::Wall   ? house->WallMaterialValue()
                              : part == HouseElements::Door ? house->DoorMaterialValue()
                              : part == HouseElements::Roof ? house->RoofMaterialValue()
                                                            : 0;
        const std::array<float, 3> done = Segments(static_cast<int>(part), current);
        const Color colours[3] = {set.wallColor, set.doorColor, set.roofColor};
        // All three segments are set each frame, so a new level empties the ones the last level
        // filled.
        for (std::size_t s = 0; s < 3; ++s)
            if (row.fill[s]) {
                row.fill[s]->SetFillAmount(done[s]);
                row.fill[s]->color = colours[s];
            }
    }
}

RaceProgressBar& RaceProgressBar::Build(engine::Transform& canvas, const engine::Ref<LevelHub>& hub,
                                        const engine::Ref<PlayerController>& player) {
    engine::GameObject& holder = UiKit::Stretch(canvas, "RaceProgress");
    auto& bar = holder.AddComponent<RaceProgressBar>();
    bar.hub = hub;
    bar.player = player;
    // Three rows, the two gaps between them and 58 for the headings: 138 + 20 + 58 = 216. The rows
    // below start from the same 58, so the two have to change together.
    const float height = 3 * kRowHeight + 2 * kRowGap + 58;
    engine::Image& back = UiKit::Box(holder.transform(), "Panel", {0.5f, 1}, {kWidth, height},
                                     {0, -24 - height / 2}, Brand::ink.WithAlpha(0.55f), 28);
    back.raycastTarget = false;
    // A wide screen has room beside the houses: the bar moves to the top left corner, smaller.
    auto& wide = back.gameObject().AddComponent<LandscapePlace>();
    wide.anchor = {0, 1};
    wide.scale = kLandscapeScale;
    // The position is that of the panel's centre, so half of the scaled size is added to the
    // margin of 24: x is 24 + 350 = 374 and y is -24 - 75.6 = -99.6.
    wide.position = {24 + kWidth * kLandscapeScale / 2, -24 - height * kLandscapeScale / 2};
    engine::Transform& p = back.transform();
    bar.panel = engine::Ref<engine::GameObject>(back.gameObject());
    // Left edge of the segments, measured from the panel's middle: margin 24, swatch 46, gap 12
    // and the name's 210 give -500 + 292 = -208.
    const float barLeft = -kWidth / 2 + 24 + 46 + 12 + kNameWidth;
    const char* parts[] = {"WALL", "DOOR", "ROOF"};
    for (int s = 0; s < 3; ++s) {
        // Centres of the columns at -110, 96 and 302. The slots below repeat this formula, and a
        // heading stays over its column only while the two match.
        const float x =
            barLeft + (kSegmentWidth + kSegmentGap) * static_cast<float>(s) + kSegmentWidth / 2;
        UiKit::Label(p, parts[s], {0.5f, 1}, {kSegmentWidth, 36}, {x, -28}, Brand::caption * 0.72f,
                     Brand::white.WithAlpha(0.85f), engine::TextAnchor::MiddleCenter, true)
            .raycastTarget = false;
    }
    for (int r = 0; r < 3; ++r) {
        Row& row = bar.rows[static_cast<std::size_t>(r)];
        // Offsets from the panel's top edge: the rows are centred at -81, -137 and -193.
        const float y = -58 - kRowHeight / 2 - (kRowHeight + kRowGap) * static_cast<float>(r);
        // White here and an empty name below are placeholders until LateUpdate fills in the team's
        // colour and the runner's name.
        engine::Image& swatch = UiKit::Box(p, "Team", {0.5f, 1}, {46, 46},
                                           {-kWidth / 2 + 24 + 23, y}, Brand::white, 23);
        swatch.raycastTarget = false;
        row.swatch = engine::Ref<engine::Image>(swatch);
        engine::Image& mark = UiKit::Box(swatch.transform(), "Mark", {0.5f, 0.5f}, {30, 30}, {},
                                         Brand::ink.WithAlpha(0.85f));
        // The mark can be chosen once, since a row keeps the same runner; it tells the teams apart
        // by more than colour.
        mark.sprite = TeamPalette::TeamMark(kRowRunner[r]);
        mark.raycastTarget = false;
        engine::Text& name = UiKit::Label(
            p, "", {0.5f, 1}, {kNameWidth, kRowHeight},
            {-kWidth / 2 + 24 + 46 + 12 + kNameWidth / 2, y}, Brand::caption * (r == 0 ? 1 : 0.9f),
            r == 0 ? Brand::sun : Brand::white, engine::TextAnchor::MiddleLeft, true);
        name.raycastTarget = false;
        row.name = engine::Ref<engine::Text>(name);
        for (int s = 0; s < 3; ++s) {
            const float x =
                barLeft + (kSegmentWidth + kSegmentGap) * static_cast<float>(s) + kSegmentWidth / 2;
            engine::Image& slot = UiKit::Box(p, "Slot", {0.5f, 1}, {kSegmentWidth, 26}, {x, y},
                                             Brand::white.WithAlpha(0.22f), 13);
            slot.raycastTarget = false;
            // As large as its slot and laid over it; progress changes the fill amount and not the
            // size, so the faint slot shows through where the part is unfinished.
            engine::Image& fill = UiKit::Box(slot.transform(), "Fill", {0.5f, 0.5f},
                                             {kSegmentWidth, 26}, {}, Brand::white, 13);
            fill.raycastTarget = false;
            fill.fillMethod = engine::FillMethod::Horizontal;
            fill.SetFillAmount(0);
            row.fill[static_cast<std::size_t>(s)] = engine::Ref<engine::Image>(fill);
        }
    }
    // Hidden until LateUpdate finds a level and a player.
    back.gameObject().SetActive(false);
    return bar;
}

}  // namespace scenes
