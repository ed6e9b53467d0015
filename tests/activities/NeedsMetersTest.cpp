// The needs meters: water and food drain with play time, carry over between levels and runs,
// light their indicators when low and refill by drinking and eating; the baby's meter and its
// pacifier; the cradle step.

#include <gtest/gtest.h>

#include "levels/Level1Fixture.h"
#include "platform/prefs/FilePrefsStorage.h"
#include "platform/prefs/TempFolder.h"
#include "platform/scene/Animator.h"
#include "platform/ui/UIGraphic.h"
#include "shared/PrefKeys.h"

namespace {

using namespace engine;
using game::Level01;
using testing_support::P;

/// Runs the baby's meter (and, when asked, the cradle step) each frame after the controller,
/// as the level scripts that use them will.
class BabyDriver : public Behaviour {
public:
    // Filled from the scene through the field of the same name; Update does nothing while it is
    // null.
    Level01* level = nullptr;
    bool cradle = false;
    void Update() override {
        if (!level) return;
        // The cradle step is repeated each frame until isBabyOnCradle is raised and is then left
        // alone, while the meter call below runs in every frame either way.
        if (cradle && !level->isBabyOnCradle) game::Level01TestAccess::keepBabyOnCradle(*level);
        game::Level01TestAccess::BabyManagement(*level);
    }
};

class NeedsMetersTest : public testing_support::Level1Fixture {
protected:
    float Stored(std::string_view key) { return engine_->Prefs().GetFloat(key); }
    float Bar(const std::string& name) { return Get<UIBar>(name).value; }
    /// Level 1 with the meters, the script's first step running alongside.
    Engine& StartMeters(int levelIndex = 1) {
        return Start(testing_support::Level1SceneJson(levelIndex));
    }
    Engine& StartWithBaby(bool cradle) {
        // Set before Start, because the scene built below names BabyDriver and its type has to be
        // registered by the time that scene loads.
        extraTypes = [](TypeRegistry& t) {
            t.Register<BabyDriver>("BabyDriver")
                .Field("level", &BabyDriver::level)
                .Field("cradle", &BabyDriver::cradle);
        };
        // Index 0 runs no level script, so the baby's meter and the cradle step are driven by
        // BabyDriver alone.
        auto scene = nlohmann::json::parse(testing_support::Level1SceneJson(0));
        // Appended last, so the driver comes after the level object that its "level" field refers
        // to by name.
        scene["objects"].push_back(
            {{"name", "BabyDriver"},
             {"components", {{{"type", "BabyDriver"}, {"level", "Level"}, {"cradle", cradle}}}}});
        return Start(scene.dump());
    }
};

TEST_F(NeedsMetersTest, AFirstStartShowsTheMetersFullAndFoodFullForAHundredSeconds) {
    StartMeters();
    Frames(1);
    EXPECT_TRUE(Shown("waterLevelSlider") && Shown("foodLevelSlider"));
    EXPECT_NEAR(Bar("waterLevelSlider"), 1.f, 1e-3f);
    EXPECT_FLOAT_EQ(Bar("foodLevelSlider"), 1.f);
    EXPECT_FALSE(Shown("waterInBottle") || Shown("Sandwich") || Shown("waterLowLevelIndicator"));
    // With the first frame this is just over 99 s of play, still inside the hundred; the two
    // seconds after it cross the limit, and the food bar has to leave full there.
    Seconds(99);
    EXPECT_FLOAT_EQ(Bar("foodLevelSlider"), 1.f);
    Seconds(2);
    EXPECT_LT(Bar("foodLevelSlider"), 1.f);
    // At 30 frames per second the frames so far are 1 + 99 * 30 + 2 * 30 = 3031, or about 101.03
    // s, which leaves about 432.97 of the 534 units.
    EXPECT_NEAR(Stored("WaterLevel"), 534.f - 3031.f / 30.f, 0.05f)
        << "one unit per second of play";
    EXPECT_NEAR(Bar("waterLevelSlider"), Stored("WaterLevel") / 534.f, 1e-5f);
}

TEST_F(NeedsMetersTest, AMeterLeftAtFortyContinuesFromFortyInTheNextLevelAndAfterARestart) {
    Engine& e = StartMeters();
    e.Prefs().SetFloat("WaterLevel", 40.f);
    // LoadScene returns an error text, empty on success. The engine and its prefs live on across
    // the load, so one frame in the new scene has to drain the 40 to about 39.967 instead of
    // starting again from full.
    ASSERT_EQ(e.LoadScene(0), "");  // the next level scene
    Frames(1);
    EXPECT_NEAR(Stored("WaterLevel"), 40.f - 1.f / 30.f, 1e-4f);
    EXPECT_TRUE(Shown("waterInBottle"));

    // An app restart: the same saved file, a new process's engine.
    test_support::TempFolder folder;
    auto files =
        testing_support::WriteAssets({{{"Test", testing_support::Level1SceneJson(1)}}, {}});
    // The first run stores 40 and plays one frame; the second writes nothing itself, so its value
    // can only come from the shared folder. One frame in each run gives 40 - 2/30, about 39.933.
    for (int run = 0; run < 2; ++run) {
        EngineConfig config;
        config.assetsDir = files;
        config.prefsStorage = std::make_unique<FilePrefsStorage>(folder.Path());
        // The old engine is destroyed first; a plain assignment would build the new one while the
        // old one still existed.
        engine_.reset();
        // This engine is built by hand and not through the fixture's Start, so the game's types
        // and the ad spy have to be registered here.
        engine_ = std::make_unique<Engine>(std::move(config), [](TypeRegistry& t) {
            game::RegisterGameTypes(t);
            testing_support::AdCallsSpy::Register(t);
        });
        ASSERT_EQ(engine_->Init(), "");
        // Stored between Init, which makes the prefs usable, and LoadScene, so the level already
        // finds 40 when it starts.
        if (run == 0) engine_->Prefs().SetFloat("WaterLevel", 40.f);
        ASSERT_EQ(engine_->LoadScene(0), "");
        RunFrames(1);
        if (run == 1) {
            EXPECT_NEAR(Stored("WaterLevel"), 40.f - 2.f / 30.f, 1e-4f) << "one frame in each run";
        }
        engine_->Shutdown();
    }
}

TEST_F(NeedsMetersTest, DrinkingAtTwentyRefillsWaterFiveSecondsLaterAndHoldsItFull) {
    Engine& e = StartMeters();
    e.Prefs().SetFloat("WaterLevel", 20.f);
    Frames(1);
    EXPECT_TRUE(Shown("waterLowLevelIndicator") && Shown("waterInBottle"));
    // Raising the flag stands in for the hand action; the level is expected to notice it in the
    // next frame and start the drink from there.
    P::isWaterBottleInHand = true;  // the player's hand action on DRINKABLE
    Frames(1);
    EXPECT_FALSE(Shown("waterLowLevelIndicator")) << "off while the bottle is in hand";
    EXPECT_FALSE(Shown("Drinkable"));
    // One frame plus 4.8 s is about 4.83 s into the drink, before the refill; 0.4 s more makes
    // about 5.23 s, after it. Between the two the bottle leaves the hand and the drinkable
    // returns.
    Seconds(4.8);
    EXPECT_LT(Stored("WaterLevel"), 30.f);
    Seconds(0.4);
    EXPECT_TRUE(Shown("Drinkable"));
    EXPECT_FALSE(Shown("waterInBottle"));
    EXPECT_FALSE(P::isWaterBottleInHand);
    Seconds(3.3);  // about 8.5 s after drinking started: the later copies still refill it
    EXPECT_FLOAT_EQ(Stored("WaterLevel"), 534.f);
    // About 9.5 s after the drink began nothing refills the meter any longer, so the ordinary
    // drain has to show again.
    Seconds(1);
    EXPECT_LT(Stored("WaterLevel"), 534.f);
}

TEST_F(NeedsMetersTest, EatingHidesTheSandwichAfterASecondAndRefillsFoodAfterFour) {
    Engine& e = StartMeters();
    e.Prefs().SetFloat("FoodLevel", 20.f);
    Frames(1);
    EXPECT_TRUE(Shown("Sandwich") && Shown("foodLowLevelIndicator"));
    P::isFoodInHand = true;
    // The waits add up from the moment the flag is raised: 0.5 s, 1.5 s with the sandwich gone,
    // 4.1 s with food refilled, 7.1 s still held at 600, and 8.6 s with the drain back.
    Seconds(0.5);
    EXPECT_TRUE(Shown("Sandwich"));
    EXPECT_FALSE(Shown("foodLowLevelIndicator"));
    Seconds(1);
    EXPECT_FALSE(Shown("Sandwich"));
    Seconds(2.6);
    EXPECT_FLOAT_EQ(Stored("FoodLevel"), 600.f);
    EXPECT_FALSE(P::isFoodInHand);
    EXPECT_NEAR(Bar("foodLevelSlider"), 1.f, 1e-3f);
    Seconds(3);
    EXPECT_FLOAT_EQ(Stored("FoodLevel"), 600.f) << "held full until about 8 s after eating started";
    Seconds(1.5);
    EXPECT_LT(Stored("FoodLevel"), 600.f);
}

TEST_F(NeedsMetersTest, ALevelFarBelowZeroShowsEmptyAndARefillRestoresIt) {
    Engine& e = StartMeters();
    // The bar has to stop at 0 although the stored level is far negative. The refill must also set
    // the level and not add to it, since -5000 plus 534 would still be far below zero.
    e.Prefs().SetFloat("WaterLevel", -5000.f);
    Frames(1);
    EXPECT_FLOAT_EQ(Bar("waterLevelSlider"), 0.f);
    EXPECT_TRUE(Shown("waterLowLevelIndicator"));
    P::isWaterBottleInHand = true;
    Seconds(5.2);
    EXPECT_FLOAT_EQ(Stored("WaterLevel"), 534.f);
}

TEST_F(NeedsMetersTest, OnlyLevelsOneTwoThreeAndFiveRunTheMetersAndAPauseStopsThem) {
    // Each pass needs a full meter of its own: index 4 comes straight after 3, which has drained,
    // and would look as if it ran the meters were the lower value carried over.
    for (int levelIndex : {1, 2, 3, 4, 5, 6, 0}) {
        Engine& e = StartMeters(levelIndex);
        RunSeconds(2);
        const bool runs = levelIndex == 1 || levelIndex == 2 || levelIndex == 3 || levelIndex == 5;
        EXPECT_EQ(Stored("WaterLevel") < 534.f, runs) << "levelIndex " << levelIndex;
        EXPECT_EQ(Shown("waterLevelSlider"), runs) << "levelIndex " << levelIndex;
        // Where the meters don't run there is no drain for a pause to stop, so the second half
        // applies to the running levels alone.
        if (!runs) continue;
        const float before = Stored("WaterLevel");
        e.Time().SetTimeScale(0.f);
        RunSeconds(2);
        EXPECT_FLOAT_EQ(Stored("WaterLevel"), before) << "paused, levelIndex " << levelIndex;
    }
}

TEST_F(NeedsMetersTest, TheBabyLosesItsPacifierBelowAHundredGetsHungryAtFiftyAndIsFedByATouch) {
    Engine& e = StartWithBaby(false);
    Animator& baby = Get<Animator>("Baby");
    // One unit above the limit of 100: the first frame keeps the pacifier in the mouth, and the
    // 1.1 s that follow take the level below the limit.
    e.Prefs().SetFloat("BabyFoodLevel", 101.f);
    Frames(1);
    EXPECT_TRUE(Shown("pacifierInMouth"));
    EXPECT_FALSE(Shown("Pacifier") || ColliderOn("BabyCollider"));
    Seconds(1.1);
    EXPECT_TRUE(Shown("Pacifier"));
    EXPECT_TRUE(ColliderOn("BabyCollider"));
    EXPECT_FALSE(Shown("pacifierInMouth"));
    EXPECT_FALSE(baby.GetBool("isPacifierInMouth"));
    EXPECT_FALSE(baby.GetBool("isBabyHungry"));
    // Just 0.02 above fifty, so the drain of a single frame is enough to make the baby hungry.
    e.Prefs().SetFloat("BabyFoodLevel", 50.02f);
    Frames(1);
    EXPECT_TRUE(baby.GetBool("isBabyHungry"));
    EXPECT_TRUE(Shown("babyFoodLowIndicator"));
    // Fed without taking the pacifier first.
    Use("BabyCollider");
    // The level is back at 450 and the pacifier flag is up right after the touch; the pacifier
    // object, the hunger flag and the indicator are looked at one frame later, once the meter has
    // run again.
    EXPECT_FLOAT_EQ(Stored("BabyFoodLevel"), 450.f);
    EXPECT_TRUE(baby.GetBool("isPacifierInMouth"));
    Frames(1);
    EXPECT_FALSE(Shown("Pacifier")) << "hidden on the next frame";
    EXPECT_FALSE(baby.GetBool("isBabyHungry"));
    EXPECT_FALSE(Shown("babyFoodLowIndicator"));
    EXPECT_NEAR(Bar("babyFoodLevelSlider"), 1.f, 1e-3f);
}

TEST_F(NeedsMetersTest, TakingThePacifierPutsItInHand) {
    Engine& e = StartWithBaby(false);
    // 60 lies below 100, so the pacifier is out and can be taken, yet above 50, so hunger plays no
    // part here.
    e.Prefs().SetFloat("BabyFoodLevel", 60.f);
    Frames(1);
    Use("Pacifier");
    EXPECT_TRUE(level().isPacifierOnHand && P::isSomethingOnHand);
    EXPECT_TRUE(Shown("pacifierOnHand"));
    EXPECT_FALSE(Shown("Pacifier")) << "not put back on the table while in hand";
    // Touching the baby also ends the carrying: the level's flag, the shared hand flag and the
    // object in hand have to go together, or the hand would still count as full.
    Use("BabyCollider");
    EXPECT_FALSE(level().isPacifierOnHand || P::isSomethingOnHand || Shown("pacifierOnHand"));
}

TEST_F(NeedsMetersTest, TheCradleStepLaysTheBabyDownAndStartsItsMeter) {
    StartWithBaby(true);
    Frames(1);
    EXPECT_EQ(Hint(), "Go to the baby's room and keep baby on cradle.");
    EXPECT_TRUE(Shown("babyOnHand"));
    EXPECT_FALSE(Shown("BabyOnCradle"));
    EXPECT_TRUE(ColliderOn("Cradle"));
    // The map marker is expected exactly at the cradle while the step is open.
    EXPECT_EQ(Object("mapObjectPoint").transform().position(),
              Object("Cradle").transform().position());
    Use("Cradle");
    EXPECT_TRUE(level().isBabyOnCradle && level().isBabyManagementActive);
    EXPECT_FALSE(level().isCradleBlinking);
    EXPECT_TRUE(Shown("BabyOnCradle"));
    // isActionStart must be down as well, which shows that the step consumed the press and left
    // none pending for another step.
    EXPECT_FALSE(Shown("babyOnHand") || ColliderOn("Cradle") || P::isActionStart);
}

}  // namespace
