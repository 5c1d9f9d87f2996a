/*
 * Keeps the live nutrition amounts and three upgrade tracks, and stores them in the preference
 * store. Each track holds a level, a promised value, a price and two growth factors. Buying a step
 * hands the promised value to one bar amount and then grows the promise and the price for the next
 * step. Loading uses the tuning numbers as fallbacks, while Init() uses constants written here.
 */
#include "idle/economy/NutritionBaseValidation.h"

#include "core/data/DataManager.h"
#include "idle/economy/StoredAmount.h"

NutritionBaseValidation::NutritionBaseValidation() : NutritionBaseValidation(EditorValues{}) {}

// Fills only the tuning copies. The live factors stay 0 and the live amounts at their defaults
// until LoadData() or, for the upgrade tracks, Init() sets them.
NutritionBaseValidation::NutritionBaseValidation(const EditorValues& values)
    : m_currentNutrition(values.currentNutrition),
      m_totalNutrition(values.totalNutrition),
      m_IncrementNutrition(values.incrementNutrition),
      m_OfflineNutrition(values.offlineNutrition),
      m_levelNumberMaxLimit(values.levelNumberMaxLimit),
      m_valueMultiplierMaxLimit(values.valueMultiplierMaxLimit),
      m_valueMaxLimit(values.valueMaxLimit),
      m_costMultiplierMaxLimit(values.costMultiplierMaxLimit),
      m_costMaxLimit(values.costMaxLimit),
      m_levelNumberFastRefill(values.levelNumberFastRefill),
      m_valueMultiplierFastRefill(values.valueMultiplierFastRefill),
      m_valueFastRefill(values.valueFastRefill),
      m_costMultiplierFastRefill(values.costMultiplierFastRefill),
      m_costFastRefill(values.costFastRefill),
      valueOffineRefillList(values.valueOffineRefillList),
      m_levelNumberOfflineRefill(values.levelNumberOfflineRefill),
      m_valueMultiplierOfflineRefill(values.valueMultiplierOfflineRefill),
      m_valueOfflineRefill(values.valueOfflineRefill),
      m_costMultiplierOfflineRefill(values.costMultiplierOfflineRefill),
      m_costOfflineRefill(values.costOfflineRefill) {}

NutritionBaseValidation::~NutritionBaseValidation() = default;

// Each key falls back to its own tuning number when nothing is stored. The growth factors are
// stored too, so once a save exists, a changed tuning factor has no effect on that player until
// the keys are deleted. Key() puts "NutritionData-" in front of each tail.
void NutritionBaseValidation::LoadData() {
    using SA = StoredAmount;
    levelNumberMaxLimit = DataManager::GetInt(Key("LevelNumberMaxLimit"), m_levelNumberMaxLimit);
    // The spelling "Mutiplier" is part of the stored key. Saving and deleting use the same
    // spelling, and changing it would lose the link to existing saves.
    valueMultiplierMaxLimit =
        DataManager::GetFloat(Key("ValueMutiplierMaxLimit"), m_valueMultiplierMaxLimit);
    valueMaxLimit = SA::Load(Key("ValueMaxLimit"), SA::DefaultText(m_valueMaxLimit));
    costMultiplierMaxLimit =
        DataManager::GetFloat(Key("CostMutiplierMaxLimit"), m_costMultiplierMaxLimit);
    costMaxLimit = SA::Load(Key("CostMaxLimit"), SA::DefaultText(m_costMaxLimit));

    levelNumberFastRefill =
        DataManager::GetInt(Key("LevelNumberFastRefill"), m_levelNumberFastRefill);
    valueMultiplierFastRefill =
        DataManager::GetFloat(Key("ValueMutiplierFastRefill"), m_valueMultiplierFastRefill);
    valueFastRefill = SA::Load(Key("ValueFastRefill"), SA::DefaultText(m_valueFastRefill));
    costMultiplierFastRefill =
        DataManager::GetFloat(Key("CostMutiplierFastRefill"), m_costMultiplierFastRefill);
    costFastRefill = SA::Load(Key("CostFastRefill"), SA::DefaultText(m_costFastRefill));

    levelNumberOfflineRefill =
        DataManager::GetInt(Key("LevelNumberOfflineRefill"), m_levelNumberOfflineRefill);
    valueMultiplierOfflineRefill =
        DataManager::GetFloat(Key("ValueMutiplierOfflineRefill"), m_valueMultiplierOfflineRefill);
    valueOfflineRefill = SA::Load(Key("ValueOfflineRefill"), SA::DefaultText(m_valueOfflineRefill));
    costMultiplierOfflineRefill =
        DataManager::GetFloat(Key("CostMutiplierOfflineRefill"), m_costMultiplierOfflineRefill);
    costOfflineRefill = SA::Load(Key("CostOfflineRefill"), SA::DefaultText(m_costOfflineRefill));

    // The bar amounts are stored separately and not recomputed from the levels, so they must be
    // saved together with the tracks to stay in step.
    currentNutrition = SA::Load(Key("CurrentNutrition"), SA::DefaultText(m_currentNutrition));
    totalNutrition = SA::Load(Key("TotalNutrition"), SA::DefaultText(m_totalNutrition));
    incrementNutrition = SA::Load(Key("IncrementNutrition"), SA::DefaultText(m_IncrementNutrition));
    offlineNutrition = SA::Load(Key("OfflineNutrition"), SA::DefaultText(m_OfflineNutrition));
}

// Writes the live fields, not the tuning copies. A save before the first load would therefore
// store zero factors over earlier progress.
void NutritionBaseValidation::SaveData() {
    using SA = StoredAmount;
    DataManager::SetInt(Key("LevelNumberMaxLimit"), levelNumberMaxLimit);
    DataManager::SetFloat(Key("ValueMutiplierMaxLimit"), valueMultiplierMaxLimit);
    SA::Save(Key("ValueMaxLimit"), valueMaxLimit);
    DataManager::SetFloat(Key("CostMutiplierMaxLimit"), costMultiplierMaxLimit);
    SA::Save(Key("CostMaxLimit"), costMaxLimit);

    DataManager::SetInt(Key("LevelNumberFastRefill"), levelNumberFastRefill);
    DataManager::SetFloat(Key("ValueMutiplierFastRefill"), valueMultiplierFastRefill);
    SA::Save(Key("ValueFastRefill"), valueFastRefill);
    DataManager::SetFloat(Key("CostMutiplierFastRefill"), costMultiplierFastRefill);
    SA::Save(Key("CostFastRefill"), costFastRefill);

    DataManager::SetInt(Key("LevelNumberOfflineRefill"), levelNumberOfflineRefill);
    DataManager::SetFloat(Key("ValueMutiplierOfflineRefill"), valueMultiplierOfflineRefill);
    SA::Save(Key("ValueOfflineRefill"), valueOfflineRefill);
    DataManager::SetFloat(Key("CostMutiplierOfflineRefill"), costMultiplierOfflineRefill);
    SA::Save(Key("CostOfflineRefill"), costOfflineRefill);

    SA::Save(Key("CurrentNutrition"), currentNutrition);
    SA::Save(Key("TotalNutrition"), totalNutrition);
    SA::Save(Key("IncrementNutrition"), incrementNutrition);
    SA::Save(Key("OfflineNutrition"), offlineNutrition);
}

// Lists the same 19 tails as saving; a key added there must be added here or it outlives the
// deletion. Live fields are untouched, so a later save brings the keys back.
void NutritionBaseValidation::DeleteData() {
    for (const char* tail :
         {"LevelNumberMaxLimit", "ValueMutiplierMaxLimit", "ValueMaxLimit", "CostMutiplierMaxLimit",
          "CostMaxLimit", "LevelNumberFastRefill", "ValueMutiplierFastRefill", "ValueFastRefill",
          "CostMutiplierFastRefill", "CostFastRefill", "LevelNumberOfflineRefill",
          "ValueMutiplierOfflineRefill", "ValueOfflineRefill", "CostMutiplierOfflineRefill",
          "CostOfflineRefill", "CurrentNutrition", "TotalNutrition", "IncrementNutrition",
          "OfflineNutrition"}) {
        DataManager::DeleteKey(Key(tail));
    }
}

// Raises the capacity only; the current amount stays as it was, so a full bar is no longer full.
// The price is not charged here.
void NutritionBaseValidation::CalculateMaxLimit_Value_Cost() {
    // Must come before the growth below, or the player would get the step after the one promised.
    // From the defaults, the capacity goes from 250 to 500, the next value to 525 and the price
    // from 1000 to 1200.
    totalNutrition = valueMaxLimit;
    ++levelNumberMaxLimit;
    valueMaxLimit = valueMaxLimit * valueMultiplierMaxLimit;
    costMaxLimit = costMaxLimit * costMultiplierMaxLimit;
}

void NutritionBaseValidation::CalculateFastRefill_Value_Cost() {
    // From the defaults, the refill goes from 1 to 2, the next value to 2.14 and the price from
    // 200 to 240.
    incrementNutrition = valueFastRefill;
    ++levelNumberFastRefill;
    valueFastRefill = valueFastRefill * valueMultiplierFastRefill;
    costFastRefill = costFastRefill * costMultiplierFastRefill;
}

void NutritionBaseValidation::CalculateOfflineRefill_Value_Cost() {
    // The first purchase lifts the away refill from 0 to 1. The next value becomes 1.2 and the
    // price goes from 1000 to 1500.
    offlineNutrition = valueOfflineRefill;
    ++levelNumberOfflineRefill;
    valueOfflineRefill = valueOfflineRefill * valueMultiplierOfflineRefill;
    costOfflineRefill = costOfflineRefill * costMultiplierOfflineRefill;
}

// Leaves the four bar amounts alone, so a capacity or refill already bought survives while its
// track starts over. Nothing is stored until SaveData() runs.
void NutritionBaseValidation::Init() {
    InitMaxLimit();
    InitFastRefill();
    InitOfflineRefill();
}

// These constants equal the default EditorValues but are not read from them, so a table built with
// other tuning still resets to these numbers.
void NutritionBaseValidation::InitMaxLimit() {
    levelNumberMaxLimit = 0;
    valueMultiplierMaxLimit = 1.05f;
    valueMaxLimit = IdleCurrency(500);
    costMultiplierMaxLimit = 1.2f;
    costMaxLimit = IdleCurrency(1000);
}

// Sets the factors as well as the amounts, which lets the track grow correctly even when
// LoadData() has not run.
void NutritionBaseValidation::InitFastRefill() {
    levelNumberFastRefill = 0;
    valueMultiplierFastRefill = 1.07f;
    valueFastRefill = IdleCurrency(2);
    costMultiplierFastRefill = 1.2f;
    costFastRefill = IdleCurrency(200);
}

// The price factor of 1.5 is the steepest of the three tracks: 1000, 1500, 2250, against a value
// of 1, 1.2, 1.44.
void NutritionBaseValidation::InitOfflineRefill() {
    levelNumberOfflineRefill = 0;
    valueMultiplierOfflineRefill = 1.2f;
    valueOfflineRefill = IdleCurrency(1);
    costMultiplierOfflineRefill = 1.5f;
    costOfflineRefill = IdleCurrency(1000);
}

// Hands over the value before growing it, in the same order as the full step. Calling it twice
// from a value of 500 leaves a capacity of 525.
void NutritionBaseValidation::CalculateNextValueMaxLimit(float /*counter*/) {
    totalNutrition = valueMaxLimit;
    valueMaxLimit = valueMaxLimit * valueMultiplierMaxLimit;
}

// Compounds on the live price: 1000 becomes 1200, then 1440.
void NutritionBaseValidation::CalculationNextCostMaxLimit(float /*counter*/) {
    costMaxLimit = costMaxLimit * costMultiplierMaxLimit;
}

// Changes the refill at once but leaves its price, so the cost half has to follow to keep the two
// in step.
void NutritionBaseValidation::CalculateNextValueFastRefill(float /*counter*/) {
    incrementNutrition = valueFastRefill;
    valueFastRefill = valueFastRefill * valueMultiplierFastRefill;
}

void NutritionBaseValidation::CalculationNextCostFastRefill(float /*counter*/) {
    costFastRefill = costFastRefill * costMultiplierFastRefill;
}

// Same order again: the away refill takes the old value, then the value grows.
void NutritionBaseValidation::CalculateNextValueOfflineRefill(int /*counter*/) {
    offlineNutrition = valueOfflineRefill;
    valueOfflineRefill = valueOfflineRefill * valueMultiplierOfflineRefill;
}

void NutritionBaseValidation::CalculationNextCostOfflineRefill(float /*counter*/) {
    costOfflineRefill = costOfflineRefill * costMultiplierOfflineRefill;
}
