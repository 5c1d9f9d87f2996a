/*
 * Checks the nutrition table: three upgrade lines, for capacity, fast refill and offline refill,
 * and how they are kept in the preference store. In each line a step makes the promised value
 * current, then multiplies the promise and its price by their factors. The tests load or
 * initialise the table first, step it, and compare either the fields, the amount or the saved
 * text, depending on how much rounding the result may carry. A new fixture per test gives each one
 * an empty store.
 */
#include <gtest/gtest.h>

#include <bit>

#include "core/data/DataManager.h"
#include "engine/log/Debug.h"
#include "idle/economy/NutritionValidation.h"
#include "support/BoundStore.h"

namespace {

// Compares value and exponent as they are held, so an amount of 2 passes as 2 with exponent 0 or
// as 0.2 with exponent 1, but not as both.
void ExpectFields(const IdleCurrency& c, double value, int exp, const char* what = "") {
    EXPECT_DOUBLE_EQ(c.Value, value) << what;
    EXPECT_EQ(c.Exp, exp) << what;
}

// The store is declared first, so it is there before the table and until after it. TearDown undoes
// the static log setting for the tests that follow.
class NutritionValidationTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Debug::UseNoSink(); }
    void TearDown() override { engine::Debug::UseStderr(); }

    test::BoundStore store;
    NutritionValidation table;
};

TEST_F(NutritionValidationTest, FreshInstallLoadsEveryAmountAsAScalar) {
    table.LoadData();
    ExpectFields(table.currentNutrition, 250, 0);
    ExpectFields(table.totalNutrition, 250, 0);
    ExpectFields(table.incrementNutrition, 1, 0);
    ExpectFields(table.offlineNutrition, 0, 0);
    ExpectFields(table.valueMaxLimit, 500, 0);
    ExpectFields(table.costMaxLimit, 1000, 0);
    ExpectFields(table.valueFastRefill, 2, 0);
    ExpectFields(table.costOfflineRefill, 1000, 0);
    EXPECT_EQ(table.valueMultiplierMaxLimit, 1.05f);
    EXPECT_EQ(table.costMultiplierOfflineRefill, 1.5f);
    EXPECT_EQ(table.levelNumberFastRefill, 0);
    EXPECT_EQ(table.TotalNutrition(), 250);
    EXPECT_EQ(table.ValueMutiplierFastRefill(), 1.07f);
}

TEST_F(NutritionValidationTest, MaxLimitRaisesOnlyTheCapacity) {
    table.LoadData();
    // Copied before the step, which overwrites both the capacity and the promise.
    const IdleCurrency current = table.currentNutrition;
    const IdleCurrency promised = table.valueMaxLimit;
    table.CalculateMaxLimit_Value_Cost();
    EXPECT_TRUE(table.totalNutrition.Equals(promised));
    EXPECT_EQ(table.levelNumberMaxLimit, 1);
    EXPECT_TRUE(table.currentNutrition.Equals(current));
    // The expected amounts are worked out with the same float factors, so Equals can hold. The
    // promise goes from 500 to about 525 and the price from 1000 to about 1200.
    EXPECT_TRUE(table.valueMaxLimit.Equals(IdleCurrency(500.0, 0) * 1.05f));
    EXPECT_TRUE(table.costMaxLimit.Equals(IdleCurrency(1000.0, 0) * 1.2f));
}

TEST_F(NutritionValidationTest, InitThenFastRefillGrowsValueAndPrice) {
    table.Init();
    table.CalculateFastRefill_Value_Cost();
    // The promised 2 becomes the increment and is normalised on the way, unlike the plain scalars
    // a fresh load gives.
    ExpectFields(table.incrementNutrition, 0.2, 1);
    // The factors are floats, which miss a decimal such as 1.07 by up to about 6 parts in 100
    // million. The allowed error therefore grows with the amount, from 1e-6 near 2 to 1e-3 near
    // 1500.
    EXPECT_NEAR(table.valueFastRefill.RealValue(), 2.14, 1e-6);
    EXPECT_NEAR(table.costFastRefill.RealValue(), 240, 1e-4);
    EXPECT_EQ(table.levelNumberFastRefill, 1);

    table.CalculateOfflineRefill_Value_Cost();
    ExpectFields(table.offlineNutrition, 0.1, 1);
    EXPECT_NEAR(table.valueOfflineRefill.RealValue(), 1.2, 1e-6);
    EXPECT_NEAR(table.costOfflineRefill.RealValue(), 1500, 1e-3);
    EXPECT_EQ(table.levelNumberOfflineRefill, 1);
}

TEST_F(NutritionValidationTest, SaveAndLoadKeepFactorsBitForBitAndAmountsToTheirSavedText) {
    table.LoadData();
    table.valueMultiplierFastRefill = 1.0700001f;
    // The factor is 1.2 by default, so the 1.1 expected after loading can only come from the
    // store.
    table.costMultiplierMaxLimit = 1.1f;
    for (int i = 0; i < 5; ++i) {
        table.CalculateMaxLimit_Value_Cost();
        table.CalculateFastRefill_Value_Cost();
        table.CalculateOfflineRefill_Value_Cost();
    }
    // The steps leave the current amount alone, so it is moved off its default of 250 here.
    table.currentNutrition = table.currentNutrition + table.offlineNutrition * 3600;
    table.SaveData();
    store.Reopen();

    NutritionValidation loaded;
    loaded.LoadData();
    // Compares the bit patterns, which allows no rounding at all in a factor's trip through the
    // store.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(loaded.valueMultiplierFastRefill),
              std::bit_cast<std::uint32_t>(1.0700001f));
    EXPECT_EQ(loaded.costMultiplierMaxLimit, 1.1f);
    EXPECT_EQ(loaded.levelNumberOfflineRefill, 5);
    for (const auto field :
         {&NutritionBaseValidation::currentNutrition, &NutritionBaseValidation::totalNutrition,
          &NutritionBaseValidation::incrementNutrition, &NutritionBaseValidation::offlineNutrition,
          &NutritionBaseValidation::valueMaxLimit, &NutritionBaseValidation::costMaxLimit,
          &NutritionBaseValidation::valueFastRefill, &NutritionBaseValidation::costFastRefill,
          &NutritionBaseValidation::valueOfflineRefill,
          &NutritionBaseValidation::costOfflineRefill}) {
        // Amounts are saved to 15 digits: what was loaded saves as the same text.
        EXPECT_EQ((loaded.*field).GetStringForSave(), (table.*field).GetStringForSave());
    }
    // Ten keys hold the amounts compared above and the rest the level numbers and factors. A newly
    // saved field must raise this count.
    EXPECT_EQ(store.Store().Count(), 19u);
    // Pins the key as it is spelled here: under another spelling, values already saved would no
    // longer be found.
    EXPECT_TRUE(DataManager::HasKey("NutritionData-ValueMutiplierOfflineRefill"));
}

TEST_F(NutritionValidationTest, DeleteThenLoadRestoresTheEditorDefaults) {
    table.LoadData();
    table.CalculateMaxLimit_Value_Cost();
    table.SaveData();
    table.DeleteData();
    // The store held nothing but this table, so one key that DeleteData forgets shows up here.
    EXPECT_EQ(store.Store().Count(), 0u);
    table.LoadData();
    EXPECT_EQ(table.levelNumberMaxLimit, 0);
    ExpectFields(table.totalNutrition, 250, 0);
    ExpectFields(table.valueMaxLimit, 500, 0);
}

TEST_F(NutritionValidationTest, UnreadableStoredAmountFallsBackToItsDefault) {
    table.LoadData();
    table.CalculateMaxLimit_Value_Cost();
    table.SaveData();
    // The step had saved a capacity of 500 and a price of about 1200, so the 250 and 1000 below
    // can only be the defaults. The level number of 1 shows that the readable keys are still used.
    DataManager::SetString("NutritionData-TotalNutrition", "lots");
    DataManager::SetString("NutritionData-CostMaxLimit", "");
    engine::LogCapture log;
    NutritionValidation loaded;
    ASSERT_NO_THROW(loaded.LoadData());
    ExpectFields(loaded.totalNutrition, 250, 0);
    ExpectFields(loaded.costMaxLimit, 1000, 0);
    EXPECT_EQ(loaded.levelNumberMaxLimit, 1);
    EXPECT_TRUE(log.Contains("NutritionData-TotalNutrition", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("NutritionData-CostMaxLimit", engine::LogLevel::Error));
}

TEST_F(NutritionValidationTest, ANonPositiveFactorZeroesTheNextValue) {
    table.LoadData();
    table.valueMultiplierMaxLimit = 0.0f;
    // A negative factor gives 0 as well, and not a price of -1000.
    table.costMultiplierMaxLimit = -1.0f;
    table.CalculateMaxLimit_Value_Cost();
    ExpectFields(table.valueMaxLimit, 0, 0);
    ExpectFields(table.costMaxLimit, 0, 0);
}

}  // namespace
