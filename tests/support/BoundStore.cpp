/*
 * Opens preference stores on one temporary folder and binds the current one to DataManager.
 */
#include "support/BoundStore.h"

#include "core/data/DataManager.h"

namespace test {

BoundStore::BoundStore() { Open(); }

BoundStore::~BoundStore() {
    // Unbound first, so that DataManager is not left bound to a store that is going away.
    DataManager::Bind(nullptr);
    store_.reset();
}

void BoundStore::Open() {
    store_ = std::make_shared<engine::PreferenceStore>(
        engine::PreferenceStoreDef{.directory = dir_.Path()});
    DataManager::Bind(store_);
}

void BoundStore::Reopen() {
    store_.reset();
    Open();
}

std::unique_ptr<engine::PreferenceStore> BoundStore::OnDisk() const {
    return std::make_unique<engine::PreferenceStore>(
        engine::PreferenceStoreDef{.directory = dir_.Path()});
}

}  // namespace test
