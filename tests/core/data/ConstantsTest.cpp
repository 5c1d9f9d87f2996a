/*
 * Pins constants that other code could depend on by position, type or text: paired arrays, time
 * limits and store links. A changed value or type fails here, or already at compile time where the
 * check is a static_assert.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "core/data/Constants.h"

namespace {

TEST(ConstantsTest, TimeTravelOptionsPairByIndex) {
    // Both arrays are read with the same index, so reordering one alone would give 5000 the price
    // of another entry.
    const std::pair<int, int> expected[] = {{1000, 15}, {5000, 50}, {12000, 80}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Constants::TIME_TRAVEL_VALUE[i], expected[i].first);
        EXPECT_EQ(Constants::TIME_TRAVEL_DIAMOND_PRICE[i], expected[i].second);
    }
    EXPECT_EQ(Constants::FREE_POWER_TIME_DURATION_SECONDS, 23.5f * 3600.0f);
}

TEST(ConstantsTest, OfflineBoundsKeepTheirTypes) {
    // A type change could pass the value checks below, since 60 and 60.0f compare equal.
    static_assert(
        std::is_same_v<decltype(Constants::MIN_TIME_REQUIRED_FOR_OFFLINE_IN_SECOND), const float>);
    static_assert(
        std::is_same_v<decltype(Constants::MAX_TIME_REQUIRED_FOR_OFFLINE_IN_SECOND), const int>);
    EXPECT_EQ(Constants::MIN_TIME_REQUIRED_FOR_OFFLINE_IN_SECOND, 60.0f);
    EXPECT_EQ(Constants::MAX_TIME_REQUIRED_FOR_OFFLINE_IN_SECOND, 7200);
}

TEST(ConstantsTest, StorePageIsBuiltFromTheApplicationId) {
    // The URL comparison below would also hold for an empty id, so that is ruled out first.
    EXPECT_FALSE(Constants::APPLICATION_ID_ANDROID.empty());
    EXPECT_EQ(Constants::APPLICATION_URL_ANDROID, "https://play.google.com/store/apps/details?id=" +
                                                      Constants::APPLICATION_ID_ANDROID + "&hl=en");
    EXPECT_NE(Constants::SUPPORT_MAIL.find('@'), std::string::npos);
    EXPECT_EQ(Constants::PRIVACY_POLICY.rfind("https://", 0), 0u);
    EXPECT_EQ(Constants::HELP_URL.rfind("https://", 0), 0u);
    EXPECT_EQ(Constants::RATE_TEXT, "Do you like\nSplotchly ?");
}

}  // namespace
