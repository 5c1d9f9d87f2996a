/*
 * Exercises the static DataManager calls against a preference store: typed values go in, and the
 * tests read back both the value and the text or integer kept for it. Unreadable or missing
 * entries must answer the caller's default. Since the binding and the log sink are shared by the
 * whole process, the fixture silences the log and restores it after each test, and the unbound
 * case stands outside the fixture.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "core/data/DataManager.h"
#include "engine/log/Debug.h"
#include "support/BoundStore.h"

namespace {

using namespace std::chrono;

class DataManagerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Debug::UseNoSink(); }
    void TearDown() override { engine::Debug::UseStderr(); }
    test::BoundStore store;
};

TEST_F(DataManagerTest, BoolsAreTheIntegersOneAndZero) {
    DataManager::SetBool("k", true);
    EXPECT_EQ(DataManager::GetInt("k", 0), 1);
    DataManager::SetBool("off", false);
    // The default 5 shows that the 0 was really stored and not merely absent.
    EXPECT_EQ(DataManager::GetInt("off", 5), 0);
    DataManager::SetInt("two", 2);
    // Only 1 reads as true. A stored 2 is false even when the default is true, because the default
    // serves missing keys.
    EXPECT_FALSE(DataManager::GetBool("two", false));
    EXPECT_FALSE(DataManager::GetBool("two", true));
    EXPECT_TRUE(DataManager::GetBool("missing", true));
    EXPECT_FALSE(DataManager::GetBool("missing", false));
}

TEST_F(DataManagerTest, NumbersAreWrittenInTheInvariantForm) {
    // The cases sit on both sides of each switch to exponent form: 1e14 is written out but 1e15 is
    // not, and 0.0001 is plain while 0.00001 becomes 1E-05.
    const std::pair<double, const char*> cases[] = {
        {1.5, "1.5"},
        {0.1, "0.1"},
        {-2.0, "-2"},
        {100.0, "100"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {1e20, "1E+20"},
        {1.25e-7, "1.25E-07"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-0.0, "-0"},
        {123456789.125, "123456789.125"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& [value, text] : cases) {
        DataManager::SetDouble("d", value);
        EXPECT_EQ(DataManager::GetString("d"), text);
        // Bits are compared because -0.0 == 0.0 would hide a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(DataManager::GetDouble("d", 7.0)),
                  std::bit_cast<std::uint64_t>(value))
            << text;
    }
    // NaN is unequal to itself and may differ in its bits, so it can't join the table.
    DataManager::SetDouble("nan", std::nan(""));
    EXPECT_EQ(DataManager::GetString("nan"), "NaN");
    EXPECT_TRUE(std::isnan(DataManager::GetDouble("nan", 0.0)));

    DataManager::SetLong("l", std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(DataManager::GetString("l"), "-9223372036854775808");
    EXPECT_EQ(DataManager::GetLong("l", 0), std::numeric_limits<std::int64_t>::min());
}

TEST_F(DataManagerTest, UnparsableNumbersAnswerTheDefault) {
    EXPECT_EQ(DataManager::GetDouble("missing", 1.5), 1.5);
    EXPECT_EQ(DataManager::GetLong("missing", 4), 4);
    // The whole text must be a number: a trailing x or a comma falls back to 9, while outer spaces
    // and a leading plus are accepted. Lower-case "nan" is refused, although the "NaN" that
    // SetDouble writes is read back.
    const std::pair<const char*, double> doubles[] = {{"", 9},        {"abc", 9}, {"1,5", 9},
                                                      {"1.5x", 9},    {"--1", 9}, {"nan", 9},
                                                      {" 2.5 ", 2.5}, {"+3", 3},  {"1e3", 1000}};
    for (const auto& [text, expected] : doubles) {
        DataManager::SetString("d", text);
        EXPECT_EQ(DataManager::GetDouble("d", 9), expected) << text;
    }
    // 9223372036854775808 is one above the largest 64-bit value, so it gives the default instead
    // of being clamped or wrapped.
    const std::pair<const char*, std::int64_t> longs[] = {{"", 9},
                                                          {"12abc", 9},
                                                          {"1.0", 9},
                                                          {"9223372036854775808", 9},
                                                          {"9223372036854775807", INT64_MAX},
                                                          {"-7", -7}};
    for (const auto& [text, expected] : longs) {
        DataManager::SetString("l", text);
        EXPECT_EQ(DataManager::GetLong("l", 9), expected) << text;
    }
}

TEST_F(DataManagerTest, DecimalsKeepTheirScaleAndFallBackWhenUnreadable) {
    using MyCurrency::Decimal;
    // The trailing zero is part of the value's scale; a trip through double would lose it and give
    // 1.5.
    DataManager::SetDecimal("m", *Decimal::Parse("1.50"));
    EXPECT_EQ(DataManager::GetString("m"), "1.50");
    EXPECT_EQ(DataManager::GetDecimal("m", Decimal(7)).ToString(), "1.50");
    DataManager::SetDecimal("big", -Decimal::MaxValue());
    EXPECT_EQ(DataManager::GetDecimal("big", Decimal(7)).ToString(),
              "-79228162514264337593543950335");
    EXPECT_EQ(DataManager::GetDecimal("missing", Decimal(7)).ToString(), "7");
    // The last text is the largest decimal plus one, which must fall back like any unreadable
    // text.
    for (const char* bad : {"", "abc", "1,5", "79228162514264337593543950336"}) {
        DataManager::SetString("m", bad);
        EXPECT_EQ(DataManager::GetDecimal("m", Decimal(7)).ToString(), "7") << bad;
    }
}

TEST_F(DataManagerTest, DatesKeepWholeSecondsInTheFixedPattern) {
    // The 750 ms are there to be dropped: 14:07:09.750 is stored as 14:07:09, so the expected
    // value is floored, not rounded up to :10.
    const LocalDateTime d{local_days(2024y / March / 5).time_since_epoch() + 14h + 7min + 9s +
                          750ms};
    DataManager::SetDate("k", d);
    EXPECT_EQ(DataManager::GetString("k"), "03/05/2024 14:07:09");
    store.Reopen();
    EXPECT_EQ(DataManager::GetDate("k"), floor<seconds>(d));
}

TEST_F(DataManagerTest, MissingDateIsNowAndUnreadableDateIsTheDefault) {
    // Without a default, a missing date answers the current time, which can only be checked by
    // bracketing it between two clock reads.
    const LocalDateTime before = WallClock::LocalNow();
    const LocalDateTime got = DataManager::GetDate("missing");
    EXPECT_LE(before, got);
    EXPECT_LE(got, WallClock::LocalNow());

    const LocalDateTime fallback{local_days(2000y / January / 1).time_since_epoch()};
    EXPECT_EQ(DataManager::GetDate("missing", fallback), fallback);
    DataManager::SetString("bad", "yesterday");
    // The capture has to exist before the read, since the error is logged during GetDate.
    engine::LogCapture log;
    EXPECT_EQ(DataManager::GetDate("bad", fallback), fallback);
    EXPECT_TRUE(log.Contains("\"bad\" holds \"yesterday\"", engine::LogLevel::Error));
}

TEST_F(DataManagerTest, SaveWritesToTheFileAndDeleteAllEmptiesIt) {
    DataManager::SetInt("level", 3);
    DataManager::SetFloat("f", 0.25f);
    DataManager::SetString("s", "x");
    // Setters change only the store in memory; the file gets the value at Save.
    EXPECT_FALSE(store.OnDisk()->HasKey("level"));
    EXPECT_TRUE(DataManager::Save());
    EXPECT_EQ(store.OnDisk()->GetInt("level"), 3);
    EXPECT_EQ(store.OnDisk()->GetFloat("f"), 0.25f);

    DataManager::DeleteKey("s");
    EXPECT_FALSE(DataManager::HasKey("s"));
    DataManager::DeleteAllData();
    // Set after the wipe, this flag must survive it, while "level", which had already reached the
    // file, must be gone after reopening.
    DataManager::SetBool("DeleteAll", true);
    store.Reopen();
    EXPECT_FALSE(DataManager::HasKey("level"));
    EXPECT_TRUE(DataManager::GetBool("DeleteAll", false));
}

TEST(DataManagerUnboundTest, AnswersDefaultsAndSaysWhy) {
    DataManager::Bind(nullptr);
    engine::Debug::UseNoSink();
    engine::LogCapture log;
    DataManager::SetInt("k", 1);
    // Answering 5 rather than 1 shows that the SetInt before it kept nothing.
    EXPECT_EQ(DataManager::GetInt("k", 5), 5);
    EXPECT_FALSE(DataManager::Save());
    // One error for each of the three calls: SetInt, GetInt and Save.
    EXPECT_EQ(log.Count("no preference store is bound", engine::LogLevel::Error), 3);
    engine::Debug::UseStderr();
}

}  // namespace
