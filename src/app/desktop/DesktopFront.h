#pragma once
// The windowed front: `homelife` (and `./play`) opens a 1280x720 window at build position 0 and
// runs the game at the engine's target frame rate. In the browser the same call starts the web
// front (src/app/web).
//
//   homelife [--scene NAME] [--size WxH] [--data-dir DIR] [--pref K=V] [--offline]
//            [--script FILE] [--autoplay] [--no-audio] [--no-shadows] [--msaa N (default: 4,
//            none on a software rasteriser)]
//            [--shading full|simple|auto]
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
