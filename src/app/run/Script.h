#pragma once
// Scenario scripts: JSON lines of timed inputs, each with "t" (seconds since the run started,
// counted in frames of 1/30 s whatever the time scale) and one action:
//   {"t":0.5,"axis":"Vertical","value":1}   {"t":1,"button":"Jump"}   {"t":2,"tap":"PauseButton"}
//   {"t":0,"touch":[{"id":0,"phase":"began","x":100,"y":80}]}
//   {"t":3,"drag":{"from":"Potato1","to":"Basket","seconds":1}}
//   {"t":4,"rub":{"object":"FridgeDirt","seconds":2}}
//   {"t":0,"teleport":"KitchenPoint"}   {"t":0,"aim":"ToothPaste"}   {"t":0,"autoplay":true}
//   {"t":0,"size":[1280,720]}   {"t":0,"scene":"Sandbox"}   {"t":0,"pref":{"key":"k","value":1}}

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/input/Input.h"

namespace game {

struct ScriptAxis {
    std::string axis;
    float value;
};
struct ScriptButton {
    std::string button;
};
struct ScriptTap {
    std::string object;
};
struct ScriptTouch {
    std::vector<engine::TouchEvent> touches;
};
struct ScriptDrag {
    std::string from, to;
    float seconds;
};
struct ScriptRub {
    std::string object;
    float seconds;
};
struct ScriptTeleport {
    std::string object;
};
struct ScriptAim {
    std::string object;
};
struct ScriptAutoplay {
    bool on;
};
/// The screen size in pixels (a recording starts with the size of the window it was made in).
struct ScriptSize {
    int width, height;
};
/// Loads a scene of the build list; at t 0 it is the first scene (a recording starts with it).
struct ScriptScene {
    std::string name;
};
/// Writes a pref: an int32, or a float when the value has a fraction part or point. At t 0 it
/// is written before the first scene loads (a recording starts with the prefs it found).
struct ScriptPref {
    std::string key;
    std::variant<int, float> value;
};

using ScriptAction =
    std::variant<ScriptAxis, ScriptButton, ScriptTap, ScriptTouch, ScriptDrag, ScriptRub,
                 ScriptTeleport, ScriptAim, ScriptAutoplay, ScriptSize, ScriptScene, ScriptPref>;

struct ScriptStep {
    double t;
    ScriptAction action;
    int line;
};

/// The largest script file read, far above any scenario's needs.
inline constexpr std::size_t kMaxScriptBytes = 16u * 1024u * 1024u;

/// Parses a whole script (blank lines and lines starting with '#' or "//" are skipped). Steps
/// come back sorted by time (stable). On failure returns nullopt and sets `error`.
std::optional<std::vector<ScriptStep>> ParseScript(const std::string& text,
                                                   const std::string& label, std::string& error);

/// Reads and parses a script file (none when `file` is empty); `autoplay` puts the bot's start
/// in front. On failure returns nullopt and sets `error`.
std::optional<std::vector<ScriptStep>> LoadScript(const std::string& file, bool autoplay,
                                                  std::string& error);

}  // namespace game
