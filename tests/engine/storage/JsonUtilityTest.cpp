/*
 * Checks that records turn into JSON text and back, and that bad text or bad numbers are reported
 * with the key they belong to. Record and Inner describe themselves through JsonFields, and
 * JsonUtility is driven by that list in both directions. Failures come back as an empty or false
 * result with the reason in the error string.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/storage/JsonUtility.h"

namespace engine {
namespace {

struct Inner {
    int x = 0;
    std::vector<std::string> tags;
    std::vector<float> weights;
    // Pairs each key with a pointer to its member. A nested record such as Inner needs its own
    // list.
    static constexpr auto JsonFields() {
        return std::tuple{JsonField{"x", &Inner::x}, JsonField{"tags", &Inner::tags},
                          JsonField{"weights", &Inner::weights}};
    }
};

// Field order differs from alphabetical order on purpose.
struct Record {
    int zeta = 1;
    std::string name = "You";
    bool on = false;
    float speed = 0.5f;
    double rate = 0.25;
    std::int64_t big = 0;
    Inner inner;
    // The order of this list is the order of the keys in the text, so moving an entry changes the
    // output.
    static constexpr auto JsonFields() {
        return std::tuple{JsonField{"zeta", &Record::zeta},  JsonField{"name", &Record::name},
                          JsonField{"on", &Record::on},      JsonField{"speed", &Record::speed},
                          JsonField{"rate", &Record::rate},  JsonField{"big", &Record::big},
                          JsonField{"inner", &Record::inner}};
    }
};

TEST(JsonUtilityTest, WritesCompactJsonInFieldOrderAndReadsItBack) {
    Record r;
    r.name = "Zoë \"Z\"";
    // 2 to the power of 40 does not fit in 32 bits, so a narrowed integer would show.
    r.big = 1LL << 40;
    r.inner = {3, {"a", "b"}, {}};
    std::string error;
    // On failure the text becomes the error message, and the comparison below then prints the
    // reason.
    const std::string text = JsonUtility::ToJson(r, error).value_or(error);
    EXPECT_EQ(text,
              "{\"zeta\":1,\"name\":\"Zoë \\\"Z\\\"\",\"on\":false,\"speed\":0.5,\"rate\":0.25,"
              "\"big\":1099511627776,\"inner\":{\"x\":3,\"tags\":[\"a\",\"b\"],\"weights\":[]}}");
    const auto back = JsonUtility::FromJson<Record>(text, error);
    ASSERT_TRUE(back.has_value()) << error;
    EXPECT_EQ(back->name, r.name);
    EXPECT_EQ(back->big, r.big);
    EXPECT_EQ(back->inner.tags, r.inner.tags);
}

TEST(JsonUtilityTest, MissingKeysKeepDefaultsAndExtraKeysAreIgnored) {
    std::string error;
    const auto r =
        JsonUtility::FromJson<Record>(R"({"name":"Ada","unknown":[1,2],"inner":{}})", error);
    ASSERT_TRUE(r.has_value()) << error;
    EXPECT_EQ(r->name, "Ada");
    // The defaults are not zero, so a field that was cleared would differ from one that was kept.
    EXPECT_EQ(r->zeta, 1);
    EXPECT_EQ(r->speed, 0.5f);
}

TEST(JsonUtilityTest, InvalidUtf8IsReplacedRatherThanFailing) {
    Record r;
    // The byte ff cannot occur in UTF-8. The expected ef bf bd is the replacement character
    // U+FFFD.
    r.name = "ab\xff";
    std::string error;
    EXPECT_NE(JsonUtility::ToJson(r, error).value_or(error).find("\"name\":\"ab\xef\xbf\xbd\""),
              std::string::npos);
}

TEST(JsonUtilityTest, BadTextIsAnErrorAndLeavesTheRecordUntouched) {
    // The numbers sit just outside their types: 3000000000 is above the int limit of 2147483647,
    // and -3.5e38 is beyond the float limit of about 3.4e38. 1e309 is too large even for a double
    // and counts as invalid text, not as a bad field.
    const std::pair<const char*, const char*> cases[] = {
        {"", "not valid JSON"},
        {"{\"zeta\":", "not valid JSON"},
        {"[1,2]", "not a JSON object"},
        {"\"text\"", "not a JSON object"},
        {"{\"zeta\":\"7\"}", "key \"zeta\": expected an integer"},
        {"{\"zeta\":1.5}", "key \"zeta\": expected an integer"},
        {"{\"zeta\":3000000000}", "key \"zeta\""},
        {"{\"name\":5}", "key \"name\": expected a string"},
        {"{\"inner\":{\"tags\":[1]}}", "key \"inner\": key \"tags\""},
        {"{\"speed\":1e39}", "key \"speed\": expected a number in range"},
        {"{\"speed\":-3.5e38}", "key \"speed\": expected a number in range"},
        {"{\"rate\":1e309}", "not valid JSON"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        Record r;
        // Neither the default 1 nor a value from the cases, so both a reset and a partial read
        // would be noticed.
        r.zeta = 9;
        std::string error;
        EXPECT_FALSE(JsonUtility::FromJsonOverwrite(text, r, error));
        EXPECT_NE(error.find(message), std::string::npos) << error;
        EXPECT_EQ(r.zeta, 9);
    }
}

TEST(JsonUtilityTest, NumbersThatAreNotFiniteAreNotWritten) {
    struct Case {
        const char* name;
        std::function<void(Record&)> spoil;
        const char* message;
    };
    const Case cases[] = {
        {"infinite float", [](Record& r) { r.speed = std::numeric_limits<float>::infinity(); },
         "key \"speed\": not a finite number"},
        {"NaN double", [](Record& r) { r.rate = std::nan(""); },
         "key \"rate\": not a finite number"},
        {"NaN in a nested list",
         [](Record& r) {
             // The bad value comes second, so checking only the first element would miss it.
             r.inner.weights = {1.0f, std::nanf("")};
         },
         "key \"inner\": key \"weights\": not a finite number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record r;
        c.spoil(r);
        std::string error;
        EXPECT_FALSE(JsonUtility::ToJson(r, error).has_value());
        // The whole message must match, with the outer key named before the inner one.
        EXPECT_EQ(error, c.message);
    }
    // The largest finite float writes and reads back as itself.
    Record r;
    // The limit itself is allowed. It must also be written with enough digits to give exactly the
    // same float when read.
    r.speed = std::numeric_limits<float>::max();
    std::string error;
    const auto text = JsonUtility::ToJson(r, error);
    ASSERT_TRUE(text.has_value()) << error;
    const auto back = JsonUtility::FromJson<Record>(*text, error);
    ASSERT_TRUE(back.has_value()) << error;
    EXPECT_EQ(back->speed, r.speed);
}

}  // namespace
}  // namespace engine
