// Coffee making at the machine: kettle, sugar, coffee, milk, switch on, brew, kettle out, pour.

#include <gtest/gtest.h>

#include "levels/Level1Fixture.h"

namespace {

using namespace engine;
using testing_support::P;

// Drives the coffee chore through timed steps. The waits stop just short of a step's end and then
// just past it, so a test notices a duration that is too short as well as one that is too long.
class CoffeeMakingTest : public testing_support::Level1Fixture {
protected:
    // Marks the toast chore as done instead of playing it; the extra frame lets the level make the
    // kettle due.
    void StartAtCoffee() {
        StartLevel1();
        SkipToToast();
        level().isToastMakingDone = level().toastMakingDoneState01 = true;
        Frames(1);
    }
    /// Fits the kettle and adds the three jars, waiting out each.
    void UpToTheMachine() {
        // The order is fixed, since each object becomes usable only after the one before it.
        Use("KattleOnTable");
        Use("CoffeeMachine");
        Use("SugarPot");
        // A jar takes about 5 s, and the extra 0.1 s makes sure the next one is due before it is
        // used.
        Seconds(5.1);
        Use("CoffeePot");
        Seconds(5.1);
        Use("MilkContainer");
        Seconds(5.1);
    }
};

TEST_F(CoffeeMakingTest, TheWholeBrewLeavesAFullCupAndTheKettleOnTheShelf) {
    StartAtCoffee();
    EXPECT_EQ(Hint(), "Go to the kitchen and pick kettle from shelf.");
    EXPECT_TRUE(ColliderOn("KattleOnTable"));
    for (const char* off : {"CoffeeMachine", "SugarPot", "CoffeePot", "MilkContainer", "Cup"})
        EXPECT_FALSE(ColliderOn(off)) << off << " is not due yet";
    Use("KattleOnTable");
    EXPECT_TRUE(Shown("kattleOnHand"));
    EXPECT_TRUE(P::isSomethingOnHand);
    EXPECT_TRUE(ColliderOn("CoffeeMachine"));
    // The machine is used twice: this first use fits the kettle, and the one after the milk starts
    // the brew.
    Use("CoffeeMachine");
    EXPECT_TRUE(Shown("KattleOnCoffeeMachine"));
    EXPECT_FALSE(P::isSomethingOnHand);
    EXPECT_EQ(Hint(), "Pick up the sugar jar.");
    Use("SugarPot");
    EXPECT_EQ(Hint(), "Adding sugar");
    EXPECT_TRUE(Shown("sugarPotOnCoffeeMachine") && !Shown("SugarPot"));
    // At 4.9 s the coffee jar must still be off; 0.2 s later, at 5.1 s, the sugar jar must be back
    // in its place.
    Seconds(4.9);
    EXPECT_FALSE(ColliderOn("CoffeePot"));
    Seconds(0.2);
    EXPECT_TRUE(Shown("SugarPot") && !Shown("sugarPotOnCoffeeMachine"));
    EXPECT_EQ(Hint(), "Pick up the coffee jar.");
    Use("CoffeePot");
    Seconds(5.1);
    EXPECT_EQ(Hint(), "Pick up the milk can.");
    Use("MilkContainer");
    Seconds(5.1);
    EXPECT_EQ(Hint(), "Now turn on the machine to make coffee.");
    Use("CoffeeMachine");
    EXPECT_EQ(Hint(), "Making coffee ....");
    EXPECT_TRUE(Shown("coffeeMakingLight"));
    // Brackets the brew in the same way: unfinished at 9.9 s, finished at 10.1 s.
    Seconds(9.9);
    EXPECT_FALSE(ColliderOn("KattleOnCoffeeMachine"));
    Seconds(0.2);
    EXPECT_FALSE(Shown("coffeeMakingLight"));
    EXPECT_EQ(Hint(), "Pick up the kettle from coffee maker.");
    Use("KattleOnCoffeeMachine");
    EXPECT_TRUE(Shown("kattleOnHand"));
    EXPECT_FALSE(P::isSomethingOnHand) << "the brewed kettle does not count as carried";
    EXPECT_EQ(Hint(), "Pour the coffee into the cup.");
    Use("Cup");
    EXPECT_EQ(Hint(), "");
    EXPECT_TRUE(Shown("kattleOnCup"));
    // With its collider off, the cup cannot be used again during the pour.
    EXPECT_FALSE(ColliderOn("Cup"));
    // The pour ends between 3.9 s and 4.1 s.
    Seconds(3.9);
    EXPECT_FALSE(level().isCoffeePrepared);
    Seconds(0.2);
    EXPECT_TRUE(level().isCoffeePrepared && level().isCupFull);
    EXPECT_TRUE(Shown("coffeeTexture") && Shown("KattleOnTable") && !Shown("kattleOnCup"));
    Frames(1);
    EXPECT_TRUE(Shown("RewardPanel"));
}

TEST_F(CoffeeMakingTest, UsingTheMachineWhileMilkPoursRefitsTheKettleButTheMachineStaysDue) {
    StartAtCoffee();
    Use("KattleOnTable");
    Use("CoffeeMachine");
    Use("SugarPot");
    Seconds(5.1);
    Use("CoffeePot");
    Seconds(5.1);
    Use("MilkContainer");
    EXPECT_TRUE(ColliderOn("CoffeeMachine")) << "already on while the milk pours";
    // Set by hand so that finding it false afterwards proves the fitting code ran, since the hand
    // was empty before.
    P::isSomethingOnHand = true;
    Use("CoffeeMachine");
    EXPECT_TRUE(level().isSugarPotBlinking) << "the fitting block ran again";
    EXPECT_FALSE(P::isSomethingOnHand);
    EXPECT_EQ(Hint(), "Pick up the sugar jar.");
    // The milk's own timer still runs out and replaces the sugar hint, so the chore can go on.
    Seconds(5.1);
    EXPECT_EQ(Hint(), "Now turn on the machine to make coffee.");
}

// Repeating an earlier step puts its hint back on screen, but the brew must still finish behind
// it.
TEST_F(CoffeeMakingTest, TheSugarJarUsedAgainWhileBrewingDoesNotStopTheChore) {
    StartAtCoffee();
    UpToTheMachine();
    Use("CoffeeMachine");
    EXPECT_TRUE(ColliderOn("SugarPot"));
    Use("SugarPot");
    EXPECT_EQ(Hint(), "Adding sugar");
    // Long enough for both the 5 s of sugar and the 10 s brew, which started just before it.
    Seconds(10.1);
    Use("KattleOnCoffeeMachine");
    Use("Cup");
    Seconds(4.1);
    EXPECT_TRUE(level().isCoffeePrepared);
}

// Brewing time must stand still while the game is paused.
TEST_F(CoffeeMakingTest, APauseLengthensTheBrew) {
    StartAtCoffee();
    UpToTheMachine();
    Use("CoffeeMachine");
    Seconds(4);
    level().PauseGame();
    Seconds(30);
    level().ResumeGame();
    // 4 s before the pause and 5.9 s after it make 9.9 s of brewing, so the kettle is not due yet.
    // If the 30 paused seconds counted, it would be. Another 0.2 s brings the total to 10.1 s.
    Seconds(5.9);
    EXPECT_FALSE(level().isKattleOnMachineBlinking);
    Seconds(0.2);
    EXPECT_TRUE(level().isKattleOnMachineBlinking);
}

}  // namespace
