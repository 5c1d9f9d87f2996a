/*
 * Tests text handling from bytes to placed glyphs: decoding UTF-8, splitting markup into styled
 * runs, loading fonts, laying runs out in a rectangle and growing the glyph atlas. The markup
 * tests need no font and compare runs exactly. The layout tests load whichever default font is
 * installed, so they check bounds and relations, not exact positions. Runs connect the two halves:
 * the parser produces them from markup, and the layout takes them as input, though its tests build
 * them by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>

#include "engine/log/Debug.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "support/TempDirectory.h"

namespace {

using engine::Color;

// Each malformed sequence must give a single U+FFFD however many bytes it has: the three bytes of
// the surrogate case become one replacement, not three. In "a\xFFz" the letters on both sides
// survive.
TEST(TextCodePointsTest, MalformedSequencesShowAsOneReplacementEach) {
    struct Case {
        const char* text;
        std::u32string expected;
    };
    const Case cases[] = {
        {"ab", U"ab"},
        {"\xC3\xA9", U"\u00E9"},
        {"\xE2\x82\xAC!", U"\u20AC!"},
        {"\xF0\x9F\x8E\xA8", U"\U0001F3A8"},
        {"a\xFFz", U"a\uFFFDz"},
        {"\xC0\xAF", U"\uFFFD"},      // overlong
        {"\xED\xA0\x80", U"\uFFFD"},  // surrogate
        {"\xE2\x82", U"\uFFFD"},      // truncated
    };
    for (const Case& c : cases) {
        const auto got = engine::TextLayout::CodePoints(c.text);
        EXPECT_EQ(std::u32string(got.begin(), got.end()), c.expected) << c.text;
    }
}

TEST(RichTextTest, TagsStyleRunsAndUnknownOnesStayText) {
    std::vector<engine::TextRun> runs;
    // Closing tags restore the outer style, so the five runs are A plain, B red, C red and bold, D
    // at half size and the last one plain again. The arguments after the markup give the base
    // colour, boldness and size.
    engine::RichText::Parse("A<color=#FF0000>B<b>C</b></color><size=50%>D</size><i>E",
                            Color::white(), false, 1, runs);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "A");
    EXPECT_EQ(runs[1].text, "B");
    EXPECT_EQ(runs[1].color, Color::red());
    EXPECT_EQ(runs[2].text, "C");
    EXPECT_TRUE(runs[2].bold);
    EXPECT_EQ(runs[3].text, "D");
    EXPECT_FLOAT_EQ(runs[3].sizeScale, 0.5f);
    EXPECT_EQ(runs[4].text, "<i>E") << "the <i> tag is not known and stays as text";
    EXPECT_EQ(runs[4].color, Color::white());
    EXPECT_FLOAT_EQ(runs[4].sizeScale, 1);
    // Only tags that would style are removed. "#zz" is no colour, so that opening tag stays as
    // text, while its closing tag and the <b> go.
    EXPECT_EQ(engine::RichText::StripTags("<color=#zz>x</color> 42<b>%"), "<color=#zz>x 42%");
}

TEST(RichTextTest, SizesOutOfRangeStayText) {
    // Covers values that are not finite, underflow a float, are zero or negative, or fall outside
    // 1 to 1000. Such a tag must remain visible in the text and leave the scale at 1.
    const char* bad[] = {"<size=nan>",    "<size=inf>",  "<size=-inf%>", "<size=1e-45>",
                         "<size=1e-40%>", "<size=0>",    "<size=0.5>",   "<size=-12>",
                         "<size=1001>",   "<size=1e30%>"};
    std::vector<engine::TextRun> runs;
    for (const char* tag : bad) {
        const std::string text = std::string(tag) + "x";
        engine::RichText::Parse(text, Color::white(), false, 24, runs);
        // The vector is reused for every tag, so a count of one also shows that Parse replaces
        // earlier runs and does not append.
        ASSERT_EQ(runs.size(), 1u) << tag;
        EXPECT_EQ(runs[0].text, text);
        EXPECT_EQ(runs[0].sizeScale, 1);
    }
    // The ends of the range still style, also over a base size that would overflow the scale.
    engine::RichText::Parse("<size=1>a</size><size=1000%>b<size=1000>c", Color::white(), false,
                            1e-36f, runs);
    ASSERT_EQ(runs.size(), 2u);
    // An absolute size is divided by the base: 1 / 1e-36 gives 1e36, which a float can hold. The
    // later <size=1000> would need 1e39, beyond the float range, so it stays as text inside the
    // second run.
    EXPECT_EQ(runs[0].sizeScale, 1e36f);
    EXPECT_EQ(runs[1].sizeScale, 10);
    EXPECT_EQ(runs[1].text, "b<size=1000>c");
}

// The text that the runs of some markup show, and the largest size scale among them.
std::string ShownText(std::string_view markup, float* largest = nullptr) {
    std::vector<engine::TextRun> runs;
    engine::RichText::Parse(markup, Color::white(), false, 40, runs);
    std::string shown;
    // Starts at zero, so markup that yields no runs reports 0 as its largest scale.
    float top = 0;
    for (const engine::TextRun& r : runs) {
        shown += r.text;
        top = std::max(top, r.sizeScale);
    }
    if (largest != nullptr) *largest = top;
    return shown;
}

TEST(RichTextTest, EscapedTextShowsLiterallyInsideMarkup) {
    // Names a player might type to style, resize or break out of the label around them.
    const char* names[] = {"Bob",
                           "<size=900>Bob",
                           "<<b>size=900>Bob",
                           "<noparse>x</noparse><size=900>Bob",
                           "</noparse><size=900>Bob",
                           "a</noparse></noparse>b<",
                           "</b></color><color=red>",
                           "<noparse>",
                           "<"};
    for (const char* name : names) {
        float largest = 0;
        const std::string markup =
            "<b><color=#00FF00>" + engine::RichText::Escape(name) + "</color></b> wins";
        EXPECT_EQ(ShownText(markup, &largest), std::string(name) + " wins") << name;
        // At the base size of 40, a <size=900> that took effect would show up here as a scale of
        // 22.5.
        EXPECT_FLOAT_EQ(largest, 1) << name;
        std::vector<engine::TextRun> runs;
        engine::RichText::Parse(markup, Color::white(), false, 40, runs);
        // The name may be split into several runs, and each must still have the bold green of the
        // label. A closing tag smuggled in by the name would show as a run that lost it. Only the
        // text after the label is exempt.
        for (const engine::TextRun& r : runs)
            if (r.text != " wins") {
                EXPECT_TRUE(r.bold && r.color == Color::green()) << name << ": " << r.text;
            }
    }
    EXPECT_EQ(engine::RichText::Escape("Ann"), "Ann") << "text without '<' needs nothing";
    // The span itself: literal to its end tag, or to the end of the text.
    EXPECT_EQ(ShownText("<noparse><b>x</b></noparse><b>y"), "<b>x</b>y");
    EXPECT_EQ(ShownText("a<noparse><size=2>"), "a<size=2>");
    // Stripping is not escaping: it can join pieces into a live tag.
    EXPECT_EQ(engine::RichText::StripTags("<<b>size=900>Bob"), "<size=900>Bob");
}

TEST(FontTest, MissingOrBrokenFontFilesAreReportedNotUsed) {
    engine::LogCapture log;
    EXPECT_EQ(engine::Font::LoadFile("/no/such/font.ttf"), nullptr);
    EXPECT_TRUE(log.Contains("font: cannot read /no/such/font.ttf", engine::LogLevel::Error));
    test::TempDirectory dir;
    const std::string junk = (dir.Path() / "junk.ttf").string();
    // The temporary stream is destroyed at the end of this statement, so the bytes are on disk
    // before the font is loaded.
    std::ofstream(junk) << "not a font at all";
    EXPECT_EQ(engine::Font::LoadFile(junk), nullptr);
    EXPECT_TRUE(log.Contains("is not a TrueType font", engine::LogLevel::Error));
    // fontconfig answers every request with some face; a family it lacks must not pass.
    EXPECT_EQ(engine::Font::FindFontFile("Surely No Such Family 42"), "");
}

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        font = engine::Font::LoadDefault();
        // A skip in SetUp keeps the test body from running, so the tests below can use the font
        // without checking the pointer.
        if (!font) GTEST_SKIP() << "no font installed (fonts-dejavu-core)";
    }
    std::unique_ptr<engine::Font> font;
    engine::TextLayout layout;
};

TEST_F(TextLayoutTest, WrapsAtSpacesInsideTheRectangleAndBreaksLines) {
    std::vector<engine::LaidGlyph> glyphs;
    const std::vector<engine::TextRun> runs{
        {"alpha beta gamma delta\nepsilon", Color::black(), false, 1}};
    const engine::Rect rect{10, 0, 90, 200};
    const int lines =
        layout.Layout(*font, runs, {rect, 16, engine::TextAnchor::UpperLeft, true, 1}, glyphs);
    // A lower bound only, because the width of the words depends on the installed font. The
    // newline alone gives two lines, so at least two more must come from wrapping.
    EXPECT_GE(lines, 4);
    for (const auto& g : glyphs) {
        // The 8 units of slack let a quad reach a little past the rectangle without failing the
        // test.
        EXPECT_GE(g.quad.x, rect.x - 8);
        EXPECT_LE(g.quad.x + g.quad.width, rect.x + rect.width + 8);
        EXPECT_LE(g.quad.y + g.quad.height, rect.y + rect.height + 8);
    }
    glyphs.clear();
    // With wrapping off, only the newline breaks the text, which gives exactly two lines whatever
    // the font.
    EXPECT_EQ(
        layout.Layout(*font, runs, {rect, 16, engine::TextAnchor::UpperLeft, false, 1}, glyphs), 2);
    // A single word wider than the line is broken between characters, not lost.
    glyphs.clear();
    const std::vector<engine::TextRun> word{{"WWWWWWWWWWWW", Color::black(), false, 1}};
    EXPECT_GT(layout.Layout(*font, word,
                            {{0, 0, 40, 100}, 16, engine::TextAnchor::UpperLeft, true, 1}, glyphs),
              1);
    // One glyph for each of the twelve letters, so none was dropped or doubled at a break. The
    // vector was emptied before the call, so earlier glyphs cannot count.
    EXPECT_EQ(glyphs.size(), 12u);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockAndMeasureMatchesLayout) {
    const engine::Vector2 size = engine::TextLayout::Measure(*font, "Level 12", 20);
    EXPECT_GT(size.x, 40);
    EXPECT_LT(size.x, 120);
    const std::vector<engine::TextRun> runs{{"Level 12", Color::black(), false, 1}};
    const engine::Rect rect{0, 0, 200, 100};
    // Lays the same text out with the given anchor and returns the box around its quads. The
    // limits start inverted, so the first glyph replaces them; with no glyphs at all the width
    // would be about -2e9 and the checks below would fail.
    auto extent = [&](engine::TextAnchor a) {
        std::vector<engine::LaidGlyph> g;
        layout.Layout(*font, runs, {rect, 20, a, true, 1}, g);
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (const auto& q : g) {
            x0 = std::min(x0, q.quad.x), x1 = std::max(x1, q.quad.x + q.quad.width);
            y0 = std::min(y0, q.quad.y), y1 = std::max(y1, q.quad.y + q.quad.height);
        }
        return engine::Rect{x0, y0, x1 - x0, y1 - y0};
    };
    const engine::Rect centre = extent(engine::TextAnchor::MiddleCenter);
    EXPECT_NEAR(centre.center().x, 100, 3);
    EXPECT_NEAR(centre.center().y, 50, 4);
    EXPECT_LT(extent(engine::TextAnchor::LowerLeft).x, 4);
    EXPECT_GT(extent(engine::TextAnchor::UpperRight).max().x, 195);
    // The upper anchor ends near 100, the full height, so y grows upwards in these rectangles.
    EXPECT_GT(extent(engine::TextAnchor::UpperRight).max().y, 90);
}

// The atlas starts with a few rows and grows as glyphs are added; glyphs placed before keep
// their uvs and pixels, and every uv maps onto the glyph's own pixels in the grown texture.
TEST_F(TextLayoutTest, AtlasGrowsWithGlyphsAndEarlierGlyphsStayPut) {
    const engine::Texture& atlas = *font->atlas();
    // Copied as a number because atlas is a reference, whose height changes as glyphs are added.
    const int firstRows = atlas.height;
    EXPECT_LT(firstRows, atlas.width);
    // Reads back the alpha values of one glyph's rectangle. The uv scale is fetched on each call,
    // since it depends on the current height: a glyph keeps both its uv and its rows, so when the
    // height doubles, s.y has to halve.
    auto pixelsOf = [&](const engine::Glyph& g) {
        const engine::Vector2 s = font->GlyphUvToAtlas();
        const int x0 =
            static_cast<int>(std::lround(g.uv.x * s.x * static_cast<float>(atlas.width)));
        const int y0 =
            static_cast<int>(std::lround(g.uv.y * s.y * static_cast<float>(atlas.height)));
        const int w =
            static_cast<int>(std::lround(g.uv.width * s.x * static_cast<float>(atlas.width)));
        const int h =
            static_cast<int>(std::lround(g.uv.height * s.y * static_cast<float>(atlas.height)));
        EXPECT_LE(y0 + h, atlas.height);
        // Pixels lie row by row with four bytes each, alpha last: in an atlas 256 wide, x 2 and y
        // 1 lead to (256 + 2) * 4 + 3 = 1035.
        std::vector<std::uint8_t> alpha;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                alpha.push_back(
                    atlas
                        .rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(atlas.width) +
                               static_cast<std::size_t>(x)) *
                                  4 +
                              3]);
        return alpha;
    };
    // Held by value, so that the numbers from before the growth remain for comparison.
    const engine::Glyph a = font->GetGlyph(U'A');
    const std::vector<std::uint8_t> before = pixelsOf(a);
    // Inside the outline the distance field is above the edge value.
    EXPECT_GT(*std::max_element(before.begin(), before.end()), 200);
    // Latin Extended, Greek and Cyrillic: far more than the first rows hold.
    char32_t last = 0;
    // Stops as soon as the atlas grows, so if the glyph that caused it is visible, it is the one
    // left in last. The upper bound ends the search for a font with few glyphs, and the assertion
    // below then fails.
    for (char32_t cp = 0x100; cp < 0x500 && atlas.height == firstRows; ++cp)
        if (font->GetGlyph(cp).visible) last = cp;
    ASSERT_GT(atlas.height, firstRows);
    EXPECT_LE(atlas.height, atlas.width);
    const engine::Glyph& again = font->GetGlyph(U'A');
    EXPECT_EQ(again.uv.y, a.uv.y);
    // Equal pixels show that growing kept the old rows in place and that the new scale still leads
    // to them.
    EXPECT_EQ(pixelsOf(again), before);
    // The same check for a glyph added late: its uv must lead to a filled shape in the grown
    // texture and not to blank rows.
    const std::vector<std::uint8_t> lastPixels = pixelsOf(font->GetGlyph(last));
    EXPECT_GT(*std::max_element(lastPixels.begin(), lastPixels.end()), 200);
}

}  // namespace
