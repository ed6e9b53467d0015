// Serving breakfast: cup and plate onto the kitchen tray, the tray onto the dining table.

#include <gtest/gtest.h>

#include "levels/Level1Fixture.h"

namespace {

using namespace engine;
using testing_support::P;

// Plays the serving chore by using named scene objects in order, and checks the hint, the visible
// objects and the carrying flag along the way.
class BreakfastTrayTest : public testing_support::Level1Fixture {
protected:
    // Sets the results of the toast and coffee chores directly, so that serving is due without
    // playing them. Passing false for cupFull leaves everything else ready and only the cup empty.
    void StartAtServing(bool cupFull = true) {
        StartLevel1();
        SkipToToast();
        level().isToastMakingDone = level().toastMakingDoneState01 = true;
        level().isCoffeePrepared = level().coffeeMakingState02 = true;
        level().isCupFull = cupFull;
        // The level needs a frame to act on the flags before a test reads hints or colliders.
        Frames(1);
    }
};

TEST_F(BreakfastTrayTest, CupPlateAndTrayReachTheDiningTable) {
    StartAtServing();
    EXPECT_EQ(Hint(), "Go to the kitchen and pick coffe cup from shelf.");
    // Colliders enforce the order: the plate and the tray cannot be used until their turn comes.
    EXPECT_FALSE(ColliderOn("BreadPlate"));
    EXPECT_FALSE(ColliderOn("tray"));
    Use("Cup");
    EXPECT_TRUE(Shown("cupOnHand") && Shown("CupPointOnTray") && !Shown("cupKitchen"));
    EXPECT_TRUE(P::isSomethingOnHand);
    EXPECT_EQ(Hint(), "Put the cup on the tray");
    Use("CupPointOnTray");
    EXPECT_TRUE(Shown("cupOnTray") && !Shown("cupOnHand") && !Shown("CupPointOnTray"));
    // Putting the cup down frees the hand, and the plate becomes usable in the same step.
    EXPECT_FALSE(P::isSomethingOnHand);
    EXPECT_TRUE(ColliderOn("BreadPlate"));
    EXPECT_EQ(Hint(), "Pick toaster plate from shelf.");
    Use("BreadPlate");
    EXPECT_TRUE(Shown("plateOnHand") && Shown("PlatePointOnTray") && !Shown("BreadPlate"));
    Use("PlatePointOnTray");
    EXPECT_TRUE(Shown("plateOnTray"));
    EXPECT_EQ(Hint(), "Pick the tray from shelf.");
    // The tray's collider was off at the start and is on now that both cup and plate stand on it.
    EXPECT_TRUE(ColliderOn("tray"));
    Use("tray");
    EXPECT_TRUE(Shown("trayOnHand") && Shown("DiningTableTrayPoint") &&
                Shown("FatherSittlingIdleCharacter"));
    EXPECT_TRUE(P::isSomethingOnHand);
    EXPECT_EQ(Hint(), "Put the tray on the dining table.");
    Use("DiningTableTrayPoint");
    EXPECT_TRUE(level().isBreakfastServed);
    EXPECT_TRUE(Shown("diningTray"));
    // The carried tray, the target point and the sitting father all disappear once the tray is
    // down.
    EXPECT_FALSE(Shown("trayOnHand") || Shown("DiningTableTrayPoint") ||
                 Shown("FatherSittlingIdleCharacter"));
    EXPECT_FALSE(P::isSomethingOnHand);
    EXPECT_EQ(Hint(), "Breakfast served completed.");
    EXPECT_TRUE(Shown("RewardPanel")) << "opened in the same frame";
    EXPECT_FALSE(Shown("directionArrowKitchen"));
}

TEST_F(BreakfastTrayTest, AnEmptyCupCannotBeTaken) {
    // Only the cup flag differs from the successful run, so the refusal can be put down to the
    // empty cup.
    StartAtServing(false);
    Use("Cup");
    EXPECT_FALSE(Shown("cupOnHand"));
    EXPECT_TRUE(P::isActionStart) << "the press stays pending";
}

}  // namespace
