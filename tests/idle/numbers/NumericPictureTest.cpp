/*
 * Pins the text that NumericPicture makes from doubles, digit strings and scaled integers. Fixed
 * tables spell out the expected strings, while two randomized tests run thousands of generated
 * values through Format and FormatScaled and require the same text as FormatDigits. The literal
 * FormatDigits cases therefore anchor the random ones: a mistake shared by both sides of a
 * comparison can only be seen there and in the tables. The remaining tests cover the general and
 * round-trip forms, output into short buffers, and independence from the C locale.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "idle/numbers/NumericPicture.h"

namespace {

struct PictureCase {
    double value;
    const char* picture;
    const char* expected;
};

TEST(NumericPictureTest, WritesPicturesWithHalfAwayFromZeroRounding) {
    // In these pictures '#' writes a digit only if it is needed, while '0' holds its place. So
    // 0.002 rounds to zero and leaves nothing under "#.##", but "0" under "0.##". The sign is
    // judged after rounding: -0.001 gives "0", not "-0". Carries may lengthen the number, as when
    // 9.96 becomes "10" under "0.#".
    const PictureCase cases[] = {
        {1.005, "#.##", "1.01"},  // 15 significant digits first, so the binary 1.00499... rounds up
        {12.345, "0.##", "12.35"},
        {0.5, "#.##", ".5"},
        {0.002, "#.##", ""},
        {0.0, "#.##", ""},
        {0.5, "0.##", "0.5"},
        {0.0, "0.##", "0"},
        {0.4, "#0", "0"},
        {2.5, "#0", "3"},
        {-2.5, "#0", "-3"},
        {-0.001, "0.##", "0"},
        {1.2, "#.##", "1.2"},
        {2.0, "#.##", "2"},
        {999.999, "#.##", "1000"},
        {9.96, "0.#", "10"},
        {123.456, "0.#k", "123.5k"},
        {99.999, "0.##SX", "100SX"},
        {12.345, "0.##\\%", "12.35%"},
        {1e20, "#.##", "100000000000000000000"},
        {1234567.891, "#.##", "1234567.89"},
        {0.125, "0.#0", "0.13"},
        {7.0, "000", "007"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumericPicture::Format(c.value, c.picture), c.expected)
            << c.value << " with " << c.picture;
    }
}

TEST(NumericPictureTest, ExactDigitsRoundWithoutBinaryError) {
    // The value is 0.DIGITS times ten to the power of the third argument: "12345" with 2 is
    // 12.345, which rounds to 12.35. An empty digit string stands for zero, and "5" with 0 is 0.5,
    // which rounds away from zero to 1.
    EXPECT_EQ(NumericPicture::FormatDigits(false, "12345", 2, "0.##k"), "12.35k");
    EXPECT_EQ(NumericPicture::FormatDigits(false, "99999", 2, "0.##k"), "100k");
    EXPECT_EQ(NumericPicture::FormatDigits(true, "12345", 5, "#0"), "-12345");
    EXPECT_EQ(NumericPicture::FormatDigits(false, "", 0, "#0"), "0");
    EXPECT_EQ(NumericPicture::FormatDigits(false, "5", 0, "#0"), "1");
}

TEST(NumericPictureTest, GeneralFormSwitchesToScientificAtTheEdges) {
    struct GeneralCase {
        double value;
        int digits;
        const char* expected;
    };
    // The plain form ends where the decimal exponent reaches the digit count: 1e15 at 15 digits
    // turns scientific, while 123456789012345, with exponent 14, stays plain. On the small side
    // 0.0001 is still plain and 1e-5 is not.
    const GeneralCase cases[] = {
        {1.5, 7, "1.5"},
        {5.0, 7, "5"},
        {0.1f, 7, "0.1"},  // a float widened to double still writes as 0.1 at 7 digits
        {1e7, 7, "1E+07"},
        {1e-5, 15, "1E-05"},
        {0.0001, 15, "0.0001"},
        {1e15, 15, "1E+15"},
        {123456789012345.0, 15, "123456789012345"},
        {-2.5e-300, 15, "-2.5E-300"},
        {0.0, 15, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumericPicture::General(c.value, c.digits), c.expected) << c.value;
    }
}

TEST(NumericPictureTest, RoundTripWritesTheShortestExactText) {
    EXPECT_EQ(NumericPicture::RoundTrip(0.2), "0.2");
    // The sum is not the double nearest to 0.3, so 17 significant digits are needed to read the
    // same value back.
    EXPECT_EQ(NumericPicture::RoundTrip(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(NumericPicture::RoundTrip(2000.0), "2000");
    EXPECT_EQ(NumericPicture::RoundTrip(1.5e300), "1.5E+300");
    EXPECT_EQ(NumericPicture::RoundTrip(0.00001), "1E-05");
    // Negative zero keeps its sign here, unlike a small negative value that Format rounds to zero.
    EXPECT_EQ(NumericPicture::RoundTrip(-0.0), "-0");
    EXPECT_EQ(NumericPicture::RoundTrip(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(NumericPicture::RoundTrip(std::nan("")), "NaN");
}

// Format rounds in whole numbers where it can; writing the standard conversion's 15 digits
// with the same picture must give the same text everywhere.
TEST(NumericPictureTest, FormatAgreesWithItsFifteenDigitsWrittenAsText) {
    // A fixed seed repeats the same values on each run with a given standard library, so a failure
    // can be reproduced.
    std::mt19937_64 rng(1224);
    std::uniform_real_distribution<double> display(-1000.0, 1000.0);
    // Exponents spread the magnitudes evenly from 1e-8 to 1e22, from values that vanish under
    // these pictures to ones with more integer digits than the 15 that are kept.
    std::uniform_real_distribution<double> power(-8.0, 22.0);
    std::vector<double> values = {0.005, 0.015, 0.125, 2.5, 999.995, 99.995, 1e-7, 5e-7, 0.5};
    for (int i = 0; i < 20000; ++i) {
        values.push_back(display(rng));
        values.push_back(std::pow(10.0, power(rng)));
        values.push_back(std::round(display(rng) * 1000.0) / 1000.0);  // ties at two decimals
    }
    for (const double v : values) {
        // One digit, a point, 14 decimals and the exponent take far fewer than 64 characters, so
        // to_chars cannot run out of room and its error code is not looked at.
        char buffer[64];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(v),
                                       std::chars_format::scientific, 14)
                             .ptr;
        const std::string text(buffer, end);
        const std::size_t e = text.find('e');
        // Removes the point and turns the exponent into a point position. For 12.5 the text is
        // "1.25000000000000e+01": the digits become "125000000000000" and the point is 1 + 1 = 2,
        // meaning 0.125 times 100.
        std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
        const int point = std::stoi(text.substr(e + 1)) + 1;
        for (const char* picture : {"#.##", "0.##", "#0", "0.#k", "000.000"}) {
            // The digits were taken from the absolute value, so the sign is passed separately.
            ASSERT_EQ(NumericPicture::Format(v, picture),
                      NumericPicture::FormatDigits(v < 0, digits, point, picture))
                << v << " with " << picture;
        }
    }
    EXPECT_EQ(NumericPicture::Format(1.5, "0.##", "K"), "1.5K");
    EXPECT_EQ(NumericPicture::Format(-0.001, "0.##", "M"), "0M");
}

TEST(NumericPictureTest, LongPicturesAndShortBuffers) {
    // More leading zeros than any number has digits, and long literals on either side.
    const std::string zeros(70, '0');
    // 1.5 rounds to 2, and the result is still 70 characters: 69 zeros and the 2.
    EXPECT_EQ(NumericPicture::Format(1.5, zeros), std::string(68, '0') + "02");
    const std::string literals = std::string(90, 'x') + "0.##" + std::string(90, 'y');
    EXPECT_EQ(NumericPicture::Format(-2.25, literals, "K"),
              "-" + std::string(90, 'x') + "2.25" + std::string(90, 'y') + "K");

    // Write reports the whole length and fills what room there is.
    for (const double v : {1234.5678, -0.5, 1e300, std::numeric_limits<double>::infinity()}) {
        const std::string whole = NumericPicture::Format(v, "#.##", "aa");
        // No room at all, a cut inside the text, and an exact fit. The buffer is sized beforehand,
        // so the returned length is how a caller learns that the text was cut.
        for (const std::size_t room :
             {std::size_t{0}, std::size_t{1}, std::size_t{3}, whole.size()}) {
            std::string buffer(room, '?');
            EXPECT_EQ(NumericPicture::Write(v, "#.##", "aa", buffer), whole.size());
            EXPECT_EQ(buffer, whole.substr(0, room)) << v;
        }
    }
    std::string two(2, '?');
    // The whole text is "12.35k", six characters, of which the first two fit.
    EXPECT_EQ(NumericPicture::WriteDigits(false, "12345", 2, "0.##k", two), 6u);
    EXPECT_EQ(two, "12");
}

// Exact decimals written from their coefficient and scale give the text of their digits.
TEST(NumericPictureTest, ScaledDecimalsWriteAsTheirDigits) {
    std::mt19937_64 rng(20270105);
    // Each pair means coefficient / 10^scale. 9995 with scale 4 is 0.9995, which carries up to 1
    // at two decimals; the largest coefficient with scale 25 lies far below the last place that
    // any of the pictures shows.
    std::vector<std::pair<std::uint64_t, int>> cases = {
        {0, 0},
        {0, 3},
        {5, 3},
        {15, 3},
        {995, 3},
        {9995, 4},
        {1, 0},
        {125, 2},
        {std::numeric_limits<std::uint64_t>::max(), 0},
        {std::numeric_limits<std::uint64_t>::max(), 2},
        {std::numeric_limits<std::uint64_t>::max(), 25}};
    for (int i = 0; i < 20000; ++i) {
        // The random shift spreads the coefficients over all bit lengths. Without it nearly all of
        // them would have 19 or 20 digits.
        const std::uint64_t c = rng() >> std::uniform_int_distribution<int>(0, 63)(rng);
        cases.push_back({c, std::uniform_int_distribution<int>(0, 30)(rng)});
    }
    for (const auto& [coefficient, scale] : cases) {
        // Zero is given as no digits, the form FormatDigits takes for it, rather than as the digit
        // "0".
        const std::string digits = coefficient == 0 ? "" : std::to_string(coefficient);
        // 125 with scale 2 has three digits, so the point is 3 - 2 = 1 and the value reads 1.25. A
        // scale above the digit count makes the point negative.
        const int point = static_cast<int>(digits.size()) - scale;
        for (const char* picture :
             {"#.##", "0.##", "#0", "0.00", "0.#k", "0.##SX", "0.##\\%", "000.000", "#,##0.#"}) {
            for (const bool negative : {false, true}) {
                ASSERT_EQ(NumericPicture::FormatScaled(negative, coefficient, scale, picture),
                          NumericPicture::FormatDigits(negative, digits, point, picture))
                    << coefficient << "e-" << scale << " with " << picture;
            }
        }
    }
}

TEST(NumericPictureTest, IgnoresTheMachineLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // The string returned by setlocale may be overwritten by the next call, so it is copied before
    // the locale changes.
    const std::string saved = previous ? previous : "C";
    // A comma locale may be missing on the machine; the test still runs in whatever is there.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    EXPECT_EQ(NumericPicture::Format(1.5, "0.##"), "1.5");
    EXPECT_EQ(NumericPicture::RoundTrip(0.25), "0.25");
    // The locale belongs to the whole process, so it is put back for the tests that follow. The
    // checks above are EXPECTs, which do not leave the function early.
    std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
