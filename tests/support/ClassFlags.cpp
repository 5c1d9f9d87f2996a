// The game's class-level plain flags go back to their start values before every test, so that
// no test depends on what an earlier one left behind when the binary runs them all in one
// process (as `splotchly_tests` does when started by hand, and in any order with
// --gtest_shuffle). The class-level Instance references need nothing: they read as empty by
// themselves once their objects are gone.
#include <gtest/gtest.h>

#include "hub/GameManager.h"
#include "managers/haptics/HapticTouchManager.h"
#include "screens/ScreenHub.h"

namespace {

class ResetClassFlags final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        ScreenHub::exitFromGame = false;  // GameManager::exitFromGame is the same flag
        GameManager::RVShown = false;
        GameManager::InterstitialShown = false;
        HapticTouchManager::isHpaticEnable = true;
    }
};

// Registered while the binary starts, before gtest_main runs the tests; the listener list
// owns what it is given.
const bool kRegistered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetClassFlags);
    return true;
}();

}  // namespace
