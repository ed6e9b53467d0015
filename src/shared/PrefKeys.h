#pragma once
// Every key the game keeps in the PreferenceStore, in one place. Keys are case-sensitive and
// spelled exactly as the saved games already use them.

#include <array>
#include <string_view>

namespace game::keys {

inline constexpr std::string_view kTotalScore = "total_score";  // int: score and store currency
inline constexpr std::string_view kWaterLevel = "WaterLevel";   // float: 534 is full
inline constexpr std::string_view kFoodLevel = "FoodLevel";     // float: 600 shows as full
inline constexpr std::string_view kBabyFoodLevel = "BabyFoodLevel";  // float: 450 is full

// Level unlocks (int 1 = unlocked), written at the end of levels 1 to 4 (see LevelTable.h,
// which also holds the "LevelNNActive" keys).
inline constexpr std::string_view kLevel02Value = "Level02Value";
inline constexpr std::string_view kLevel03Value = "Level03Value";
inline constexpr std::string_view kLevel04Value = "Level04Value";
inline constexpr std::string_view kLevel05Value = "Level05Value";

// Review prompt.
inline constexpr std::string_view kTotalGamesPlayed = "TotalGamesPlayed";
inline constexpr std::string_view kIsRated = "IsRated";

// Guidance: int 1 once the controls card of a first level start has been put away.
inline constexpr std::string_view kControlsCardSeen = "ControlsCardSeen";

/// One store page's keys: the equipped variant and one ownership key per paid variant.
struct StoreKeys {
    std::string_view selection;
    std::array<std::string_view, 5> owned;
    int paidVariants;
};

inline constexpr StoreKeys kHandSkin{
    "CurrentPlayerHandMatValue",
    {"HandMaterial01", "HandMaterial02", "HandMaterial03", "HandMaterial04", "HandMaterial05"},
    5};
inline constexpr StoreKeys kBracelet{
    "CurrentPlayerbraceletMatValue",
    {"BraceletMaterial01", "BraceletMaterial02", "BraceletMaterial03", "BraceletMaterial04",
     "BraceletMaterial05"},
    5};
inline constexpr StoreKeys kRing{
    "CurrentPlayerringMatValue",
    {"RingMaterial01", "RingMaterial02", "RingMaterial03", "RingMaterial04", "RingMaterial05"},
    5};
inline constexpr StoreKeys kBabySkin{
    "CurrentBabySkinMatValue",
    {"BabySkinMaterial01", "BabySkinMaterial02", "BabySkinMaterial03", "BabySkinMaterial04",
     "BabySkinMaterial05"},
    5};
inline constexpr StoreKeys kPacifier{
    "CurrentplayerPacifierMatValue",
    {"PacifierMaterial01", "PacifierMaterial02", "PacifierMaterial03", "PacifierMaterial04",
     "PacifierMaterial05"},
    5};
inline constexpr StoreKeys kWatch{"CurrentPlayerwatchModelValue",
                                  {"watchModeObj01", "watchModeObj02", "watchModeObj03", "", ""},
                                  3};

}  // namespace game::keys
