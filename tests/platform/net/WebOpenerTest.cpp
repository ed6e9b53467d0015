// Opening web addresses: only http and https go out, and the game's own pages from the
// installed files, to the desktop's opener as one argument with no shell between; anything else
// is logged and refused.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/log/Log.h"
#include "platform/net/WebOpener.h"

namespace {

using engine::WebOpener;

// Follows an address through WebOpener: the checks IsWebAddress and IsBundledPage decide whether
// it may go out, then Open hands it to the backend set by SetBackend. Most backends here are
// lambdas that record what reaches them, so a refusal shows both as a false result and as a call
// that never came. The last two tests use the real SpawnDetached. Captures are set up before Open,
// since they are to hold the lines it logs.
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
    // The spawner reports failure as text, so the empty string returned here means the program
    // started and Open gives true.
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
    // This backend would answer true on each call, so a false from Open can come only from the
    // address check; calls shows it was not reached.
    links.SetBackend([&](const std::string&) { return ++calls > 0; });
    engine::log::ScopedCapture log;
    for (const char* bad : {"", "file:///etc/passwd", "--version"})
        EXPECT_FALSE(links.Open(bad)) << bad;
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(
        log.Contains("Link refused: \"file:///etc/passwd\" is not an http or https address"));
    EXPECT_TRUE(log.Contains("Link refused: \"\" is not an http or https address"));
}

TEST(WebOpener, OnlyTheGamesOwnPagesOpenFromTheInstalledFiles) {
    const struct {
        const char* address;
        bool page;
    } cases[] = {
        {"pages/privacy.html", true},
        {"pages/more-games.html", true},
        {"pages/.html", false},
        {"pages/../scenes/build.json", false},
        {"pages/../../etc/passwd.html", false},
        {"pages/sub/terms.html", false},
        {"pages/Terms.html", false},
        {"pages/terms.html?x", false},
        {"/pages/terms.html", false},
        {"pages/terms.htm", false},
        {"scenes/build.json", false},
    };
    // Between "pages/" and ".html" the accepted names use lower-case letters and a hyphen. An
    // empty name, a capital, a further slash, dots or a query are refused, which keeps a page name
    // from leading out of the folder.
    for (const auto& c : cases)
        EXPECT_EQ(engine::IsBundledPage(c.address), c.page) << '"' << c.address << '"';

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hl-pages-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "pages");
    { std::ofstream(folder / "pages" / "privacy.html") << "<p>ours</p>"; }
    std::vector<std::string> opened;
    WebOpener links;
    links.SetBackend([&](const std::string& a) {
        opened.push_back(a);
        return true;
    });
    // Pages are looked up under this folder, so it must be set before Open is asked for one.
    links.SetBundleFolder(folder.string());
    engine::log::ScopedCapture log;
    EXPECT_TRUE(links.Open("pages/privacy.html"));
    // The form of this name is fine; it fails because the folder holds no such file.
    EXPECT_FALSE(links.Open("pages/terms.html")) << "not installed";
    // The path would resolve to the installed page, yet it is refused for its form, before any
    // lookup counts.
    EXPECT_FALSE(links.Open("pages/../pages/privacy.html"));
    ASSERT_EQ(opened.size(), 1u);
    // The backend receives a full file address, not the relative name given to Open.
    EXPECT_EQ(opened[0], "file://" + (folder / "pages" / "privacy.html").string());
    EXPECT_TRUE(log.Contains("Link pages/terms.html is not among the game's installed pages"));
    std::filesystem::remove_all(folder);
}

TEST(WebOpener, AnOpenerThatCannotStartIsReportedNotHidden) {
    WebOpener links;
    // The second argument takes the place of xdg-open as the program to run.
    links.SetBackend(engine::DesktopOpener(engine::SpawnDetached, "hl-no-such-opener-program"));
    engine::log::ScopedCapture log;
    EXPECT_FALSE(links.Open("https://example.org"));
    EXPECT_TRUE(log.Contains("Link https://example.org could not be opened"));
}

TEST(WebOpener, TheSpawnerStartsARealProgramWithItsArguments) {
    // A shell would split this name at the spaces and the semicolon; the exact file appears only
    // if the argument arrives whole.
    const std::string file = std::string(HL_BINARY_DIR) + "/tests/spawned-" +
                             std::to_string(::getpid()) + " with; a space";
    std::filesystem::remove(file);
    ASSERT_EQ(engine::SpawnDetached({"touch", file}), "");
    // The call may return before touch has done its work, so the file is awaited for up to 200
    // times 10 ms, about 2 s.
    for (int i = 0; i < 200 && !std::filesystem::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(std::filesystem::exists(file)) << "one argument, spaces and all";
    std::filesystem::remove(file);
}

}  // namespace
