/*
 * Checks which links DesktopUrls passes to xdg-open and how failures come back. A refused link or
 * an opener that cannot start makes OpenUrl return false at once, while a bad exit code appears in
 * the log after a later Poll. Two tests use a fake runner; the last one runs real processes from a
 * temporary PATH.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "engine/log/Debug.h"
#include "engine/platform/UrlPolicy.h"
#include "engine/platform/desktop/DesktopUrls.h"
#include "support/FakeProcessRunner.h"
#include "support/TempDirectory.h"

namespace {

using engine::LogLevel;
using engine::desktop::DesktopUrls;

TEST(DesktopUrlsTest, OnlyWebAndMailLinksReachTheOpenerAsOneArgument) {
    auto runner = std::make_shared<testing_support::FakeProcessRunner>();
    DesktopUrls urls(runner);
    // Besides foreign schemes and plain paths, the list has "-h", which a program would read as an
    // option, an empty string, and a web link broken by a newline.
    const char* refused[] = {"file:///etc/passwd",
                             "/etc/passwd",
                             "javascript:alert(1)",
                             "-h",
                             "",
                             "market://details?id=x",
                             "https://a.example/\nx",
                             "ftp://x"};
    for (const char* url : refused) {
        engine::LogCapture log;
        EXPECT_FALSE(urls.OpenUrl(url)) << url;
        EXPECT_TRUE(log.Contains("URL refused, not opened", LogLevel::Warning)) << url;
    }
    EXPECT_TRUE(runner->commands.empty());
    // The capitals in "HTTP" show that the scheme is compared without regard to case. The "&" and
    // "?" must arrive unchanged inside a single argument.
    const std::string opened[] = {"https://splotchly.com/privacy?a=1&b=2", "HTTP://x.example",
                                  "mailto:support@splotchly.com?subject=Hi%20there"};
    for (const std::string& url : opened) EXPECT_TRUE(urls.OpenUrl(url)) << url;
    ASSERT_EQ(runner->commands.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(runner->commands[i], (std::vector<std::string>{"xdg-open", opened[i]}));
    urls.Poll();
    EXPECT_EQ(urls.pending(), 0u);
    // Phones also open store links.
    EXPECT_TRUE(engine::UrlPolicy::IsOpenable("market://details?id=x", true));
}

TEST(DesktopUrlsTest, AFailingOpenerIsLoggedNotTakenForSuccess) {
    auto runner = std::make_shared<testing_support::FakeProcessRunner>();
    DesktopUrls urls(runner);
    runner->results["xdg-open"] = {.started = true, .exitCode = 3};
    engine::LogCapture log;
    EXPECT_TRUE(urls.OpenUrl("https://example.org"));  // handed over; the verdict comes later
    urls.Poll();
    EXPECT_TRUE(log.Contains("URL not opened: xdg-open exited with 3 for https://example.org",
                             LogLevel::Error));
    // A process that never started is known at once, so this failure needs no Poll.
    runner->results["xdg-open"] = {.started = false,
                                   .error = "xdg-open: No such file or directory"};
    EXPECT_FALSE(urls.OpenUrl("https://example.org"));
    EXPECT_TRUE(log.Contains("install xdg-utils", LogLevel::Error));
}

// The real runner: xdg-open missing from PATH, then one that fails.
TEST(DesktopUrlsTest, TheRealRunnerReportsAMissingAndAFailingOpener) {
    test::TempDirectory bin;
    const char* oldPath = std::getenv("PATH");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = oldPath != nullptr ? oldPath : "";
    setenv("PATH", bin.Path().c_str(), 1);
    DesktopUrls urls(std::make_shared<engine::desktop::PosixProcessRunner>());
    engine::LogCapture log;
    EXPECT_FALSE(urls.OpenUrl("https://example.org"));
    EXPECT_TRUE(log.Contains("xdg-open: No such file or directory", LogLevel::Error));

    {
        // The inner scope closes the stream before the script runs; Linux refuses to execute a
        // file that is still open for writing.
        std::ofstream script(bin / "xdg-open");
        // The script exits with 4 when its first argument is the whole URL, space included, and
        // with 0 otherwise. Seeing 4 therefore proves that the URL was not split.
        script << "#!/bin/sh\n[ \"$1\" = 'https://example.org/a b' ] && exit 4\nexit 0\n";
    }
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    EXPECT_TRUE(urls.OpenUrl("https://example.org/a b"));
    // Waits at most about a second, 500 rounds of 2 ms, and ends as soon as nothing is pending.
    for (int i = 0; i < 500 && urls.pending() > 0; ++i) {
        urls.Poll();
        usleep(2000);
    }
    setenv("PATH", saved.c_str(), 1);
    EXPECT_TRUE(
        log.Contains("xdg-open exited with 4 for https://example.org/a b", LogLevel::Error));
}

}  // namespace
