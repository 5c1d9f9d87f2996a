/*
 * Reads and writes three fixed preference keys through DataManager, giving each getter a fallback
 * for a key that is not stored. The setters pass their value on without a range check.
 */
#include "core/data/DataManagerExtension.h"

#include "core/data/DataManager.h"
#include "engine/random/Random.h"

namespace {
constexpr const char* kCoin = "user_coin";
constexpr const char* kSound = "sound";
constexpr const char* kUserGroup = "user_control_group";
}  // namespace

int DataManagerExtension::COIN() { return DataManager::GetInt(kCoin, 0); }

void DataManagerExtension::COIN(int value) { DataManager::SetInt(kCoin, value); }

bool DataManagerExtension::SOUND() { return DataManager::GetBool(kSound, true); }

void DataManagerExtension::SOUND(bool on) { DataManager::SetBool(kSound, on); }

int DataManagerExtension::GetUserGroupForExtraBalls() {
    // Presence is tested first because 0 is also a possible group: a default of 0 could not tell a
    // stored group from a missing one.
    if (DataManager::HasKey(kUserGroup)) return DataManager::GetInt(kUserGroup, 0);
    return engine::Random::Range(0, 4);
}

void DataManagerExtension::SetUserGroupForExtraBalls(int group) {
    DataManager::SetInt(kUserGroup, group);
}
