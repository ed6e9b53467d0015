/*
 * Sorts an address into a bundled page, a web address or neither, and hands the first two kinds to
 * a replaceable backend. A bundled page is first resolved to something the platform can show. On
 * the desktop the backend is the closure made by DesktopOpener, which starts the opener program
 * through SpawnDetached; in the browser it is OpenTab. Without a backend Open just returns false,
 * while the other failures are logged as well.
 */
#include "platform/net/WebOpener.h"

#include <cctype>
#include <filesystem>

#include "platform/log/Log.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>

#include <thread>
// POSIX leaves this declaration to the program. SpawnDetached passes it on so that the child gets
// the game's environment.
extern char** environ;
#endif

namespace engine {

namespace {

// Only `text` is lowered, so `prefix` must be given in lower case. The cast matters because
// tolower is undefined for negative char values.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

#if defined(__EMSCRIPTEN__)
// noopener: the new tab gets no handle back to the game's page. A bundled page is resolved
// against the game's own page, so it opens from the bundle wherever the game is served.
// clang-format off
EM_JS(int, hl_open_tab, (const char* address), {
    var target = new URL(UTF8ToString(address), document.baseURI).href;
    window.open(target, '_blank', 'noopener');
    return 1;
});
// clang-format on

bool OpenTab(const std::string& address) {
    // With noopener window.open returns null even when the tab opens, so the script cannot tell
    // the two cases apart and answers 1 once the call is made.
    return hl_open_tab(address.c_str()) != 0;
}
#endif

}  // namespace

bool IsWebAddress(std::string_view address) {
    std::string_view rest;
    if (StartsWithNoCase(address, "https://"))
        rest = address.substr(8);
    else if (StartsWithNoCase(address, "http://"))
        rest = address.substr(7);
    else
        return false;
    for (char c : address) {
        // Where char is signed, bytes above 0x7f would be negative and count as control characters
        // without this cast.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    // A host comes first: not empty, and not a path, query or user part straight away.
    return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#' &&
           rest.front() != '@';
}

bool IsBundledPage(std::string_view address) {
    constexpr std::string_view kFolder = "pages/", kType = ".html";
    // The length test comes first so that the subtractions below cannot wrap, and it demands a
    // name of at least one character: "pages/.html" has 6 + 5 = 11 and is refused,
    // "pages/terms.html" has 16 and leaves the 5 of "terms".
    if (address.size() <= kFolder.size() + kType.size() ||
        address.substr(0, kFolder.size()) != kFolder ||
        address.substr(address.size() - kType.size()) != kType)
        return false;
    const std::string_view name =
        address.substr(kFolder.size(), address.size() - kFolder.size() - kType.size());
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::string WebOpener::ResolveBundledPage(const std::string& page) const {
#if defined(__EMSCRIPTEN__)
    return page;
#else
    // Without a folder the page would be looked up relative to the working directory.
    if (bundleFolder_.empty()) return "";
    std::error_code ec;
    const std::filesystem::path file =
        std::filesystem::absolute(std::filesystem::path(bundleFolder_) / page, ec);
    if (ec || !std::filesystem::is_regular_file(file, ec)) return "";
    return "file://" + file.lexically_normal().string();
#endif
}

WebOpener::WebOpener() {
#if defined(__EMSCRIPTEN__)
    backend_ = OpenTab;
#else
    backend_ = DesktopOpener(SpawnDetached);
#endif
}

bool WebOpener::Open(const std::string& address) const {
    // Bundled pages are tested first, since they have no scheme and the web address check would
    // refuse them.
    if (IsBundledPage(address)) {
        const std::string resolved = ResolveBundledPage(address);
        if (resolved.empty()) {
            log::Warning("Link " + address + " is not among the game's installed pages");
            return false;
        }
        if (!backend_) return false;
        if (!backend_(resolved)) {
            log::Warning("Link " + resolved + " could not be opened");
            return false;
        }
        return true;
    }
    if (!IsWebAddress(address)) {
        log::Warning("Link refused: \"" + address + "\" is not an http or https address");
        return false;
    }
    if (!backend_) return false;
    if (!backend_(address)) {
        log::Warning("Link " + address + " could not be opened");
        return false;
    }
    return true;
}

WebOpener::Backend DesktopOpener(Spawner spawn, std::string opener) {
    // The closure owns both values, as it outlives this call inside the WebOpener.
    return [spawn = std::move(spawn), opener = std::move(opener)](const std::string& address) {
        if (std::string error = spawn({opener, address}); !error.empty()) {
            log::Warning(error);
            return false;
        }
        return true;
    };
}

std::string SpawnDetached(const std::vector<std::string>& argv) {
#if defined(__EMSCRIPTEN__)
    (void)argv;
    return "no programs can be started in the browser";
#else
    if (argv.empty()) return "nothing to start";
    // These pointers lead into the strings of `argv`, which must stay alive until the spawn call
    // returns. The list ends with a null pointer, as the call requires.
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // The error number is the return value itself; errno is not used.
    const int rc = ::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (rc != 0) return "cannot start " + argv[0] + " (error " + std::to_string(rc) + ")";
    // waitpid blocks until the child ends, so it gets its own thread. The exit status is dropped:
    // success here means the program started, not that it showed the page.
    std::thread([pid] {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }).detach();
    return {};
#endif
}

}  // namespace engine
