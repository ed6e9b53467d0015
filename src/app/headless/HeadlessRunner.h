#pragma once
// The headless front: runs the game without a window in frames of 1/30 s, applies a scenario
// script, prints a JSON-lines trace and a final state. Deterministic: the same scene, prefs and
// script give the same trace.

#include "app/run/HeadlessOptions.h"

namespace game {

/// Runs the game headless; returns the process exit status (0 normal, 2 bad arguments or data).
int RunHeadless(const HeadlessOptions& options);

}  // namespace game
