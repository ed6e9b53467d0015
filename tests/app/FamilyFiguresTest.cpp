// The family in the shipped level-1 scene: every clip moves parts the figures have; each talking
// character turns its face to whom it talks to, shows it to the talk's view and moves on its own
// lines.

#include <gtest/gtest.h>

#include <string>

#include "levels/Level01.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "player/HeadTurn.h"
#include "player/SpeakingCharacter.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;

class FamilyFiguresTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartShipped("FullPrototypeLevel01");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // scene without checking it again.
        ASSERT_NE(engine_->ActiveScene(), nullptr);
        Get<game::Level01>("Level").levelIndex = 0;  // the morning's steps stay still
    }
    // Paths start below House. A missing object fails the test but still returns null, because an
    // EXPECT does not stop the function; callers that might meet null must check before they use
    // it.
    GameObject* At(const std::string& path) {
        GameObject* o = engine_->ActiveScene()->Find("House/" + path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    // Appended to a figure's path to reach the part that carries HeadTurn, hence the leading
    // slash.
    static constexpr const char* kFace = "/Body/Upper/Head/Look";
};

TEST_F(FamilyFiguresTest, EveryClipMovesPartsTheFigureHas) {
    int tracks = 0;
    for (const auto& o : engine_->ActiveScene()->objects()) {
        const auto* animator = o->GetComponent<Animator>();
        if (!animator) continue;
        for (const AnimationClip& clip : animator->clips) {
            for (const AnimationTrack& track : clip.tracks) {
                ++tracks;
                // A track names its target by a path below the object that holds the animator, so
                // the two are joined before the search.
                EXPECT_NE(engine_->ActiveScene()->Find(o->Path() + "/" + track.target), nullptr)
                    << o->Path() << " clip " << clip.name << " moves a missing " << track.target;
            }
        }
    }
    // Without this count the test would also pass if no animator or clip had been found.
    EXPECT_GT(tracks, 50);
}

TEST_F(FamilyFiguresTest, EachTalkerLooksAtWhomItTalksToAndMovesOnItsOwnLines) {
    struct Talker {
        const char* figure;
        const char* speaker;
        const char* looksAt;  // a figure whose face it turns to; empty: the player's view
        const char* scene;    // the group shown for the talk
        const char* camera;   // the talk's view, when it shows this face; empty: none
    };
    // Empty strings stand for "none" and skip the matching checks below. The seated father has
    // neither partner, speaker nor camera, so for him only the null target is checked.
    const Talker talkers[] = {
        {"Bedroom/fatherConversatonCharacterBed", "Father", "Bedroom/motherConversatonCharacterBed",
         "Bedroom/motherConversatonCharacterBed", "Bedroom/talkCameraBedroom"},
        // The mother is seen from behind in the bedroom's talk.
        {"Bedroom/motherConversatonCharacterBed", "Mom", "Bedroom/fatherConversatonCharacterBed",
         "Bedroom/motherConversatonCharacterBed", ""},
        {"KidsBedroom/momDaughterAnimTask/PetraAwake", "Petra",
         "KidsBedroom/momDaughterAnimTask/MotherWithPetra", "KidsBedroom/momDaughterAnimTask",
         "KidsBedroom/momDaughterAnimTask/PetraTalkCamera"},
        {"KidsBedroom/momSonAnimTask/LeoAwake", "Leo", "KidsBedroom/momSonAnimTask/MotherWithLeo",
         "KidsBedroom/momSonAnimTask", "KidsBedroom/momSonAnimTask/LeoTalkCamera"},
        {"Kitchen/FatherSittlingIdleCharacter", "", "", "Kitchen/FatherSittlingIdleCharacter", ""},
    };
    for (const Talker& t : talkers) {
        SCOPED_TRACE(t.figure);
        GameObject* figure = At(t.figure);
        GameObject* face = At(std::string(t.figure) + kFace);
        ASSERT_TRUE(figure && face);
        auto* turn = face->GetComponent<game::HeadTurn>();
        ASSERT_NE(turn, nullptr);
        // The first character of an empty string is the terminating zero, so this tests for "no
        // partner" and leaves other null, which the turn's target must then equal.
        GameObject* other = *t.looksAt ? At(std::string(t.looksAt) + kFace) : nullptr;
        EXPECT_EQ(turn->target, other);

        // The group is shown, the animator enabled and the speaker named before time runs, so the
        // two seconds below cover both the head's turn and the talking.
        At(t.scene)->SetActive(true);
        if (auto* animator = figure->GetComponent<Animator>()) animator->SetEnabled(true);
        // Fixed before the figures move, so both angles are measured toward the same point.
        const Vec3 toward = other ? other->transform().position() : Vec3(0.f);
        const float before =
            other ? AngleDegrees(face->transform().forward(), toward - face->transform().position())
                  : 0.f;
        // A static member shared by the speaking characters, so each row sets it anew, the last
        // one to an empty name.
        game::SpeakingCharacter::lineSpeaker = t.speaker;
        RunSeconds(2.0);
        if (other) {
            const float after =
                AngleDegrees(face->transform().forward(), toward - face->transform().position());
            // Both bounds must hold: a face that starts 60 degrees off must end under 35, one that
            // starts 40 off must end under 30.
            EXPECT_LT(after, before - 10.f) << "it turns toward the one it talks to";
            EXPECT_LT(after, 35.f) << "and faces them";
        }
        if (*t.camera) {
            // The talk's view shows the face, turned toward the view rather than away.
            const auto* view = At(t.camera)->GetComponent<Camera>();
            ASSERT_NE(view, nullptr);
            const Vec3 at = face->transform().position();
            const Vec3 onScreen = view->WorldToScreenPoint(at);
            // x and y are the corner of the view's rectangle, z and w its width and height, as the
            // test below uses them.
            const Vec4 rect = view->PixelRect();
            EXPECT_GT(onScreen.z, 0.f) << "in front of the talk's camera";
            EXPECT_TRUE(onScreen.x > rect.x && onScreen.x < rect.x + rect.z &&
                        onScreen.y > rect.y && onScreen.y < rect.y + rect.w)
                << "on screen at " << onScreen.x << ", " << onScreen.y;
            const Vec3 toView = view->transform().position() - at;
            // Under 90 degrees the camera lies on the side the face looks toward.
            EXPECT_LT(AngleDegrees(face->transform().forward(), toView), 90.f)
                << "the face, not the back of the head";
        }
        if (*t.speaker) {
            auto* speaking = figure->GetComponent<game::SpeakingCharacter>();
            ASSERT_NE(speaking, nullptr);
            EXPECT_EQ(speaking->speaker, t.speaker);
            EXPECT_TRUE(figure->GetComponent<Animator>()->GetBool("isTalking"));
            // With the line given to another name, one frame must be enough to end the talking.
            game::SpeakingCharacter::lineSpeaker = "Someone else";
            RunFrames(1);
            EXPECT_FALSE(figure->GetComponent<Animator>()->GetBool("isTalking"));
        }
        // Hides the group again for the next row; the bedroom's two rows share one group.
        At(t.scene)->SetActive(false);
    }
}

}  // namespace
