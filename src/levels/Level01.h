#pragma once
// The level controller: one per level scene. Each frame it refreshes the score display, runs the
// script of its levelIndex (a fixed chain of guarded steps: hint, destination, arrival, chore,
// reward), then the needs meters, the one-time delayed app-open request and the connectivity
// overlay. It owns the hint line, the dialogue box, the reward panel with the step gate, the
// pause and level-end panels and the highlight colours.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "levels/fields/BreakfastTrayFields.h"
#include "levels/fields/CoffeeMakingFields.h"
#include "levels/fields/Level1ScriptFields.h"
#include "levels/fields/NeedsMeterFields.h"
#include "levels/fields/TimedActivityFields.h"
#include "levels/fields/ToastMakingFields.h"
#include "platform/math/Math.h"
#include "platform/scene/Behaviour.h"

namespace engine {
class Renderer;
class UIText;
}  // namespace engine

namespace game {

/// One conversation of a level: lines by `counter` index, and the index that ends it.
struct Conversation {
    struct Line {
        int index;
        std::string_view speaker;
        std::string_view text;
    };
    std::vector<Line> lines;
    int endIndex;
};

/// The level controller. Its fields are grouped by the part of the game that uses them: the
/// core below, and one base per chore family and level script (levels/fields/), so that every
/// field keeps its scene name as a member of Level01.
class Level01 : public engine::Behaviour,
                public Level1ScriptFields,
                public TimedActivityFields,
                public ToastMakingFields,
                public CoffeeMakingFields,
                public BreakfastTrayFields,
                public NeedsMeterFields {
public:
    // --- process-wide ---------------------------------------------------------------------------
    static inline std::int32_t TotalScore = 0;
    static inline bool isRewardAdShown = false;
    static inline bool isAppOpenAdShowed = false;
    /// Puts the statics back to their process-start values (tests).
    static void ResetStatics();

    // --- core fields --------------------------------------------------------------------------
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

    // Step flags that start true (their chores clear them as they go); the others are in the
    // field bases.
    bool isMobileBlinking = true;
    bool isMobileMusicPlaying = true;
    bool isFishPlateInFridgeBlinking = true;
    bool isCdOnTableBlinking = true;

    // --- button operations ------------------------------------------------------------------
    void ButtonCunter();
    void CollectScore20();
    void CollectAdScore40();
    void NextButtonAction();
    void PauseGame();
    void ResumeGame();
    void HomeMenu();
    void _LevelBtnAction(int levelBtnNo);

    // --- used by the scripts and the chores ----------------------------------------------------
    void TurnOnRewardPanel();
    void ObjectBlinking(engine::Renderer* rendererObj);
    void ObjectColorReset(engine::Renderer* rendererObj);
    void MapPointSet(engine::GameObject* mapPoint);
    void ResetStaticVariables();

    /// The cleaning step's pass rule for a reading of `percentage` against `threshold`.
    static bool CleaningPasses(float percentage, float threshold);
    /// Runs one frame of a conversation: shows the line of `counter`, or ends it at its end
    /// index. Returns true in the frame it ends (the done flag is then set).
    bool Converse(const Conversation& conversation, bool& doneFlag);
    /// Ends the level once: hides the last object, shows the level-end panel, asks for an
    /// interstitial and unlocks the next level (levels 1 to 4).
    void LevelEnd(engine::GameObject* lastObject);
    bool levelEnded() const { return levelEnded_; }

    /// One frame of a rubbing step: hides the destination point and the player, shows the
    /// surface, measures it and logs `label` with the reading. True once the reading passes
    /// `threshold`.
    bool CleaningCheck(engine::GameObject* point, engine::GameObject* task, std::string_view label,
                       float threshold);

    void Start() override;
    void Update() override;

private:
    friend struct Level01TestAccess;

    // --- level scripts (levels/Level<N>Script.cpp) -------------------------------------------
    void RunLevel1Script();
    void BedroomTalkEntry();

    // --- timed chores (activities/TimedActivities.cpp) ---------------------------------------
    engine::Routine BrushTeethWaiting();
    engine::Routine HandWashWaiting();
    engine::Routine VegetableCutWaiting();
    engine::Routine TreadmillRunWaiting();
    engine::Routine ShowerCompleteWaiting();
    engine::Routine FaceWashingWaiting();
    engine::Routine ApplyPerfumeWaiting();

    // --- toast (activities/ToastMaking.cpp) ---------------------------------------------------
    void ToastMakingTask();

    // --- coffee (activities/CoffeeMaking.cpp) ---------------------------------------------------
    void CoffeeMakingTask();
    engine::Routine SugarPotOnMachineWaiting();
    engine::Routine CoffeePotOnMachineWaiting();
    engine::Routine MilkContainerOnMachineWaiting();
    engine::Routine CoffeeMakingWaitingTime();
    engine::Routine CoffeeOnCupWaiting();

    // --- serving (activities/BreakfastTray.cpp) ------------------------------------------------
    void ArrangeCoffeeOnTrayAndServeDining();

    // --- needs meters and baby care (activities/NeedsMeters.cpp) ---------------------------
    void WaterLevelProgressBar();
    void FoodLevelProgressBar();
    void HandObjectsAction();
    void BabyManagement();
    void keepBabyOnCradle();
    engine::Routine WaterBottleControlTiming();
    engine::Routine FoodControlTiming();

    // --- cleaning (activities/CleaningProgress.cpp) ------------------------------------------
    void CleaningCalculations();

    engine::Routine TurnOnRewardPanelRoutine();
    engine::Routine waitForScoreAnim();
    engine::Routine waitForAdBonusScoreAnim();
    engine::Routine WaitForAppOpenAd();
    void RunLevelScript();
    void UpdateConnectivityOverlay();
    void SetHint(std::string_view text);

    std::int64_t counterFrame_ = -1;  // the frame in which ButtonCunter last counted
    bool levelEnded_ = false;
};

}  // namespace game
