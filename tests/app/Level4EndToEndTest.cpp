// Level 4 end to end: from a fresh data folder with levels 2 to 4 unlocked, the bot plays the
// clinic to its end through the inputs a player has - up the stairs to room 214 through its
// door and back down to the main door: two collections of 20, level 5 unlocked, all twelve
// lines of both talks and every hint in order.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/RunGame.h"

namespace {

using testing_support::RunHeadless;

TEST(Level4EndToEnd, TheBotVisitsTheDoctorUpstairsAndLeavesByTheMainDoor) {
    const std::string data =
        std::string(HL_BINARY_DIR) + "/tests/clinic-" + std::to_string(::getpid());
    std::filesystem::remove_all(data);
    auto run =
        RunHeadless({"--scene", "FullPrototypeLevel04", "--data-dir", data, "--seconds", "1200",
                     "--autoplay", "--trace", "--pref", "total_score=240", "--pref",
                     "Level02Value=1", "--pref", "Level03Value=1", "--pref", "Level04Value=1"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto& prefs = run.State()["prefs"];
    EXPECT_EQ(prefs["total_score"], 240 + 40) << "two collections of 20";
    EXPECT_EQ(prefs["Level05Value"], 1);

    const std::vector<std::pair<std::string, std::string>> lines = {
        {"Mother", "Hi! We have an appointment with Dr. Jane."},
        {"Receptionist", "May I have your name?"},
        {"Mother", "Please check Polina."},
        {"Receptionist",
         "Yes, I see you have an appointment now. Please go to room no. 214 on the first floor."},
        {"Mother", "Okay, Thank you!."},
        {"Receptionist", "You are most welcome."},
        {"Doctor", "Hi there! Nice to see you. "},
        {"Mother", "Hi Jane! Hope you are doing well. Polina is not feeling well."},
        {"Doctor", "Sorry to hear that. What's her problem?"},
        {"Mother", "She seemed to have a minor fever."},
        {"Doctor", "Okay, I'm giving her some medicine. Hope she will be well soon."},
        {"Mother", "Okay. Thank you."}};
    std::vector<std::pair<std::string, std::string>> spoken;
    for (const auto& d : run.Kind("dialogue"))
        spoken.emplace_back(d["name"].get<std::string>(), d["text"].get<std::string>());
    EXPECT_EQ(spoken, lines);

    const std::vector<std::string> hints = {"Go to the receptionist and take Doctor's appointment.",
                                            "Take the Doctor's appoinment",
                                            "Go to the first floor room no. 214.",
                                            "Go to the ground floor to the main door and go home."};
    std::vector<std::string> shown;
    for (const auto& h : run.Kind("hint")) {
        const std::string text = h["text"].get<std::string>();
        if (!text.empty() && (shown.empty() || shown.back() != text)) shown.push_back(text);
    }
    EXPECT_EQ(shown, hints);
    bool ended = false;
    for (const auto& s : run.Kind("shown"))
        ended |= s["object"] == "levelEndPanel";
    EXPECT_TRUE(ended);
    std::filesystem::remove_all(data);
}

}  // namespace
