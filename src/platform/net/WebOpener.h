#pragma once
// Opening a web address: the game hands it over and keeps running. Only absolute http and https
// addresses go out; anything else (empty, another scheme, spaces) is logged and refused, so a
// scene setting can never start a program or open a file.
//
//   engine.Links().Open("https://example.org/privacy");        // the desktop's browser, a tab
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

class WebOpener {
public:
    /// Shows an address that passed the check; returns false when it could not be handed on.
    using Backend = std::function<bool(const std::string& address)>;

    WebOpener();  ///< with this platform's backend
    void SetBackend(Backend backend) { backend_ = std::move(backend); }

    /// Hands `address` to the backend if it is a web address; returns whether it went out.
    bool Open(const std::string& address) const;

private:
    Backend backend_;
};

/// Starts a program from its argument vector (argv[0] is looked up on PATH), without a shell;
/// returns "" or why it could not start.
using Spawner = std::function<std::string(const std::vector<std::string>& argv)>;

/// The desktop backend: `opener` with the address as its one argument, through `spawn`.
WebOpener::Backend DesktopOpener(Spawner spawn, std::string opener = "xdg-open");

/// posix_spawnp, the child reaped in the background so it leaves no zombie.
std::string SpawnDetached(const std::vector<std::string>& argv);

}  // namespace engine
