// Levels 2 and 3 end to end: from a fresh data folder with the level unlocked, the bot plays it
// to its end through the inputs a player has: six collections of 20, the next level unlocked,
// every hint in order. In level 3 the baby starts hungry and is fed with the pacifier on the way.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/RunGame.h"

namespace {

using testing_support::RunHeadless;

// One level's case: the scene to start, the prefs to seed as key=value, the key that must be 1 at
// the end, and the hints in the order they must appear. The scene name also goes into the data
// folder's path and the test's name, and gtest takes only letters, digits and underscores there.
struct LevelRun {
    const char* scene;
    std::vector<std::string> seeds;
    const char* unlockKey;
    std::vector<std::string> hints;
};

class LevelEndToEnd : public ::testing::TestWithParam<LevelRun> {};

TEST_P(LevelEndToEnd, TheBotPlaysTheLevelToItsEnd) {
    const LevelRun& level = GetParam();
    const std::string data =
        std::string(HL_BINARY_DIR) + "/tests/" + level.scene + "-" + std::to_string(::getpid());
    // Saved prefs would change the score and the unlocks, so the folder must be gone before the
    // run. The process id keeps parallel runs apart, but ids come round again, and a failed ASSERT
    // returns before the removal at the end.
    std::filesystem::remove_all(data);
    std::vector<std::string> args = {"--scene",   level.scene,      "--data-dir", data,
                                     "--seconds", "1200",           "--autoplay", "--trace",
                                     "--pref",    "total_score=240"};
    // Each seed needs a --pref of its own in front of it; level 3 adds two such pairs to the one
    // for the score.
    for (const std::string& seed : level.seeds) {
        args.push_back("--pref");
        args.push_back(seed);
    }
    auto run = RunHeadless(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto& prefs = run.State()["prefs"];
    // The seeded 240 stays in the sum, so the expected total is 360.
    EXPECT_EQ(prefs["total_score"], 240 + 120) << "six collections of 20";
    EXPECT_EQ(prefs[level.unlockKey], 1);

    std::size_t next = 0;
    // Matches the list as a subsequence: next moves on only when the hint it waits for turns up,
    // and repeated or additional hints are passed over. A missing hint stops it for good, so the
    // message below names the first one not found. The bound is tested first because hints may
    // still follow the last match.
    for (const auto& hint : run.Kind("hint")) {
        if (next < level.hints.size() && hint["text"] == level.hints[next]) ++next;
    }
    EXPECT_EQ(next, level.hints.size())
        << "missing or out of order: \"" << (next < level.hints.size() ? level.hints[next] : "")
        << "\"";
    bool ended = false;
    for (const auto& shown : run.Kind("shown"))
        ended |= shown["object"] == "levelEndPanel";
    EXPECT_TRUE(ended);
    std::filesystem::remove_all(data);
}

// Turns each LevelRun into a test of its own; the lambda at the end names it after the scene, so
// one level can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelEndToEnd,
    ::testing::Values(
        LevelRun{"FullPrototypeLevel02_Medical",
                 {"Level02Value=1"},
                 "Level03Value",
                 {"Go to kitchen and finish some chores.",
                  "Grab the mangoes and put them in the basket.",
                  "Go to the corridor and do some exercise on treadmill.",
                  "Start exercise on treadmill.", "Go to the bathroom and take shower.",
                  "Taking a bath.", "Wash your face using facewash.",
                  "Pick the perfume and use it.", "Perfume Applying.", "Open the fridge door.",
                  "Open the Microwave Oven door and keep the plate.", "Close the oven door.",
                  "Food is heating.", "Serve the food on dining table",
                  "Food is served on dining table", "Go to the kitchen and clean the oven."}},
        LevelRun{
            "FullPrototypeLevel03",
            {"Level02Value=1", "Level03Value=1"},
            "Level04Value",
            {"Pick Animal Planet DVD from sofa table.", "Open the DVD rom tray.",
             "Put the DVD into DVD rom.", "Pick the remote.", "Now seat on the couch to watch tv.",
             "Watching Tv completed.", "Now clean the TV.", "TV is cleaning.",
             "Go to the bathroom and wash your hand.", "Washing hand", "Now clean the commode",
             "Commode is cleaning.", "Go to the bathroom and take shower.", "Taking a bath.",
             "Go to the bedroom and pick the phone from table.", "Seat on bed and listen music."}}),
    [](const auto& info) { return std::string(info.param.scene); });

TEST(BabyOnTheWay, AHungryBabyIsFedWithThePacifierWhileTheLevelGoesOn) {
    const std::string data =
        std::string(HL_BINARY_DIR) + "/tests/baby-" + std::to_string(::getpid());
    std::filesystem::remove_all(data);
    // The meter is seeded at 60 so that it runs low during the level. The unlock keys of the
    // earlier levels are not seeded, as the scene is started directly.
    auto run = RunHeadless({"--scene", "FullPrototypeLevel03", "--data-dir", data, "--seconds",
                            "1200", "--autoplay", "--trace", "--pref", "BabyFoodLevel=60.0"});
    ASSERT_EQ(run.status, 0) << run.err;
    bool hungry = false, fed = false, pacifierTaken = false;
    // The lines are read in the order of the trace, and a hidden indicator counts as fed only
    // after it has been shown. Hiding it earlier, for instance while the scene sets up, proves
    // nothing about feeding.
    for (const auto& line : run.lines) {
        if (line["kind"] == "shown" && line["object"] == "babyFoodLowIndicator") hungry = true;
        if (line["kind"] == "hidden" && line["object"] == "babyFoodLowIndicator" && hungry)
            fed = true;
        if (line["kind"] == "bot" && line["doing"] == "feed BabyCollider") pacifierTaken = true;
    }
    EXPECT_TRUE(hungry) << "the meter drained to the low mark";
    EXPECT_TRUE(pacifierTaken) << "the pacifier was carried to the baby";
    EXPECT_TRUE(fed) << "and the meter refilled";
    // Draining can only take the level down from the seeded 60, so a value above 300 has to come
    // from feeding.
    EXPECT_GT(run.State()["prefs"]["BabyFoodLevel"].get<float>(), 300.f);
    EXPECT_EQ(run.State()["prefs"]["Level04Value"], 1) << "the level still ends";
    std::filesystem::remove_all(data);
}

}  // namespace
