#pragma once
// The one-line description of the operating system and its version that the game matches its
// ad exclusion list against: natively the system's name and release ("Linux 6.1.0-18-amd64"),
// in the browser its user agent.

#include <string>

namespace engine {

std::string OperatingSystemDescription();

}  // namespace engine
