// The headless front end to end: the real executable on the shipped Sandbox scene.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/RunGame.h"

namespace {

using testing_support::RunHeadless;

TEST(HeadlessRunner, TheSavedScoreShowsInTheScoreText) {
    auto run = RunHeadless(
        {"--scene", "Sandbox", "--pref", "total_score=130", "--seconds", "1", "--trace"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto& state = run.State();
    EXPECT_EQ(state["kind"], "state");
    // The text object holds a string, while the pref below stays a number.
    EXPECT_EQ(state["texts"]["totalScoreTxt"], "130");
    EXPECT_EQ(state["prefs"]["total_score"], 130);
    EXPECT_EQ(state["scene"], "Sandbox");
    // Fixes the number of flags in the trace, so adding or removing one means changing this line
    // too.
    EXPECT_EQ(state["flags"].size(), 33u);
}

TEST(HeadlessRunner, OfflineShowsBothOverlays) {
    auto run = RunHeadless({"--scene", "Sandbox", "--offline", "--seconds", "0.5", "--trace"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Collects the names first, so the two overlays may appear in either order and among other
    // objects.
    std::vector<std::string> shown;
    for (const auto& l : run.Kind("shown"))
        shown.push_back(l["object"]);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "checkInternetConnectionPanel"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "checkInternetConnectionPanelPlayer"),
              shown.end());
}

TEST(HeadlessRunner, WalkingIntoTheKitchenVolumeRaisesItsFlag) {
    // The teleport at 0.2 s leaves 0.8 s of play for the volume to notice the player.
    auto run = RunHeadless({"--scene", "Sandbox", "--seconds", "1", "--trace"},
                           R"({"t": 0.2, "teleport": "KitchenPoint"})");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.Logged("We are in the kitchen."));
    EXPECT_EQ(run.State()["flags"]["isKitchen"], true);
    // A flag of a place the player was not sent to must stay down, so raising them all would fail.
    EXPECT_EQ(run.State()["flags"]["isNearBedPoint"], false);
}

TEST(HeadlessRunner, PauseStopsGameTimeAndResumeRestartsIt) {
    // The second tap comes while the game is paused, so the script's clock must run on when game
    // time stands still; otherwise the resume would never come.
    auto run = RunHeadless(
        {"--scene", "Sandbox", "--seconds", "2", "--trace"},
        "{\"t\": 0.5, \"tap\": \"PauseButton\"}\n{\"t\": 1.0, \"tap\": \"ResumeButton\"}\n");
    ASSERT_EQ(run.status, 0) << run.err;
    auto scales = run.Kind("timescale");
    // Must stop the test on failure, because the lines below index both entries.
    ASSERT_EQ(scales.size(), 2u);
    EXPECT_EQ(scales[0]["value"], 0.0);
    EXPECT_EQ(scales[1]["value"], 1.0);
    EXPECT_LT(scales[0]["t"].get<double>(), scales[1]["t"].get<double>());
}

TEST(HeadlessRunner, TheSameRunGivesTheSameTrace) {
    const char* script =
        "{\"t\": 0.1, \"axis\": \"Vertical\", \"value\": 1}\n{\"t\": 0.3, \"axis\": \"Mouse X\", "
        "\"value\": 3}\n";
    auto a = RunHeadless({"--scene", "Sandbox", "--seconds", "2", "--trace"}, script);
    auto b = RunHeadless({"--scene", "Sandbox", "--seconds", "2", "--trace"}, script);
    ASSERT_EQ(a.status, 0) << a.err;
    // Compares the whole output as text, so nothing that differs between runs, such as the time of
    // day, may get into the trace.
    EXPECT_EQ(a.out, b.out);
}

// Bad arguments and bad scripts: exit status 2 and the reason on standard error.
TEST(HeadlessRunner, BadInputExitsWithStatusTwoAndSaysWhy) {
    struct Case {
        std::vector<std::string> args;
        std::string script;
        std::string reason;
    };
    // 4294968576 is 2^32 + 1280, which would wrap to a plausible 1280 in 32 bits, and 3000000000
    // is above the 32-bit maximum of 2147483647. The unknown scene is tried at t 0 and at 0.5,
    // because a start line is applied before the first scene loads and a later one while the game
    // runs.
    const Case cases[] = {
        {{"--scene", "NoSuchScene"}, "", "not in the build list"},
        {{"--scene", "../../etc/passwd"}, "", "not in the build list"},
        {{"--seconds", "soon"}, "", "--seconds expects"},
        {{"--size", "10x"}, "", "--size expects"},
        {{"--size", "4294968576x720"}, "", "--size expects"},
        {{"--size", "+640x480"}, "", "--size expects"},
        {{"--scene", ""}, "", "--scene needs a value"},
        {{"--assets", ""}, "", "--assets needs a value"},
        {{"--data-dir", ""}, "", "--data-dir needs a value"},
        {{"--pref", std::string(5000, 'k') + "=1"}, "", "--pref: a key of 5000 bytes is too long"},
        {{"--pref", "total_score=12abc"}, "", "is not a 32-bit integer"},
        {{"--pref", "=1"}, "", "--pref expects KEY=VALUE"},
        {{"--frobnicate"}, "", "unknown option"},
        {{"--seconds", "1"}, "{\"t\": 0, \"jump\": true}", ":1: unknown field \"jump\""},
        {{"--seconds", "1"}, "not json", ":1: expected one JSON object"},
        {{"--seconds", "1"},
         "{\"t\": 0.1, \"tap\": \"ResumeButton\"}",
         "tap: no UI element named \"ResumeButton\" is shown"},
        {{"--seconds", "1"},
         "{\"t\": 0.1, \"teleport\": \"Atlantis\"}",
         "teleport: no object named \"Atlantis\""},
        {{"--seconds", "1"}, "{\"t\": 0, \"size\": [0, 720]}", ":1: size expects"},
        {{"--seconds", "1"}, "{\"t\": 0, \"size\": [1280.5, 720]}", ":1: size expects"},
        {{"--seconds", "1"}, "{\"t\": 0, \"pref\": {\"key\": \"k\"}}", ":1: pref expects"},
        {{"--seconds", "1"},
         "{\"t\": 0, \"pref\": {\"key\": \"k\", \"value\": 3000000000}}",
         ":1: pref value must be"},
        {{"--seconds", "1"}, "{\"t\": 0, \"scene\": \"Atlantis\"}", "not in the build list"},
        {{"--seconds", "1"}, "{\"t\": 0.5, \"scene\": \"Atlantis\"}", "not in the build list"},
    };
    for (const Case& c : cases) {
        auto run = RunHeadless(c.args, c.script);
        EXPECT_EQ(run.status, 2) << c.reason;
        const auto at = run.err.find(c.reason);
        EXPECT_NE(at, std::string::npos) << "wanted \"" << c.reason << "\" in: " << run.err;
        // The guard matters: npos + 1 wraps to 0 and would search from the start again. Searching
        // from at + 1 finds a second copy of the reason, if there is one.
        if (at != std::string::npos) {
            EXPECT_EQ(run.err.find(c.reason, at + 1), std::string::npos)
                << "said once, not twice: " << run.err;
        }
    }
}

TEST(HeadlessRunner, PrefsPersistInTheDataFolder) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    std::string dir = std::string(HL_BINARY_DIR) + "/tests/prefs-" + std::to_string(::getpid());
    auto first = RunHeadless(
        {"--scene", "Sandbox", "--data-dir", dir, "--pref", "total_score=60", "--seconds", "0.2"});
    ASSERT_EQ(first.status, 0) << first.err;
    // This run gets no --pref, so the 60 can only come from what the first run saved.
    auto second =
        RunHeadless({"--scene", "Sandbox", "--data-dir", dir, "--seconds", "0.2", "--trace"});
    EXPECT_EQ(second.State()["texts"]["totalScoreTxt"], "60");
}

TEST(HeadlessRunner, ADamagedPrefsFileIsSetAsideAndTheTraceSaysSo) {
    std::string dir = std::string(HL_BINARY_DIR) + "/tests/damaged-" + std::to_string(::getpid());
    // An ofstream does not create folders, so the folder must exist before the damaged file is
    // written.
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/prefs.txt") << "this is not a prefs file\n";
    auto run = RunHeadless({"--scene", "Sandbox", "--data-dir", dir, "--seconds", "0.1", "--trace"});
    ASSERT_EQ(run.status, 0) << run.err;
    bool said = false;
    // A find result of 0 means the log line begins with the phrase; a mention further along does
    // not count.
    for (const auto& line : run.Kind("log"))
        said = said || line["text"].get<std::string>().find("prefs: the saved file") == 0;
    EXPECT_TRUE(said) << run.out;
    std::filesystem::remove_all(dir);
}

}  // namespace

// A recording starts with the scene, the prefs and the screen size it was made with: they hold
// before the first scene loads, whatever the command line said.
TEST(HeadlessRunner, AScriptsStartLinesChooseTheSceneThePrefsAndTheSize) {
    // Each start line contradicts or adds to the command line below: Sandbox against
    // FullPrototypeLevel01, 77 against 5.
    const std::string script =
        "{\"t\": 0, \"size\": [960, 540]}\n"
        "{\"t\": 0, \"scene\": \"Sandbox\"}\n"
        "{\"t\": 0, \"pref\": {\"key\": \"total_score\", \"value\": 77}}\n"
        "{\"t\": 0, \"pref\": {\"key\": \"FoodLevel\", \"value\": 12.5}}\n";
    auto run = RunHeadless({"--scene", "FullPrototypeLevel01", "--pref", "total_score=5",
                            "--seconds", "0.1", "--trace"},
                           script);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto scenes = run.Kind("scene");
    // Exactly one scene line shows that the command line's scene was not loaded first and then
    // replaced.
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0]["name"], "Sandbox");
    EXPECT_EQ(run.State()["prefs"]["total_score"], 77);
    // 12.5 must keep its type as well as its value. It is exact in binary, so comparing for
    // equality below is sound.
    EXPECT_TRUE(run.State()["prefs"]["FoodLevel"].is_number_float());
    EXPECT_EQ(run.State()["prefs"]["FoodLevel"].get<double>(), 12.5);
}
