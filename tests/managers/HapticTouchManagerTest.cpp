/*
 * Calls each haptic operation and checks which kind reaches the device and what is logged, first
 * against a recorder and then through the desktop backend to a virtual controller. One table
 * drives the recorder tests, so a new operation needs only a new row. The static enable flag is
 * tested in both setups: when it is off, neither a request nor a log line may appear.
 */
#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "engine/platform/Platform.h"
#include "engine/platform/desktop/DesktopHaptics.h"
#include "managers/haptics/HapticTouchManager.h"
#include "support/EngineFixture.h"
#include "support/RecordingPlatform.h"
#include "support/VirtualPad.h"

namespace {

using engine::HapticKind;

struct HapticCase {
    // A plain function pointer, which works because the operations are static and need no
    // instance.
    void (*operation)();
    HapticKind kind;
    const char* errorLine;  // nullptr: none
};

// The first three kinds must log nothing; the other four write their line at error level although
// nothing has failed.
const HapticCase kCases[] = {
    {HapticTouchManager::LightHapticTouch, HapticKind::Light, nullptr},
    {HapticTouchManager::MediumHapticTouch, HapticKind::Medium, nullptr},
    {HapticTouchManager::HeavyHapticTouch, HapticKind::Heavy, nullptr},
    {HapticTouchManager::SuccessHapticTouch, HapticKind::Success, "Success Haptic"},
    {HapticTouchManager::WarningHapticTouch, HapticKind::Warning, "Warning Haptic"},
    {HapticTouchManager::FailureHapticTouch, HapticKind::Failure, "Failure Haptic"},
    {HapticTouchManager::SelectionHapticTouch, HapticKind::Selection, "Selection Haptic"},
};

class HapticTouchManagerTest : public testing_support::EngineFixture {
protected:
    HapticTouchManagerTest()
        : device(testing_support::RecordingPlatform::Install(engine.platform())) {
        Make("HapticTouchManager").AddComponent<HapticTouchManager>();
    }
    std::shared_ptr<testing_support::RecordingPlatform> device;
};

TEST_F(HapticTouchManagerTest, EachOperationAsksForItsKindAfterItsLogLine) {
    for (const HapticCase& c : kCases) {
        // A new capture for each row, so the line count below belongs to one operation only.
        engine::LogCapture log;
        device->haptics.clear();
        c.operation();
        // Comparing the whole list also fails on a second request, not just on a wrong kind.
        EXPECT_EQ(device->haptics, std::vector<HapticKind>{c.kind})
            << engine::HapticKindName(c.kind);
        if (c.errorLine != nullptr) {
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_EQ(log.Lines()[0].text, c.errorLine);
            EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
        } else {
            EXPECT_TRUE(log.Lines().empty());
        }
    }
}

TEST_F(HapticTouchManagerTest, SwitchedOffNothingReachesTheDeviceOrTheLog) {
    HapticTouchManager::isHpaticEnable = false;
    engine::LogCapture log;
    for (const HapticCase& c : kCases) c.operation();
    EXPECT_TRUE(device->haptics.empty());
    EXPECT_TRUE(log.Lines().empty());
}

// Through the desktop backend to a controller: the heavy rumble, or nothing at all when off.
TEST_F(HapticTouchManagerTest, AControllerFeelsTheHeavyHapticUnlessHapticsAreOff) {
    testing_support::VirtualPad pad;
    // Where the machine cannot create a virtual controller the test is skipped, not failed.
    if (!pad.ok) GTEST_SKIP() << "no virtual controller: " << SDL_GetError();
    // Takes a copy of the installed services and replaces only the haptics, so the rest stay with
    // the recorder.
    auto services = engine.platform().services();
    services.haptics = std::make_shared<engine::desktop::DesktopHaptics>();
    engine.platform().Install(services);
    HapticTouchManager::HeavyHapticTouch();
    EXPECT_EQ(pad.received, (std::vector<testing_support::Motors>{{0xC000, 0xFFFF}}));
    // Drops the first rumble, so the empty list below speaks only for the calls made after
    // switching off.
    pad.received.clear();
    HapticTouchManager::isHpaticEnable = false;  // "Haptic" = 1
    engine::LogCapture log;
    HapticTouchManager::HeavyHapticTouch();
    // This operation logs a line when haptics are on, so the empty log shows that the flag is
    // tested before logging.
    HapticTouchManager::FailureHapticTouch();
    EXPECT_TRUE(pad.received.empty());
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
