// The whole game from the first screen: the bot goes through the menus and plays every level
// that has an end, one after another with "Next" (also where the level end's ad comes up over
// the panel), then plays on into level 6, which has no end, puts its six eggs into the holder
// and ends the run there.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/RunGame.h"

namespace {

using testing_support::RunHeadless;

TEST(WholeGameEndToEnd, FromTheFirstScreenTheBotPlaysEveryLevelAndFillsLevelSixsEggHolder) {
    const std::string data =
        std::string(HL_BINARY_DIR) + "/tests/whole-game-" + std::to_string(::getpid());
    std::filesystem::remove_all(data);
    auto run = RunHeadless({"--data-dir", data, "--seconds", "3000", "--autoplay", "--trace"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> loads;
    for (const auto& l : run.Kind("scene"))
        loads.push_back(l["name"].get<std::string>());
    const std::vector<std::string> expected = {"FirstScene",
                                               "MainMenu",
                                               "LevelMenu",
                                               "FullPrototypeLevel01",
                                               "FullPrototypeLevel02_Medical",
                                               "FullPrototypeLevel03",
                                               "FullPrototypeLevel04",
                                               "FullPrototypeLevel05_Medical",
                                               "FullPrototypeLevel06"};
    EXPECT_EQ(loads, expected);
    const auto& prefs = run.State()["prefs"];
    for (const char* key : {"Level02Value", "Level03Value", "Level04Value", "Level05Value"})
        EXPECT_EQ(prefs[key], 1) << key;
    EXPECT_FALSE(prefs.contains("Level06Value"));
    bool done = false;
    for (const auto& b : run.Kind("bot"))
        done |= b["doing"] == "done";
    EXPECT_TRUE(done) << "the bot ends the run in level 6";
    EXPECT_EQ(run.State()["objectCounterInBasket"], 6) << "six eggs in level 6's holder";
    std::filesystem::remove_all(data);
}

}  // namespace
