// The dialogue box: typing one character per frame, Next cutting a sentence short, closing after
// the last one, a new conversation replacing the old, a trigger with no box to talk to, the talk
// button that shows only near the speaker, and the box in the test room sliding in and out.

#include <gtest/gtest.h>

#include "app/run/Script.h"
#include "app/run/ScriptDriver.h"
#include "platform/scene/Animator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIGraphic.h"
#include "player/DIalogueManager.h"
#include "player/DialogueTrigger.h"
#include "player/ShowWhileNear.h"
#include "player/SpeakingCharacter.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;
using game::Dialogue;
using game::DIalogueManager;
using game::DialogueTrigger;

// A box with its texts and animator, and a trigger holding a two-line conversation.
constexpr const char* kBoxScene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
    {"name": "Box", "components": [{"type": "RectTransform"},
       {"type": "Animator", "parameters": {"IsOpen": false}, "clips": [
         {"name": "Open", "parameter": "IsOpen", "loop": false, "rewind": true,
          "tracks": [{"target": "Panel", "property": "anchoredPosition", "keys": [[0, [0, 0]], [0.3, [0, 200]]]}]}]},
       {"type": "DIalogueManager", "nameText": "Canvas/Box/Panel/Name",
        "dialogueText": "Canvas/Box/Panel/Sentence", "dialogAnimator": "Canvas/Box"}],
     "children": [{"name": "Panel", "components": [{"type": "RectTransform"}, {"type": "Image"}],
       "children": [{"name": "Name", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                    {"name": "Sentence", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}]},
  {"name": "Nurse", "components": [{"type": "DialogueTrigger",
     "dialogue": {"name": "Nurse", "sentences": ["Hello there.", "Take a seat."]}}]}]})";

// The same trigger in a scene that has no dialogue box.
constexpr const char* kNoBoxScene = R"({"objects": [
  {"name": "Nurse", "components": [{"type": "DialogueTrigger",
     "dialogue": {"name": "Nurse", "sentences": ["Hello there."]}}]}]})";

// Drives the box as the game does, through StartDialogue, the trigger and DisplayNextSentences,
// and reads the result from the two texts, the animator's IsOpen flag and the running routine.
// Starting a conversation opens the box and types the first character within the call itself; each
// frame then adds one more. DisplayNextSentences either goes on to the next sentence or, with none
// left, closes the box. The frame counts in the tests follow from this.
class DialogueBoxTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Start(kBoxScene);
    }
    DIalogueManager& Box() { return Get<DIalogueManager>("Box"); }
    std::string Name() { return Get<UIText>("Name").text(); }
    std::string Sentence() { return Get<UIText>("Sentence").text(); }
    bool IsOpen() { return Get<Animator>("Box").GetBool("IsOpen"); }
    // Typing is a routine on the box, so the box is typing for as long as a routine of its own is
    // running.
    bool Typing() { return Box().routines().Running(); }
};

TEST_F(DialogueBoxTest, TypingTakesAsManyFramesAsTheSentenceHasCharacters) {
    struct Case {
        const char* sentence;
        int characters;
    };
    // "é" is two bytes and one character: it is typed whole, in one frame.
    const Case cases[] = {{"Hi", 2}, {"Hello there.", 12}, {"Café au lait", 12}, {"A", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        // The press's frame types the first character, each later frame one more.
        Box().StartDialogue(Dialogue{"Nurse", {c.sentence}});
        // Starts at 1 because StartDialogue has already typed a character. For "Hi", the first
        // frame types the "i" and counts 2; the second finds nothing to type, the routine ends and
        // the frame is not counted.
        int frames = 1;
        // The limit of 100 turns typing that never ends into a failed count instead of a test that
        // hangs.
        while (Typing() && frames < 100) {
            RunFrames(1);
            if (Typing()) ++frames;
        }
        EXPECT_EQ(frames, c.characters);
        EXPECT_EQ(Sentence(), c.sentence);
        Box().DisplayNextSentences();  // close before the next case
    }
}

TEST_F(DialogueBoxTest, EachFrameAddsExactlyOneCharacterFromAnEmptyText) {
    // Text left in the box would show up in front of the "H" if the start did not clear it first.
    Get<UIText>("Sentence").SetText("left over");
    Box().StartDialogue(Dialogue{"Nurse", {"Hello"}});
    // "Hello" stands twice: the sixth check comes one frame after the last letter and shows that
    // nothing more is added.
    const char* seen[] = {"H", "He", "Hel", "Hell", "Hello", "Hello"};
    for (const char* expected : seen) {
        EXPECT_EQ(Sentence(), expected);
        RunFrames(1);
    }
}

TEST_F(DialogueBoxTest, NextWhileTypingCutsTheSentenceShortAndTypesTheNextFromEmpty) {
    Box().StartDialogue(Dialogue{"Nurse", {"The doctor is running late.", "Sorry!"}});
    // One character from the call and three from the frames make "The ", with its space.
    RunFrames(3);
    ASSERT_EQ(Sentence(), "The ");
    Box().DisplayNextSentences();
    EXPECT_EQ(Sentence(), "S") << "the next sentence starts from an empty text";
    // "Sorry!" needs five more frames. The extra ones would let the cut sentence write into the
    // text if its routine were still alive.
    RunFrames(10);
    EXPECT_EQ(Sentence(), "Sorry!") << "the cut sentence never types on";
    EXPECT_TRUE(IsOpen());
}

TEST_F(DialogueBoxTest, AdvancingPastTheLastSentenceClosesTheBoxAndKeepsTheTexts) {
    Box().StartDialogue(Dialogue{"Nurse", {"One.", "Two."}});
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(Name(), "Nurse");
    RunFrames(5);
    Box().DisplayNextSentences();
    RunFrames(5);
    EXPECT_TRUE(IsOpen());
    // The queue is empty by now, so this press closes the box instead of typing, and it leaves
    // both texts as they were.
    Box().DisplayNextSentences();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Sentence(), "Two.");
    EXPECT_EQ(Name(), "Nurse");
    Box().DisplayNextSentences();  // a further press on a closed box changes nothing
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Sentence(), "Two.");
}

TEST_F(DialogueBoxTest, TheSpeakerTalksWhileTheirConversationIsOpen) {
    using game::SpeakingCharacter;
    Box().StartDialogue(Dialogue{"Nurse", {"Hello there."}});
    EXPECT_EQ(SpeakingCharacter::lineSpeaker, "Nurse");
    // The only sentence is still being typed here. A press at that point closes the box all the
    // same, and closing clears the speaker.
    Box().DisplayNextSentences();
    EXPECT_EQ(SpeakingCharacter::lineSpeaker, "");
    // A level's conversation that took over the speaker keeps it when the box closes.
    Box().StartDialogue(Dialogue{"Nurse", {"Hello there."}});
    SpeakingCharacter::lineSpeaker = "Receptionist";
    Box().DisplayNextSentences();
    // Closing clears the speaker only while it is still the one the box set, so a name put there
    // by other code survives.
    EXPECT_EQ(SpeakingCharacter::lineSpeaker, "Receptionist");
    // The speaker is a static shared by the whole process, so it is emptied by hand before the
    // next test.
    SpeakingCharacter::lineSpeaker.clear();
}

TEST_F(DialogueBoxTest, ADialogueWithNoSentencesOpensNamesAndClosesInOneCall) {
    Get<UIText>("Sentence").SetText("Earlier words.");
    // With an empty list the call sets the name, finds no sentence and closes at once, so no
    // routine starts and the old sentence stays.
    Box().StartDialogue(Dialogue{"Receptionist", {}});
    EXPECT_EQ(Name(), "Receptionist");
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(Typing());
    EXPECT_EQ(Sentence(), "Earlier words.") << "no sentence was typed";
}

TEST_F(DialogueBoxTest, ANewConversationReplacesTheQueueAndCutsTheTypingShort) {
    Box().StartDialogue(Dialogue{"Nurse", {"First of three.", "Second.", "Third."}});
    RunFrames(4);
    // Starting again stops the running routine and drops "Second." and "Third." from the queue,
    // not just the sentence on screen.
    Box().StartDialogue(Dialogue{"Patient", {"Lovely weather."}});
    EXPECT_EQ(Name(), "Patient");
    EXPECT_EQ(Sentence(), "L");
    // The new sentence has 15 characters and one is already there, so 20 frames are enough to
    // finish it.
    RunFrames(20);
    EXPECT_EQ(Sentence(), "Lovely weather.");
    Box().DisplayNextSentences();
    EXPECT_FALSE(IsOpen()) << "nothing of the first conversation is left to show";
    EXPECT_EQ(Sentence(), "Lovely weather.");
}

TEST_F(DialogueBoxTest, TheTriggerStartsItsConversationInTheScenesBox) {
    Get<DialogueTrigger>("Nurse").TriggerDialogue();
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(Name(), "Nurse");
    RunFrames(20);
    EXPECT_EQ(Sentence(), "Hello there.");
    Box().DisplayNextSentences();
    RunFrames(20);
    EXPECT_EQ(Sentence(), "Take a seat.");
}

TEST_F(DialogueBoxTest, TheBoxSlidesInWhileOpenAndBackOutTheWayItCame) {
    const auto offset = [&] { return Get<RectTransform>("Panel").anchoredPosition.y; };
    Get<DialogueTrigger>("Nurse").TriggerDialogue();
    RunFrames(1);
    RunFrames(4);  // 4 frames of 0.3 s: part of the way up
    // The panel travels from 0 to 200, so the bounds accept the middle half of the way and reject
    // both a jump to the end and a panel that has hardly moved.
    EXPECT_GT(offset(), 50.f);
    EXPECT_LT(offset(), 150.f);
    RunFrames(10);
    EXPECT_FLOAT_EQ(offset(), 200.f);
    // Two presses are needed: the first goes on to the second line, the second finds the queue
    // empty and closes.
    Box().DisplayNextSentences();
    Box().DisplayNextSentences();  // past the last line: closed
    RunFrames(4);
    EXPECT_GT(offset(), 50.f) << "sliding back down, not gone at once";
    EXPECT_LT(offset(), 150.f);
    const float turned = offset();
    Get<DialogueTrigger>("Nurse").TriggerDialogue();  // talked to again on the way down
    RunFrames(1);
    // The panel was between 50 and 150 when it turned, so a restart from either end would be a
    // jump of at least 50, twice what is allowed here.
    EXPECT_NEAR(offset(), turned, 25.f) << "it turns where it was, with no jump";
    RunFrames(2);
    EXPECT_GT(offset(), turned) << "and goes back up";
    Box().DisplayNextSentences();
    Box().DisplayNextSentences();
    RunFrames(15);
    EXPECT_FLOAT_EQ(offset(), 0.f);
}

// Kept apart from DialogueBoxTest because that fixture's SetUp already starts the scene with the
// box.
class DialogueWithoutBoxTest : public testing_support::GameFixture {};

TEST_F(DialogueWithoutBoxTest, TriggeringInASceneWithoutADialogueBoxDoesNothing) {
    Start(kNoBoxScene);
    Get<DialogueTrigger>("Nurse").TriggerDialogue();
    RunFrames(3);  // no box, no crash; the trigger keeps its conversation for later
    EXPECT_EQ(Get<DialogueTrigger>("Nurse").dialogue.sentences.size(), 1u);
}

// Bad conversation data stops the scene with the JSON path and what was expected.
TEST(DialogueLoadErrors, BadDataNamesThePathAndWhatWasExpected) {
    struct Case {
        const char* what;
        const char* component;
        const char* expected;
    };
    // Each expected text is only a part of the message, cut so that it holds the rule or the path
    // being checked. In the last case the object Speaker does exist, but it carries only the box
    // component, so the complaint is about the type it lacks and not about a missing object.
    const Case cases[] = {
        {"a sentence that is not text",
         R"({"type": "DialogueTrigger", "dialogue": {"name": "Nurse", "sentences": ["Hi", 2]}})",
         "/components/0/dialogue/sentences/1: expected a string"},
        {"a misspelt field of the conversation",
         R"({"type": "DialogueTrigger", "dialogue": {"name": "Nurse", "lines": []}})",
         "/components/0/dialogue/lines: unknown field \"lines\" (known: name, sentences)"},
        {"a talk button that never shows", R"({"type": "ShowWhileNear", "radius": 0})",
         "radius must be above 0"},
        {"a box text that is no text", R"({"type": "DIalogueManager", "nameText": "Speaker"})",
         "/components/0/nameText: object \"Speaker\" has no component of the field's type "
         "(it has: DIalogueManager)"},
    };
    for (const Case& c : cases) {
        // The component is wrapped in an object named Speaker, as its only component, which is why
        // the expected paths start at /components/0.
        const std::string scene =
            std::string(R"({"objects": [{"name": "Speaker", "components": [)") + c.component +
            "]}]}";
        testing_support::GameFiles files{{{"Bad", scene}}, {}};
        EngineConfig config;
        config.assetsDir = testing_support::WriteAssets(files);
        Engine engine(std::move(config), game::RegisterGameTypes);
        // Init has to succeed first, so that the message checked below can only come from loading
        // the scene.
        ASSERT_EQ(engine.Init(), "");
        const std::string error = engine.LoadScene("Bad");
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
    }
}

// The test room's neighbour: her talk button, her lines in the box, the box's Next button.
class NeighbourTalkTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartShipped("Sandbox");
        driver_ = std::make_unique<game::ScriptDriver>(*engine_);
        Frames(5);
    }
    // ASSERT_EQ returns from this helper only: a refused action marks the test as failed, but the
    // lines after the call still run.
    void Do(game::ScriptAction action) { ASSERT_EQ(driver_->Apply({0, std::move(action), 0}), ""); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The driver gets its turn before every frame, so tests that use its actions go
            // through Frames and not RunFrames.
            driver_->BeforeFrame();
            RunFrames(1);
        }
    }
    // Looks at the whole chain of parents: a button under a hidden parent counts as not shown.
    bool TalkShown() { return Object("TalkToNeighbourButton").activeInHierarchy(); }
    std::string Sentence() { return Get<UIText>("DialogueBoxText").text(); }
    std::unique_ptr<game::ScriptDriver> driver_;
};

TEST_F(NeighbourTalkTest, TheTalkButtonShowsOnlyNearHerAndStartsHerLines) {
    EXPECT_FALSE(TalkShown()) << "the mother starts across the room";
    Do(game::ScriptTeleport{"NeighbourViewPoint"});
    Frames(2);
    ASSERT_TRUE(TalkShown());

    Do(game::ScriptTap{"TalkToNeighbourButton"});
    // Her first line has 39 characters at one a frame, so 60 frames leave room for the tap itself
    // to go through.
    Frames(60);
    EXPECT_EQ(Get<UIText>("DialogueBoxName").text(), "Aunt Mia");
    EXPECT_EQ(Sentence(), "Hello, dear! How are you feeling today?");
    EXPECT_TRUE(Get<Animator>("DialogueBox").GetBool("IsOpen"));
    // The last press must find no line left and close the box. Her last line has 52 characters, so
    // 80 frames after each press let it finish.
    for (int press = 0; press < 3; ++press) {
        Do(game::ScriptTap{"DialogueBoxNextButton"});
        Frames(80);
    }
    EXPECT_FALSE(Get<Animator>("DialogueBox").GetBool("IsOpen"));
    // Closing does not clear the text, so the last line can still be read here.
    EXPECT_EQ(Sentence(), "Come and chat whenever you like. I'll be right here.");

    Do(game::ScriptTeleport{"KitchenPoint"});
    Frames(2);
    EXPECT_FALSE(TalkShown()) << "walked away";
}

TEST_F(NeighbourTalkTest, TheTalkButtonGoesWhenTheSpeakerIsHidden) {
    Do(game::ScriptTeleport{"NeighbourViewPoint"});
    Frames(2);
    ASSERT_TRUE(TalkShown());
    // The player has not moved, so only the hidden speaker can make the button go, and it must do
    // so within one frame.
    Object("NeighbourDialogue").SetActive(false);
    Frames(1);
    EXPECT_FALSE(TalkShown());
}

}  // namespace
