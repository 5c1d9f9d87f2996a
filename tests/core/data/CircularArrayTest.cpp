/*
 * Steps a ring over a span of strings forwards and backwards, checking that it wraps at both ends
 * and answers a default value when the span is empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/data/CircularArray.h"

namespace {

TEST(CircularArrayTest, WalksForwardAndBackWithWrap) {
    const std::vector<std::string> facts = {"A", "B"};
    CircularArray<std::string> ring{std::span<const std::string>(facts)};
    EXPECT_EQ(ring.index, -1);
    EXPECT_EQ(ring.count, 2);
    EXPECT_EQ(ring.Next(), "A");
    EXPECT_EQ(ring.Next(), "B");
    EXPECT_EQ(ring.Next(), "A");
    EXPECT_EQ(ring.Previous(), "B");
    EXPECT_EQ(ring.Previous(), "A");

    // From the starting index -1, a step back must land on the last item.
    CircularArray<std::string> back{std::span<const std::string>(facts)};
    EXPECT_EQ(back.Previous(), "B");
}

TEST(CircularArrayTest, EmptyRingAnswersDefaultInsteadOfCrashing) {
    CircularArray<std::string> ring{std::span<const std::string>()};
    EXPECT_EQ(ring.Next(), "");
    EXPECT_EQ(ring.Previous(), "");
    EXPECT_EQ(ring.index, -1);
}

}  // namespace
