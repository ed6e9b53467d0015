// Level 4, the clinic: the entrance move, the two talks with their speakers, the appointment
// card that skips the reward, the card on the doctor's desk, the main door that ends the level.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/Level1Fixture.h"

namespace {

using namespace engine;
using testing_support::P;

// The four hints of the level in the order they appear. They are matched exactly, so the spelling
// must stay the same as in the script.
constexpr const char* kReceptionHint = "Go to the receptionist and take Doctor's appointment.";
constexpr const char* kCardHint = "Take the Doctor's appoinment";
constexpr const char* kDoctorHint = "Go to the first floor room no. 214.";
constexpr const char* kExitHint = "Go to the ground floor to the main door and go home.";

// One line of a talk: the name shown above it and the text, both compared exactly, including
// trailing spaces and punctuation.
struct Line {
    const char* speaker;
    const char* text;
};
// Six lines, one press each; the sixth press closes the talk. A line added to the script needs an
// entry here at the same place.
const std::vector<Line> kReceptionLines = {
    {"Mother", "Hi! We have an appointment with Dr. Jane."},
    {"Receptionist", "May I have your name?"},
    {"Mother", "Please check Polina."},
    {"Receptionist",
     "Yes, I see you have an appointment now. Please go to room no. 214 on the first floor."},
    {"Mother", "Okay, Thank you!."},
    {"Receptionist", "You are most welcome."}};
const std::vector<Line> kDoctorLines = {
    {"Doctor", "Hi there! Nice to see you. "},
    {"Mother", "Hi Jane! Hope you are doing well. Polina is not feeling well."},
    {"Doctor", "Sorry to hear that. What's her problem?"},
    {"Mother", "She seemed to have a minor fever."},
    {"Doctor", "Okay, I'm giving her some medicine. Hope she will be well soon."},
    {"Mother", "Okay. Thank you."}};

// Holds the talk walker and the shortcut through the reception, so that the later tests can start
// from the card.
class Level4ScriptTest : public testing_support::Level1Fixture {
protected:
    /// Walks through a conversation one press a frame, checking each line and `during` at it.
    void TalkThrough(const std::vector<Line>& lines, const std::function<void()>& during) {
        // Each line is checked before its press, so the first entry must already be on screen when
        // this is called, and the press after the last entry has to close the panel.
        for (const Line& line : lines) {
            SCOPED_TRACE(line.text);
            EXPECT_TRUE(Shown("dialoguePanel"));
            EXPECT_EQ(Get<UIText>("nameText").text(), line.speaker);
            EXPECT_EQ(Get<UIText>("dialogueText").text(), line.text);
            // Runs while the current line is showing, which lets a test check that something holds
            // for the whole talk and not just at its start.
            during();
            Talk(1);
        }
        EXPECT_FALSE(Shown("dialoguePanel"));
    }
    /// From the start to the card lying on the counter.
    void ThroughTheReception() {
        Frames(1);
        P::isReceptionPoint = true;
        Frames(1);
        TalkThrough(kReceptionLines, [] {});
        Collect();
        // Collecting opens the gate; this further frame is the one that lays the card on the
        // counter.
        Frames(1);
    }
};

TEST_F(Level4ScriptTest, TheFirstFrameMovesHerInsideTheDoorWithTheBabyAndShowsTheReceptionHint) {
    Engine& e = StartLevel(4);
    // Put far from the door first, so that the match below proves that the first frame moved her.
    Object("Player").transform().SetPosition({-20, 0, 20});
    Frames(1);
    EXPECT_EQ(Object("Player").transform().position(),
              Object("FPSPlayerPos").transform().position());
    EXPECT_EQ(Hint(), kReceptionHint);
    EXPECT_TRUE(P::isSomethingOnHand && Shown("babyOnHand") && Shown("medicalReceptionPoint"));
    EXPECT_EQ(Object("mapObjectPoint").transform().position(),
              Object("medicalReceptionPoint").transform().position());
    // No needs meters in the clinic: the saved levels stay where they were.
    Seconds(2);
    EXPECT_FLOAT_EQ(e.Prefs().GetFloat("WaterLevel"), 534.f);
    EXPECT_FLOAT_EQ(e.Prefs().GetFloat("FoodLevel"), 700.f);
}

// The two talks treat the hint differently: the reception's stays up under the dialogue and past
// its end, while the doctor's blanks it. Both are checked at each line through the `during`
// callback.
TEST_F(Level4ScriptTest, TheReceptionHintStaysThroughTheTalkAndTheDoctorsTalkClearsIt) {
    StartLevel(4);
    Frames(1);
    P::isReceptionPoint = true;
    Frames(1);
    EXPECT_FALSE(Shown("Player") || Shown("medicalReceptionPoint"));
    TalkThrough(kReceptionLines, [this] {
        EXPECT_EQ(Hint(), kReceptionHint);
        EXPECT_TRUE(Shown("momReceptionConversation"));
    });
    // The player stays hidden until the reward is collected, just as after the level-1 talks.
    EXPECT_TRUE(Shown("RewardPanel") && !Shown("momReceptionConversation") && !Shown("Player"));
    EXPECT_EQ(Hint(), kReceptionHint);
    Collect();
    Frames(1);
    EXPECT_EQ(Hint(), kCardHint);
    EXPECT_TRUE(Shown("Player") && Shown("DoctorAppoinmentOnReception"));
    Use("DoctorAppoinmentOnReception");
    // The doctor's point can be entered straight after the card is taken, with no reward to
    // collect in between.
    P::isDoctorPoint = true;
    Frames(1);
    EXPECT_EQ(Hint(), "");
    EXPECT_FALSE(Shown("Player") || Shown("medicalDoctorPoint"));
    TalkThrough(kDoctorLines, [this] {
        EXPECT_EQ(Hint(), "");
        EXPECT_TRUE(Shown("momDoctorConversation"));
    });
}

TEST_F(Level4ScriptTest, TakingTheCardShowsNoPanelAndTheDoctorHintComesInTheSameFrame) {
    StartLevel(4);
    ThroughTheReception();
    // The value is saved, not assumed, because the point is that taking the card leaves the gate
    // as it found it.
    const bool gateBefore = level().isRewardPanelOff;
    Use("DoctorAppoinmentOnReception");
    // Checked directly after the use with no extra Frames(), so the next hint must not wait for a
    // reward or a later frame.
    EXPECT_EQ(Hint(), kDoctorHint);
    EXPECT_TRUE(Shown("medicalDoctorPoint") && Shown("appoinmentOnHand"));
    EXPECT_FALSE(Shown("DoctorAppoinmentOnReception") || Shown("RewardPanel") || P::isActionStart);
    EXPECT_EQ(level().isRewardPanelOff, gateBefore) << "the card neither closes nor opens the gate";
    EXPECT_EQ(Object("mapObjectPoint").transform().position(),
              Object("medicalDoctorPoint").transform().position());
}

// Follows two copies of the card: the one in her hand stays up to the end panel, and the one on
// the desk is up just while the doctor talks.
TEST_F(Level4ScriptTest, TheCardStaysInHandToTheEndAndTheDeskCopyOnlyDuringTheDoctorsTalk) {
    Engine& e = StartLevel(4);
    // The later check adds to this starting score, so it does not depend on the score being 0 at
    // the start.
    const int scoreBefore = e.Prefs().GetInt("total_score");
    ThroughTheReception();
    Use("DoctorAppoinmentOnReception");
    // Gives the desk copy a full second to turn up too early.
    Seconds(1);
    EXPECT_FALSE(Shown("appoinmentOnDoctor"));
    P::isDoctorPoint = true;
    Frames(1);
    TalkThrough(kDoctorLines,
                [this] { EXPECT_TRUE(Shown("appoinmentOnDoctor") && Shown("appoinmentOnHand")); });
    EXPECT_FALSE(Shown("appoinmentOnDoctor") || Shown("momDoctorConversation"));
    EXPECT_TRUE(Shown("RewardPanel") && Shown("appoinmentOnHand"));
    Collect();
    Frames(1);
    EXPECT_EQ(Hint(), kExitHint);
    EXPECT_TRUE(Shown("Player") && Shown("medicalDoorPoint"));
    // Shows the key is absent before she reaches the door, so the 1 found later was written by
    // ending the level.
    EXPECT_FALSE(e.Prefs().HasKey("Level05Value"));
    P::isMedicalDoorPoint = true;
    Frames(3);
    EXPECT_TRUE(Shown("levelEndPanel") && Shown("appoinmentOnHand") && Shown("babyOnHand"));
    EXPECT_FALSE(Shown("medicalDoorPoint") || Shown("Player"));
    EXPECT_EQ(e.Prefs().GetInt("Level05Value"), 1);
    // Two rewards of 20, for the reception and the doctor. The card and the main door pay nothing.
    EXPECT_EQ(e.Prefs().GetInt("total_score"), scoreBefore + 40);
    EXPECT_TRUE(P::isSomethingOnHand) << "her hands are busy with the baby to the end";
    // The doctor's talk blanks the hint between the third and fourth text, but the blank is not
    // part of the recorded list.
    EXPECT_EQ(hints, (std::vector<std::string>{kReceptionHint, kCardHint, kDoctorHint, kExitHint}));
}

}  // namespace
