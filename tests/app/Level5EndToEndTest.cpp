// Level 5 end to end: from a fresh data folder with levels 2 to 5 unlocked, the bot plays the
// evening at home to its end through the inputs a player has (the cradle, the oven and the sofa
// table, the photo frame rubbed clean, shoes, clothes and eggs carried, the hand wash): six
// collections of 20, every hint in order, and no unlock key written.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/RunGame.h"

namespace {

using testing_support::RunHeadless;

TEST(Level5EndToEnd, TheBotPlaysTheEveningToItsEndAndUnlocksNothing) {
    const std::string data =
        std::string(HL_BINARY_DIR) + "/tests/level5-" + std::to_string(::getpid());
    std::filesystem::remove_all(data);
    const char* unlocks[] = {"Level02Value", "Level03Value", "Level04Value", "Level05Value"};
    std::vector<std::string> args = {"--scene",    "FullPrototypeLevel05_Medical",
                                     "--data-dir", data,
                                     "--seconds",  "1200",
                                     "--autoplay", "--trace",
                                     "--pref",     "total_score=360"};
    for (const char* key : unlocks) {
        args.push_back("--pref");
        args.push_back(std::string(key) + "=1");
    }
    // A player who has put the controls card away already: the card writes no key of its own.
    args.insert(args.end(), {"--pref", "ControlsCardSeen=1"});
    auto run = RunHeadless(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto& prefs = run.State()["prefs"];
    EXPECT_EQ(prefs["total_score"], 360 + 120) << "six collections of 20";
    for (const char* key : unlocks)
        EXPECT_EQ(prefs[key], 1) << key;
    EXPECT_FALSE(prefs.contains("Level06Value"));
    for (const auto& written : run.Kind("pref")) {
        if (written["frame"] == 0) continue;                 // the seeds
        if (written["key"] == "TotalGamesPlayed") continue;  // the review prompt counts the play
        EXPECT_EQ(written["key"], "total_score") << "only the score is written during the level";
    }

    const std::vector<std::string> hints = {"Go to the baby's room and keep baby on cradle.",
                                            "Open the fridge door.",
                                            "Open the Microwave Oven door and keep the plate.",
                                            "Close the oven door.",
                                            "Food is heating.",
                                            "Serve the food on sofa table",
                                            "Food is served on Sofa table",
                                            "Go to the Study room and clean the photo frame.",
                                            "Go to the kid's room and arrange shoes and clothes.",
                                            "Go to the kitchen and do some activities.",
                                            "Keep the eggs in the cage.",
                                            "Go to the bathroom and wash your hand.",
                                            "Washing hand"};
    std::size_t next = 0;
    for (const auto& hint : run.Kind("hint")) {
        if (next < hints.size() && hint["text"] == hints[next]) ++next;
    }
    EXPECT_EQ(next, hints.size()) << "missing or out of order: \""
                                  << (next < hints.size() ? hints[next] : "") << "\"";
    bool ended = false;
    for (const auto& shown : run.Kind("shown"))
        ended |= shown["object"] == "levelEndPanel";
    EXPECT_TRUE(ended);
    // The story ends here; its panel says so, and still offers the next level (the free play).
    const std::string end = run.State()["texts"]["LevelEndSubtitle"];
    EXPECT_EQ(end.rfind("The story is complete", 0), 0u) << end;
    EXPECT_EQ(run.State()["texts"]["NextLevelButtonLabel"], "Next level");
    std::filesystem::remove_all(data);
}

}  // namespace
