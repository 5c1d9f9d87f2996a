#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <span>
#include <string_view>

namespace scenes {

// The house shapes of the town, each with its own silhouette; a row of kHouseShapes each.
enum class HouseShape { Cottage, Narrow, Bungalow };

// The measures of a shape: the wall block's width (x), height and depth (z), and the roof's
// height above it. A house stands on the ground with its front (door, gable) on the local
// z = 0 plane facing +z, toward the camera, and its body behind it.
struct HouseSize {
    float width, height, depth, roofHeight;
    // Top of the roof's ridge.
    constexpr float top() const { return height + roofHeight; }
};

// A framed window on the front face, centred at (x, y), w by h.
struct HouseWindow {
    float x, y, w, h;
};

// What dresses a shape beyond its wall, door and roof. Lengths are in metres; shares are of
// the shape's own measures.
struct HouseDressing {
    // The door's centre as a share of the width (0 = the middle), and its height.
    float doorShare = 0;
    float doorHeight = 1.5f;
    // Up to three windows; the first `windowCount` are built.
    std::array<HouseWindow, 3> windows{};
    int windowCount = 0;
    // A trim band across the front at this height (0 = none).
    float floorTrimY = 0;
    // A small roof over the door.
    bool awning = false;
    // A brick chimney (width 0 = none) at x, risen a share of the roof's height above the wall
    // and set back a share of the depth.
    float chimneyX = 0, chimneyRise = 0, chimneyBack = 0, chimneyWidth = 0, chimneyHeight = 0;
};

// One shape: the name its house template goes by, its measures and its dressing.
struct HouseShapeRow {
    HouseShape shape;
    std::string_view name;
    HouseSize size;
    HouseDressing dressing;
};

// Every shape, in HouseShape's order: the town's builders, the level's templates, the gallery
// and the tests all read this table, so a new shape is one enum value and one row.
inline constexpr HouseShapeRow kHouseShapes[] = {
    {.shape = HouseShape::Cottage,
     .name = "Cottage",
     .size = {3.3f, 2.4f, 2.8f, 1.5f},
     .dressing = {.windows = {{{-1.05f, 1.35f, 0.7f, 0.7f}, {1.05f, 1.35f, 0.7f, 0.7f}}},
                  .windowCount = 2,
                  .chimneyX = 0.9f,
                  .chimneyRise = 0.85f,
                  .chimneyBack = 0.7f,
                  .chimneyWidth = 0.42f,
                  .chimneyHeight = 1.1f}},
    {.shape = HouseShape::Narrow,
     .name = "Narrow",
     .size = {2.5f, 4.1f, 2.6f, 1.7f},
     // The third window is a fanlight over the door.
     .dressing = {.windows = {{{-0.62f, 3.05f, 0.6f, 0.8f},
                               {0.62f, 3.05f, 0.6f, 0.8f},
                               {0.0f, 1.82f, 0.6f, 0.18f}}},
                  .windowCount = 3,
                  .floorTrimY = 2.15f}},
    {.shape = HouseShape::Bungalow,
     .name = "Bungalow",
     .size = {4.0f, 1.9f, 3.0f, 0.95f},
     .dressing = {.doorShare = -0.22f,
                  .doorHeight = 1.35f,
                  .windows = {{{0.85f, 1.05f, 1.4f, 0.7f}}},
                  .windowCount = 1,
                  .awning = true,
                  .chimneyX = -1.3f,
                  .chimneyRise = 0.8f,
                  .chimneyBack = 0.35f,
                  .chimneyWidth = 0.38f,
                  .chimneyHeight = 0.9f}},
};

namespace detail {
constexpr bool RowsInShapeOrder() {
    for (std::size_t i = 0; i < std::size(kHouseShapes); ++i)
        if (static_cast<std::size_t>(kHouseShapes[i].shape) != i) return false;
    return true;
}
}  // namespace detail
static_assert(detail::RowsInShapeOrder(), "kHouseShapes lists the shapes in HouseShape's order");

// Every row of the table.
constexpr std::span<const HouseShapeRow> HouseShapes() { return kHouseShapes; }

// The row of `shape`.
constexpr const HouseShapeRow& HouseShapeOf(HouseShape shape) {
    const auto i = static_cast<std::size_t>(shape);
    assert(i < std::size(kHouseShapes) && "every HouseShape has a row in kHouseShapes");
    return kHouseShapes[i];
}

// The widest wall and the highest ridge among the shapes: what the camera must fit.
constexpr float WidestHouseWidth() {
    float widest = 0;
    for (const HouseShapeRow& row : kHouseShapes)
        widest = widest < row.size.width ? row.size.width : widest;
    return widest;
}
constexpr float TallestHouseTop() {
    float tallest = 0;
    for (const HouseShapeRow& row : kHouseShapes)
        tallest = tallest < row.size.top() ? row.size.top() : tallest;
    return tallest;
}

}  // namespace scenes
