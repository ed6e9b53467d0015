#include "menus/NextMenu.h"

#include "menus/LoadingOverlay.h"
#include "menus/MenuScenes.h"
#include "menus/MenuSounds.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/TypeRegistry.h"
#include "shared/LevelSignals.h"
#include "shared/LevelTable.h"

namespace game {

void NextMenu::Describe(engine::TypeBuilder<NextMenu>& type) {
    type.Field("loadingPanel", &NextMenu::loadingPanel)
        .Field("rateAppLink", &NextMenu::rateAppLink)
        .Method("GoNextLevel", &NextMenu::GoNextLevel)
        .Method("ReplayTheLevel", &NextMenu::ReplayTheLevel)
        .Method("goToMainMenu", &NextMenu::goToMainMenu)
        .Method("RateGame", &NextMenu::RateGame)
        .Method("ShowInterstitialAd", &NextMenu::ShowInterstitialAd)
        .Static(&levelNo, 0);
}

void NextMenu::Start() {
    LearnPlayingLevel();
}

void NextMenu::LearnPlayingLevel() {
    // Read again at each press: the level controller may start after this menu in the scene.
    if (FindLevel(LevelSignals::playingLevel)) levelNo = LevelSignals::playingLevel;
}

void NextMenu::waitForLoading(const std::string& levelName) {
    // The overlay covers the panel at once, so a second press cannot come; a refused load
    // takes the overlay down and the panel works again.
    StartCoroutine(LoadBehindOverlay(*this, loadingPanel, levelName, kLoadingSeconds));
}

void NextMenu::GoNextLevel() {
    LearnPlayingLevel();
    const int next = levelNo + 1 > static_cast<int>(kLevelTable.size()) ? 1 : levelNo + 1;
    const LevelRow* row = FindLevel(next);
    if (row && IsBuilt(*this, std::string(row->sceneName))) {
        levelNo = next;
        waitForLoading(std::string(row->sceneName));
        if (!row->activeKey.empty()) Prefs().SetInt(row->activeKey, 10);
    } else {
        engine::log::Info("Level " + std::to_string(next) +
                          " is not in this build; going to the level menu");
        waitForLoading(std::string(kLevelMenuScene));
    }
    PlayButtonSound();
}

void NextMenu::ReplayTheLevel() {
    LearnPlayingLevel();
    if (const LevelRow* row = FindLevel(levelNo)) {
        const std::string scene = std::string(row->sceneName);
        waitForLoading(IsBuilt(*this, scene) ? scene : std::string(kLevelMenuScene));
    }
    PlayButtonSound();
}

void NextMenu::goToMainMenu() {
    // The engine logs a refused load.
    (void)engine().LoadScene(std::string(kMainMenuScene));
    PlayButtonSound();
}

void NextMenu::RateGame() {
    PlayButtonSound();
    engine().Links().Open(rateAppLink);
}

}  // namespace game
