// The level menu: a lock overlay over each of levels 2 to 5 until the level before writes its
// unlock key 1 (read every frame, one-way), and level buttons that go through the loading
// overlay, 2.5 s of game time, to the level's scene.

#include <gtest/gtest.h>

#include <map>

#include "menus/LevelMenu.h"
#include "platform/log/Log.h"
#include "support/GameFixture.h"

namespace {

using game::LevelMenu;

// The overlays start active, with no active flag of their own, and are listed in level order,
// Lock2 first, while Loading starts hidden. The number in each overlay's name is what Locked()
// builds its lookup from, so the two must change together.
constexpr const char* kLevelMenu = R"({"objects": [
  {"name": "LevelMenu", "components": [{"type": "LevelMenu",
    "LockedButtonLists": ["Lock2", "Lock3", "Lock4", "Lock5"], "loadingPanel": "Loading"}]},
  {"name": "Lock2"}, {"name": "Lock3"}, {"name": "Lock4"}, {"name": "Lock5"},
  {"name": "Loading", "active": false}]})";

class LevelMenuTest : public testing_support::GameFixture {
protected:
    // Only level 1 has a scene beside the menu, and an empty one is enough because the tests look
    // at its name alone. Level 2 is left out on purpose: the unbuilt-level test needs its load to
    // be refused.
    engine::Engine& StartMenu() {
        return Start(testing_support::GameFiles{
            {{"LevelMenu", kLevelMenu}, {"FullPrototypeLevel01", R"({"objects": []})"}}, {}});
    }
    std::string Scene() const { return engine_->ActiveScene()->name(); }
    // Works for levels 2 to 5 only, the ones with an overlay in the scene.
    bool Locked(int level) { return Object("Lock" + std::to_string(level)).activeSelf(); }
};

// A key counts only when it is exactly 1: the third case writes 2 and -1 and every overlay stays.
// The second case opens level 3 while level 2 is still locked, so no overlay depends on another.
TEST_F(LevelMenuTest, EachOverlayGoesWithItsOwnUnlockKeyOnly) {
    const struct {
        std::map<std::string, int> keys;
        std::map<int, bool> locked;
    } cases[] = {
        {{}, {{2, true}, {3, true}, {4, true}, {5, true}}},
        {{{"Level03Value", 1}}, {{2, true}, {3, false}, {4, true}, {5, true}}},
        {{{"Level02Value", 2}, {"Level04Value", -1}}, {{2, true}, {3, true}, {4, true}, {5, true}}},
        {{{"Level02Value", 1}, {"Level03Value", 1}, {"Level04Value", 1}, {"Level05Value", 1}},
         {{2, false}, {3, false}, {4, false}, {5, false}}},
    };
    for (const auto& c : cases) {
        engine::Engine& e = StartMenu();
        for (const auto& [key, value] : c.keys)
            e.Prefs().SetInt(key, value);
        RunFrames(1);
        for (const auto& [level, locked] : c.locked)
            EXPECT_EQ(Locked(level), locked)
                << "level " << level << ", " << c.keys.size() << " keys";
        // An overlay that has gone never returns, so each case needs a fresh engine.
        engine_.reset();
    }
}

TEST_F(LevelMenuTest, AKeyWrittenWhileTheMenuIsOpenUnlocksInTheNextFrameForGood) {
    engine::Engine& e = StartMenu();
    RunFrames(2);
    EXPECT_TRUE(Locked(4));
    e.Prefs().SetInt("Level04Value", 1);
    RunFrames(1);
    EXPECT_FALSE(Locked(4));
    e.Prefs().SetInt("Level04Value", 0);
    RunFrames(2);
    EXPECT_FALSE(Locked(4)) << "an overlay is never put back";
}

TEST_F(LevelMenuTest, ALevelButtonLoadsItsLevelBehindTheOverlayInGameTime) {
    engine::Engine& e = StartMenu();
    RunFrames(1);
    Get<LevelMenu>("LevelMenu").PlayLevel(1);
    EXPECT_TRUE(Object("Loading").activeSelf()) << "the overlay shows at once";
    e.Time().SetTimeScale(0.f);
    RunSeconds(5);
    EXPECT_EQ(Scene(), "LevelMenu") << "the wait stands still while the game is paused";
    e.Time().SetTimeScale(1.f);
    // 2.3 s and then 0.3 s more put the two checks on either side of the 2.5 s wait. The 5 s spent
    // at time scale 0 must add nothing, or the scene would already have changed here.
    RunSeconds(2.3);
    EXPECT_EQ(Scene(), "LevelMenu");
    RunSeconds(0.3);
    EXPECT_EQ(Scene(), "FullPrototypeLevel01");
}

TEST_F(LevelMenuTest, ALockedLevelDoesNotLoadAndAnUnbuiltOneLeavesTheMenuUsable) {
    engine::Engine& e = StartMenu();
    RunFrames(1);
    LevelMenu& menu = Get<LevelMenu>("LevelMenu");
    // The capture has to exist before the press, or the message about the lock would be missed.
    engine::log::ScopedCapture log;
    menu.PlayLevel(2);
    EXPECT_FALSE(Object("Loading").activeSelf());
    EXPECT_TRUE(log.Contains("Level 2 is locked"));
    menu.PlayLevel(7);  // not on the menu
    EXPECT_FALSE(Object("Loading").activeSelf());

    // Unlocked but not in this build: the load is refused and the overlay goes again.
    e.Prefs().SetInt("Level02Value", 1);
    // The menu notices the new key in its own frame, so one must pass before the press.
    RunFrames(1);
    menu.PlayLevel(2);
    EXPECT_TRUE(Object("Loading").activeSelf());
    // 3 s outlasts the 2.5 s wait, so the refused load has been tried by the time the overlay is
    // checked.
    RunSeconds(3);
    EXPECT_EQ(Scene(), "LevelMenu");
    EXPECT_FALSE(Object("Loading").activeSelf());
    menu.PlayLevel(1);  // and the menu still works
    RunSeconds(2.6);
    EXPECT_EQ(Scene(), "FullPrototypeLevel01");
}

}  // namespace
