#pragma once

#include <string>

#include "idle/economy/IValidation.h"
#include "idle/numbers/IdleCurrency.h"

// The cell table: progress on the grow track (each grow turns the price just paid into a
// per-second earning and makes the next grow dearer) and on the cell-upgrade track (each
// upgrade makes the promised cells per tap current and raises the next value and price). It
// spends nothing itself; the idle screen takes the price and then asks for the next step.
// Kept in the preference store under "CellData-..." keys.
class BaseValidation : public IValidation {
public:
    // The asset's editor-set tuning numbers.
    //
    // Why these: a grow costs 10 and grows 15% a step, the classic idle curve that stays
    // affordable for dozens of steps; an earning of price / 5 pays a grow back in about five
    // seconds at the new rate and starts above the fresh-install earning of 1, so the first
    // grow visibly helps. A tap yields defaultCellGeneration x 10 = 10 cells; the first
    // upgrade (price 100) doubles that, values grow 1.5x a step and prices 1.8x, so upgrades
    // get steadily dearer relative to what they add.
    struct EditorValues {
        int levelNumberCells = 0;
        float multiplierCells = 1.15f;
        float costCell = 10.0f;
        float earningCell = 1.0f;
        float earningDivisor = 5.0f;
        int defaultCellGeneration = 1;
        int levelNumberCellUpgrade = 0;
        float multiplierCellUpgrade = 1.5f;
        float cellUpgrade = 2.0f;
        float costCellUpgrade = 100.0f;
        float costCellMultiplierUpgrade = 1.8f;
    };

    BaseValidation();
    explicit BaseValidation(const EditorValues& values);
    ~BaseValidation() override = 0;

    // IValidation: the seven keys in table order; DeleteData in its own order.
    void SaveData() override { SaveDataCells(); }
    void LoadData() override { LoadDataCells(); }
    void DeleteData() override { DeleteDataCells(); }

    void SaveDataCells();
    void LoadDataCells();
    void DeleteDataCells();

    // Both levels to 0 and the four amounts to (0, 0); cellGeneration is kept.
    void Init();
    void InitCells();

    // One grow: level + 1, earning = price / divisor, price x grow factor.
    void CalculateNextCost();
    // One cell upgrade: generation = the promised value, level + 1, price and value grown.
    void CalculateNextCost_CellUpgrade();

    // The per-second earning after the next grow.
    IdleCurrency CellEarningNextDisplay() const;
    // What the next grow adds to the per-second earning; never below zero.
    IdleCurrency CellDifferenceDisplay() const;
    // Cells that one tap on the generation button yields.
    IdleCurrency TotalCellUpgrade() const;
    float DisplayMultplierCellUpgrade() const { return 10.0f; }

    int LevelNumberCells() const { return m_levelNumberCells; }
    float MultiplierCells() const { return m_multiplierCells; }
    float CellCost() const { return m_costCell; }
    float CellEarning() const { return m_earningCell; }
    float CellEarningDivisor() const { return m_earningDivisor; }
    int LevelNumberCellUpgrade() const { return m_levelNumberCellUpgrade; }
    float MultiplierCellUpgrade() const { return m_multiplierCellUpgrade; }
    float CellUpgrade() const { return m_cellUpgrade; }
    float CostCellUpgrade() const { return m_costCellUpgrade; }
    float CostCellMultiplierUpgrade() const { return m_costCellMultiplierUpgrade; }

protected:
    std::string fileName = "CellData";

public:
    int cellLevelNumber = 0;
    IdleCurrency cellCost;
    IdleCurrency cellEarning;
    int cellUpgradeLevelNumber = 0;
    IdleCurrency cellUpgrade;
    IdleCurrency costCellUpgrade;
    IdleCurrency cellGeneration;

private:
    std::string Key(const char* tail) const { return fileName + tail; }

    int m_levelNumberCells;
    float m_multiplierCells;
    float m_costCell;
    float m_earningCell;
    float m_earningDivisor;

public:
    int defaultCellGeneration;

private:
    int m_levelNumberCellUpgrade;
    float m_multiplierCellUpgrade;
    float m_cellUpgrade;
    float m_costCellUpgrade;
    float m_costCellMultiplierUpgrade;
};
