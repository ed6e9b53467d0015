#pragma once
// The state of a running game as the headless trace's final "state" line shows it (scene,
// prefs, player flags, view ray, drop counters, time scale, player position, UI texts). The
// fronts share it: the headless trace, and the web page's test hook.

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace game {

/// The fields of the trace's "state" line (without t, frame and kind).
nlohmann::ordered_json GameStateJson(engine::Engine& engine);

}  // namespace game
