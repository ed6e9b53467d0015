// A character's head turning toward the mother, and its talking clip following the lines shown.

#include <gtest/gtest.h>

#include <string>

#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"
#include "player/HeadTurn.h"
#include "player/SpeakingCharacter.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;

// A figure at the origin facing +z (turned by `figureRot`), its head pivot 1.6 m up, someone
// to look at and the player's eye camera.
std::string FigureScene(const std::string& figureRot, const std::string& target,
                        const std::string& targetPos) {
    // With an empty `target` the field is left out altogether, and the head then follows the Eye
    // camera.
    return R"({"objects": [
      {"name": "Figure", "rotation": )" +
           figureRot + R"(, "children": [
        {"name": "Look", "position": [0, 1.6, 0], "components": [
          {"type": "HeadTurn", "maxYaw": 60, "maxPitch": 25)" +
           (target.empty() ? "" : R"(, "target": ")" + target + "\"") + R"(}]}]},
      {"name": "Mother", "position": )" +
           targetPos + R"(},
      {"name": "Eye", "position": [0, 1.6, -3], "components": [{"type": "Camera"}]}]})";
}

// Checks the head in two ways: turn() gives the component's own pitch in x and yaw in y, while
// AngleTo measures the pose the transform really has in the world.
class HeadTurnTest : public testing_support::GameFixture {
protected:
    game::HeadTurn& head() { return Get<game::HeadTurn>("Look"); }
    // Degrees between where the face points and the direction to `point`.
    float AngleTo(Vec3 point) {
        Transform& t = Object("Look").transform();
        return AngleDegrees(t.forward(), point - t.position());
    }
};

TEST_F(HeadTurnTest, TurnsTowardItsTargetOnlyAsFarAsItsLimitsAllow) {
    struct Case {
        const char* figureRot;
        const char* targetPos;
        float yaw, pitch;  // the turn it settles at, degrees
    };
    // Offsets are taken from the head pivot. In the first row (1.6, 0, 1.6) gives a yaw of 45. In
    // the second (-3, 0, 0) would need -90 and stops at -60. In the third (0, -1, 1) lies 45
    // degrees down and stops at 25. The target behind gives 0, not the limit of 60. The last two
    // rows show that the yaw is measured in the figure's own frame: lying on its back, its face
    // points up, the pivot is at (0, 0, -1.6), and the offset (1.5, 1.5, 0) is again 45 to its
    // right.
    for (Case c : {Case{"[0, 0, 0]", "[1.6, 1.6, 1.6]", 45.f, 0.f},  // within: faces it
                   Case{"[0, 0, 0]", "[-3, 1.6, 0]", -60.f, 0.f},    // beside: held at the limit
                   Case{"[0, 0, 0]", "[0, 0.6, 1]", 0.f, 25.f},      // below and near: limit
                   Case{"[0, 0, 0]", "[0.3, 1.6, -3]", 0.f, 0.f},    // behind: it does not crane
                   Case{"[0, 90, 0]", "[2, 1.6, -2]", 45.f, 0.f},    // the figure turned
                   Case{"[-90, 0, 0]", "[1.5, 1.5, -1.6]", 45.f, 0.f}}) {  // on its back
        Start(FigureScene(c.figureRot, "Mother", c.targetPos));
        // The head eases, so it needs time to come within half a degree of its final turn.
        RunSeconds(3.0);
        EXPECT_NEAR(head().turn().y, c.yaw, 0.5f) << c.figureRot << " " << c.targetPos;
        EXPECT_NEAR(head().turn().x, c.pitch, 0.5f) << c.figureRot << " " << c.targetPos;
    }
}

TEST_F(HeadTurnTest, EasesTowardThePlayersViewAndStopsWhenDisabled) {
    Start(FigureScene("[0, 180, 0]", "", "[0, 0, 0]"));  // faces -z, toward the eye camera
    // The figure faces -z, so the offset (-2, 0, -2) is 45 degrees to its right. That is inside
    // the yaw limit, and the head can end up facing the camera exactly.
    Object("Eye").transform().SetPosition({-2.f, 1.6f, -2.f});
    RunFrames(1);
    const float firstFrame = head().turn().y;
    EXPECT_GT(firstFrame, 0.f);
    EXPECT_LT(firstFrame, 20.f) << "one frame turns part of the way, not all of it";
    RunSeconds(3.0);
    EXPECT_LT(AngleTo(Object("Eye").transform().position()), 1.f);

    head().SetEnabled(false);
    // No frame runs between disabling and this check, so the reset has to happen in the disabling
    // itself.
    EXPECT_LT(AngleDegrees(Object("Look").transform().forward(), {0.f, 0.f, -1.f}), 0.01f)
        << "disabled: back at rest at once";
    // The camera goes to the figure's other side, where a head that still followed would visibly
    // leave its rest pose.
    Object("Eye").transform().SetPosition({2.f, 1.6f, -2.f});
    RunSeconds(1.0);
    EXPECT_LT(AngleDegrees(Object("Look").transform().forward(), {0.f, 0.f, -1.f}), 0.01f)
        << "disabled: it no longer follows";
}

TEST_F(HeadTurnTest, GoesBackToRestWhileItsTargetIsHidden) {
    Start(FigureScene("[0, 0, 0]", "Mother", "[1.6, 1.6, 1.6]"));
    RunSeconds(2.0);
    // The head must really have turned first, or finding it at rest later would prove nothing.
    ASSERT_NEAR(head().turn().y, 45.f, 1.f);
    Object("Mother").SetActive(false);
    RunSeconds(3.0);
    EXPECT_NEAR(head().turn().y, 0.f, 0.5f);
    EXPECT_LT(AngleDegrees(Object("Look").transform().forward(), {0.f, 0.f, 1.f}), 0.5f);
}

TEST_F(HeadTurnTest, TheTalkingClipPlaysOnlyWhileTheCharactersOwnLineIsShown) {
    Start(R"({"objects": [{"name": "Father", "components": [
        {"type": "Animator", "parameters": {"isTalking": false},
         "clips": [{"name": "Talk", "parameter": "isTalking",
                    "tracks": [{"target": "Arm", "property": "rotation",
                                "keys": [[0, [0, 0, 0]], [1, [-40, 0, 0]]]}]}]},
        {"type": "SpeakingCharacter", "speaker": "Father"}],
        "children": [{"name": "Arm"}]}]})");
    // Reads the Animator's parameter, not the pose of the arm.
    auto talking = [&] { return Get<Animator>("Father").GetBool("isTalking"); };
    struct Step {
        const char* speaker;
        bool talking;
    };
    // "Fathe" guards against matching part of a name, the empty name stands for no line, and the
    // last step shows that talking can start again after it stopped.
    for (Step s : {Step{"Mom", false}, Step{"Father", true}, Step{"Fathe", false}, Step{"", false},
                   Step{"Father", true}}) {
        game::SpeakingCharacter::lineSpeaker = s.speaker;
        RunFrames(2);
        EXPECT_EQ(talking(), s.talking) << "line of '" << s.speaker << "'";
    }
    // The last step left him talking. No frame runs after he is hidden, so hiding itself must
    // clear the parameter.
    Object("Father").SetActive(false);
    EXPECT_FALSE(talking()) << "hidden, it stops talking";
}

}  // namespace
