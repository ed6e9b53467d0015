/*
 * Carries out what level scripts ask for step by step: highlighting a prop, reading the action
 * press, running a conversation, showing a timed chore, paying the reward. The verbs meant for
 * every frame keep little state of their own and work from the clock, the dialogue counter and the
 * player controller's static flags. Steps and rewards meet in isRewardPanelOff, which falls when
 * the reward panel opens and rises when a collection routine has closed it. The score lives in a
 * static and in the preferences, and StartUp must run first to load it and clear flags left by
 * another scene.
 */
#include "level/LevelCore.h"

#include <cmath>

#include "level/ObjectSwitches.h"
#include "level/StepDestinations.h"
#include "platform/log/Log.h"
#include "platform/math/Saturating.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Renderer.h"
#include "platform/time/GameTime.h"
#include "platform/ui/UIGraphic.h"
#include "player/DIalogueManager.h"
#include "player/DetectObject.h"
#include "player/RigidbodyFirstPersonController.h"
#include "player/SpeakingCharacter.h"
#include "shared/LevelTable.h"
#include "shared/ManagerCalls.h"
#include "shared/PrefKeys.h"

namespace game {

using namespace engine;
using P = RigidbodyFirstPersonController;

namespace {

void PlayButtonSound() {
    if (auto* s = ButtonSoundCalls::Live().Get()) s->PlayButtonSound();
}
void ToggleMusic() {
    if (auto* m = MusicCalls::Live().Get()) m->BackgroundMusicAction();
}
// The result can be null; the callers test it and then go on without the ad.
AdCalls* Ads() {
    return AdCalls::Live().Get();
}

// Runs from 0 up to length and back, repeating. With length 1.5 the period is 3, so t = 1 gives 1,
// t = 2 gives 3 - 2 = 1 and t = 3 gives 0. The remainder is taken in double so that a large t does
// not lose its fraction before it is narrowed to float.
float PingPong(double t, float length) {
    double period = 2.0 * length;
    double m = std::fmod(t, period);
    if (m < 0) m += period;
    return static_cast<float>(m <= length ? m : period - m);
}

}  // namespace

void LevelCore::Describe(PartBuilder<LevelCore>& part) {
    part.Field("levelIndex", &LevelCore::levelIndex)
        .Field("direcionalText", &LevelCore::direcionalText)
        .Field("nameText", &LevelCore::nameText)
        .Field("dialogueText", &LevelCore::dialogueText)
        .Field("dialoguePanel", &LevelCore::dialoguePanel)
        .Field("RewardPanel", &LevelCore::RewardPanel)
        .Field("button20", &LevelCore::button20)
        .Field("rewardBonusBtn", &LevelCore::rewardBonusBtn)
        .Field("gemsAnimation", &LevelCore::gemsAnimation)
        .Field("totalScoreTxt", &LevelCore::totalScoreTxt)
        .Field("levelEndPanel", &LevelCore::levelEndPanel)
        .Field("pausePanel", &LevelCore::pausePanel)
        .Field("checkInternetConnectionPanel", &LevelCore::checkInternetConnectionPanel)
        .Field("checkInternetConnectionPanelPlayer", &LevelCore::checkInternetConnectionPanelPlayer)
        .Field("MomCharacterController", &LevelCore::MomCharacterController)
        .Field("mapObjectPoint", &LevelCore::mapObjectPoint)
        .Field("colorStart", &LevelCore::colorStart)
        .Field("colorEnd", &LevelCore::colorEnd)
        .Field("percentage", &LevelCore::percentage)
        .Field("value", &LevelCore::value)
        .Method("ButtonCunter", &LevelCore::ButtonCunter)
        .Method("CollectScore20", &LevelCore::CollectScore20)
        .Method("CollectAdScore40", &LevelCore::CollectAdScore40)
        .Method("NextButtonAction", &LevelCore::NextButtonAction)
        .Method("PauseGame", &LevelCore::PauseGame)
        .Method("ResumeGame", &LevelCore::ResumeGame)
        .Method("HomeMenu", &LevelCore::HomeMenu)
        .Method("_LevelBtnAction", &LevelCore::_LevelBtnAction)
        .Static(&TotalScore, 0)
        .Static(&isRewardAdShown, false)
        .Static(&isAppOpenAdShowed, false)
        .Static(&LevelSignals::playingLevel, 0);
}

void LevelCore::ResetStaticVariables() {
    P::ClearFlags();
}

const LevelRow* LevelCore::Row() const {
    return FindLevel(levelIndex);
}

// --- the frame's pieces ------------------------------------------------------------------------

void LevelCore::StartUp() {
    // The pause menu and the level-end menu stand over the level: while one is up, the player's
    // input reaches only it.
    engine().Ui().AddOverlay(pausePanel);
    engine().Ui().AddOverlay(levelEndPanel);
    // 1. Step flags to their start values (fields start so with each controller).
    isRewardPanelOff = false;
    percentage = 0.f;
    value = 0.f;
    // 2. The saved score, if any.
    if (Prefs().HasKey(keys::kTotalScore)) TotalScore = Prefs().GetInt(keys::kTotalScore);
    // 3. Meters created full at the first level start; never reset here.
    CreateSavedMeters();
    // 4. The location flags, and no line shown yet.
    ResetStaticVariables();
    SpeakingCharacter::lineSpeaker.clear();
    // 5. The no-connection overlays.
    UpdateConnectivityOverlay();
    // 6. A bonus left over from another scene is not paid here.
    isRewardAdShown = false;
    LevelSignals::playingLevel = levelIndex;
}

// The stored score wins over the one in memory. With no saved key, both the static and the text
// stay as they are.
void LevelCore::RefreshScoreDisplay() {
    if (Prefs().HasKey(keys::kTotalScore)) {
        TotalScore = Prefs().GetInt(keys::kTotalScore);
        if (totalScoreTxt) totalScoreTxt->SetText(std::to_string(TotalScore));
    }
}

void LevelCore::RequestAppOpenOnce() {
    // The flag is static and goes up before the wait begins, so calls in later frames do not start
    // a second coroutine.
    if (!isAppOpenAdShowed) {
        isAppOpenAdShowed = true;
        StartCoroutine(WaitForAppOpenAd());
    }
}

void LevelCore::UpdateConnectivityOverlay() {
    const bool offline = !engine().Network().reachable();
    SetActive(checkInternetConnectionPanel, offline);
    SetActive(checkInternetConnectionPanelPlayer, offline);
}

void LevelCore::SetHint(std::string_view text) {
    if (direcionalText) direcionalText->SetText(std::string(text));
}

// --- buttons -----------------------------------------------------------------------------------

void LevelCore::ButtonCunter() {
    // One step per frame: the script reads counter once a frame and ends a conversation on an
    // exact match, so two presses between frames must not skip past the end.
    const std::int64_t frame = Time().frameCount();
    if (frame == counterFrame_) return;
    counterFrame_ = frame;
    // Saturating, so the counter stops at its largest value instead of overflowing.
    engine::SaturatingIncrement(counter);
}

void LevelCore::BeginCollection() {
    // One collection per panel: the other button goes too, or a second routine would pay
    // again and could close the next step's panel unpaid.
    collecting_ = true;
    SetActive(button20, false);
    SetActive(rewardBonusBtn, false);
}

void LevelCore::CollectScore20() {
    if (collecting_) return;
    // The step gate stays down through the wait; the routine raises it once the panel is closed.
    isRewardPanelOff = false;
    BeginCollection();
    if (AdCalls* ads = Ads()) ads->ShowInterstitialAd();
    StartCoroutine(waitForScoreAnim());
}

void LevelCore::CollectAdScore40() {
    if (collecting_) return;
    isRewardPanelOff = false;
    BeginCollection();
    if (AdCalls* ads = Ads()) ads->ShowRewardedAd();
    StartCoroutine(waitForAdBonusScoreAnim());
}

// After the 1.5 second wait there is no further suspension, so a step that polls isRewardPanelOff
// in a later frame finds the score saved, the panel closed and the buttons ready for the next
// reward.
Routine LevelCore::waitForScoreAnim() {
    SetActive(gemsAnimation, true);
    co_await WaitForSeconds{1.5f};
    SetActive(gemsAnimation, false);
    TotalScore = engine::SaturatingAdd(TotalScore, 20);
    Prefs().SetInt(keys::kTotalScore, TotalScore);
    ScoreCounted();
    SetActive(RewardPanel, false);
    SetActive(button20, true);
    SetActive(rewardBonusBtn, true);
    collecting_ = false;
    isRewardPanelOff = true;
}

Routine LevelCore::waitForAdBonusScoreAnim() {
    SetActive(gemsAnimation, true);
    co_await WaitForSeconds{1.5f};
    SetActive(gemsAnimation, false);
    // The bonus depends on the flag at the moment the wait ends. If it is down, the panel still
    // closes and the gate still opens, only without the 40, so the level cannot get stuck on an ad
    // that was not shown.
    if (isRewardAdShown) {
        TotalScore = engine::SaturatingAdd(TotalScore, 40);
        Prefs().SetInt(keys::kTotalScore, TotalScore);
        ScoreCounted();
        // Lowered on payment, so one ad is not paid twice.
        isRewardAdShown = false;
    }
    SetActive(RewardPanel, false);
    SetActive(rewardBonusBtn, true);
    SetActive(button20, true);
    collecting_ = false;
    isRewardPanelOff = true;
}

void LevelCore::ScoreCounted() {
    // The score counts up with a run of ticks, and the phone gives a short buzz.
    engine().Sounds().Play("score_count",
                           totalScoreTxt ? totalScoreTxt->gameObject() : gameObject(), 0.7f);
    engine().Sounds().Vibrate(kRewardBuzzMs);
}

void LevelCore::NextButtonAction() {
    SetActive(RewardPanel, false);
}

void LevelCore::PauseGame() {
    SetActive(pausePanel, true);
    Time().Hold(kPauseHold);
    if (AdCalls* ads = Ads()) ads->ShowAppOpenAdIfAvailable();
    ToggleMusic();
    PlayButtonSound();
}

void LevelCore::ResumeGame() {
    Time().Release(kPauseHold);
    SetActive(pausePanel, false);
    ToggleMusic();
    PlayButtonSound();
}

void LevelCore::HomeMenu() {
    // Let go before the load, so a refused load does not leave the level frozen behind the menu.
    Time().Release(kPauseHold);
    // A refused load is logged by the engine; the level goes on underneath.
    if (std::string error = engine().LoadScene(0); !error.empty()) log::Warning(error);
    ToggleMusic();
    PlayButtonSound();
}

void LevelCore::_LevelBtnAction(int levelBtnNo) {
    // This also changes the row that Row() finds, and with it the unlock key LevelEnd writes.
    levelIndex = levelBtnNo;
}

// --- step verbs --------------------------------------------------------------------------------

void LevelCore::TurnOnRewardPanel() {
    StartCoroutine(TurnOnRewardPanelRoutine());
}

Routine LevelCore::TurnOnRewardPanelRoutine() {
    SetActive(MomCharacterController, false);
    // From here a step waiting on the gate holds until a collection has run to its end.
    isRewardPanelOff = false;
    SetActive(RewardPanel, true);
    co_return;
}

Routine LevelCore::WaitForAppOpenAd() {
    co_await WaitForSeconds{15.f};
    if (AdCalls* ads = Ads()) ads->ShowAppOpenAdIfAvailable();
}

// Call it every frame while the prop should blink: the colour is worked out from the clock, and
// the note that draws the beacon carries the current frame number. One blink takes 3 seconds; at
// time 0.75 the mix is 0.75 / 1.5 = 0.5, halfway between the two colours.
void LevelCore::ObjectBlinking(Renderer* rendererObj) {
    if (!rendererObj) return;
    const float p = PingPong(Time().time(), 1.5f);
    rendererObj->color = glm::mix(colorStart, colorEnd, p / 1.5f);
    StepDestinations::Note(rendererObj->gameObject().transform().position(), Time().frameCount());
}

void LevelCore::ObjectColorReset(Renderer* rendererObj) {
    // The resting colour is colorStart, not whatever colour the renderer had before it blinked.
    if (rendererObj) rendererObj->color = colorStart;
}

void LevelCore::MapPointSet(GameObject* mapPoint) {
    if (mapObjectPoint && mapPoint)
        mapObjectPoint->transform().SetPosition(mapPoint->transform().position());
    // Noted even when the level has no map marker, so the place can still get its beacon.
    if (mapPoint) StepDestinations::Note(mapPoint->transform().position(), Time().frameCount());
}

// Only reads the press. It stays up until ConsumeAction, so a step that acts on it must consume
// it, or a later check could act on the same press.
bool LevelCore::IsUsed(std::string_view name) {
    return DetectObject::detectObjectName == name && P::isActionStart;
}

bool LevelCore::IsUsedInView(std::string_view upperName) {
    return P::raycastHitObjectName == upperName && P::isActionStart;
}

void LevelCore::ConsumeAction() {
    P::isActionStart = false;
}

// Belongs in each frame of the step, since the blink moves on only when called; Unhighlight ends
// it.
void LevelCore::Highlight(GameObject* prop) {
    ObjectBlinking(RendererOf(prop));
    SetColliderEnabled(prop, true);
}

void LevelCore::Unhighlight(GameObject* prop) {
    SetColliderEnabled(prop, false);
    ObjectColorReset(RendererOf(prop));
}

void LevelCore::PickUp(GameObject* inWorld, GameObject* inHand) {
    SetActive(inHand, true);
    SetActive(inWorld, false);
}

void LevelCore::Place(GameObject* inHand, GameObject* placed) {
    SetActive(placed, true);
    SetActive(inHand, false);
}

// doneFlag is a reference kept across the wait, so it must refer to something that outlives the
// coroutine, such as a field of the level, and not a local of the caller.
Routine LevelCore::TimedChore(GameObject* task, GameObject* prop, float seconds, bool& doneFlag) {
    SetActive(MomCharacterController, false);
    SetActive(task, true);
    if (prop) Unhighlight(prop);
    co_await WaitForSeconds{seconds};
    SetActive(task, false);
    doneFlag = true;
    TurnOnRewardPanel();
}

bool LevelCore::CleaningPasses(float reading, float threshold) {
    // A full 100 passes too: a surface rubbed from below the threshold to spotless between two
    // frames must not leave the step waiting forever.
    return std::isfinite(reading) && reading >= threshold && reading <= 100.f;
}

bool LevelCore::Converse(const Conversation& conversation, bool& doneFlag) {
    // The level's conversation is the one shown: a bystander's box that is open closes.
    DIalogueManager::CloseEveryOpenBox();
    SetActive(dialoguePanel, true);
    for (const Conversation::Line& line : conversation.lines) {
        // Lines are tried before the end, so no line may use endIndex as its index: it would
        // return here and the conversation would not end at that value. Of two lines with the same
        // index, the first is shown.
        if (line.index != counter) continue;
        if (nameText) nameText->SetText(std::string(line.speaker));
        if (dialogueText) dialogueText->SetText(std::string(line.text));
        SpeakingCharacter::lineSpeaker = line.speaker;
        return false;
    }
    if (counter == conversation.endIndex) {
        SetActive(dialoguePanel, false);
        SpeakingCharacter::lineSpeaker.clear();
        doneFlag = true;
        return true;
    }
    // A counter with neither a line nor the end leaves the panel open with the text it had.
    return false;
}

void LevelCore::LevelEnd(GameObject* lastObject) {
    // Later calls do nothing, so a script may call this every frame without asking for another ad.
    if (levelEnded_) return;
    levelEnded_ = true;
    SetActive(lastObject, false);
    SetActive(levelEndPanel, true);
    if (AdCalls* ads = Ads()) ads->ShowInterstitialAd();
    const LevelRow* row = Row();
    if (row && !row->unlockKey.empty()) Prefs().SetInt(row->unlockKey, 1);
}

}  // namespace game
