#pragma once

#include <string>
#include <vector>

#include "idle/economy/IValidation.h"
#include "idle/numbers/IdleCurrency.h"

// The nutrition table: the bar (current amount, capacity, refill per second while playing and
// while away) and the three upgrades bought with cells that improve it (Max limit raises the
// capacity, Fast refill the refill, Offline refill the away refill), each with a level, the
// value the next purchase sets, and growth factors for that value and for its price. Kept in
// the preference store under "NutritionData-..." keys.
class NutritionBaseValidation : public IValidation {
public:
    // The asset's editor-set tuning numbers.
    //
    // Why these: the three upgrade groups start from Init()'s values (capacity 500 for 1000
    // cells, refill 2 for 200, away refill 1 for 1000), whose prices grow faster than their
    // values so each purchase is a choice. The bar starts full at 250, below the first Max
    // limit value so that upgrade doubles it; the refill starts at 1 so the first Fast refill
    // doubles it; the away refill starts at 0, so Offline refill is what turns it on.
    struct EditorValues {
        float currentNutrition = 250.0f;
        int totalNutrition = 250;
        int incrementNutrition = 1;
        int offlineNutrition = 0;
        int levelNumberMaxLimit = 0;
        float valueMultiplierMaxLimit = 1.05f;
        int valueMaxLimit = 500;
        float costMultiplierMaxLimit = 1.2f;
        int costMaxLimit = 1000;
        int levelNumberFastRefill = 0;
        float valueMultiplierFastRefill = 1.07f;
        int valueFastRefill = 2;
        float costMultiplierFastRefill = 1.2f;
        int costFastRefill = 200;
        std::vector<int> valueOffineRefillList;
        int levelNumberOfflineRefill = 0;
        float valueMultiplierOfflineRefill = 1.2f;
        int valueOfflineRefill = 1;
        float costMultiplierOfflineRefill = 1.5f;
        int costOfflineRefill = 1000;
    };

    NutritionBaseValidation();
    explicit NutritionBaseValidation(const EditorValues& values);
    ~NutritionBaseValidation() override = 0;

    // IValidation: the Max limit, Fast refill and Offline refill groups, then the four bar
    // amounts, each key in table order.
    void SaveData() override;
    void LoadData() override;
    void DeleteData() override;

    // Apply a bought upgrade: the target takes the promised value, the level rises, value and
    // price grow by their live factors.
    void CalculateMaxLimit_Value_Cost();
    void CalculateFastRefill_Value_Cost();
    void CalculateOfflineRefill_Value_Cost();

    // Resets the three upgrade groups to the built-in starting values.
    void Init();
    void InitNutrition() {}

    // The editor-set defaults (not the live values).
    float CurrentNutrition() const { return m_currentNutrition; }
    int TotalNutrition() const { return m_totalNutrition; }
    int IncrementNutrition() const { return m_IncrementNutrition; }
    int OfflineNutrition() const { return m_OfflineNutrition; }
    int LevelNumberMaxLimit() const { return m_levelNumberMaxLimit; }
    float ValueMutiplierMaxLimit() const { return m_valueMultiplierMaxLimit; }
    int ValueMaxLimit() const { return m_valueMaxLimit; }
    float CostMutiplierMaxLimit() const { return m_costMultiplierMaxLimit; }
    int CostMaxLimit() const { return m_costMaxLimit; }
    int LevelNumberFastRefill() const { return m_levelNumberFastRefill; }
    float ValueMutiplierFastRefill() const { return m_valueMultiplierFastRefill; }
    int ValueFastRefill() const { return m_valueFastRefill; }
    float CostMutiplierFastRefill() const { return m_costMultiplierFastRefill; }
    int CostFastRefill() const { return m_costFastRefill; }
    int LevelNumberOfflineRefill() const { return m_levelNumberOfflineRefill; }
    float ValueMutiplierOfflineRefill() const { return m_valueMultiplierOfflineRefill; }
    int ValueOfflineRefill() const { return m_valueOfflineRefill; }
    float CostMutiplierOfflineRefill() const { return m_costMultiplierOfflineRefill; }
    int CostOfflineRefill() const { return m_costOfflineRefill; }

private:
    std::string name = "NutritionData-";

public:
    IdleCurrency currentNutrition;
    IdleCurrency totalNutrition;
    IdleCurrency incrementNutrition;
    IdleCurrency offlineNutrition;

private:
    float m_currentNutrition;
    int m_totalNutrition;
    int m_IncrementNutrition;
    int m_OfflineNutrition;

public:
    int levelNumberMaxLimit = 0;
    float valueMultiplierMaxLimit = 0.0f;
    IdleCurrency valueMaxLimit;
    float costMultiplierMaxLimit = 0.0f;
    IdleCurrency costMaxLimit;

private:
    int m_levelNumberMaxLimit;
    float m_valueMultiplierMaxLimit;
    int m_valueMaxLimit;
    float m_costMultiplierMaxLimit;
    int m_costMaxLimit;

public:
    int levelNumberFastRefill = 0;
    float valueMultiplierFastRefill = 0.0f;
    IdleCurrency valueFastRefill;
    float costMultiplierFastRefill = 0.0f;
    IdleCurrency costFastRefill;

private:
    int m_levelNumberFastRefill;
    float m_valueMultiplierFastRefill;
    int m_valueFastRefill;
    float m_costMultiplierFastRefill;
    int m_costFastRefill;

public:
    int levelNumberOfflineRefill = 0;
    float valueMultiplierOfflineRefill = 0.0f;
    IdleCurrency valueOfflineRefill;
    float costMultiplierOfflineRefill = 0.0f;
    IdleCurrency costOfflineRefill;

private:
    std::vector<int> valueOffineRefillList;
    int m_levelNumberOfflineRefill;
    float m_valueMultiplierOfflineRefill;
    int m_valueOfflineRefill;
    float m_costMultiplierOfflineRefill;
    int m_costOfflineRefill;

    std::string Key(const char* tail) const { return name + tail; }

    void InitMaxLimit();
    void InitFastRefill();
    void InitOfflineRefill();

    // The value and price halves of the upgrade steps, without the level; their argument is
    // unused.
    // KEPT-UNCALLED: nothing calls it; kept with the peers' vocabulary (CONVENTIONS.md).
    void CalculateNextValueMaxLimit(float counter);
    void CalculationNextCostMaxLimit(float counter);
    void CalculateNextValueFastRefill(float counter);
    void CalculationNextCostFastRefill(float counter);
    void CalculateNextValueOfflineRefill(int counter);
    void CalculationNextCostOfflineRefill(float counter);
};
