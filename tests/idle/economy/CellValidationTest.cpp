/*
 * Checks the cell price table: its growth steps, its upgrade steps and how it is kept in the
 * preference store. Each test gets a new fixture whose store is the one DataManager reads and
 * writes, so a table shows its editor values until something has been saved. Most tests load
 * first, then step the table and compare amounts field by field. Those on storage save, reopen or
 * damage the store and load again, often into a second table so that nothing left in memory can
 * hide a lost value.
 */
#include <gtest/gtest.h>

#include "core/data/DataManager.h"
#include "engine/log/Debug.h"
#include "idle/economy/CellValidation.h"
#include "idle/numbers/IdleDivideByZeroError.h"
#include "support/BoundStore.h"

namespace {

// Compares the two fields, not the amount they stand for: 10 with exponent 0 and 0.1 with exponent
// 2 are the same amount but don't match here. That lets the tests see whether a result was
// normalised, as 50 is to 0.5 with exponent 2.
void ExpectFields(const IdleCurrency& c, double value, int exp, const char* what = "") {
    EXPECT_DOUBLE_EQ(c.Value, value) << what;
    EXPECT_EQ(c.Exp, exp) << what;
}

// The store is declared before the table, so it is built first and outlives it. The log sink is
// set through static calls and outlasts a test, which is why TearDown switches it back.
class CellValidationTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Debug::UseNoSink(); }
    void TearDown() override { engine::Debug::UseStderr(); }

    // The fractions are ones a float holds exactly, such as 1.5. A factor like 1.2f would differ
    // from the double 1.2 and break the close comparison in ExpectFields.
    static CellValidation::EditorValues Values() {
        CellValidation::EditorValues v;
        v.levelNumberCells = 2;
        v.multiplierCells = 1.5f;
        v.costCell = 10.0f;
        v.earningCell = 1.5f;
        v.earningDivisor = 4.0f;
        v.defaultCellGeneration = 5;
        v.levelNumberCellUpgrade = 1;
        v.multiplierCellUpgrade = 2.0f;
        v.cellUpgrade = 8.0f;
        v.costCellUpgrade = 100.0f;
        v.costCellMultiplierUpgrade = 3.0f;
        return v;
    }

    test::BoundStore store;
    CellValidation table{Values()};
};

TEST_F(CellValidationTest, FreshInstallLoadsTheEditorDefaultsUnnormalised) {
    table.LoadData();
    EXPECT_EQ(table.cellLevelNumber, 2);
    ExpectFields(table.cellCost, 10, 0);
    ExpectFields(table.cellEarning, 1.5, 0);
    EXPECT_EQ(table.cellUpgradeLevelNumber, 1);
    ExpectFields(table.costCellUpgrade, 100, 0);
    ExpectFields(table.cellUpgrade, 8, 0);
    ExpectFields(table.cellGeneration, 5, 0);
    // A computed amount does come out normalised: ten times the generation of 5 is 50, held as 0.5
    // with exponent 2.
    ExpectFields(table.TotalCellUpgrade(), 0.5, 2);
    EXPECT_EQ(table.CellCost(), 10.0f);
    EXPECT_EQ(table.CellEarningDivisor(), 4.0f);
    EXPECT_EQ(table.DisplayMultplierCellUpgrade(), 10.0f);
}

TEST_F(CellValidationTest, GrowTurnsThePricePaidIntoTheEarning) {
    table.LoadData();
    // The preview must match what the next step delivers: 10 / 4 = 2.5, which is 1.0 more than the
    // present 1.5.
    ExpectFields(table.CellEarningNextDisplay(), 0.25, 1);
    ExpectFields(table.CellDifferenceDisplay(), 0.1, 1);
    table.CalculateNextCost();
    EXPECT_EQ(table.cellLevelNumber, 3);
    ExpectFields(table.cellEarning, 0.25, 1);  // 10 / 4
    ExpectFields(table.cellCost, 0.15, 2);     // 10 x 1.5
    // The earning uses the price before it is raised: 15 / 4 = 3.75, and only then does the price
    // go to 22.5.
    table.CalculateNextCost();
    ExpectFields(table.cellEarning, 0.375, 1);
    ExpectFields(table.cellCost, 0.225, 2);

    // The next earning would be 22.5 / 4 = 5.625, far below 1000, so the difference is held at 0
    // and not shown as negative.
    table.cellEarning = IdleCurrency(1000);
    ExpectFields(table.CellDifferenceDisplay(), 0, 0, "a smaller next earning shows 0");
}

TEST_F(CellValidationTest, UpgradeMakesThePromisedValueCurrent) {
    table.LoadData();
    // The generation takes over the promised 8, then the promise doubles to 16 and the price
    // triples from 100 to 300. The second upgrade below makes that 16 current.
    table.CalculateNextCost_CellUpgrade();
    ExpectFields(table.cellGeneration, 8, 0, "the value shown before the upgrade");
    EXPECT_EQ(table.cellUpgradeLevelNumber, 2);
    ExpectFields(table.costCellUpgrade, 0.3, 3);
    ExpectFields(table.cellUpgrade, 0.16, 2);
    ExpectFields(table.TotalCellUpgrade(), 0.8, 2);
    table.CalculateNextCost_CellUpgrade();
    ExpectFields(table.cellGeneration, 0.16, 2);
}

TEST_F(CellValidationTest, SaveAndLoadRestoreEveryFieldToItsSavedText) {
    table.LoadData();
    for (int i = 0; i < 7; ++i) table.CalculateNextCost();
    for (int i = 0; i < 3; ++i) table.CalculateNextCost_CellUpgrade();
    (void)table.cellCost.ToShortString("#.##");  // display form is what gets saved
    table.SaveData();
    store.Reopen();

    // The amounts are compared as saved text, because that text is all the store holds and a
    // reloaded double may differ in its last digits.
    CellValidation loaded(Values());
    loaded.LoadData();
    EXPECT_EQ(loaded.cellLevelNumber, table.cellLevelNumber);
    EXPECT_EQ(loaded.cellUpgradeLevelNumber, table.cellUpgradeLevelNumber);
    EXPECT_EQ(loaded.cellCost.GetStringForSave(), table.cellCost.GetStringForSave());
    EXPECT_EQ(loaded.cellEarning.GetStringForSave(), table.cellEarning.GetStringForSave());
    EXPECT_EQ(loaded.cellUpgrade.GetStringForSave(), table.cellUpgrade.GetStringForSave());
    EXPECT_EQ(loaded.costCellUpgrade.GetStringForSave(), table.costCellUpgrade.GetStringForSave());
    EXPECT_EQ(loaded.cellGeneration.GetStringForSave(), table.cellGeneration.GetStringForSave());
    EXPECT_EQ(DataManager::GetString("CellData-CellCost"), table.cellCost.GetStringForSave());
    // The level started at 1 and was raised three times. The -1 would show up if the key were
    // missing.
    EXPECT_EQ(DataManager::GetInt("CellData-CellUpgradeLevelNumber", -1), 4);
}

TEST_F(CellValidationTest, DeleteRemovesEveryKeyAndLoadFallsBackToDefaults) {
    table.LoadData();
    table.CalculateNextCost();
    table.SaveData();
    DataManager::SetInt("unrelated", 7);
    // Seven keys belong to the table, two level numbers and five amounts, and the eighth is the
    // unrelated one that must survive the delete.
    EXPECT_EQ(store.Store().Count(), 8u);
    table.DeleteData();
    EXPECT_EQ(store.Store().Count(), 1u);
    table.LoadData();
    EXPECT_EQ(table.cellLevelNumber, 2);
    ExpectFields(table.cellCost, 10, 0);
}

TEST_F(CellValidationTest, UnreadableStoredAmountFallsBackToItsDefaultAndNamesTheKey) {
    const struct {
        const char* key;
        IdleCurrency BaseValidation::*field;
        double value;
    } cases[] = {
        {"CellData-CellCost", &BaseValidation::cellCost, 10},
        {"CellData-CellEarning", &BaseValidation::cellEarning, 1.5},
        {"CellData-CellCostUpgrade", &BaseValidation::costCellUpgrade, 100},
        {"CellData-CellUpgrade", &BaseValidation::cellUpgrade, 8},
        {"CellData-CellGeneration", &BaseValidation::cellGeneration, 5},
    };
    for (const auto& c : cases) {
        table.LoadData();
        // One step of each kind moves all five amounts off their defaults, for example the cost
        // from 10 to 15, so a default found after loading can only come from the fallback.
        table.CalculateNextCost_CellUpgrade();
        table.CalculateNextCost();
        table.SaveData();
        DataManager::SetString(c.key, "0.5,three");
        // Created anew in each round, so the count of one covers this key's damage alone.
        engine::LogCapture log;
        CellValidation loaded(Values());
        ASSERT_NO_THROW(loaded.LoadData());
        ExpectFields(loaded.*(c.field), c.value, 0, c.key);
        EXPECT_EQ(log.Count(c.key, engine::LogLevel::Error), 1) << c.key;
        // The other amounts still come from the store.
        EXPECT_EQ(loaded.cellLevelNumber, 3);
        // Clears the damaged text and the raised values, so that the next round's load starts from
        // the defaults again.
        table.DeleteData();
    }
}

TEST_F(CellValidationTest, InitClearsProgressButKeepsGeneration) {
    table.LoadData();
    table.CalculateNextCost();
    table.Init();
    EXPECT_EQ(table.cellLevelNumber, 0);
    EXPECT_EQ(table.cellUpgradeLevelNumber, 0);
    ExpectFields(table.cellCost, 0, 0);
    ExpectFields(table.costCellUpgrade, 0, 0);
    ExpectFields(table.cellGeneration, 5, 0);
}

TEST_F(CellValidationTest, ZeroDivisorFailsAtTheFirstGrow) {
    CellValidation::EditorValues v = Values();
    v.earningDivisor = 0.0f;
    CellValidation broken(v);
    // Loading doesn't divide, so a zero divisor gets through it and shows only at the first step.
    broken.LoadData();
    EXPECT_THROW(broken.CalculateNextCost(), IdleDivideByZeroError);
}

TEST_F(CellValidationTest, ShippedDefaultsMakeRisingCurves) {
    CellValidation shipped;
    shipped.LoadData();
    IdleCurrency previousCost = shipped.cellCost;
    IdleCurrency previousEarning = shipped.cellEarning;
    for (int i = 0; i < 50; ++i) {
        shipped.CalculateNextCost();
        EXPECT_GT(shipped.cellCost, previousCost);
        EXPECT_GT(shipped.cellEarning, previousEarning);
        previousCost = shipped.cellCost;
        previousEarning = shipped.cellEarning;
    }
    // Read after the fifty steps, so that any rise from here on comes from the upgrades alone.
    IdleCurrency previousTap = shipped.TotalCellUpgrade();
    for (int i = 0; i < 20; ++i) {
        shipped.CalculateNextCost_CellUpgrade();
        EXPECT_GT(shipped.TotalCellUpgrade(), previousTap);
        previousTap = shipped.TotalCellUpgrade();
    }
}

}  // namespace
