#include <gtest/gtest.h>

#include <fstream>

#include "engine/log/Debug.h"
#include "engine/object/Component.h"
#include "engine/platform/Platform.h"
#include "engine/platform/desktop/DesktopDevice.h"
#include "support/EngineFixture.h"
#include "support/RecordingPlatform.h"
#include "support/TempDirectory.h"

namespace {

using engine::NetworkReachability;

engine::LocalNotification Reminder() {
    engine::LocalNotification n;
    n.delayMs = 5;
    n.title = "t";
    return n;
}

// A component that reaches the device services the way game code does.
class ReminderOnDestroy : public engine::Component {
protected:
    void Start() override { engine().platform().haptics().Play(engine::HapticKind::Heavy); }
    // Runs during engine shutdown in the test below, so it fails if the services are torn down
    // before the components.
    void OnDestroy() override { engine().platform().notifications().Schedule(Reminder()); }
};

class PlatformTest : public testing_support::EngineFixture {};

TEST_F(PlatformTest, BlankServicesDoNothingAndSayNoWhereTheyCan) {
    engine::LogCapture log;
    auto& p = engine.platform();
    EXPECT_FALSE(p.urls().OpenUrl("https://example.org"));
    EXPECT_TRUE(log.Contains("not opened: https://example.org", engine::LogLevel::Warning));
    EXPECT_EQ(p.network().reachability(), NetworkReachability::NotReachable);
    EXPECT_FALSE(p.notifications().Schedule(Reminder()));
    EXPECT_TRUE(log.Contains("reminder not scheduled", engine::LogLevel::Warning));
    EXPECT_EQ(p.device().type(), engine::DeviceType::Unknown);
    bool initialised = false;
    // The blank analytics still calls the callback, and does so before returning, so code that
    // waits for it is not left hanging.
    p.analytics().InitializeAppEvents([&] { initialised = true; });
    EXPECT_TRUE(initialised);
    EXPECT_FALSE(engine.quitRequested());
    // Even the blank quit service ends the game, by setting the engine's own quit request.
    p.quit().Quit();
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(PlatformTest, InstallingFillsEveryEmptyFieldWithItsBlank) {
    auto device = std::make_shared<testing_support::RecordingPlatform>();
    // Only haptics is given; the other fields are null here and must come back filled.
    engine.platform().Install({.haptics = device});
    engine::ForEachService(engine.platform().services(),
                           [](auto name, const auto& field) { EXPECT_NE(field, nullptr) << name; });
    engine.platform().haptics().Play(engine::HapticKind::Light);
    EXPECT_FALSE(engine.platform().urls().OpenUrl("https://example.org"));
    EXPECT_EQ(device->calls, (std::vector<std::string>{"Haptic light"}));
}

TEST_F(PlatformTest, InstalledServicesServeComponentsUntilTheLastOnDestroy) {
    auto device = testing_support::RecordingPlatform::Install(engine.platform());
    Make("probe").AddComponent<ReminderOnDestroy>();
    Frames(1);
    engine.Shutdown();
    // "Schedule" comes from OnDestroy, so its place after the haptic shows the recorder was still
    // installed during Shutdown.
    EXPECT_EQ(device->calls, (std::vector<std::string>{"Haptic heavy", "Schedule"}));
    // An empty field puts the blank service back.
    auto services = engine.platform().services();
    // The set is a copy, so clearing a field changes nothing until Install is called with it.
    services.urls = nullptr;
    engine.platform().Install(services);
    EXPECT_FALSE(engine.platform().urls().OpenUrl("https://example.org"));
    EXPECT_TRUE(device->openedUrls.empty());
}

TEST(DesktopDeviceTest, ModelComesFromDmiElseFromTheKernel) {
    test::TempDirectory dir;
    EXPECT_EQ(engine::desktop::DesktopDevice::ModelFromDmi(dir.Path().string()), "");
    // The trailing space and newline must be trimmed from the name read back.
    std::ofstream(dir / "product_name") << "ThinkPad X1 \n";
    EXPECT_EQ(engine::desktop::DesktopDevice::ModelFromDmi(dir.Path().string()), "ThinkPad X1");
    std::ofstream(dir / "sys_vendor") << "LENOVO\n";
    engine::desktop::DesktopDevice withDmi(dir.Path().string());
    EXPECT_EQ(withDmi.model(), "LENOVO ThinkPad X1");
    EXPECT_EQ(withDmi.type(), engine::DeviceType::Desktop);
    EXPECT_EQ(withDmi.applicationVersion(), SPLOTCHLY_VERSION);
    // With no such directory the model has to come from elsewhere, and its text depends on the
    // machine, so only its presence is checked.
    engine::desktop::DesktopDevice bare((dir / "missing").string());
    EXPECT_FALSE(bare.model().empty());
}

}  // namespace
