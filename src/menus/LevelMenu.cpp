/*
 * Opens levels from the saved unlock keys: one test both hides the lock overlays each frame and
 * decides whether a press loads a level. The load runs as a coroutine of this menu, and the button
 * sound follows whether or not the level was open.
 */
#include "menus/LevelMenu.h"

#include "menus/LoadingOverlay.h"
#include "menus/MenuScenes.h"
#include "menus/MenuSounds.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeRegistry.h"
#include "shared/LevelTable.h"

namespace game {

void LevelMenu::Describe(engine::TypeBuilder<LevelMenu>& type) {
    type.Field("LockedButtonLists", &LevelMenu::LockedButtonLists)
        .Field("loadingPanel", &LevelMenu::loadingPanel)
        .Method("PlayLevel", &LevelMenu::PlayLevel)
        .Method("BackToMainMenu", &LevelMenu::BackToMainMenu);
}

bool LevelMenu::IsUnlocked(int levelNo) const {
    if (levelNo == 1) return true;
    if (levelNo < 2 || levelNo > kMenuLevels) return false;
    // The key sits in the row of the level before: level 3 opens when the key in row 2 reads 1. A
    // missing row or an empty key keeps the level locked.
    const LevelRow* before = FindLevel(levelNo - 1);
    return before && !before->unlockKey.empty() && Prefs().GetInt(before->unlockKey) == 1;
}

void LevelMenu::Update() {
    for (int level = 2; level <= kMenuLevels; ++level) {
        const auto entry = static_cast<std::size_t>(level - 2);
        // Level 2 uses entry 0 and level 5 entry 3; a shorter list ends the loop early, and a null
        // entry is skipped.
        if (entry >= LockedButtonLists.size()) break;
        engine::GameObject* overlay = LockedButtonLists[entry];
        if (overlay && IsUnlocked(level)) overlay->SetActive(false);
    }
}

void LevelMenu::PlayLevel(int levelNo) {
    const LevelRow* row = FindLevel(levelNo);
    if (!row || !IsUnlocked(levelNo)) {
        engine::log::Info("Level " + std::to_string(levelNo) + " is locked");
    } else {
        StartCoroutine(
            LoadBehindOverlay(*this, loadingPanel, std::string(row->sceneName), kLoadingSeconds));
    }
    PlayButtonSound();
}

void LevelMenu::BackToMainMenu() {
    // The engine logs a refused load.
    (void)engine().LoadScene(std::string(kMainMenuScene));
    PlayButtonSound();
}

}  // namespace game
