#pragma once
// Whether the player plays with fingers: in the browser, a screen that reports touch points or
// a coarse pointer (a phone, a tablet); natively, no (the window's mouse stands in for a finger).
// A run can say so itself (a test of the touch card on the desktop).

#include <optional>

namespace engine {

bool HasTouchScreen();

/// Overrides what the device reports; nullopt asks the device again.
void SetTouchScreenOverride(std::optional<bool> touch);

}  // namespace engine
