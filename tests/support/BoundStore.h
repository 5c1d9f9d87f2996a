#pragma once

#include <memory>

#include "engine/storage/PreferenceStore.h"
#include "support/TempDirectory.h"

namespace test {

// A real preference store in a temporary folder, bound to DataManager while it lives.
class BoundStore {
public:
    BoundStore();
    ~BoundStore();

    engine::PreferenceStore& Store() { return *store_; }
    // Closes the store (saving it as a clean exit does) and opens the file again.
    void Reopen();
    // A second, independent view of what is on disk right now (what a kill would leave).
    std::unique_ptr<engine::PreferenceStore> OnDisk() const;
    const TempDirectory& Dir() const { return dir_; }

private:
    void Open();
    TempDirectory dir_;
    std::shared_ptr<engine::PreferenceStore> store_;
};

}  // namespace test
