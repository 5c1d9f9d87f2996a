/*
 * Holds the live cell progress and moves it between memory and the preference store. Loading fills
 * the live fields, with the tuning numbers as fallbacks; the two step methods then advance them,
 * and saving writes them back. The display methods compute from the same live fields and change
 * nothing.
 */
#include "idle/economy/BaseValidation.h"

#include "core/data/DataManager.h"
#include "idle/economy/StoredAmount.h"

BaseValidation::BaseValidation() : BaseValidation(EditorValues{}) {}

// Copies tuning only. The live levels and amounts stay at their defaults until LoadDataCells()
// runs.
BaseValidation::BaseValidation(const EditorValues& values)
    : m_levelNumberCells(values.levelNumberCells),
      m_multiplierCells(values.multiplierCells),
      m_costCell(values.costCell),
      m_earningCell(values.earningCell),
      m_earningDivisor(values.earningDivisor),
      defaultCellGeneration(values.defaultCellGeneration),
      m_levelNumberCellUpgrade(values.levelNumberCellUpgrade),
      m_multiplierCellUpgrade(values.multiplierCellUpgrade),
      m_cellUpgrade(values.cellUpgrade),
      m_costCellUpgrade(values.costCellUpgrade),
      m_costCellMultiplierUpgrade(values.costCellMultiplierUpgrade) {}

BaseValidation::~BaseValidation() = default;

// Key() puts the file name in front, giving "CellData-CellCost" for example. The tails must match
// those in loading and deleting.
void BaseValidation::SaveDataCells() {
    DataManager::SetInt(Key("-CellLevelNumber"), cellLevelNumber);
    StoredAmount::Save(Key("-CellCost"), cellCost);
    StoredAmount::Save(Key("-CellEarning"), cellEarning);
    DataManager::SetInt(Key("-CellUpgradeLevelNumber"), cellUpgradeLevelNumber);
    StoredAmount::Save(Key("-CellCostUpgrade"), costCellUpgrade);
    StoredAmount::Save(Key("-CellUpgrade"), cellUpgrade);
    StoredAmount::Save(Key("-CellGeneration"), cellGeneration);
}

void BaseValidation::LoadDataCells() {
    cellLevelNumber = DataManager::GetInt(Key("-CellLevelNumber"), m_levelNumberCells);
    cellCost = StoredAmount::Load(Key("-CellCost"), StoredAmount::DefaultText(m_costCell));
    cellEarning = StoredAmount::Load(Key("-CellEarning"), StoredAmount::DefaultText(m_earningCell));
    cellUpgradeLevelNumber =
        DataManager::GetInt(Key("-CellUpgradeLevelNumber"), m_levelNumberCellUpgrade);
    costCellUpgrade =
        StoredAmount::Load(Key("-CellCostUpgrade"), StoredAmount::DefaultText(m_costCellUpgrade));
    cellUpgrade = StoredAmount::Load(Key("-CellUpgrade"), StoredAmount::DefaultText(m_cellUpgrade));
    cellGeneration = StoredAmount::Load(Key("-CellGeneration"),
                                        StoredAmount::DefaultText(defaultCellGeneration));
}

// Removes the stored keys only. The live fields keep their values, so a later save writes them
// again.
void BaseValidation::DeleteDataCells() {
    for (const char* tail : {"-CellLevelNumber", "-CellCost", "-CellEarning", "-CellCostUpgrade",
                             "-CellUpgrade", "-CellUpgradeLevelNumber", "-CellGeneration"}) {
        DataManager::DeleteKey(Key(tail));
    }
}

void BaseValidation::Init() { InitCells(); }

// Sets zeros, not the tuning defaults; those come in through LoadDataCells().
void BaseValidation::InitCells() {
    cellLevelNumber = 0;
    cellUpgradeLevelNumber = 0;
    cellCost = IdleCurrency();
    cellEarning = IdleCurrency();
    cellUpgrade = IdleCurrency();
    costCellUpgrade = IdleCurrency();
}

void BaseValidation::CalculateNextCost() {
    ++cellLevelNumber;
    // The earning must be taken before the price grows. With the default tuning, a price of 10
    // gives an earning of 2 and a next price of 11.5.
    cellEarning = cellCost / m_earningDivisor;
    cellCost = cellCost * m_multiplierCells;
}

void BaseValidation::CalculateNextCost_CellUpgrade() {
    // The promised value becomes current before it grows. From the defaults, generation goes from
    // 1 to 2, the price from 100 to 180 and the next value from 2 to 3.
    cellGeneration = cellUpgrade;
    ++cellUpgradeLevelNumber;
    costCellUpgrade = costCellUpgrade * m_costCellMultiplierUpgrade;
    cellUpgrade = cellUpgrade * m_multiplierCellUpgrade;
}

// Uses the same formula as CalculateNextCost(), so the two must change together for the preview to
// match the result.
IdleCurrency BaseValidation::CellEarningNextDisplay() const { return cellCost / m_earningDivisor; }

IdleCurrency BaseValidation::CellDifferenceDisplay() const {
    return cellCost / m_earningDivisor - cellEarning;
}

// The factor equals the one DisplayMultplierCellUpgrade() reports. A generation of 2 yields 20.
IdleCurrency BaseValidation::TotalCellUpgrade() const { return cellGeneration * 10.0f; }
