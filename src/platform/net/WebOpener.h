#pragma once
// Opening a web address: the game hands it over and keeps running. Absolute http and https
// addresses go out, and the game's own pages by their name in the bundle ("pages/privacy.html":
// in the browser the page beside the game's, on the desktop the installed file under the assets
// folder, as a file:// address); anything else (empty, another scheme, spaces, any other path)
// is logged and refused, so a scene setting can never start a program or open another file.
//
//   engine.Links().Open("https://example.org/privacy");        // the desktop's browser, a tab
//   engine.Links().Open("pages/terms.html");                   // the game's own terms of use
//   engine.Links().SetBackend([](const std::string& a) { ...; return true; });   // headless
//
// Backends: on the desktop the system's opener (xdg-open) is started without a shell with the
// address as its one argument; in the browser a new tab.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An absolute http or https address with a host, and no spaces or control characters.
bool IsWebAddress(std::string_view address);

/// One of the game's own pages: "pages/" and a name of lower-case letters, digits and dashes,
/// then ".html" (no other folder, no "..", nothing after it).
bool IsBundledPage(std::string_view address);

class WebOpener {
public:
    /// Shows an address that passed the check; returns false when it could not be handed on.
    using Backend = std::function<bool(const std::string& address)>;

    WebOpener();  ///< with this platform's backend
    void SetBackend(Backend backend) { backend_ = std::move(backend); }
    /// Where the desktop finds the bundled pages: the assets folder (it holds pages/).
    void SetBundleFolder(std::string folder) { bundleFolder_ = std::move(folder); }

    /// What a bundled page is opened as: the browser resolves it against the game's page; the
    /// desktop gives the file:// address of the installed file, or "" when it is not there.
    std::string ResolveBundledPage(const std::string& page) const;

    /// Hands `address` to the backend if it is a web address; returns whether it went out.
    bool Open(const std::string& address) const;

private:
    Backend backend_;
    std::string bundleFolder_;
};

/// Starts a program from its argument vector (argv[0] is looked up on PATH), without a shell;
/// returns "" or why it could not start.
using Spawner = std::function<std::string(const std::vector<std::string>& argv)>;

/// The desktop backend: `opener` with the address as its one argument, through `spawn`.
WebOpener::Backend DesktopOpener(Spawner spawn, std::string opener = "xdg-open");

/// posix_spawnp, the child reaped in the background so it leaves no zombie.
std::string SpawnDetached(const std::vector<std::string>& argv);

}  // namespace engine
