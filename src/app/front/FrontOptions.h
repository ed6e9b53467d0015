#pragma once
// Command-line options of the windowed front: the headless runner's options (scene, prefs,
// size, script, autoplay, ...) plus what only a window has.

#include <optional>
#include <string>
#include <vector>

#include "app/run/HeadlessOptions.h"

namespace game {

struct FrontOptions {
    HeadlessOptions game;  ///< game.seconds is used only when secondsGiven (or a screenshot)
    bool secondsGiven = false;
    std::string screenshot;  ///< a PNG of the last frame; runs fixed 1/30 s frames
    int measureFrames = 0;   ///< > 0: time this many frames and print the figures
    /// Where to write what the player does, as a headless script ("" : not recorded). In the
    /// browser the value is not a file: the page offers the recording for download.
    std::string record;
    int msaaSamples = -1;  ///< -1: 4 on a graphics card, none on a software rasteriser
    bool audio = true;
    bool shadows = true;
    /// "full", "simple" (light per vertex, no shadows) or "auto" (simple on software rasterisers)
    std::string shading = "auto";
    /// --quality high: full shading with soft shadows from a finer map, on any device.
    bool highQuality = false;
    /// --greybox: plain colours without material textures or baked light, to compare against.
    bool greybox = false;
};

/// Parses the arguments after the program name; on failure returns nullopt and sets `error`.
std::optional<FrontOptions> ParseFrontOptions(const std::vector<std::string>& args,
                                              std::string& error);

}  // namespace game
