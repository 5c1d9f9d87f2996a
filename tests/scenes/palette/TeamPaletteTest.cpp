#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/TextLabel.h"
#include "engine/render/Texture.h"
#include "scenes/palette/TeamPalette.h"
#include "scenes/runner/TeamColouring.h"

namespace scenes {
namespace {

using engine::Color;

// Colour-vision deficiency simulation (Machado, Oliveira and Fernandes 2009, full severity) on
// linear RGB, then CIELAB distances between the simulated colours.
using Matrix = std::array<std::array<double, 3>, 3>;
const Matrix kNormal = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
const Matrix kProtan = {{{0.152286, 1.052583, -0.204868},
                         {0.114503, 0.786281, 0.099216},
                         {-0.003882, -0.048116, 1.051998}}};
const Matrix kDeutan = {{{0.367322, 0.860646, -0.227968},
                         {0.280085, 0.672501, 0.047413},
                         {-0.011820, 0.042940, 0.968881}}};
const Matrix kTritan = {{{1.255528, -0.076749, -0.178779},
                         {-0.078411, 0.930809, 0.147602},
                         {0.004733, 0.691367, 0.303900}}};

double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

std::array<double, 3> Lab(Color c, const Matrix& m) {
    const double rgb[3] = {Linear(c.r), Linear(c.g), Linear(c.b)};
    double lin[3];
    for (int i = 0; i < 3; ++i)
        lin[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
    const double x = (0.4124 * lin[0] + 0.3576 * lin[1] + 0.1805 * lin[2]) / 0.95047;
    const double y = 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2];
    const double z = (0.0193 * lin[0] + 0.1192 * lin[1] + 0.9505 * lin[2]) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Distance(Color a, Color b, const Matrix& m) {
    const auto p = Lab(a, m), q = Lab(b, m);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

// Any three sets may meet in a level, so every pair of walls must stay apart for normal
// vision and under each simulated deficiency (about 19 units at the closest; 15 is a clear
// difference side by side), and the walls differ in lightness too.
TEST(TeamPaletteTest, WallColoursStayApartUnderSimulatedColourBlindness) {
    const std::vector<ColorSet> sets = TeamPalette::ColorSets();
    ASSERT_GE(sets.size(), 6u);
    const struct {
        const char* name;
        const Matrix* m;
    } visions[] = {{"normal", &kNormal},
                   {"protanopia", &kProtan},
                   {"deuteranopia", &kDeutan},
                   {"tritanopia", &kTritan}};
    for (const auto& v : visions) {
        double closest = 1e9;
        for (std::size_t i = 0; i < sets.size(); ++i)
            for (std::size_t j = i + 1; j < sets.size(); ++j)
                closest = std::min(closest, Distance(sets[i].wallColor, sets[j].wallColor, *v.m));
        EXPECT_GE(closest, 15.0) << v.name;
    }
    for (std::size_t i = 0; i < sets.size(); ++i)
        for (std::size_t j = i + 1; j < sets.size(); ++j)
            EXPECT_GE(
                std::fabs(Lab(sets[i].wallColor, kNormal)[0] - Lab(sets[j].wallColor, kNormal)[0]),
                1.5)
                << i << " " << j;
}

// Runners wear a deep shade of their team's wall colour: any two teams' overalls stay apart for
// normal vision and under each simulated deficiency, and every suit differs from the paint its
// own runner carries (the wall colour) so that the container and the gun show on it.
TEST(TeamPaletteTest, OverallsOfAnyTwoTeamsStayApartUnderSimulatedColourBlindness) {
    const std::vector<ColorSet> sets = TeamPalette::ColorSets();
    for (const Matrix* m : {&kNormal, &kProtan, &kDeutan, &kTritan}) {
        double closest = 1e9;
        for (std::size_t i = 0; i < sets.size(); ++i)
            for (std::size_t j = i + 1; j < sets.size(); ++j)
                closest =
                    std::min(closest, Distance(TeamColouring::OverallsFor(sets[i].wallColor),
                                               TeamColouring::OverallsFor(sets[j].wallColor), *m));
        EXPECT_GE(closest, 12.0);
    }
    for (const ColorSet& set : sets)
        EXPECT_GE(Distance(TeamColouring::OverallsFor(set.wallColor), set.wallColor, kNormal),
                  10.0);
}

// Each set keeps one team's hue on all three parts, darker on the door than on the wall, and
// the three team marks are different pictures.
TEST(TeamPaletteTest, SetsShadeOneHueAndTeamsHaveTheirOwnMark) {
    for (const ColorSet& set : TeamPalette::ColorSets()) {
        EXPECT_LT(Lab(set.doorColor, kNormal)[0], Lab(set.wallColor, kNormal)[0]);
        EXPECT_LT(Lab(set.roofColor, kNormal)[0], Lab(set.wallColor, kNormal)[0]);
    }
    std::vector<std::vector<std::uint8_t>> pictures;
    for (int runner = 0; runner < 3; ++runner) {
        const auto mark = TeamPalette::TeamMark(runner);
        ASSERT_TRUE(mark && mark->texture);
        pictures.push_back(mark->texture->rgba);
    }
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_NE(pictures[1], pictures[2]);
    EXPECT_NE(pictures[0], pictures[2]);
}

// The marker's percentage is written in the team's paint colour over an outline chosen for it:
// text and outline keep at least 3:1 (WCAG contrast) for every colour of every set.
TEST(TeamPaletteTest, MarkerTextContrastsWithItsOutlineForEveryTeamColour) {
    auto luminance = [](Color c) {
        return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
    };
    auto contrast = [&](Color a, Color b) {
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    for (const ColorSet& set : TeamPalette::ColorSets())
        for (const Color c : {set.wallColor, set.doorColor, set.roofColor})
            EXPECT_GE(contrast(c, engine::TextLabel::OutlineFor(c)), 3.0)
                << c.r << " " << c.g << " " << c.b;
}

}  // namespace
}  // namespace scenes
