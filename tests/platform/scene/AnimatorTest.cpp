// Animator clips: which clips play, the pose they give over game time (looping, held ends,
// clips adding up), going back to rest, and the load errors of bad clip data.

#include <gtest/gtest.h>

#include "platform/scene/Animator.h"
#include "platform/ui/RectTransform.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;
using testing_support::GameFixture;

// A figure with an arm: "Wave" lifts the arm by 1 over 1 s and back (looping) while isWaving;
// "Breathe" scales the body by up to 1.5 at 0.5 s and holds it (no loop), always.
constexpr const char* kFigure = R"({"objects": [
  {"name": "Figure", "position": [10, 0, 0], "components": [
     {"type": "Animator", "parameters": {"isWaving": false},
      "clips": [
        {"name": "Wave", "parameter": "isWaving",
         "tracks": [{"target": "Body/Arm", "property": "position",
                     "keys": [[0, [0, 0, 0]], [0.5, [0, 1, 0]], [1, [0, 0, 0]]]}]},
        {"name": "Breathe", "loop": false,
         "tracks": [{"target": "Body", "property": "scale", "keys": [[0, [1, 1, 1]], [0.5, [1, 1.5, 1]]]}]}]}],
   "children": [{"name": "Body", "scale": [2, 2, 2], "children": [
     {"name": "Arm", "position": [0.5, 1, 0], "rotation": [0, 90, 0]}]}]}]})";

// The helpers look their object up on each call and read local values, so the figure's own
// position of [10, 0, 0] never enters the expected numbers.
class AnimatorTest : public GameFixture {
protected:
    Animator& Anim() { return Get<Animator>("Figure"); }
    // Local on purpose: the arm sits under Body, whose scale "Breathe" changes all the time, and a
    // world position would mix that clip into the checks of "Wave".
    Vec3 ArmPos() { return Object("Arm").transform().localPosition(); }
    float BodyHeightScale() { return Object("Body").transform().localScale().y; }
};

// Exercises the track and the clip without an engine. Sample holds the end values outside the
// keys, and wrapping is left to LocalTime, so the two must be combined to get a looping pose.
TEST(AnimationClipTime, SamplesLinearlyHoldsTheEndsAndWrapsOnlyWhenLooping) {
    AnimationTrack track;
    // The value rises from 0 to 2 and falls back, so 0.25 and 0.75 each lie halfway along a
    // segment and give 1.
    track.keys = {{0.f, Vec3(0.f)}, {0.5f, Vec3(2.f)}, {1.f, Vec3(0.f)}};
    EXPECT_FLOAT_EQ(track.Sample(0.25f).x, 1.f);
    EXPECT_FLOAT_EQ(track.Sample(0.75f).x, 1.f);
    EXPECT_FLOAT_EQ(track.Sample(-1.f).x, 0.f);
    EXPECT_FLOAT_EQ(track.Sample(5.f).x, 0.f);

    AnimationClip clip;
    clip.tracks = {track};
    clip.speed = 2.f;
    // The length is the time of the last key in clip time. The speed of 2 does not shorten it to
    // 0.5.
    EXPECT_FLOAT_EQ(clip.Length(), 1.f);
    EXPECT_NEAR(clip.LocalTime(0.625), 0.25, 1e-6);  // 1.25 s of clip time wraps to 0.25
    // (1e6 + 0.125) * 2 = 2000000.25, and dropping the whole rounds of 1 s leaves 0.25.
    EXPECT_NEAR(clip.LocalTime(1e6 + 0.125), 0.25, 1e-6) << "long runs still wrap exactly";
    clip.loop = false;
    // The same 1.25 s of clip time now stops at the length of 1 instead of wrapping.
    EXPECT_FLOAT_EQ(clip.LocalTime(0.625), 1.f);
}

// Follows one clip through waiting, playing, wrapping, release and a second start. A frame is 1/30
// s of game time, which is where the expected offsets come from.
TEST_F(AnimatorTest, AClipPlaysOnlyWhileItsParameterHoldsAndLetsGoBackToRest) {
    Start(kFigure);
    // Read before any frame runs, so this is the pose from the scene data with no clip applied.
    const Vec3 rest = ArmPos();
    RunFrames(10);
    EXPECT_EQ(ArmPos(), rest) << "isWaving is false";

    Anim().SetBool("isWaving", true);
    RunFrames(1);  // the clip starts at this frame's time
    // The starting frame samples the clip at time 0, where the first key adds nothing.
    EXPECT_NEAR(ArmPos().y, rest.y, 1e-5);
    RunFrames(6);  // 0.2 s into the clip
    // 6 frames are 0.2 s, and the key rises by 1 over 0.5 s, so the offset is 0.2 / 0.5 = 0.4.
    EXPECT_NEAR(ArmPos().y, rest.y + 0.4f, 1e-4);
    EXPECT_NEAR(ArmPos().x, rest.x, 1e-5) << "offsets add to the rest position";
    RunFrames(30);  // 1.2 s: wrapped around to 0.2 s
    EXPECT_NEAR(ArmPos().y, rest.y + 0.4f, 1e-4);

    Anim().SetBool("isWaving", false);
    RunFrames(1);
    // An exact comparison: the rest pose must come back as it was, without rounding left over from
    // adding and removing offsets.
    EXPECT_EQ(ArmPos(), rest);
    Anim().SetBool("isWaving", true);
    // The first of the four frames starts the clip at 0 and the other three advance it by 0.1 s,
    // giving 0.1 / 0.5 = 0.2.
    RunFrames(4);  // a new start: 0.1 s in, not where the last play stopped
    EXPECT_NEAR(ArmPos().y, rest.y + 0.2f, 1e-4);
}

// "Breathe" names no parameter, so it runs from the start. Scale keys multiply the rest scale of
// 2, unlike position keys, which are added.
TEST_F(AnimatorTest, AnAlwaysClipHoldsItsLastKeyAndDisablingPutsEverythingToRest) {
    Start(kFigure);
    // One frame to start and 30 more make 1 s, well past the last key at 0.5 s. A clip that looped
    // would be somewhere else by now or back at its start.
    RunFrames(31);
    EXPECT_NEAR(BodyHeightScale(), 2.f * 1.5f, 1e-4)
        << "held at the end, relative to the rest scale";

    Anim().SetEnabled(false);
    // Checked with no frame in between: disabling must restore the rest pose itself, since a
    // disabled animator gets no later chance to do so.
    EXPECT_FLOAT_EQ(BodyHeightScale(), 2.f);
    RunFrames(5);
    EXPECT_FLOAT_EQ(BodyHeightScale(), 2.f) << "a disabled animator poses nothing";

    Anim().SetEnabled(true);
    // 3 frames past the start are 0.1 s of the 0.5 s rise, so the factor is 1 + 0.5 * 0.2 = 1.1.
    RunFrames(4);  // restarted: 0.1 s in
    EXPECT_NEAR(BodyHeightScale(), 2.f * 1.1f, 1e-4);
    // Hides the animator's own object, and again the pose must be back before another frame runs.
    Object("Figure").SetActive(false);
    EXPECT_FLOAT_EQ(BodyHeightScale(), 2.f) << "hiding the object also goes back to rest";
}

// Clip time follows scaled game time. The 20 paused frames would be about 0.67 s if the animator
// counted frames or unscaled time instead.
TEST_F(AnimatorTest, APausedGameFreezesTheClip) {
    Start(kFigure);
    Anim().SetBool("isWaving", true);
    // One frame to start plus 6 is 0.2 s, so the arm stands at 0.4 on the way up.
    RunFrames(7);
    const float y = ArmPos().y;
    engine_->Time().SetTimeScale(0.f);
    RunFrames(20);
    EXPECT_FLOAT_EQ(ArmPos().y, y);
    engine_->Time().SetTimeScale(1.f);
    // 3 frames add 0.1 s and take the offset from 0.4 to 0.6. The clip is still before its peak at
    // 0.5 s, so the whole step is upward.
    RunFrames(3);
    EXPECT_NEAR(ArmPos().y, y + 0.2f, 1e-4);
}

// Checks how clips combine on a target: position, anchoredPosition and sizeDelta are sums, and a
// rotation key turns the object after its rest rotation. Each track has a single key, which makes
// it a constant pose, so one frame is enough.
TEST_F(AnimatorTest, ClipsOnOneTargetAddUpAndTurnAfterTheRestRotation) {
    Start(R"({"objects": [{"name": "Figure", "components": [
        {"type": "Animator", "clips": [
          {"name": "Lift", "tracks": [{"target": "Arm", "property": "position", "keys": [[0, [0, 1, 0]]]},
                                      {"target": "Arm", "property": "rotation", "keys": [[0, [90, 0, 0]]]}]},
          {"name": "Reach", "tracks": [{"target": "Arm", "property": "position", "keys": [[0, [2, 0, 0]]]}]},
          {"name": "Badge", "tracks": [{"target": "Arm/Badge", "property": "anchoredPosition", "keys": [[0, [5, -5]]]},
                                       {"target": "Arm/Badge", "property": "sizeDelta", "keys": [[0, [10, 10]]]}]}]}],
        "children": [{"name": "Arm", "position": [0, 1, 0], "rotation": [0, 90, 0], "children": [
          {"name": "Badge", "components": [{"type": "RectTransform", "anchoredPosition": [1, 1], "sizeDelta": [20, 20]}]}]}]}]})");
    RunFrames(1);
    const Transform& arm = Object("Arm").transform();
    // Rest (0, 1, 0) plus Lift (0, 1, 0) plus Reach (2, 0, 0). The offsets are in the parent's
    // frame: turned by the arm's yaw of 90, Reach would land on z instead of x.
    EXPECT_NEAR(glm::distance(arm.localPosition(), Vec3(2, 2, 0)), 0.f, 1e-5);
    // Rest (yaw 90) first, then the clip's pitch in the arm's own frame: forward ends up down.
    const Vec3 forward = arm.localRotation() * kForward;
    // In the opposite order the yaw would put forward on the x axis first, and a pitch about x
    // would then leave it there.
    EXPECT_NEAR(glm::distance(forward, Vec3(0, -1, 0)), 0.f, 1e-5);
    const auto& badge = Get<RectTransform>("Badge");
    // (1, 1) + (5, -5) for the position, and 20 + 10 on each axis for the size below.
    EXPECT_EQ(badge.anchoredPosition, Vec2(6, -4));
    EXPECT_EQ(badge.sizeDelta, Vec2(30, 30));
}

// Each kind of bad clip data gives one message with the JSON path and what was expected.
TEST(AnimatorLoadErrors, BadClipDataNamesThePathAndWhatWasExpected) {
    // "clips" holds just the JSON array of the animator's clips; the loop wraps the same figure
    // around each one.
    struct Case {
        const char* what;
        const char* clips;
        const char* expected;
    };
    // A key is a pair of time and value, so keys/1/0 is the second key's time and keys/0/1 the
    // first key's value. Times must strictly increase: two keys at 0.5 are an error, not a jump.
    // The missing target is written "Leg" but reported as "Figure/Leg", because targets are paths
    // below the animator's object.
    const Case cases[] = {
        {"missing target",
         R"([{"tracks": [{"target": "Leg", "property": "position", "keys": [[0, [0, 0, 0]]]}]}])",
         "/objects/0/components/0/clips/0/tracks/0/target: no object at path \"Figure/Leg\""},
        {"unknown property",
         R"([{"tracks": [{"target": "Arm", "property": "colour", "keys": [[0, [0, 0, 0]]]}]}])",
         "/clips/0/tracks/0/property: expected one of position, rotation"},
        {"keys out of order",
         R"([{"tracks": [{"target": "Arm", "property": "scale", "keys": [[0.5, [1, 1, 1]], [0.5, [2, 2, 2]]]}]}])",
         "/clips/0/tracks/0/keys/1/0: key times must increase"},
        {"short value",
         R"([{"tracks": [{"target": "Arm", "property": "rotation", "keys": [[0, [1, 2]]]}]}])",
         "/clips/0/tracks/0/keys/0/1: expected an array of 3 numbers"},
        {"UI track on a plain object",
         R"([{"tracks": [{"target": "Arm", "property": "sizeDelta", "keys": [[0, [1, 2]]]}]}])",
         "has no RectTransform for a UI track"},
        {"undeclared parameter",
         R"([{"name": "Wave", "parameter": "isWavng", "tracks": [{"target": "Arm", "property": "position", "keys": [[0, [0, 0, 0]]]}]}])",
         "/objects/0/components/0: clip \"Wave\" plays on the parameter \"isWavng\", which "
         "\"parameters\" does not declare"},
        {"no tracks", R"([{"name": "Empty"}])",
         "/clips/0/tracks: missing: a clip needs at least one track"},
        {"unknown clip field", R"([{"lenght": 2, "tracks": []}])",
         "/clips/0/lenght: unknown field"},
        {"zero speed",
         R"([{"speed": 0, "tracks": [{"target": "Arm", "property": "position", "keys": [[0, [0, 0, 0]]]}]}])",
         "/clips/0/speed: a clip's speed must be above 0"},
        {"rewind not a bool",
         R"([{"rewind": "yes", "tracks": [{"target": "Arm", "property": "position", "keys": [[0, [0, 0, 0]]]}]}])",
         "/clips/0/rewind: expected true or false"},
    };
    for (const Case& c : cases) {
        // The figure declares isWaving and has one child, Arm, without components. That makes
        // "Arm" a valid target for the cases about other fields, and the plain object that the UI
        // track case needs.
        const std::string scene = std::string(R"({"objects": [{"name": "Figure", "components": [
            {"type": "Animator", "parameters": {"isWaving": false}, "clips": )") +
                                  c.clips + R"(}], "children": [{"name": "Arm"}]}]})";
        testing_support::GameFiles files{{{"Bad", scene}}, {}};
        EngineConfig config;
        // Set before the config is moved into the engine, which is unusable for this afterwards.
        config.assetsDir = testing_support::WriteAssets(files);
        Engine engine(std::move(config), game::RegisterGameTypes);
        // An empty string means success. A failed Init ends the test, since a load error after it
        // would say nothing about the clip data.
        ASSERT_EQ(engine.Init(), "");
        const std::string error = engine.LoadScene("Bad");
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
    }
}

// Two instances of one prefab give the scene two objects named Head. Each animator has to pose the
// one below its own Body; if both found the same Head, the other would stay at 0.
TEST_F(AnimatorTest, PrefabClipsFindTheirTargetsInsideEachInstance) {
    testing_support::GameFiles files;
    files.prefabs["Kid"] = R"({"objects": [{"name": "Body", "components": [
        {"type": "Animator", "clips": [{"tracks": [{"target": "Head", "property": "position", "keys": [[0, [0, 1, 0]]]}]}]}],
        "children": [{"name": "Head"}]}]})";
    files.scenes = {
        {"Room",
         R"({"objects": [{"name": "Petra", "prefab": "Kid"}, {"name": "Leo", "prefab": "Kid"}]})"}};
    Start(files);
    RunFrames(1);
    // ASSERT rather than EXPECT, because the next line dereferences the pointer.
    ASSERT_NE(engine_->ActiveScene(), nullptr);
    const Scene& scene = *engine_->ActiveScene();
    ASSERT_NE(scene.Find("Petra/Body/Head"), nullptr);
    EXPECT_FLOAT_EQ(scene.Find("Petra/Body/Head")->transform().localPosition().y, 1.f);
    EXPECT_FLOAT_EQ(scene.Find("Leo/Body/Head")->transform().localPosition().y, 1.f);
}

}  // namespace
