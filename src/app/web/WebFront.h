#pragma once
// The web front: the game on the page's canvas, driven by the browser's animation frames. Prefs
// live in local storage, reachability follows navigator.onLine, the canvas follows the safe
// area of phones with notches, and the prefs are saved when the page is hidden.
//
// For browser tests the page gets these calls (web/app.js wraps them as window.hl):
//   hl_state()        the JSON of the headless trace's final "state" line
//   hl_script(line)   applies one scenario line now; "" or the error
//   hl_recording()    with ?record=1: what the player did so far, as a headless script
//   hl_status()       frames, draw calls, canvas, touches, context and sound state, and the
//                     buttons a player can press now (JSON)
// The page passes a few options from its address (index.html?scene=Sandbox&pref=k=v&offline=1,
// record=1 to record the game for the headless runner: the page then offers the file).

#ifdef __EMSCRIPTEN__

#include <string>
#include <vector>

namespace game {

/// Starts the game in the browser with the page's arguments and returns at once (the browser
/// runs the frames); returns 2 for bad arguments.
int RunWebFront(const std::vector<std::string>& args);

}  // namespace game

#endif  // __EMSCRIPTEN__
