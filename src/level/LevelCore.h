#pragma once
// The level controller's core: what every level has whatever its chores. It owns the hint line,
// the dialogue box, the reward panel with the step gate and the score, the pause and level-end
// panels, the minimap marker and the highlight colours, and offers the step verbs that the
// chores and the level scripts are written in. Level01 (levels/Level01.h) puts it together with
// the chore parts and runs the frame.
//
//   if (level.IsUsed("ToothPaste")) { ...; ConsumeAction(); level.StartCoroutine(...); }

#include <cstdint>
#include <string_view>

#include "level/Conversation.h"
#include "platform/math/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/TypeRegistry.h"
#include "shared/LevelSignals.h"

namespace engine {
class GameObject;
class Renderer;
class UIText;
}  // namespace engine

namespace game {

struct LevelRow;

class LevelCore : public engine::Behaviour {
public:
    // --- process-wide ----------------------------------------------------------------------
    static inline std::int32_t TotalScore = 0;
    /// Raised by the ad manager when a rewarded ad closes; paid by the +40 collection.
    static inline bool& isRewardAdShown = LevelSignals::rewardAdShown;
    static inline bool isAppOpenAdShowed = false;

    // --- fields ----------------------------------------------------------------------------
    int levelIndex = 0;
    int counter = 0;
    bool isRewardPanelOff = false;
    engine::UIText* direcionalText = nullptr;
    engine::UIText* nameText = nullptr;
    engine::UIText* dialogueText = nullptr;
    engine::GameObject* dialoguePanel = nullptr;
    engine::GameObject* RewardPanel = nullptr;
    engine::GameObject* button20 = nullptr;
    engine::GameObject* rewardBonusBtn = nullptr;
    engine::GameObject* gemsAnimation = nullptr;
    engine::UIText* totalScoreTxt = nullptr;
    engine::GameObject* levelEndPanel = nullptr;
    engine::GameObject* pausePanel = nullptr;
    engine::GameObject* checkInternetConnectionPanel = nullptr;
    engine::GameObject* checkInternetConnectionPanelPlayer = nullptr;
    engine::GameObject* MomCharacterController = nullptr;
    engine::GameObject* mapObjectPoint = nullptr;
    engine::Color colorStart{0.7f, 0.7f, 0.7f, 0.f};
    engine::Color colorEnd{0.f, 1.f, 0.f, 1.f};
    /// Cleaning progress in percent; NaN while nothing is counted (no surface being rubbed).
    float percentage = 0.f;
    float value = 0.f;  ///< 1 - the dirt ratio, unclamped; not read

    static constexpr const char* kPartName = "LevelCore";
    static void Describe(engine::PartBuilder<LevelCore>& part);

    // --- button operations -----------------------------------------------------------------
    void ButtonCunter();
    void CollectScore20();
    void CollectAdScore40();
    void NextButtonAction();
    /// The pause menu holds time stopped under this name until Resume (or Home) lets it go; an
    /// ad that closes meanwhile leaves it held.
    static constexpr const char* kPauseHold = "pause menu";
    void PauseGame();
    void ResumeGame();
    void HomeMenu();
    void _LevelBtnAction(int levelBtnNo);

    // --- step verbs ------------------------------------------------------------------------
    void TurnOnRewardPanel();
    void ObjectBlinking(engine::Renderer* rendererObj);
    void ObjectColorReset(engine::Renderer* rendererObj);
    void MapPointSet(engine::GameObject* mapPoint);
    void ResetStaticVariables();
    void SetHint(std::string_view text);

    /// The object in view is `name` (exact) and the action button was pressed.
    static bool IsUsed(std::string_view name);
    /// The tagged object in view reads `upperName` and the action button was pressed.
    static bool IsUsedInView(std::string_view upperName);
    /// The press has been acted on.
    static void ConsumeAction();
    /// Blinks `prop`'s own renderer and makes it usable (its collider on).
    void Highlight(engine::GameObject* prop);
    /// Turns `prop`'s collider off, then puts its colour back.
    void Unhighlight(engine::GameObject* prop);
    /// The carried copy shows, the one in the world hides.
    static void PickUp(engine::GameObject* inWorld, engine::GameObject* inHand);
    /// The placed copy shows, the carried one hides.
    static void Place(engine::GameObject* inHand, engine::GameObject* placed);
    /// A chore shown rather than played: freezes the player, turns `prop` off (when given),
    /// shows `task` for `seconds` of game time, then raises `doneFlag` and the reward panel.
    engine::Routine TimedChore(engine::GameObject* task, engine::GameObject* prop, float seconds,
                               bool& doneFlag);

    /// The cleaning step's pass rule for a reading of `percentage` against `threshold`.
    static bool CleaningPasses(float percentage, float threshold);
    /// Runs one frame of a conversation: shows the line of `counter`, or ends it at its end
    /// index. Returns true in the frame it ends (the done flag is then set).
    bool Converse(const Conversation& conversation, bool& doneFlag);
    /// Ends the level once: hides the last object, shows the level-end panel, asks for an
    /// interstitial and writes the level's unlock key, if it has one.
    void LevelEnd(engine::GameObject* lastObject);
    bool levelEnded() const { return levelEnded_; }

    /// This level's row of the level table, or null for a levelIndex outside it.
    const LevelRow* Row() const;

protected:
    // --- pieces of the frame ---------------------------------------------------------------
    /// The start-up sequence; `CreateSavedMeters` runs as its third step.
    void StartUp();
    virtual void CreateSavedMeters() {}
    void RefreshScoreDisplay();
    void RequestAppOpenOnce();
    void UpdateConnectivityOverlay();

private:
    engine::Routine TurnOnRewardPanelRoutine();
    engine::Routine waitForScoreAnim();
    engine::Routine waitForAdBonusScoreAnim();
    engine::Routine WaitForAppOpenAd();
    /// Hides both collect buttons until the collection ends.
    void BeginCollection();
    /// The score has gone up: its count-up sound and the phone's buzz.
    void ScoreCounted();
    static constexpr int kRewardBuzzMs = 40;

    std::int64_t counterFrame_ = -1;  // the frame in which ButtonCunter last counted
    bool collecting_ = false;         // a collection's wait runs: both collect buttons are off
    bool levelEnded_ = false;
};

}  // namespace game
