#pragma once
// The scenes of the menus, by the names the build list gives them. The level scenes' names are
// in shared/LevelTable.h.

#include <string_view>

namespace game {

inline constexpr std::string_view kMainMenuScene = "MainMenu";
inline constexpr std::string_view kLevelMenuScene = "LevelMenu";
/// The cosmetics store on its own, reached from the main menu.
inline constexpr std::string_view kStoreScene = "Store";
/// Game time the loading overlay stays up before the next scene loads.
inline constexpr float kLoadingSeconds = 2.5f;

}  // namespace game
