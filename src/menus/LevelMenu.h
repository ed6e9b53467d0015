#pragma once
// The level menu: a button per level 1 to 5, a lock overlay over each of levels 2 to 5 that
// goes once the level is unlocked (read again every frame), and a way back to the main menu.
// An overlay is never put back: unlocking is one-way.

#include <vector>

#include "platform/scene/Behaviour.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class LevelMenu : public engine::Behaviour {
public:
    /// Lock overlays: entry 0 covers level 2, entry 1 level 3, entry 2 level 4, entry 3 level 5.
    std::vector<engine::GameObject*> LockedButtonLists;
    engine::GameObject* loadingPanel = nullptr;

    /// The levels the menu offers (level 6 is reached by "Next" from level 5).
    static constexpr int kMenuLevels = 5;

    static constexpr const char* kTypeName = "LevelMenu";
    static void Describe(engine::TypeBuilder<LevelMenu>& type);

    void Update() override;

    /// A level button: loads the level behind the loading overlay if it is unlocked.
    void PlayLevel(int levelNo);
    /// The back button.
    void BackToMainMenu();

    /// Level 1 always; levels 2 to 5 once the level before wrote its unlock key 1.
    bool IsUnlocked(int levelNo) const;
};

}  // namespace game
