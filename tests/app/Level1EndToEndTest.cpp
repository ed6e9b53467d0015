// Level 1 end to end: from a fresh data folder the bot plays the morning to its end through the
// inputs a player has; twelve collections of 20 and the second level unlocked.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/RunGame.h"

namespace {

using testing_support::RunHeadless;

TEST(Level1EndToEnd, TheBotPlaysTheMorningToItsEnd) {
    const std::string data =
        std::string(HL_BINARY_DIR) + "/tests/level1-" + std::to_string(::getpid());
    std::filesystem::remove_all(data);
    auto run = RunHeadless({"--scene", "FullPrototypeLevel01", "--data-dir", data, "--seconds",
                            "1200", "--autoplay", "--trace"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto& prefs = run.State()["prefs"];
    EXPECT_EQ(prefs["Level02Value"], 1);
    EXPECT_EQ(prefs["total_score"], 240);
    EXPECT_EQ(run.Kind("pref").size() >= 13u, true) << "twelve scores and the unlock";

    // Every step's hint, in the order the morning goes.
    const std::vector<std::string> steps = {
        "Go to the bedroom and get your husband up",
        "Go to the bathroom and brush your teeth.",
        "Go to kitchen and finish some chores.",
        "Grab the potatoes and put them in the basket.",
        "Grab the tomatoes and put them in the basket.",
        "Your husband getting late. Go to the bedroom and call him again.",
        "Go to kitchen and clean the fridge.",
        "Rub and clean.",
        "Go to the bathroom and wash your hand.",
        "Washing hand",
        "Go to the kitchen and cut some vegetables.",
        "Cutting Vegetable",
        "Go to the kid's room and get up the child for school",
        "Now call Leo.",
    };
    std::size_t next = 0;
    for (const auto& hint : run.Kind("hint")) {
        if (next < steps.size() && hint["text"] == steps[next]) ++next;
    }
    EXPECT_EQ(next, steps.size()) << "missing or out of order: \""
                                  << (next < steps.size() ? steps[next] : "") << "\"";
    // The last words are Leo's, and the level-end panel follows.
    bool ended = false;
    for (const auto& shown : run.Kind("shown"))
        ended |= shown["object"] == "levelEndPanel";
    EXPECT_TRUE(ended);
    // Started at the level itself, the run ends with it: the bot does not press "Next".
    EXPECT_EQ(run.State()["scene"], "FullPrototypeLevel01");
    EXPECT_EQ(run.Kind("scene").size(), 1u);
    std::filesystem::remove_all(data);
}

}  // namespace
