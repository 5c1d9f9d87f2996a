/*
 * Checks form escaping on a table of byte strings: unreserved characters pass through, a space
 * becomes a plus, other bytes become uppercase percent pairs.
 */
#include <gtest/gtest.h>

#include "engine/text/UrlEscape.h"

namespace {

TEST(UrlEscapeTest, FormEscapingKeepsOnlyUnreservedBytes) {
    const std::pair<const char*, const char*> cases[] = {
        {"Az09-_.~", "Az09-_.~"},      {"a b", "a+b"},
        {"1+1=2", "1%2B1%3D2"},        {"&#?/:%\n", "%26%23%3F%2F%3A%25%0A"},
        {"\xC3\xA9\xFF", "%C3%A9%FF"}, {"", ""},
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(engine::UrlEscape::Form(text), escaped) << text;
}

}  // namespace
