#pragma once
// Process-wide facts about the level being played that the layers beside the level controller
// need: the ad manager raises the rewarded-ad bonus (read by the level's +40 collection as
// Level01::isRewardAdShown), and the level-end menu learns which level is being played.

namespace game {

struct LevelSignals {
    /// A rewarded ad has been closed since the last +40 collection or level start.
    static inline bool rewardAdShown = false;
    /// The levelIndex of the level scene that started last; 0 before any level ran.
    static inline int playingLevel = 0;
};

}  // namespace game
