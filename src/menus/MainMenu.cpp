/*
 * Handles the main menu's buttons in three ways. Level menu and store presses start a coroutine
 * that loads the scene behind the shared loading panel, link presses open an address right away,
 * and the settings presses only switch a panel on or off. The sound calls go through the live
 * players, so the menu holds no reference to them.
 */
#include "menus/MainMenu.h"

#include "menus/LoadingOverlay.h"
#include "menus/MenuScenes.h"
#include "menus/MenuSounds.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeRegistry.h"

namespace game {

void MainMenu::Describe(engine::TypeBuilder<MainMenu>& type) {
    type.Field("settingPanel", &MainMenu::settingPanel)
        .Field("loadingPanel", &MainMenu::loadingPanel)
        .Field("appStoreLink", &MainMenu::appStoreLink)
        .Field("rateAppLink", &MainMenu::rateAppLink)
        .Field("privacyPolicyLink", &MainMenu::privacyPolicyLink)
        .Field("termsOfUseLink", &MainMenu::termsOfUseLink)
        .Method("GotoLevelMenu", &MainMenu::GotoLevelMenu)
        .Method("GotoStore", &MainMenu::GotoStore)
        .Method("PlayMusic", &MainMenu::PlayMusic)
        .Method("PrivacyPolicy", &MainMenu::PrivacyPolicy)
        .Method("MoreGames", &MainMenu::MoreGames)
        .Method("TermsOfUse", &MainMenu::TermsOfUse)
        .Method("RateGame", &MainMenu::RateGame)
        .Method("SettinPanelActive", &MainMenu::SettinPanelActive)
        .Method("ExitSettinPanel", &MainMenu::ExitSettinPanel);
}

// The wait of kLoadingSeconds (2.5) happens inside the routine, so it does not hold up the button
// sound below.
void MainMenu::GotoLevelMenu() {
    StartCoroutine(waitForLoading());
    PlayButtonSound();
}

// Not a coroutine itself: it hands on the routine made by LoadBehindOverlay, and nothing here runs
// after the load.
engine::Routine MainMenu::waitForLoading() {
    return LoadBehindOverlay(*this, loadingPanel, std::string(kLevelMenuScene), kLoadingSeconds);
}

void MainMenu::GotoStore() {
    StartCoroutine(waitForStore());
    PlayButtonSound();
}

engine::Routine MainMenu::waitForStore() {
    return LoadBehindOverlay(*this, loadingPanel, std::string(kStoreScene), kLoadingSeconds);
}

void MainMenu::PlayMusic() {
    // The sound first: pressed while the music plays it is heard, pressed to resume it is not.
    PlayButtonSound();
    // ButtonAudioManager reads the music's state at the moment it is called, so toggling first
    // would swap which press is heard.
    ToggleBackgroundMusic();
}

void MainMenu::PrivacyPolicy() {
    engine().Links().Open(privacyPolicyLink);
    PlayButtonSound();
}

void MainMenu::MoreGames() {
    engine().Links().Open(appStoreLink);
    PlayButtonSound();
}

void MainMenu::TermsOfUse() {
    engine().Links().Open(termsOfUseLink);
    PlayButtonSound();
}

void MainMenu::RateGame() {
    engine().Links().Open(rateAppLink);
    PlayButtonSound();
}

// With no panel set, opening and closing both do nothing.
void MainMenu::SettinPanelActive() {
    if (settingPanel) settingPanel->SetActive(true);
}

void MainMenu::ExitSettinPanel() {
    if (settingPanel) settingPanel->SetActive(false);
}

}  // namespace game
