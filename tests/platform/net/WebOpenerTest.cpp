// Opening web addresses: only http and https go out, to the desktop's opener as one argument
// with no shell between; anything else is logged and refused.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/log/Log.h"
#include "platform/net/WebOpener.h"

namespace {

using engine::WebOpener;

TEST(WebOpener, OnlyHttpAndHttpsAddressesCountAsWebAddresses) {
    const struct {
        const char* address;
        bool web;
    } cases[] = {
        {"https://homelife-game.example/privacy", true},
        {"http://example.org", true},
        {"HTTPS://Example.org/Rate?x=1", true},
        {"", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"ftp://example.org", false},
        {"example.org", false},
        {"-https://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::IsWebAddress(c.address), c.web) << '"' << c.address << '"';
}

TEST(WebOpener, TheDesktopOpenerGetsTheAddressAsItsOneArgument) {
    std::vector<std::vector<std::string>> started;
    WebOpener links;
    // Stands in for the function that starts programs: it records the arguments and returns an
    // empty string, which means success, as it does for SpawnDetached.
    links.SetBackend(engine::DesktopOpener([&](const std::vector<std::string>& argv) {
        started.push_back(argv);
        return std::string();
    }));
    // Characters a shell would act on reach the opener untouched, in the same one argument.
    const std::string address = "https://example.org/a;rm$(x)&b='c'|d";
    EXPECT_TRUE(links.Open(address));
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", address}));
}

TEST(WebOpener, ABadAddressIsLoggedAndNeverReachesTheOpener) {
    int calls = 0;
    WebOpener links;
    // This backend would report success, so a false from Open can only come from the address
    // check.
    links.SetBackend([&](const std::string&) { return ++calls > 0; });
    engine::log::ScopedCapture log;
    for (const char* bad : {"", "file:///etc/passwd", "--version"})
        EXPECT_FALSE(links.Open(bad)) << bad;
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(
        log.Contains("Link refused: \"file:///etc/passwd\" is not an http or https address"));
    EXPECT_TRUE(log.Contains("Link refused: \"\" is not an http or https address"));
}

TEST(WebOpener, AnOpenerThatCannotStartIsReportedNotHidden) {
    WebOpener links;
    // The second argument replaces the default program, xdg-open, with one that does not exist;
    // the address itself is valid, so the failure comes from starting it.
    links.SetBackend(engine::DesktopOpener(engine::SpawnDetached, "hl-no-such-opener-program"));
    engine::log::ScopedCapture log;
    EXPECT_FALSE(links.Open("https://example.org"));
    EXPECT_TRUE(log.Contains("Link https://example.org could not be opened"));
}

TEST(WebOpener, TheSpawnerStartsARealProgramWithItsArguments) {
    // The process id keeps parallel runs apart. A shell would split this name at the semicolon and
    // the spaces.
    const std::string file = std::string(HL_BINARY_DIR) + "/tests/spawned-" +
                             std::to_string(::getpid()) + " with; a space";
    // A file left by an earlier run would let the test pass without the program having run.
    std::filesystem::remove(file);
    ASSERT_EQ(engine::SpawnDetached({"touch", file}), "");
    // The program runs on its own after SpawnDetached returns, so the file may appear later; the
    // loop waits up to 200 * 10 ms = 2 s.
    for (int i = 0; i < 200 && !std::filesystem::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(std::filesystem::exists(file)) << "one argument, spaces and all";
    std::filesystem::remove(file);
}

}  // namespace
