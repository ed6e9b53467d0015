// The level-end menu: "Next" goes to the level after the one being played (not a count of
// presses), writes that level's "LevelNNActive" key 10, and leads only to a level the build
// holds, otherwise to the level menu; "Replay" reloads the level being played; a refused load
// never leaves the loading overlay up.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "menus/NextMenu.h"
#include "shared/LevelSignals.h"
#include "shared/LevelTable.h"
#include "support/GameFixture.h"

namespace {

using game::NextMenu;

constexpr const char* kLevelEnd = R"({"objects": [
  {"name": "NextMenu", "components": [{"type": "NextMenu", "loadingPanel": "Loading"}]},
  {"name": "Loading", "active": false}]})";
constexpr const char* kEmpty = R"({"objects": []})";

class NextMenuTest : public testing_support::GameFixture {
protected:
    /// The level-end scene at position 0, then the menus (unless left out) and these levels.
    engine::Engine& StartAtLevelEnd(int playing, const std::vector<int>& builtLevels,
                                    bool withMenus = true) {
        testing_support::GameFiles files{{{"End", kLevelEnd}}, {}};
        if (withMenus) {
            files.scenes.emplace_back("LevelMenu", kEmpty);
            files.scenes.emplace_back("MainMenu", kEmpty);
        }
        for (int level : builtLevels)
            files.scenes.emplace_back(std::string(game::FindLevel(level)->sceneName), kEmpty);
        game::LevelSignals::playingLevel = playing;
        engine::Engine& e = Start(files);
        RunFrames(1);
        return e;
    }
    NextMenu& Menu() { return Get<NextMenu>("NextMenu"); }
    std::string Scene() const { return engine_->ActiveScene()->name(); }
};

TEST_F(NextMenuTest, NextGoesToTheLevelAfterTheOneBeingPlayed) {
    const struct {
        int playing;
        std::vector<int> built;
        const char* scene;
        const char* key;  // written 10; null: no key
    } cases[] = {
        {1, {1, 2}, "FullPrototypeLevel02_Medical", "Level02Active"},
        {4, {5}, "FullPrototypeLevel05_Medical", "Level05Active"},
        {5, {6}, "FullPrototypeLevel06", "Level06Active"},
        {9, {1}, "FullPrototypeLevel01", nullptr},
        {1, {1}, "LevelMenu", nullptr},  // level 2 is not in this build
        {3, {5}, "LevelMenu", nullptr},  // no skipping past an unbuilt level
    };
    for (const auto& c : cases) {
        engine::Engine& e = StartAtLevelEnd(c.playing, c.built);
        Menu().GoNextLevel();
        EXPECT_TRUE(Object("Loading").activeSelf());
        RunSeconds(2.4);
        EXPECT_EQ(Scene(), "End");
        RunSeconds(0.2);
        EXPECT_EQ(Scene(), c.scene) << "after level " << c.playing;
        for (const game::LevelRow& row : game::kLevelTable) {
            if (row.activeKey.empty()) continue;
            const bool written = c.key && row.activeKey == c.key;
            EXPECT_EQ(e.Prefs().GetInt(row.activeKey), written ? 10 : 0)
                << row.activeKey << " after level " << c.playing;
        }
        engine_.reset();
        game::ResetGameStatics();
    }
}

TEST_F(NextMenuTest, ReplayReloadsTheLevelBeingPlayedAndNothingBeforeAnyLevel) {
    engine::Engine& e = StartAtLevelEnd(3, {3});
    Menu().ReplayTheLevel();
    RunSeconds(2.6);
    EXPECT_EQ(Scene(), "FullPrototypeLevel03");
    EXPECT_EQ(NextMenu::levelNo, 3);
    EXPECT_FALSE(e.Prefs().HasKey("Level03Active"));
    engine_.reset();

    game::ResetGameStatics();
    StartAtLevelEnd(0, {1});
    Menu().ReplayTheLevel();
    EXPECT_FALSE(Object("Loading").activeSelf());
    RunSeconds(3);
    EXPECT_EQ(Scene(), "End");
}

TEST_F(NextMenuTest, ARefusedLoadTakesTheOverlayDownAgain) {
    StartAtLevelEnd(1, {1}, /*withMenus=*/false);
    Menu().GoNextLevel();
    EXPECT_TRUE(Object("Loading").activeSelf());
    RunSeconds(3);
    EXPECT_EQ(Scene(), "End");
    EXPECT_FALSE(Object("Loading").activeSelf()) << "the player can choose again";
    Menu().GoNextLevel();
    EXPECT_TRUE(Object("Loading").activeSelf()) << "and the panel still answers";
}

TEST_F(NextMenuTest, MainMenuLoadsAtOnceAndAPausedGameHoldsTheWait) {
    engine::Engine& e = StartAtLevelEnd(1, {1, 2});
    Menu().GoNextLevel();
    e.Time().SetTimeScale(0.f);  // an ad is open
    RunSeconds(4);
    EXPECT_EQ(Scene(), "End");
    e.Time().SetTimeScale(1.f);
    RunSeconds(2.6);
    EXPECT_EQ(Scene(), "FullPrototypeLevel02_Medical");
    engine_.reset();

    game::ResetGameStatics();
    StartAtLevelEnd(1, {1});
    Menu().goToMainMenu();
    RunFrames(1);
    EXPECT_EQ(Scene(), "MainMenu");
}

}  // namespace
