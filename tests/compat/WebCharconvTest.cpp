// The web build's floating-point to_chars and from_chars, run here against this machine's
// complete standard library: every text and every value read back must be the same bytes.
#include <WebCharconv.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using std::chars_format;

// The bits of a float or double, so that a difference in the last place shows.
template <class T>
auto Bits(T v) {
    // Picks the unsigned type of the same size, so that 0.0 and -0.0, which compare equal as
    // numbers, still count as different here.
    return std::bit_cast<std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>(v);
}

// Runs one conversion and turns its outcome into a string, a failure included: an error becomes
// "error " and its code, so two libraries can be compared by one string whether they succeed or
// fail alike.
template <class F>
std::string Text(F&& convert) {
    // The longest text asked for is the lowest double in fixed form with 17 decimals: a sign, 309
    // digits, a point and 17 more make 328 characters, so 400 leaves room.
    char buffer[400];
    const auto [end, ec] = convert(buffer, buffer + sizeof buffer);
    if (ec != std::errc{}) return "error " + std::to_string(static_cast<int>(ec));
    // The conversion writes no terminating zero, so the string is cut at the returned end.
    return std::string(buffer, end);
}

// Builds the values that the text and read-back tests share: hand-picked edges first, then powers
// of two with their neighbours, then random ones. The list holds infinities and NaNs, so a caller
// that can't use them must filter them out.
template <class T>
std::vector<T> Values() {
    using Bits = std::conditional_t<std::is_same_v<T, float>, std::uint32_t, std::uint64_t>;
    using Limits = std::numeric_limits<T>;
    std::vector<T> values = {0,
                             -0.0f,
                             1,
                             -1,
                             0.1f,
                             100,
                             1e20f,
                             123456,
                             0.001f,
                             0.0001f,
                             0.00001f,
                             static_cast<T>(1.5),
                             static_cast<T>(9.5),
                             Limits::min(),
                             Limits::denorm_min(),
                             Limits::max(),
                             Limits::lowest(),
                             Limits::epsilon(),
                             Limits::infinity(),
                             -Limits::infinity(),
                             Limits::quiet_NaN(),
                             -Limits::quiet_NaN()};
    // Every power of two, where the spacing of values halves below and the shortest text is
    // hardest to find, and its neighbours.
    for (int e = Limits::min_exponent - Limits::digits; e < Limits::max_exponent; ++e) {
        // For double, e runs from -1021 - 53 = -1074, which gives the smallest subnormal, up to
        // 1023. The neighbour below that first power is zero.
        const T p = std::ldexp(T{1}, e);
        values.insert(values.end(), {p, std::nextafter(p, T{0}), std::nextafter(p, Limits::max())});
    }
    // Random bit patterns (any exponent, subnormals included) and values of money-like sizes.
    std::mt19937_64 rng(20270105);
    for (int i = 0; i < 6000; ++i) {
        // For float the cast keeps the low 32 bits of the 64 drawn.
        const T v = std::bit_cast<T>(static_cast<Bits>(rng()));
        // Patterns that decode to an infinity or NaN are dropped; the hand-picked list already has
        // both.
        if (std::isfinite(v)) values.push_back(v);
        // Whole cents from 0.00 to 999999.99.
        values.push_back(static_cast<T>(static_cast<double>(rng() % 100000000) / 100.0));
    }
    return values;
}

// Compares 19 texts for each value: the shortest, one for each of three formats, and five
// precisions in each format. An ASSERT that fails returns from this helper only, so the caller
// goes on to its next type.
template <class T>
void ExpectSameTexts() {
    int checked = 0;
    for (const T v : Values<T>()) {
        ASSERT_EQ(Text([&](char* f, char* l) { return webcompat::ToChars(f, l, v); }),
                  Text([&](char* f, char* l) { return std::to_chars(f, l, v); }))
            << "shortest " << Bits(v);
        // Naming a format without a precision is a separate overload from the plain call above:
        // there the library may not choose between fixed and scientific by length.
        for (const chars_format format :
             {chars_format::scientific, chars_format::fixed, chars_format::general}) {
            ASSERT_EQ(Text([&](char* f, char* l) { return webcompat::ToChars(f, l, v, format); }),
                      Text([&](char* f, char* l) { return std::to_chars(f, l, v, format); }))
                << static_cast<int>(format) << " " << v;
            for (const int precision : {0, 1, 2, 6, 17}) {
                ASSERT_EQ(Text([&](char* f, char* l) {
                              return webcompat::ToChars(f, l, v, format, precision);
                          }),
                          Text([&](char* f, char* l) {
                              return std::to_chars(f, l, v, format, precision);
                          }))
                    << static_cast<int>(format) << " precision " << precision << " " << v;
            }
        }
        ++checked;
    }
    // Guards against a list that has shrunk unnoticed. Float has the fewer powers of two: 22
    // picked, 277 * 3 = 831 around the powers, 6000 money values and nearly 6000 random patterns,
    // about 12800 in all.
    EXPECT_GT(checked, 12000);
}

TEST(WebCharconvTest, TextsAreTheStandardLibrarysForFloatsAndDoubles) {
    ExpectSameTexts<double>();
    ExpectSameTexts<float>();
}

TEST(WebCharconvTest, TooSmallABufferIsValueTooLarge) {
    char buffer[4];
    // "123.25" needs six characters and the buffer has four.
    EXPECT_EQ(webcompat::ToChars(buffer, buffer + 4, 123.25).ec, std::errc::value_too_large);
    // The shortest text "1.5" would fit; the six decimals asked for make it "1.500000", so the
    // precision must count towards the size.
    EXPECT_EQ(webcompat::ToChars(buffer, buffer + 4, 1.5, chars_format::fixed, 6).ec,
              std::errc::value_too_large);
}

// Reads one text with both libraries and compares the error, the number of characters used and the
// value.
template <class T>
void ExpectSameRead(const std::string& text, chars_format format) {
    // Both start from the same odd value, so a read that fails must also agree on whether it
    // leaves the target alone.
    T mine = T{-7}, theirs = T{-7};
    const auto a = webcompat::FromChars(text.data(), text.data() + text.size(), mine, format);
    const auto b = std::from_chars(text.data(), text.data() + text.size(), theirs, format);
    ASSERT_EQ(static_cast<int>(a.ec), static_cast<int>(b.ec)) << "'" << text << "'";
    // Each pointer is taken as an offset from the start of the text, so a mismatch prints as two
    // character counts.
    ASSERT_EQ(a.ptr - text.data(), b.ptr - text.data()) << "'" << text << "'";
    // For NaN the sign must agree, but the remaining bits may differ.
    if (std::isnan(theirs)) {
        EXPECT_TRUE(std::isnan(mine)) << text;
        EXPECT_EQ(std::signbit(mine), std::signbit(theirs)) << text;
    } else {
        EXPECT_EQ(Bits(mine), Bits(theirs)) << "'" << text << "'";
    }
}

TEST(WebCharconvTest, ReadingMatchesTheStandardLibraryEdgesAndSubnormalsIncluded) {
    const std::vector<std::string> texts = {
        "0", "-0", "1", "-1.5", ".5", "5.", ".", "-", "", "e5", "1e", "1e+", "1e-3x", "1E5",
        "0001.2500", "+1", " 1", "0x1p3", "inf", "-INF", "Infinity", "infinit", "nan", "-nan",
        "nan(123)", "nan(", "NaNx",
        // Subnormals: the smallest, a typical one, and ones that round to or from the edge.
        "4.9406564584124654e-324", "5e-324", "2.2250738585072009e-308", "1e-310",
        "2.4703282292062328e-324", "1.401298464324817e-45", "1e-40", "7e-46",
        // Out of range both ways, and the largest values.
        "1e400", "-1e400", "1e-400", "1.7976931348623157e308", "1.7976931348623159e308",
        "3.4028235e38", "3.4028236e38",
        // Many digits, and a halfway case.
        "0.1000000000000000055511151231257827021181583404541015625", "9007199254740993",
        "123456789012345678901234567890e-10"};
    // Each text is read in both widths because the edges differ: 1e-40 is an ordinary double but a
    // subnormal float, and 3.4028236e38 is near the limit of float alone.
    for (const std::string& text : texts) {
        for (const chars_format format :
             {chars_format::general, chars_format::fixed, chars_format::scientific}) {
            ExpectSameRead<double>(text, format);
            ExpectSameRead<float>(text, format);
        }
    }
}

TEST(WebCharconvTest, EveryShortestTextReadsBackToTheSameBits) {
    for (const double v : Values<double>()) {
        if (!std::isfinite(v)) continue;
        char buffer[64];
        // The error code isn't looked at: the shortest text of a double takes at most 24
        // characters, as in -1.7976931348623157e+308, well inside 64.
        const auto end = webcompat::ToChars(buffer, buffer + sizeof buffer, v).ptr;
        double back = 0;
        const auto r = webcompat::FromChars(buffer, end, back);
        ASSERT_EQ(r.ec, std::errc{}) << std::string(buffer, end);
        // Compared as bits so that -0.0 must come back with its sign.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(v))
            << std::string(buffer, end);
    }
}

}  // namespace
