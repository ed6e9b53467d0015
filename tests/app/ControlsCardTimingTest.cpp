// The controls card takes nothing from a scripted run: level 1 played by the same script, once on
// a fresh save (the card shows, and the script's first tap puts it away) and once with the card
// already seen, gives every hint, talk, panel, saved value and the level end at the same frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RunGame.h"

namespace {

using testing_support::RunHeadless;

bool IsTheCards(const nlohmann::json& line) {
    const std::string path = line.value("path", "");
    return path.rfind("GuidanceCanvas/ControlsCardPanel", 0) == 0 ||
           line.value("key", "") == "ControlsCardSeen";
}

/// What the game did, frame by frame, but for the card's own showing and key.
std::vector<std::string> Played(const testing_support::GameRun& run) {
    std::vector<std::string> out;
    for (const auto& line : run.lines) {
        const std::string kind = line.value("kind", "");
        if (kind == "state" || IsTheCards(line)) continue;
        out.push_back(line.dump());
    }
    return out;
}

TEST(ControlsCardTiming, AScriptedLevelOnePlaysTheSameWithTheCardAsWithout) {
    const std::string script =
        std::string(HL_SOURCE_DIR) + "/tools/scenegen/level01_walkthrough.jsonl";
    const std::vector<std::string> common = {
        "--scene", "FullPrototypeLevel01", "--seconds", "192", "--offline", "--trace", "--script",
        script};
    auto fresh = RunHeadless(common);
    std::vector<std::string> seenArgs = common;
    seenArgs.insert(seenArgs.end(), {"--pref", "ControlsCardSeen=1"});
    auto seen = RunHeadless(seenArgs);
    ASSERT_EQ(fresh.status, 0) << fresh.err;
    ASSERT_EQ(seen.status, 0) << seen.err;

    bool cardShown = false;
    for (const auto& line : fresh.Kind("shown"))
        cardShown |= line["object"] == "ControlsCardPanel";
    ASSERT_TRUE(cardShown) << "a fresh save shows the card";
    EXPECT_EQ(fresh.State()["prefs"]["ControlsCardSeen"], 1) << "the first tap put it away";

    EXPECT_EQ(Played(fresh), Played(seen));
    auto prefs = fresh.State()["prefs"];
    prefs.erase("ControlsCardSeen");
    auto seenPrefs = seen.State()["prefs"];
    seenPrefs.erase("ControlsCardSeen");
    EXPECT_EQ(prefs, seenPrefs) << "the same game saved";
    bool ended = false;
    for (const auto& line : seen.Kind("shown"))
        ended |= line["object"] == "levelEndPanel";
    EXPECT_TRUE(ended) << "the script plays the level to its end";
}

}  // namespace
