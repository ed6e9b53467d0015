// The chaos player plays random but valid input for a while from a fixed seed, then the bot
// takes over from wherever things are and must finish the level, collecting every reward panel
// exactly once (20, or 40 through the ad the chaos player may have pressed). The seeds include
// those that once stranded a level (the bot's way blocked behind a door in level 5, an egg given
// up on in level 6, the movement stick held on under an ad). The same seed gives the same run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RunGame.h"

namespace {

using testing_support::RunHeadless;

struct ChaosCase {
    const char* scene;
    int seed;
};

std::ostream& operator<<(std::ostream& out, const ChaosCase& c) {
    return out << c.scene << " seed " << c.seed;
}

std::vector<std::string> ChaosArgs(const ChaosCase& c, const char* chaosSeconds) {
    return {"--scene",
            c.scene,
            "--chaos",
            std::to_string(c.seed),
            "--chaos-seconds",
            chaosSeconds,
            "--autoplay",
            "--seconds",
            "2400",
            "--trace"};
}

class ChaosThenBot : public testing::TestWithParam<ChaosCase> {};

TEST_P(ChaosThenBot, TheBotFinishesTheLevelAndCollectsEveryRewardOnce) {
    const ChaosCase c = GetParam();
    auto run = RunHeadless(ChaosArgs(c, "120"));
    ASSERT_EQ(run.status, 0) << run.err;
    std::size_t chaos = 0;
    for (const auto& l : run.Kind("chaos")) {
        const std::string doing = l["doing"];
        const std::string kind = doing.substr(0, doing.find(' '));
        EXPECT_TRUE(kind == "walk" || kind == "look" || kind == "jump" || kind == "use" ||
                    kind == "drag" || kind == "flick" || kind == "rub" || kind == "tap" ||
                    kind == "pause")
            << doing;
        EXPECT_LE(l["t"].get<double>(), 120.0);
        ++chaos;
    }
    EXPECT_GT(chaos, 40u) << "two minutes of chaos";
    bool ended = false;
    std::size_t panels = 0;
    for (const auto& shown : run.Kind("shown")) {
        ended |= shown["object"] == "levelEndPanel";
        panels += shown["object"] == "RewardPanel";
    }
    EXPECT_TRUE(ended) << "the level-end panel shows";
    // Each panel pays once: one score write of 20 or 40 for each time one showed.
    int last = 0;
    std::size_t collections = 0;
    for (const auto& p : run.Kind("pref")) {
        if (p["key"] != "total_score") continue;
        const int now = p["value"];
        if (p["frame"] != 0) {
            EXPECT_TRUE(now - last == 20 || now - last == 40) << "a collection of " << now - last;
            ++collections;
        }
        last = now;
    }
    EXPECT_GT(panels, 0u);
    EXPECT_EQ(collections, panels) << "every reward panel collected exactly once";
    for (const auto& d : run.Kind("drag")) {
        const std::string doing = d["doing"];
        EXPECT_TRUE(doing == "grab" || doing == "release" || doing == "return") << doing;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, ChaosThenBot,
    testing::Values(
        ChaosCase{"FullPrototypeLevel01", 1}, ChaosCase{"FullPrototypeLevel01", 2},
        ChaosCase{"FullPrototypeLevel01", 3},
        // 111 once lifted a thumb from the stick under an ad: she walked on by herself.
        ChaosCase{"FullPrototypeLevel01", 111},
        // 100 once left the fridge open, so its dirt turned away from the cleaning camera.
        ChaosCase{"FullPrototypeLevel01", 100}, ChaosCase{"FullPrototypeLevel02_Medical", 1},
        ChaosCase{"FullPrototypeLevel02_Medical", 2}, ChaosCase{"FullPrototypeLevel02_Medical", 3},
        ChaosCase{"FullPrototypeLevel03", 1}, ChaosCase{"FullPrototypeLevel03", 2},
        ChaosCase{"FullPrototypeLevel03", 3}, ChaosCase{"FullPrototypeLevel04", 1},
        ChaosCase{"FullPrototypeLevel04", 2}, ChaosCase{"FullPrototypeLevel04", 3},
        // 27 once left the mother where no waypoint could be seen (behind the reception desk).
        ChaosCase{"FullPrototypeLevel04", 27},
        // 3, 4 and 6 once left the bot walking into a wall behind a door.
        ChaosCase{"FullPrototypeLevel05_Medical", 3}, ChaosCase{"FullPrototypeLevel05_Medical", 4},
        ChaosCase{"FullPrototypeLevel05_Medical", 6}),
    [](const testing::TestParamInfo<ChaosCase>& info) {
        return std::string(info.param.scene) + "_seed" + std::to_string(info.param.seed);
    });

TEST(ChaosPlayer, LevelSixsEggsEndInTheHolderAfterTheChaos) {
    // Seed 14 once left an egg given up on, though it had come back where a finger reaches it.
    auto run = RunHeadless(ChaosArgs({"FullPrototypeLevel06", 14}, "120"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_GE(run.State()["objectCounterInBasket"].get<int>(), 6);
    bool done = false;
    for (const auto& b : run.Kind("bot"))
        done |= b["doing"] == "done";
    EXPECT_TRUE(done);
}

TEST(ChaosPlayer, TheSameSeedGivesTheSameRunAndAnotherSeedAnother) {
    const ChaosCase c{"FullPrototypeLevel05_Medical", 7};
    const std::vector<std::string> args = {"--scene",   c.scene, "--chaos", "7",
                                           "--seconds", "40",    "--trace", "--frame-hashes"};
    auto a = RunHeadless(args);
    auto b = RunHeadless(args);
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
    std::vector<std::string> other = args;
    other[3] = "8";
    EXPECT_NE(a.out, RunHeadless(other).out);
}

TEST(ChaosPlayer, BadSeedsAndDurationsAreRefused) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--chaos", "-1"},
                                                 {"--chaos", "seven"},
                                                 {"--chaos"},
                                                 {"--chaos", "1", "--chaos-seconds", "-5"},
                                                 {"--chaos", "1", "--chaos-seconds", "x"}}) {
        auto run = RunHeadless(args);
        EXPECT_EQ(run.status, 2) << args[1];
    }
}

}  // namespace
