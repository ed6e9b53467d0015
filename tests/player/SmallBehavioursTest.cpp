// The spinning object, the mirrored map camera and the frame-rate setting.

#include <gtest/gtest.h>

#include "platform/scene/Camera.h"
#include "player/SmallBehaviours.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;

// Checks two small components by their visible effect: the yaw an object reaches after a set time,
// and the side of the image where a point lands. The spin test calls the engine's Frame itself
// because it needs its own frame lengths.
class SmallBehavioursTest : public testing_support::GameFixture {};

TEST_F(SmallBehavioursTest, AnUprightObjectSpinsAtItsSpeedWhateverTheFrameRate) {
    struct Case {
        int speed;
        float frameSeconds;
        float seconds;
        float expectedYaw;  // degrees, 0..360
    };
    // At 15 degrees a second, 24 s make a full 360, which reads as 0, and 6 s make 90. At -15, 6 s
    // make -90, which reads as 270. The 90 must come out the same from 180 long frames or 360
    // short ones.
    for (Case c : {Case{15, 1.f / 30.f, 24.f, 0.f}, Case{15, 1.f / 30.f, 6.f, 90.f},
                   Case{15, 1.f / 60.f, 6.f, 90.f}, Case{-15, 1.f / 30.f, 6.f, 270.f},
                   Case{0, 1.f / 30.f, 6.f, 0.f}}) {
        Start(R"({"objects": [{"name": "Plate", "components": [{"type": "RotateObject"}]}]})");
        Get<game::RotateObject>("Plate")._rotationSpeed = c.speed;
        // Rounded, since a float quotient just under 180 would lose a frame if cut off.
        const int frames = static_cast<int>(std::lround(c.seconds / c.frameSeconds));
        for (int i = 0; i < frames; ++i)
            engine_->Frame(c.frameSeconds);
        float yaw = ToEulerDegrees(Object("Plate").transform().rotation()).y;
        // Wraps the difference so that 359.9 against 0 counts as 0.1 off: 539.9 modulo 360 is
        // 179.9, less 180 is -0.1.
        float error = std::fmod(std::abs(yaw - c.expectedYaw) + 180.f, 360.f) - 180.f;
        EXPECT_NEAR(error, 0.f, 0.5f) << c.speed << " deg/s for " << c.seconds << " s";
    }
}

TEST_F(SmallBehavioursTest, TheMapCameraMirrorsItsImageOnceAndTheFrameRateTargetIsSet) {
    Start(R"({"objects": [{"name": "MapCamera", "position": [0, 10, 0], "rotation": [90, 0, 0],
                           "components": [{"type": "Camera"}, {"type": "Minimap", "mapCam": "MapCamera"},
                                          {"type": "TargetFPS"}]}]})");
    RunFrames(3);
    auto& cam = Get<Camera>("MapCamera");
    ASSERT_TRUE(cam.HasProjectionOverride());
    // A point to the camera's right lands on the left of its image.
    Vec3 right = cam.transform().position() + cam.transform().right() * 2.f +
                 cam.transform().forward() * 5.f;
    // Half the width is the middle of the image; without mirroring this point would land to the
    // right of it.
    EXPECT_LT(cam.WorldToScreenPoint(right).x, cam.PixelRect().z / 2.f);
    EXPECT_EQ(engine_->Time().targetFrameRate(), 30);
}

}  // namespace
