// Level 5 back home: the cradle first, then the food for the sofa, the photo frame cleaned at 90,
// both boxes filled, the eggs, the hands; the end unlocks nothing. Level 6 only keeps the eggs up.

#include <gtest/gtest.h>

#include <cmath>

#include "levels/Level1Fixture.h"
#include "player/DropSensors.h"
#include "support/AdCallsSpy.h"

namespace {

using namespace engine;
using game::BasketSensor;
using game::BoxTopSensor;
using game::BoxTopSensor1;
using testing_support::P;

// The keys that finishing a level could set; the evening test checks that each of them is still
// missing at the end.
constexpr const char* kUnlockKeys[] = {"Level02Value", "Level03Value", "Level04Value",
                                       "Level05Value", "Level06Value"};

// Offers two ways into the level: playing the first steps for real up to the photo frame, or
// raising flags to land at the boxes.
class Level5ScriptTest : public testing_support::Level1Fixture {
protected:
    /// Plays the cradle and the food up to the photo frame's approach.
    void PlayToThePhotoFrame() {
        // Passes through two rewards, the cradle's and the food's. The last frame brings up the
        // photo frame's hint, so callers can check at once that they arrived.
        Frames(1);
        Use("Cradle");
        Frames(1);
        Collect();
        Frames(1);
        Use("PizzaPlateInFridge");
        Use("OvenPlate");
        Seconds(6.1);  // the door is shut: the food heats
        Use("PizzaPlateInOven");
        Use("SofaTableServePoint");
        Collect();
        Frames(1);
    }
    /// Puts the script right at the shoes and clothes, in the kids' room.
    void SkipToTheBoxes() {
        game::Level01& l = level();
        // The cradle, food and photo frame steps are marked done without being played, and the
        // gate is opened because no reward is pending.
        l.isBabyOnCradle = l.isBabyOnCradleDone = l.isBabyManagementActive = true;
        l.isHeatedFoodServedOnDiningTable = l.isPhotoFrameCleanDone = true;
        l.isRewardPanelOff = true;
        Frames(1);
        // Raised after one frame at the new step; the second frame answers it by opening the task,
        // so callers can fill the boxes right away.
        P::isShoeClothArrangePoint = true;
        Frames(1);
    }
};

// Runs the level step by step as the player would, and watches what differs from the earlier ones:
// the baby's meter that waits for the cradle, the egg count that is kept, and an end that comes
// after the last reward and writes no unlock key.
TEST_F(Level5ScriptTest, TheWholeEveningRunsInOrderPaysSixRewardsAndUnlocksNothing) {
    Engine& e = StartLevel(5);
    game::Level01& l = level();
    Frames(1);
    // The cradle: the baby in the mother's arms, the hands busy, the baby's meter not yet running.
    EXPECT_EQ(Hint(), "Go to the baby's room and keep baby on cradle.");
    EXPECT_TRUE(Shown("babyOnHand") && !Shown("BabyOnCradle") && Shown("Player"));
    EXPECT_TRUE(P::isSomethingOnHand && ColliderOn("Cradle"));
    Seconds(1);
    EXPECT_FLOAT_EQ(e.Prefs().GetFloat("BabyFoodLevel"), 450.f) << "no meter before the cradle";
    Use("Cradle");
    EXPECT_TRUE(Shown("BabyOnCradle") && !Shown("babyOnHand") && Shown("RewardPanel"));
    Collect();
    // The meter stood at exactly 450 through the second before the cradle, so anything lower here
    // was lost after the baby was laid down.
    EXPECT_LT(e.Prefs().GetFloat("BabyFoodLevel"), 450.f) << "the meter runs once in the cradle";
    Frames(1);
    // The food, warmed and served at the sofa table, where the father waits.
    EXPECT_EQ(Hint(), "Open the fridge door.");
    Use("PizzaPlateInFridge");
    Use("OvenPlate");
    EXPECT_EQ(Hint(), "Food is heating.") << "the door is shut";
    Seconds(6.1);
    Use("PizzaPlateInOven");
    EXPECT_TRUE(Shown("fatherIdleCharacterSofa") && Shown("SofaTableServePoint"));
    Use("SofaTableServePoint");
    EXPECT_EQ(Hint(), "Food is served on Sofa table");
    EXPECT_TRUE(Shown("pizzaPlateSofaTable") && Shown("RewardPanel"));
    Collect();
    Frames(1);
    // The photo frame.
    EXPECT_EQ(Hint(), "Go to the Study room and clean the photo frame.");
    EXPECT_TRUE(Shown("photoFrameCleaningPoint") && Shown("Player"));
    P::isPhotoFrameCleaningPoint = true;
    Frames(1);
    // The callback stops the rubbing when the flag goes up; `l` refers to the running level, so it
    // sees the change as it happens.
    RubRowByRow("PhotoFrameCam", [&] { return l.isPhotoFrameCleanDone; });
    EXPECT_TRUE(Shown("RewardPanel") && Shown("photoFrameCleaningTask"))
        << "the surface stays up until the next approach";
    Collect();
    Frames(1);
    // Shoes and clothes.
    EXPECT_EQ(Hint(), "Go to the kid's room and arrange shoes and clothes.");
    EXPECT_FALSE(Shown("photoFrameCleaningTask") || Shown("fatherIdleCharacterSofa"));
    P::isShoeClothArrangePoint = true;
    Frames(1);
    EXPECT_TRUE(Shown("shoeClothDragDropTask") && !Shown("shoeClothArrangePoint") &&
                !Shown("Player"));
    // Clothes and shoes are counted by two separate sensors, and each has to reach four.
    BoxTopSensor::clothCounter = BoxTopSensor1::shoeCounter = 4;
    Frames(1);
    EXPECT_TRUE(Shown("RewardPanel") && !Shown("shoeClothDragDropTask"));
    Collect();
    Frames(1);
    // The eggs.
    EXPECT_EQ(Hint(), "Go to the kitchen and do some activities.");
    EXPECT_TRUE(Shown("kitchenPoint"));
    P::isKitchen = true;
    Frames(1);
    EXPECT_EQ(Hint(), "Keep the eggs in the cage.");
    EXPECT_TRUE(Shown("eggDragDropTask") && !Shown("kitchenPoint") && !Shown("Player"));
    BasketSensor::objectCounterInBasket = 6;
    Frames(1);
    EXPECT_TRUE(Shown("RewardPanel") && !Shown("eggDragDropTask"));
    // Unlike the level-1 potatoes, completing the eggs does not reset the shared counter, so code
    // that runs afterwards must not expect 0.
    EXPECT_EQ(BasketSensor::objectCounterInBasket, 6) << "the count is kept";
    Collect();
    Frames(1);
    // The hand wash, and the end once its reward is in.
    EXPECT_EQ(Hint(), "Go to the bathroom and wash your hand.");
    EXPECT_TRUE(ColliderOn("BasinTap") && Shown("Player"));
    Use("BasinTap");
    EXPECT_EQ(Hint(), "Washing hand");
    Seconds(17.1);
    EXPECT_TRUE(l.isHandWashCompletedStep02 && Shown("RewardPanel"));
    EXPECT_FALSE(Shown("levelEndPanel")) << "not before the reward is collected";
    // Read before Collect(), because collecting the reward requests an ad of its own; the end of
    // the level adds the second.
    const int adsBefore = Get<testing_support::AdCallsSpy>("GameAdManager").interstitialRequests;
    Collect();
    Frames(1);
    EXPECT_TRUE(Shown("levelEndPanel"));
    EXPECT_EQ(Get<testing_support::AdCallsSpy>("GameAdManager").interstitialRequests, adsBefore + 2)
        << "the collection's and the end's";
    // Six rewards of 20: cradle, food, photo frame, boxes, eggs and hands.
    EXPECT_EQ(e.Prefs().GetInt("total_score"), 120);
    for (const char* key : kUnlockKeys)
        EXPECT_FALSE(e.Prefs().HasKey(key)) << key;
    // The conditions for the end still hold in these frames, so an end that was not guarded would
    // request more ads and raise the count past two.
    Frames(30);
    EXPECT_EQ(Get<testing_support::AdCallsSpy>("GameAdManager").interstitialRequests, adsBefore + 2)
        << "the level ends once";
}

// Each box needs at least four of its own kind. The row with 0 and 9 has more than eight pieces in
// total and still fails, so the counts are not added together; 5 and 6 passes, so four is a
// minimum and not an exact match.
TEST_F(Level5ScriptTest, BothBoxesMustHoldFourBeforeTheArrangingIsDone) {
    struct Case {
        int clothes, shoes;
        bool done;
    };
    for (const Case c : {Case{3, 4, false}, Case{4, 3, false}, Case{0, 9, false}, Case{4, 4, true},
                         Case{5, 6, true}}) {
        // Names the row in a failure message, since the checks below are the same lines for each
        // case.
        SCOPED_TRACE(std::to_string(c.clothes) + " clothes, " + std::to_string(c.shoes) + " shoes");
        StartLevel(5);
        SkipToTheBoxes();
        BoxTopSensor::clothCounter = c.clothes;
        BoxTopSensor1::shoeCounter = c.shoes;
        // More than one frame, so that a row meant to fail has time to pass wrongly.
        Frames(3);
        EXPECT_EQ(level().isShoeClothArranged, c.done);
        EXPECT_EQ(Shown("RewardPanel"), c.done);
        EXPECT_EQ(Shown("shoeClothDragDropTask"), !c.done);
    }
}

TEST_F(Level5ScriptTest, ThePhotoFramePassesAtNinetyNotBelow) {
    StartLevel(5);
    PlayToThePhotoFrame();
    // Stops the test here if the earlier steps did not lead to the frame; the readings below would
    // mean nothing.
    ASSERT_EQ(Hint(), "Go to the Study room and clean the photo frame.");
    game::Level01& l = level();
    P::isPhotoFrameCleaningPoint = true;
    Frames(1);
    EXPECT_TRUE(Shown("photoFrameCleaningTask") && !Shown("photoFrameCleaningPoint") &&
                !Shown("Player"));
    // NaN makes the check against 90 fail if the rubbing ends without a pass.
    float before = 0.f, at = NAN;
    RubRowByRow("PhotoFrameCam", [&] {
        if (l.isPhotoFrameCleanDone) {
            at = l.percentage;
            return true;
        }
        before = l.percentage;
        // Looked at after each reading below the pass, so a reward given early is reported with
        // the percentage that caused it.
        EXPECT_FALSE(Shown("RewardPanel")) << "passed at " << l.percentage;
        return false;
    });
    EXPECT_LT(before, 90.f);
    EXPECT_GE(at, 90.f);
    // No Frames() call stands in between: the reward comes with the passing reading, while the
    // television in level 3 is given one more frame.
    EXPECT_TRUE(Shown("RewardPanel")) << "in the same frame";
}

// Five eggs leave the step open for three frames, and the sixth completes it in one. The flag
// raised is the one level 2 uses for its mangoes, so a change to it touches both levels.
TEST_F(Level5ScriptTest, TheEggsWaitForSixInTheRack) {
    StartLevel(5);
    game::Level01& l = level();
    SkipToTheBoxes();
    BoxTopSensor::clothCounter = BoxTopSensor1::shoeCounter = 4;
    Frames(1);
    Collect();
    P::isKitchen = true;
    Frames(1);
    BasketSensor::objectCounterInBasket = 5;
    Frames(3);
    EXPECT_FALSE(l.isLevel02MangoArrangeComplete || Shown("RewardPanel"));
    BasketSensor::objectCounterInBasket = 6;
    Frames(1);
    EXPECT_TRUE(l.isLevel02MangoArrangeComplete && Shown("RewardPanel"));
}

TEST_F(Level5ScriptTest, Level6OnlyKeepsTheEggTaskUp) {
    Engine& e = StartLevel(6);
    Frames(1);
    // Taken after the first frame as the reference; three seconds later the level must read the
    // same.
    const float water = e.Prefs().GetFloat("WaterLevel");
    // Switched off by hand so that finding it on again proves the script turns it on repeatedly
    // and not just at the start.
    Object("eggDragDropTask").SetActive(false);
    // Six eggs would complete the task in level 5; here they must bring neither a reward nor the
    // end panel.
    BasketSensor::objectCounterInBasket = 6;
    Seconds(3);
    EXPECT_TRUE(Shown("eggDragDropTask")) << "put back up every frame";
    EXPECT_EQ(Hint(), "");
    EXPECT_FALSE(Shown("RewardPanel") || Shown("levelEndPanel") || Shown("kitchenPoint"));
    EXPECT_FLOAT_EQ(e.Prefs().GetFloat("WaterLevel"), water) << "no needs meters";
    EXPECT_FLOAT_EQ(e.Prefs().GetFloat("BabyFoodLevel"), 450.f);
    // Not even a zero is stored: with no reward in this level, the score key is not created.
    EXPECT_FALSE(e.Prefs().HasKey("total_score"));
}

}  // namespace
