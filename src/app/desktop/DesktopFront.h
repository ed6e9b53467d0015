#pragma once
// The windowed front: `homelife` (and `./play`) opens a 1280x720 window at build position 0 and
// runs the game in fixed 1/30 s frames, drawn as often as the display allows. The browser has
// its own loop around the same GameFront (src/app/web).
//
//   homelife [--scene NAME] [--size WxH] [--data-dir DIR] [--pref K=V] [--offline]
//            [--script FILE] [--autoplay] [--no-audio] [--no-shadows] [--msaa N (default: 4,
//            none on a software rasteriser)]
//            [--shading full|simple|auto] [--quality high|low|auto] [--greybox]
//            [--record FILE (what the player does, as a
//            headless script that replays it: docs/headless.md)]
//   homelife --screenshot FILE [--seconds S] ...    S seconds (default 1) of fixed 1/30 s
//                                                   frames, then a PNG of the last one
//   homelife --measure N ...                        times N frames, prints the median

#include <string>
#include <vector>

namespace game {

/// Runs the windowed front with the command-line arguments (without the program name);
/// returns the exit status: 0, 1 (no window or GL), 2 (bad arguments, script or data).
int RunDesktop(const std::vector<std::string>& args);

}  // namespace game
