// Where the meters do not run (levels 4 and 6, and level 5's baby meter until the baby lies in
// its cradle), their bars still show the stored levels from the first frame, and nothing drains;
// under level 6's egg camera, which covers the whole view while the player's rig stays live,
// the movement stick, the jump button and the action button are hidden.

#include <gtest/gtest.h>

#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Engine.h"
#include "platform/ui/UIGraphic.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;

class MetersShownNotRunTest : public testing_support::GameFixture {
protected:
    void StartWithLowMeters(const std::string& scene) {
        EngineConfig config;
        config.assetsDir = std::filesystem::path(HL_SOURCE_DIR) / "assets";
        engine_ = std::make_unique<Engine>(std::move(config), game::RegisterGameTypes);
        ASSERT_EQ(engine_->Init(), "");
        engine_->Prefs().SetFloat("WaterLevel", 267.f);
        engine_->Prefs().SetFloat("FoodLevel", 150.f);
        engine_->Prefs().SetFloat("BabyFoodLevel", 90.f);
        ASSERT_EQ(engine_->LoadScene(scene), "");
        RunFrames(1);
    }
    float Bar(const std::string& name) { return Get<UIBar>(name).value; }
};

TEST_F(MetersShownNotRunTest, BarsShowTheStoredLevelsAndNothingDrains) {
    struct Case {
        const char* scene;
        bool needsBars;  // the water and food bars are shown but do not run
        bool babyBar;
    };
    // Level 4 has no bars at all; level 5 runs water and food.
    for (const Case& c :
         {Case{"FullPrototypeLevel04", false, false}, Case{"FullPrototypeLevel06", true, true},
          Case{"FullPrototypeLevel05_Medical", false, true}}) {
        SCOPED_TRACE(c.scene);
        StartWithLowMeters(c.scene);
        if (c.needsBars) {
            EXPECT_NEAR(Bar("waterLevelSlider"), 267.f / 534.f, 1e-4f);
            EXPECT_NEAR(Bar("foodLevelSlider"), 150.f / 600.f, 1e-4f);
        }
        if (c.babyBar) {
            EXPECT_NEAR(Bar("babyFoodLevelSlider"), 90.f / 450.f, 1e-4f);
        }
        RunSeconds(10);
        EXPECT_FLOAT_EQ(engine_->Prefs().GetFloat("BabyFoodLevel"), 90.f)
            << "the baby's meter waits for the cradle";
        if (std::string(c.scene) != "FullPrototypeLevel05_Medical") {
            EXPECT_FLOAT_EQ(engine_->Prefs().GetFloat("WaterLevel"), 267.f);
            EXPECT_FLOAT_EQ(engine_->Prefs().GetFloat("FoodLevel"), 150.f);
        }
        engine_->Shutdown();
        engine_.reset();
        game::ResetGameStatics();
    }
}

TEST_F(MetersShownNotRunTest, UnderTheEggCameraTheWalkingControlsAreHidden) {
    StartWithLowMeters("FullPrototypeLevel06");
    RunFrames(3);
    EXPECT_TRUE(Object("MomCharacterController").activeInHierarchy()) << "the rig stays live";
    EXPECT_FALSE(Object("MovementStick").activeInHierarchy());
    EXPECT_FALSE(Object("JumpButton").activeInHierarchy());
    EXPECT_FALSE(Object("ActionButton").activeInHierarchy());
}

TEST_F(MetersShownNotRunTest, WalkingTheStickAndJumpShow) {
    StartWithLowMeters("FullPrototypeLevel01");
    RunFrames(3);
    EXPECT_TRUE(Object("MovementStick").activeInHierarchy());
    EXPECT_TRUE(Object("JumpButton").activeInHierarchy());
}

}  // namespace
