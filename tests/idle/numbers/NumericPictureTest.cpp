/*
 * Pins the exact text written for numbers, whether from a double or a digit string with a picture,
 * in the general form under a digit limit, or as round-trip text. The checks compare whole
 * strings, so a change in rounding, sign or padding shows up here. The locale test alters state
 * shared by the whole process and puts it back before it ends.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

#include "idle/numbers/NumericPicture.h"

namespace {

struct PictureCase {
    double value;
    const char* picture;
    const char* expected;
};

TEST(NumericPictureTest, WritesPicturesWithHalfAwayFromZeroRounding) {
    // `#` drops a digit that is not there and `0` keeps it: 0.5 is ".5" under #.## but "0.5" under
    // 0.##. Ties move away from zero on both sides, and -0.001 loses its sign once it has rounded
    // to 0.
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
    // The number says how many digits stand before the point: 12345 with 2 means 12.345, which
    // gives 12.35.
    EXPECT_EQ(NumericPicture::FormatDigits(false, "12345", 2, "0.##k"), "12.35k");
    EXPECT_EQ(NumericPicture::FormatDigits(false, "99999", 2, "0.##k"), "100k");
    EXPECT_EQ(NumericPicture::FormatDigits(true, "12345", 5, "#0"), "-12345");
    EXPECT_EQ(NumericPicture::FormatDigits(false, "", 0, "#0"), "0");
    // With no digits before the point, "5" means 0.5, and the tie rounds up to 1.
    EXPECT_EQ(NumericPicture::FormatDigits(false, "5", 0, "#0"), "1");
}

TEST(NumericPictureTest, GeneralFormSwitchesToScientificAtTheEdges) {
    struct GeneralCase {
        double value;
        int digits;
        const char* expected;
    };
    // Plain text lasts while the whole part fits the limit: 123456789012345 has 15 digits and
    // stays plain, 1e15 has 16 and switches.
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
    EXPECT_EQ(NumericPicture::RoundTrip(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(NumericPicture::RoundTrip(2000.0), "2000");
    EXPECT_EQ(NumericPicture::RoundTrip(1.5e300), "1.5E+300");
    EXPECT_EQ(NumericPicture::RoundTrip(0.00001), "1E-05");
    EXPECT_EQ(NumericPicture::RoundTrip(-0.0), "-0");
    EXPECT_EQ(NumericPicture::RoundTrip(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(NumericPicture::RoundTrip(std::nan("")), "NaN");
}

TEST(NumericPictureTest, IgnoresTheMachineLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // A later setlocale call may overwrite the returned storage, so the name is copied first.
    const std::string saved = previous ? previous : "C";
    // A comma locale may be missing on the machine; the test still runs in whatever is there.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    EXPECT_EQ(NumericPicture::Format(1.5, "0.##"), "1.5");
    EXPECT_EQ(NumericPicture::RoundTrip(0.25), "0.25");
    std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
