#include "levels/Level01.h"

#include <cmath>

#include "levels/ObjectSwitches.h"
#include "levels/PrefKeys.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ManagerCalls.h"
#include "platform/scene/Renderer.h"
#include "platform/time/GameTime.h"
#include "platform/ui/UIGraphic.h"
#include "player/RigidbodyFirstPersonController.h"

namespace game {

using namespace engine;

namespace {

void PlayButtonSound() {
    if (auto* s = ButtonSoundCalls::Live().Get()) s->PlayButtonSound();
}
void ToggleMusic() {
    if (auto* m = MusicCalls::Live().Get()) m->BackgroundMusicAction();
}
AdCalls* Ads() {
    return AdCalls::Live().Get();
}

float PingPong(double t, float length) {
    double period = 2.0 * length;
    double m = std::fmod(t, period);
    if (m < 0) m += period;
    return static_cast<float>(m <= length ? m : period - m);
}

}  // namespace

void Level01::ResetStatics() {
    TotalScore = 0;
    isRewardAdShown = false;
    isAppOpenAdShowed = false;
}

void Level01::ResetStaticVariables() {
    RigidbodyFirstPersonController::ClearFlags();
}

void Level01::Start() {
    // 1. Step flags to their start values (fields start so with each controller).
    isRewardPanelOff = false;
    percentage = 0.f;
    value = 0.f;
    // 2. The saved score, if any.
    if (Prefs().HasKey(keys::kTotalScore)) TotalScore = Prefs().GetInt(keys::kTotalScore);
    // 3. Meters created full at the first level start; never reset here.
    if (!Prefs().HasKey(keys::kWaterLevel)) Prefs().SetFloat(keys::kWaterLevel, waterLevel);
    if (!Prefs().HasKey(keys::kFoodLevel)) Prefs().SetFloat(keys::kFoodLevel, foodLevel);
    if (!Prefs().HasKey(keys::kBabyFoodLevel))
        Prefs().SetFloat(keys::kBabyFoodLevel, babyFoodLevel);
    // 4. The location flags.
    ResetStaticVariables();
    // 5. The no-connection overlays.
    UpdateConnectivityOverlay();
    // 6. A bonus left over from another scene is not paid here.
    isRewardAdShown = false;
}

void Level01::Update() {
    // 1. Score display.
    if (Prefs().HasKey(keys::kTotalScore)) {
        TotalScore = Prefs().GetInt(keys::kTotalScore);
        if (totalScoreTxt) totalScoreTxt->SetText(std::to_string(TotalScore));
    }
    // 2. The level's script.
    RunLevelScript();
    // 3. Needs meters, in the levels that have them.
    if (levelIndex == 1 || levelIndex == 2 || levelIndex == 3 || levelIndex == 5) {
        WaterLevelProgressBar();
        FoodLevelProgressBar();
        HandObjectsAction();
    }
    // 4. The delayed app-open ad, once per process.
    if (!isAppOpenAdShowed) {
        isAppOpenAdShowed = true;
        StartCoroutine(WaitForAppOpenAd());
    }
    // 5. Connectivity overlay.
    UpdateConnectivityOverlay();
}

void Level01::RunLevelScript() {
    // Levels 2 to 6 run their scripts here as they are built; any other value runs nothing.
    switch (levelIndex) {
        case 1:
            RunLevel1Script();
            break;
        default:
            break;
    }
}

void Level01::UpdateConnectivityOverlay() {
    const bool offline = !engine().Network().reachable();
    SetActive(checkInternetConnectionPanel, offline);
    SetActive(checkInternetConnectionPanelPlayer, offline);
}

void Level01::SetHint(std::string_view text) {
    if (direcionalText) direcionalText->SetText(std::string(text));
}

// --- buttons -----------------------------------------------------------------------------------

void Level01::ButtonCunter() {
    // One step per frame: the script reads counter once a frame and ends a conversation on an
    // exact match, so two presses between frames must not skip past the end.
    const std::int64_t frame = Time().frameCount();
    if (frame == counterFrame_) return;
    counterFrame_ = frame;
    ++counter;
}

void Level01::CollectScore20() {
    isRewardPanelOff = false;
    SetActive(button20, false);
    if (AdCalls* ads = Ads()) ads->ShowInterstitialAd();
    StartCoroutine(waitForScoreAnim());
}

void Level01::CollectAdScore40() {
    isRewardPanelOff = false;
    SetActive(rewardBonusBtn, false);
    if (AdCalls* ads = Ads()) ads->ShowRewardedAd();
    StartCoroutine(waitForAdBonusScoreAnim());
}

Routine Level01::waitForScoreAnim() {
    SetActive(gemsAnimation, true);
    co_await WaitForSeconds{1.5f};
    SetActive(gemsAnimation, false);
    TotalScore += 20;
    Prefs().SetInt(keys::kTotalScore, TotalScore);
    SetActive(RewardPanel, false);
    SetActive(button20, true);
    isRewardPanelOff = true;
}

Routine Level01::waitForAdBonusScoreAnim() {
    SetActive(gemsAnimation, true);
    co_await WaitForSeconds{1.5f};
    SetActive(gemsAnimation, false);
    if (isRewardAdShown) {
        TotalScore += 40;
        Prefs().SetInt(keys::kTotalScore, TotalScore);
        isRewardAdShown = false;
    }
    SetActive(RewardPanel, false);
    SetActive(rewardBonusBtn, true);
    isRewardPanelOff = true;
}

void Level01::NextButtonAction() {
    SetActive(RewardPanel, false);
}

void Level01::PauseGame() {
    SetActive(pausePanel, true);
    Time().SetTimeScale(0.f);
    if (AdCalls* ads = Ads()) ads->ShowAppOpenAdIfAvailable();
    ToggleMusic();
    PlayButtonSound();
}

void Level01::ResumeGame() {
    Time().SetTimeScale(1.f);
    SetActive(pausePanel, false);
    ToggleMusic();
    PlayButtonSound();
}

void Level01::HomeMenu() {
    Time().SetTimeScale(1.f);
    engine().LoadScene(0);
    ToggleMusic();
    PlayButtonSound();
}

void Level01::_LevelBtnAction(int levelBtnNo) {
    levelIndex = levelBtnNo;
}

// --- steps -------------------------------------------------------------------------------------

void Level01::TurnOnRewardPanel() {
    StartCoroutine(TurnOnRewardPanelRoutine());
}

Routine Level01::TurnOnRewardPanelRoutine() {
    SetActive(MomCharacterController, false);
    isRewardPanelOff = false;
    SetActive(RewardPanel, true);
    co_return;
}

Routine Level01::WaitForAppOpenAd() {
    co_await WaitForSeconds{15.f};
    if (AdCalls* ads = Ads()) ads->ShowAppOpenAdIfAvailable();
}

void Level01::ObjectBlinking(Renderer* rendererObj) {
    if (!rendererObj) return;
    const float p = PingPong(Time().time(), 1.5f);
    rendererObj->color = glm::mix(colorStart, colorEnd, p / 1.5f);
}

void Level01::ObjectColorReset(Renderer* rendererObj) {
    if (rendererObj) rendererObj->color = colorStart;
}

void Level01::MapPointSet(GameObject* mapPoint) {
    if (mapObjectPoint && mapPoint)
        mapObjectPoint->transform().SetPosition(mapPoint->transform().position());
}

bool Level01::CleaningPasses(float reading, float threshold) {
    // A full 100 passes too: a surface rubbed from below the threshold to spotless between two
    // frames must not leave the step waiting forever.
    return std::isfinite(reading) && reading >= threshold && reading <= 100.f;
}

bool Level01::Converse(const Conversation& conversation, bool& doneFlag) {
    SetActive(dialoguePanel, true);
    for (const Conversation::Line& line : conversation.lines) {
        if (line.index != counter) continue;
        if (nameText) nameText->SetText(std::string(line.speaker));
        if (dialogueText) dialogueText->SetText(std::string(line.text));
        return false;
    }
    if (counter == conversation.endIndex) {
        SetActive(dialoguePanel, false);
        doneFlag = true;
        return true;
    }
    return false;
}

void Level01::LevelEnd(GameObject* lastObject) {
    if (levelEnded_) return;
    levelEnded_ = true;
    SetActive(lastObject, false);
    SetActive(levelEndPanel, true);
    if (AdCalls* ads = Ads()) ads->ShowInterstitialAd();
    std::string_view unlock = keys::UnlockKeyAfterLevel(levelIndex);
    if (!unlock.empty()) Prefs().SetInt(unlock, 1);
}

}  // namespace game
