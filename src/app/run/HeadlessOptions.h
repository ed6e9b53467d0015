#pragma once
// The options every front runs with (`./play --headless ...`, the window's and the page's).

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace game {

struct PrefSeed {
    std::string key;
    std::variant<int, float> value;
};

struct HeadlessOptions {
    std::string scene;    ///< empty: build position 0
    std::string dataDir;  ///< empty: prefs in memory only
    std::vector<PrefSeed> prefs;
    bool offline = false;
    double seconds = 10.0;  ///< frames of 1/30 s to run, in seconds
    int width = 1280, height = 720;
    std::string script;
    bool trace = false;
    bool frameHashes = false;  ///< with the trace: a fingerprint of the game after every frame
    bool autoplay = false;
    /// `--chaos SEED`: a seeded chaos player plays random input first (then the bot, with
    /// autoplay); `--chaos-seconds` how long, in seconds of frames.
    std::optional<std::uint64_t> chaosSeed;
    double chaosSeconds = 120.0;
    std::string assetsDir;  ///< empty: the repository's assets folder
    /// The ad service's settings as "KEY=VALUE,..." (over those of ads.json in the data folder).
    std::string adSettings;
    /// Real HEAD requests to this address for the internet check (else simulated headless).
    std::string probeUrl;
    /// The operating system the game believes it runs on (the exclusion list); "" the device's.
    std::string osDescription;
    /// Set by the window and the page, not an option: ad events on a worker thread, real HTTP,
    /// due reminders shown by the desktop or the browser.
    bool liveServices = false;
};

/// Parses the arguments after "--headless"; on failure returns nullopt and sets `error`.
std::optional<HeadlessOptions> ParseHeadlessOptions(const std::vector<std::string>& args,
                                                    std::string& error);

/// Parses "KEY=VALUE": a value with a '.' is a float, otherwise an int32.
std::optional<PrefSeed> ParsePrefSeed(const std::string& text, std::string& error);

}  // namespace game
