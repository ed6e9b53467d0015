// The game from its first screen, through the headless runner on the shipped scenes: the title
// goes on to the main menu, Play to the level menu behind the loading overlay, a level button to
// its level; the lock overlays follow the unlock keys; Home goes back to the first screen; the
// menus count no play, the fourth start of a later level opens the rating dialog; and the bot,
// started at the first screen, plays level 1 and goes on with "Next".

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/RunGame.h"

namespace {

using testing_support::GameRun;
using testing_support::RunHeadless;

// Gives a path where nothing exists yet; the folder is not created here, and the caller removes it
// after the run. The name keeps tests of one process apart, the process id those of parallel ones.
std::string FreshDataDir(const std::string& name) {
    const std::string dir =
        std::string(HL_BINARY_DIR) + "/tests/" + name + "-" + std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    return dir;
}

/// The scene loads of a run, as (name, t).
std::vector<std::pair<std::string, double>> Loads(const GameRun& run) {
    // The scene a run starts in is an entry too, so a run that loads nothing further gives a list
    // of one.
    std::vector<std::pair<std::string, double>> out;
    for (const auto& l : run.Kind("scene"))
        out.emplace_back(l["name"].get<std::string>(), l["t"].get<double>());
    return out;
}

// Tells whether the object was shown at any time in the run, not whether it was still visible at
// the end or what came before it.
bool Shown(const GameRun& run, const std::string& object) {
    for (const auto& l : run.Kind("shown")) {
        if (l["object"] == object) return true;
    }
    return false;
}

// True only if the trace reports the object being hidden, so an overlay that simply stays up gives
// false.
bool Hidden(const GameRun& run, const std::string& object) {
    for (const auto& l : run.Kind("hidden")) {
        if (l["object"] == object) return true;
    }
    return false;
}

TEST(MenuFlow, FromTheTitleThroughBothMenusToALevel) {
    // Script times count from the start of the run, not from a scene's load. The title ends at
    // about 3 s, so the tap at 4 finds the main menu; the level menu is there at about 6.5, so the
    // tap at 7.5 finds it; the level loads at about 10, within the 11 s of the run.
    auto run = RunHeadless({"--seconds", "11", "--trace"},
                           "{\"t\":4,\"tap\":\"PlayButton\"}\n"
                           "{\"t\":7.5,\"tap\":\"Level1Button\"}\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto loads = Loads(run);
    ASSERT_EQ(loads.size(), 4u) << run.out.substr(0, 2000);
    EXPECT_EQ(loads[0].first, "FirstScene");
    EXPECT_EQ(loads[1].first, "MainMenu");
    EXPECT_NEAR(loads[1].second, 3.0, 0.1) << "the title goes on by itself";
    EXPECT_EQ(loads[2].first, "LevelMenu");
    EXPECT_NEAR(loads[2].second, 4.0 + 2.5, 0.15) << "2.5 s behind the loading overlay";
    EXPECT_EQ(loads[3].first, "FullPrototypeLevel01");
    EXPECT_NEAR(loads[3].second, 7.5 + 2.5, 0.15);
    EXPECT_TRUE(Shown(run, "loadingPanel"));
}

TEST(MenuFlow, TheMainMenuOpensTheStoreAndItsBackButtonReturns) {
    // The store is up at about 3 s, so its close button is tapped at 4, and the run's 8 s leave
    // four more for the way back.
    auto run = RunHeadless({"--scene", "MainMenu", "--seconds", "8", "--trace"},
                           "{\"t\":0.5,\"tap\":\"StoreButton\"}\n"
                           "{\"t\":4,\"tap\":\"StoreCloseButton\"}\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto loads = Loads(run);
    ASSERT_GE(loads.size(), 3u) << run.out.substr(0, 2000);
    EXPECT_EQ(loads[1].first, "Store");
    EXPECT_NEAR(loads[1].second, 0.5 + 2.5, 0.15) << "behind the loading overlay";
    EXPECT_EQ(loads[2].first, "MainMenu") << "Back leads to the main menu";
}

TEST(MenuFlow, TheSettingsPanelOpensTheGamesPages) {
    auto run = RunHeadless({"--scene", "MainMenu", "--seconds", "3", "--trace"},
                           "{\"t\":0.5,\"tap\":\"SettingsButton\"}\n"
                           "{\"t\":1,\"tap\":\"PrivacyPolicyButton\"}\n"
                           "{\"t\":1.5,\"tap\":\"RateGameButton\"}\n"
                           "{\"t\":2,\"tap\":\"CloseSettingsButton\"}\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // Our own pages, from the installed files.
    const std::string pages = "Opening file://" + std::string(HL_SOURCE_DIR) + "/assets/pages/";
    EXPECT_TRUE(run.Logged(pages + "privacy.html"));
    EXPECT_TRUE(run.Logged(pages + "rate.html"));
    EXPECT_TRUE(Shown(run, "settingPanel"));
    EXPECT_TRUE(Hidden(run, "settingPanel"));
}

TEST(MenuFlow, TheLockOverlaysFollowTheUnlockKeys) {
    // Level 3 has the value 1 and loses its lock. Level 2 has the value 2 and keeps it, so a key
    // that is merely set or not zero does not unlock; levels 4 and 5 have no key seeded at all.
    auto run = RunHeadless({"--scene", "LevelMenu", "--pref", "Level03Value=1", "--pref",
                            "Level02Value=2", "--seconds", "0.5", "--trace"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Hidden(run, "Level3Lock"));
    for (const char* lock : {"Level2Lock", "Level4Lock", "Level5Lock"})
        EXPECT_FALSE(Hidden(run, lock)) << lock;

    // A tap on a locked level lands on its lock: nothing loads.
    auto locked = RunHeadless({"--scene", "LevelMenu", "--seconds", "4", "--trace"},
                              "{\"t\":0.5,\"tap\":\"Level2Button\"}\n");
    ASSERT_EQ(locked.status, 0) << locked.err;
    // The one load is the level menu itself. A load begun by the tap at 0.5 would arrive after the
    // overlay's 2.5 s, at about 3 s, so a run of 4 s is long enough for its absence to mean
    // something.
    EXPECT_EQ(Loads(locked).size(), 1u);
    EXPECT_FALSE(Shown(locked, "loadingPanel"));
}

TEST(MenuFlow, HomeInTheLevelGoesBackToTheFirstScreen) {
    auto run = RunHeadless({"--scene", "FullPrototypeLevel01", "--seconds", "2", "--trace"},
                           "{\"t\":0.5,\"tap\":\"PauseButton\"}\n"
                           "{\"t\":1,\"tap\":\"HomeButton\"}\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto loads = Loads(run);
    // The run ends one second after the tap on Home, so this load cannot be waiting out the 2.5 s
    // that the menus spend behind the loading overlay.
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[1].first, "FirstScene");
    EXPECT_EQ(run.Kind("scene")[1]["index"], 0);
}

TEST(MenuFlow, GoingBackAndForthBetweenTheMenusCountsNoPlay) {
    // One session: the title, then main menu -> level menu -> back, four times over, the store,
    // and level 1 started and left for home: no play counted, no rating dialog.
    std::string script = "{\"t\":0.3,\"tap\":\"TapToStart\"}\n";
    double t = 1.0;
    for (int visit = 0; visit < 4; ++visit, t += 4.0)
        script += "{\"t\":" + std::to_string(t) +
                  ",\"tap\":\"PlayButton\"}\n{\"t\":" + std::to_string(t + 3.0) +
                  ",\"tap\":\"BackButton\"}\n";
    script += "{\"t\":" + std::to_string(t) +
              ",\"tap\":\"PlayButton\"}\n{\"t\":" + std::to_string(t + 3.0) +
              ",\"tap\":\"Level1Button\"}\n{\"t\":" + std::to_string(t + 7.0) +
              ",\"tap\":\"PauseButton\"}\n{\"t\":" + std::to_string(t + 7.5) +
              ",\"tap\":\"HomeButton\"}\n";
    auto run = RunHeadless({"--seconds", std::to_string(t + 10.0), "--trace"}, script);
    ASSERT_EQ(run.status, 0) << run.err;
    int mainMenus = 0;
    for (const auto& load : Loads(run))
        mainMenus += load.first == "MainMenu";
    EXPECT_GE(mainMenus, 5) << "the walk went through the main menu again and again";
    EXPECT_FALSE(run.State()["prefs"].contains("TotalGamesPlayed"));
    EXPECT_FALSE(Shown(run, "ReviewPanel"));
}

TEST(MenuFlow, TheFourthStartOfALaterLevelOpensTheRatingDialog) {
    // Levels 2 to 6 are reached only by finishing a level: each start of one is a play.
    const std::string data = FreshDataDir("review");
    for (int runNo = 1; runNo <= 4; ++runNo) {
        auto run = RunHeadless({"--data-dir", data, "--scene", "FullPrototypeLevel02_Medical",
                                "--pref", "ControlsCardSeen=1", "--seconds", "3", "--trace"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.State()["prefs"]["TotalGamesPlayed"], runNo);
        EXPECT_EQ(Shown(run, "ReviewPanel"), runNo == 4) << "run " << runNo;
    }
    std::filesystem::remove_all(data);
}

TEST(MenuFlow, FromTheFirstScreenTheBotPlaysLevelOneAndGoesOnWithNext) {
    // The expected path depends on the scenes listed in the build. The name is searched for with
    // its quotes, so a longer scene name containing it does not match; a file that cannot be
    // opened reads as empty text and counts as a build without level 2.
    std::ifstream buildFile(std::string(HL_SOURCE_DIR) + "/assets/scenes/build.json");
    const std::string build{std::istreambuf_iterator<char>(buildFile), {}};
    const bool level2Built = build.find("\"FullPrototypeLevel02_Medical\"") != std::string::npos;

    const std::string data = FreshDataDir("from-the-start");
    auto run = RunHeadless({"--data-dir", data, "--seconds", "2400", "--autoplay", "--trace"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> names;
    for (const auto& [name, t] : Loads(run))
        names.push_back(name);
    std::vector<std::string> expected = {"FirstScene", "MainMenu", "LevelMenu",
                                         "FullPrototypeLevel01"};
    // "Next" goes to level 2 where this build has it, else to the level menu.
    expected.push_back(level2Built ? "FullPrototypeLevel02_Medical" : "LevelMenu");
    // The bot keeps playing after "Next", so more loads may follow than are compared. The check
    // comes before the resize because resize would fill a list that is too short with empty names
    // instead of cutting it.
    ASSERT_GE(names.size(), expected.size());
    names.resize(expected.size());
    EXPECT_EQ(names, expected);
    const auto& prefs = run.State()["prefs"];
    EXPECT_EQ(prefs["Level02Value"], 1);
    // These keys are checked only when "Next" can lead into level 2; otherwise the bot ends up in
    // the level menu and only the unlock of level 2 is required.
    if (level2Built) {
        EXPECT_EQ(prefs["Level02Active"], 10);
        EXPECT_EQ(prefs["Level03Value"], 1) << "level 2 played to its end";
    }
    std::filesystem::remove_all(data);
}

}  // namespace
