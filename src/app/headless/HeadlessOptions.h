#pragma once
// Command-line options of the headless runner (`./play --headless ...`).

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
    std::string assetsDir;  ///< empty: the repository's assets folder
};

/// Parses the arguments after "--headless"; on failure returns nullopt and sets `error`.
std::optional<HeadlessOptions> ParseHeadlessOptions(const std::vector<std::string>& args,
                                                    std::string& error);

/// Parses "KEY=VALUE": a value with a '.' is a float, otherwise an int32.
std::optional<PrefSeed> ParsePrefSeed(const std::string& text, std::string& error);

}  // namespace game
