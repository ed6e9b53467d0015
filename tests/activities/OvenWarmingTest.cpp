// Warming food in the microwave: fridge plate, turntable, door shut, six seconds of heating,
// hot plate out and served; level 2's fish at the dining table, level 5's pizza at the sofa.

#include <gtest/gtest.h>

#include "levels/Level1Fixture.h"
#include "platform/scene/Renderer.h"
#include "player/DoorController.h"
#include "player/SmallBehaviours.h"

namespace {

using namespace engine;
using game::DoorController;
using testing_support::P;

class OvenWarmingTest : public testing_support::Level1Fixture {
protected:
    /// Level 2 at its warm-food step, the delayed app-open wait already over.
    void StartAtWarmFood() {
        StartLevel(2);
        game::Level01& l = level();
        // The flags of the earlier steps are raised directly, so the level's script passes over
        // them to the warm-food step; isRewardPanelOff belongs with them because a step waits for
        // the previous reward to be collected.
        l.isLevel02EggTaskPointGone = l.isLevel02MangoArrangeComplete = true;
        l.isGoneToNearTreadmill = l.isTreadmillExeCompleted = l.isShowerStarted = true;
        l.isShowerCompleted = l.isWashingFaceCompleted = l.isWashingFaceCompleted02 = true;
        l.isPerfumeApplied = l.isPerfumeAppliedSuccess = l.isRewardPanelOff = true;
        // Letting the wait run out here also keeps the routine counts steady: a wait that ended
        // during a test would lower Routines() and upset the comparison with the earlier count.
        Seconds(16);
    }
    bool Spinning() { return Get<game::RotateObject>("OvenPlate").enabled(); }
    std::size_t Routines() { return level().routines().Count(); }
    // The door flag is set by hand in place of a door press, and the door is left open, so the
    // caller decides in which frame the heating starts.
    void PlateIntoOpenOven() {
        Use("FishPlateInFridge");
        DoorController::isOvenDoorOpen = true;
        Use("OvenPlate");
    }
};

TEST_F(OvenWarmingTest, TheFishGoesFromFridgeToOvenToDiningTable) {
    StartAtWarmFood();
    EXPECT_EQ(Hint(), "Open the fridge door.");
    EXPECT_TRUE(ColliderOn("FishPlateInFridge"));
    Use("FishPlateInFridge");
    EXPECT_TRUE(Shown("fishPlateOnHand") && !Shown("FishPlateInFridge"));
    EXPECT_TRUE(P::isSomethingOnHand);
    EXPECT_EQ(Hint(), "Open the Microwave Oven door and keep the plate.");
    EXPECT_TRUE(ColliderOn("OvenPlate"));
    DoorController::isOvenDoorOpen = true;
    Use("OvenPlate");
    EXPECT_EQ(Hint(), "Close the oven door.");
    EXPECT_TRUE(Shown("FishPlateInOven") && !Shown("fishPlateOnHand"));
    EXPECT_FALSE(P::isSomethingOnHand || ColliderOn("OvenPlate"));
    Seconds(3);
    EXPECT_FALSE(Shown("ovenLight")) << "no heating with the door open";
    DoorController::isOvenDoorOpen = false;
    Frames(1);
    EXPECT_EQ(Hint(), "Food is heating.");
    EXPECT_TRUE(Shown("ovenLight") && Spinning());
    Seconds(5.9);
    // isWarmingInOven stays down during the heating and goes up when it ends. One frame plus 5.9 s
    // is about 5.93 s, just before that; 0.2 s more passes the six.
    EXPECT_FALSE(level().isWarmingInOven);
    Seconds(0.2);
    EXPECT_FALSE(Shown("ovenLight") || Spinning());
    EXPECT_EQ(Hint(), "Serve the food on dining table");
    EXPECT_TRUE(ColliderOn("FishPlateInOven"));
    Use("FishPlateInOven");
    EXPECT_TRUE(Shown("fishPlateOnHand") && !Shown("FishPlateInOven"));
    // The heated fish is told from the cold one by this tint on the plate in hand.
    EXPECT_EQ(Get<Renderer>("fishOnHandPlate").color, (Color{1.f, 0.7f, 0.2f, 1.f}));
    EXPECT_TRUE(Shown("DiningTableTrayPoint"));
    Use("DiningTableTrayPoint");
    EXPECT_TRUE(Shown("fishPlateOnDiningTable") && !Shown("fishPlateOnHand"));
    EXPECT_FALSE(Shown("DiningTableTrayPoint") || P::isSomethingOnHand);
    EXPECT_EQ(Hint(), "Food is served on dining table");
    EXPECT_TRUE(level().isFoodHeatedAndServedSuccess && Shown("RewardPanel"));
}

TEST_F(OvenWarmingTest, OneHeatingRunsHoweverLongTheDoorStaysShut) {
    StartAtWarmFood();
    PlateIntoOpenOven();
    // Counted with the plate inside and the door still open, so the heating is the one routine
    // that shutting the door may add; once 6.1 s have passed the count has to be back here.
    const std::size_t before = Routines();
    DoorController::isOvenDoorOpen = false;
    Seconds(3);
    EXPECT_EQ(Routines(), before + 1) << "one heating, not one per frame";
    Seconds(3.1);
    EXPECT_TRUE(level().isWarmingInOven);
    EXPECT_EQ(Routines(), before);
}

TEST_F(OvenWarmingTest, OpeningTheDoorMidwayNeitherStopsNorRestartsTheHeating) {
    StartAtWarmFood();
    PlateIntoOpenOven();
    DoorController::isOvenDoorOpen = false;
    // The waits of 2, 2 and 1.9 s make 5.9 s since the first shutting, and 0.2 s more makes 6.1 s.
    // Had the open door stopped the heating, just 4.1 s would have counted; had the second
    // shutting restarted it, 2.1 s.
    Seconds(2);
    DoorController::isOvenDoorOpen = true;
    Seconds(2);
    DoorController::isOvenDoorOpen = false;
    Seconds(1.9);
    EXPECT_TRUE(Shown("ovenLight"));
    Seconds(0.2);
    EXPECT_TRUE(level().isWarmingInOven) << "six seconds after the door first shut";
    EXPECT_FALSE(Shown("ovenLight"));
}

TEST_F(OvenWarmingTest, ThePizzaIsServedAtTheSofaTableWhileTheFatherWaits) {
    StartLevel(0);
    Seconds(16);
    // Index 0 has no script, so the hook calls the pizza step before each frame in its place.
    beforeFrame = [this] { level().WarmFoodInOvenFromFridge2(); };
    Frames(1);
    EXPECT_EQ(Hint(), "Open the fridge door.");
    Use("PizzaPlateInFridge");
    EXPECT_TRUE(Shown("pizzaPlateOnHand"));
    DoorController::isOvenDoorOpen = true;
    Use("OvenPlate");
    DoorController::isOvenDoorOpen = false;
    Seconds(6.1);
    EXPECT_EQ(Hint(), "Serve the food on sofa table");
    EXPECT_TRUE(Shown("fatherIdleCharacterSofa"));
    // The colour is taken before the pizza is lifted, to show that this pickup leaves the fish
    // plate's renderer as it was.
    const Color before = Get<Renderer>("fishOnHandPlate").color;
    Use("PizzaPlateInOven");
    EXPECT_EQ(Get<Renderer>("fishOnHandPlate").color, before) << "only the fish is tinted";
    Use("SofaTableServePoint");
    EXPECT_TRUE(Shown("pizzaPlateSofaTable") && !Shown("SofaTableServePoint"));
    EXPECT_EQ(Hint(), "Food is served on Sofa table");
    // Despite its name, isHeatedFoodServedOnDiningTable also goes up when the food is served at
    // the sofa table.
    EXPECT_TRUE(level().isHeatedFoodServedOnDiningTable && level().isFoodHeatedAndServedSuccess);
}

}  // namespace
