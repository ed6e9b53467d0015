// The level-1 script: every step in order, driven through what the player would raise (the
// location flags, the detected names with the action flag, the basket counter, the dialogue
// button, the reward buttons and rubbing strokes), and the edge cases of its guards.

#include <gtest/gtest.h>

#include "levels/Level1Fixture.h"
#include "platform/log/Log.h"
#include "platform/paint/Paint.h"
#include "platform/paint/RubStrokes.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/ui/UIGraphic.h"
#include "player/DetectObject.h"
#include "player/DropSensors.h"
#include "support/AdCallsSpy.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;
using game::Level01;
using P = game::RigidbodyFirstPersonController;

using Level1Test = testing_support::Level1Fixture;

// Plays the level as a chain: raise a location flag or use an object, run a frame so the script
// reacts, check what it put up, then Collect() the reward so that the next frame can offer the
// next step. The hints gathered on the way are compared with the full list at the end, so a step
// that is skipped, repeated or out of order fails there even if its own checks pass.
TEST_F(Level1Test, TheWholeMorningRunsInOrderAndEndsTheLevel) {
    Engine& e = StartLevel1();
    // Has to be open before the fridge step, because the "fridge clean: 0" line is looked for long
    // after this point.
    log::ScopedCapture logged;
    Frames(1);
    // 1-2. The husband.
    EXPECT_TRUE(Shown("nearBedRoomPoint") && Shown("directionArrowBedRoom") && Shown("Player"));
    EXPECT_FALSE(Shown("RewardPanel"));
    // Setting the static flag stands in for walking into the bedroom point; the script reads it in
    // the next frame.
    P::isNearBedPoint = true;
    Frames(1);
    EXPECT_EQ(Get<UIText>("dialogueText").text(), "Good morning Honey.");
    EXPECT_TRUE(Shown("talkCameraBedroom") && !Shown("Player") && !Shown("nearBedRoomPoint"));
    // Six presses for six lines. The panel is already gone two lines below with no Frames() call,
    // so Talk() runs the frame that closes the talk, unlike a bare ButtonCunter().
    Talk(6);
    EXPECT_TRUE(level().isMorningTalkDone);
    EXPECT_FALSE(Shown("dialoguePanel"));
    Collect();
    // 3. Teeth.
    Frames(1);
    EXPECT_TRUE(ColliderOn("ToothPaste"));
    Use("ToothPaste");
    EXPECT_TRUE(Shown("motherBrushTeethTask"));
    // The extra tenth carries the run past a wait of whole seconds, so the outcome does not hang
    // on the exact frame in which the wait ends. The later timed steps do the same.
    Seconds(15.1);
    Collect();
    // 4-6. Kitchen, potatoes, tomatoes.
    Frames(1);
    EXPECT_TRUE(Shown("kitchenPoint"));
    P::isKitchen = true;
    Frames(1);
    EXPECT_TRUE(Shown("potatoDragDropTask"));
    // The count is written straight into the sensor instead of dropping six potatoes; six is the
    // number that completes the basket.
    game::BasketSensor::objectCounterInBasket = 6;
    Frames(1);
    Collect();
    Frames(1);
    EXPECT_TRUE(Shown("tomatoDragDropTask"));
    // The count has to be set again: finishing the potatoes put it back to 0, and the tomatoes
    // share the same counter.
    game::BasketSensor::objectCounterInBasket = 6;
    Frames(1);
    EXPECT_FALSE(Shown("tomatoDragDropTask"));
    Collect();
    // 7-8. The husband again.
    Frames(1);
    P::isNearBedPoint = true;
    Frames(1);
    EXPECT_EQ(Get<UIText>("dialogueText").text(), "Honey! Wake up!! ");
    Talk(6);
    EXPECT_FALSE(Shown("fatherConversatonCharacterBed"));
    Collect();
    // 9. Toast.
    Frames(1);
    UseTagged("BREAD");
    UseTagged("TOASTER");
    Use("ToasterBread1");
    Use("ToasterBread2");
    Collect();
    // 10. Coffee.
    Frames(1);
    // These three need no pause between them. The first timed wait begins with the sugar, and from
    // there each Seconds() call lets one action finish (sugar, coffee powder, milk, brewing,
    // pouring) before the next object is used.
    for (const char* name : {"KattleOnTable", "CoffeeMachine", "SugarPot"})
        Use(name);
    Seconds(5.1);
    Use("CoffeePot");
    Seconds(5.1);
    Use("MilkContainer");
    Seconds(5.1);
    Use("CoffeeMachine");
    Seconds(10.1);
    Use("KattleOnCoffeeMachine");
    Use("Cup");
    Seconds(4.1);
    Collect();
    // 11-12. Breakfast.
    Frames(1);
    // The order pairs each object with its place: cup then tray, plate then tray, and last the
    // tray itself to the dining table. The cup was also the target of the coffee poured in the
    // step before.
    for (const char* name : {"Cup", "CupPointOnTray", "BreadPlate", "PlatePointOnTray", "tray",
                             "DiningTableTrayPoint"})
        Use(name);
    Collect();
    // 13-15. The fridge, rubbed clean through its camera.
    Frames(1);
    EXPECT_TRUE(Shown("fridgeCleaningPoint"));
    P::isFridgeCleaningPoint = true;
    Frames(1);
    EXPECT_TRUE(Shown("fridgeCleaningTask"));
    // The reading is logged as soon as the cleaning opens and starts from 0, so a fridge that came
    // up partly clean would fail here.
    EXPECT_TRUE(logged.Contains("fridge clean: 0"));
    RubTheFridge();
    EXPECT_TRUE(level().fridgeCleaningState01) << "reading " << level().percentage;
    EXPECT_FALSE(Shown("fridgeCleaningTask"));
    Collect();
    // 16-19. Hands, vegetables.
    Frames(1);
    // An enabled collider is how the test sees that the tap's step has been reached.
    EXPECT_TRUE(ColliderOn("BasinTap"));
    Use("BasinTap");
    Seconds(17.1);
    Collect();
    Frames(1);
    EXPECT_TRUE(ColliderOn("Carrot"));
    Use("Carrot");
    Seconds(9.1);
    Collect();
    // 20-23. The kids, and the end.
    Frames(1);
    EXPECT_TRUE(Shown("kidsRoomPoint") && Shown("idleBoyKids") && Shown("idleGirlKids") &&
                Shown("directionArrowKidsRoom"));
    P::isKidsroom = true;
    Frames(1);
    EXPECT_EQ(Get<UIText>("dialogueText").text(), "Get up, Petra.");
    Talk(6);
    EXPECT_TRUE(Shown("kidsRoomSonPoint"));
    Collect();
    Frames(1);
    P::isKidsroomSonPoint = true;
    Frames(1);
    EXPECT_EQ(Get<UIText>("nameText").text(), "Mom");
    EXPECT_EQ(Get<UIText>("dialogueText").text(), "Get up, Leo.");
    // Earlier steps may have requested ads as well, so the count is taken just before the last
    // talk and only the difference is checked.
    const int adsBefore = Get<testing_support::AdCallsSpy>("GameAdManager").interstitialRequests;
    Talk(6);
    EXPECT_TRUE(level().isMomSonTalkDone);
    EXPECT_TRUE(Shown("levelEndPanel"));
    // The last talk goes straight to the end panel. No reward is offered, which is why no
    // Collect() follows it.
    EXPECT_FALSE(Shown("RewardPanel"));
    EXPECT_FALSE(Shown("momSonAnimTask"));
    EXPECT_TRUE(Shown("directionArrowKidsRoom"));
    EXPECT_EQ(e.Prefs().GetInt("Level02Value"), 1);
    EXPECT_EQ(Get<testing_support::AdCallsSpy>("GameAdManager").interstitialRequests,
              adsBefore + 1);
    // Twelve Collect() calls at 20 points each give 240.
    EXPECT_EQ(e.Prefs().GetInt("total_score"), 12 * 20) << "twelve rewards: every step but Leo's";

    // The texts are compared character by character, so a hint reworded in the script must be
    // changed here too. The first talk blanks the hint, yet no empty entry is listed, so `hints`
    // holds the shown texts without the blanks.
    const std::vector<std::string> expected = {
        "Go to the bedroom and get your husband up",
        "Go to the bathroom and brush your teeth.",
        "Go to kitchen and finish some chores.",
        "Grab the potatoes and put them in the basket.",
        "Grab the tomatoes and put them in the basket.",
        "Your husband getting late. Go to the bedroom and call him again.",
        "Go to the kitchen and make toast.",
        "Grab the breads and put in the toaster.",
        "Go to the kitchen and pick kettle from shelf.",
        "Fix the cattle into the coffee maker",
        "Pick up the sugar jar.",
        "Adding sugar",
        "Pick up the coffee jar.",
        "Adding coffee powder.",
        "Pick up the milk can.",
        "Pouring milk.",
        "Now turn on the machine to make coffee.",
        "Making coffee ....",
        "Pick up the kettle from coffee maker.",
        "Pour the coffee into the cup.",
        "Coffee is prepared.",
        "Go to the kitchen and pick coffe cup from shelf.",
        "Put the cup on the tray",
        "Pick toaster plate from shelf.",
        "Put the plate on the tray",
        "Pick the tray from shelf.",
        "Put the tray on the dining table.",
        "Breakfast served completed.",
        "Go to kitchen and clean the fridge.",
        "Rub and clean.",
        "Go to the bathroom and wash your hand.",
        "Washing hand",
        "Go to the kitchen and cut some vegetables.",
        "Cutting Vegetable",
        "Go to the kid's room and get up the child for school",
        "Now call Leo.",
    };
    EXPECT_EQ(hints, expected);
}

// Separates counting a press from acting on it: ButtonCunter() raises the counter, and the panel
// is closed by the script's next frame.
TEST_F(Level1Test, TheBedroomTalkOpensAtOnceAndClosesTheFrameAfterTheLastPress) {
    StartLevel1();
    Frames(1);
    EXPECT_EQ(Hint(), "Go to the bedroom and get your husband up");
    P::isNearBedPoint = true;
    Frames(1);
    EXPECT_EQ(Hint(), "");
    EXPECT_TRUE(Shown("dialoguePanel"));
    EXPECT_EQ(Get<UIText>("nameText").text(), "Mom");
    GameObject& father = Object("fatherConversatonCharacterBed");
    EXPECT_EQ(father.transform().position(), Vec3(-17.96f, 0.26f, -19.59f));
    EXPECT_TRUE(father.GetComponent<Animator>()->enabled());
    // The opening line is on screen before a press, so five presses reach the sixth and last line,
    // the father's "Okay."
    Talk(5);
    EXPECT_EQ(Get<UIText>("nameText").text(), "Father");
    EXPECT_EQ(Get<UIText>("dialogueText").text(), "Okay.");
    level().ButtonCunter();  // counter 6: the talk ends in the next frame
    EXPECT_TRUE(Shown("dialoguePanel"));
    Frames(1);
    EXPECT_FALSE(Shown("dialoguePanel"));
    EXPECT_TRUE(Shown("RewardPanel"));
    // The player is still hidden although the talk camera is off; she does not come back before
    // the reward is collected.
    EXPECT_FALSE(Shown("talkCameraBedroom") || Shown("motherConversatonCharacterBed") ||
                 Shown("Player"));
    // The script takes the flag down itself; left up, it would still report her at the bed.
    EXPECT_FALSE(P::isNearBedPoint);
    // Between the talks he stays in bed, still.
    EXPECT_TRUE(father.activeSelf());
    EXPECT_FALSE(father.GetComponent<Animator>()->enabled());
    EXPECT_EQ(father.transform().position(), Vec3(-17.96f, 0.26f, -19.59f));
    // The next step waits for the reward.
    Frames(30);
    EXPECT_FALSE(Shown("Player"));
    EXPECT_FALSE(ColliderOn("ToothPaste"));
}

// The kitchen flag is acted on without the husband's talk or the teeth being done first. A
// maintainer who adds an order check to that branch will break this on purpose-built behaviour.
TEST_F(Level1Test, WalkingIntoTheKitchenEarlyStartsThePotatoesAtOnce) {
    StartLevel1();
    Frames(1);
    P::isKitchen = true;  // an active kitchen point, long before its step
    Frames(1);
    EXPECT_EQ(Hint(), "Grab the potatoes and put them in the basket.");
    EXPECT_TRUE(Shown("potatoDragDropTask"));
    EXPECT_FALSE(P::isKitchen);
}

TEST_F(Level1Test, FivePotatoesDoNothingAndTheSixthCompletesTheBasket) {
    StartLevel1();
    Frames(1);
    P::isKitchen = true;
    Frames(1);
    game::BasketSensor::objectCounterInBasket = 5;
    // Three frames rather than one, so that a completion arriving a frame late would still be
    // caught.
    Frames(3);
    EXPECT_FALSE(level().level01_state03);
    EXPECT_TRUE(Shown("potatoDragDropTask"));
    game::BasketSensor::objectCounterInBasket = 6;
    Frames(1);
    EXPECT_TRUE(level().level01_state03);
    // The reset matters because the tomatoes use the same counter: a leftover 6 would complete
    // them as soon as they came up.
    EXPECT_EQ(game::BasketSensor::objectCounterInBasket, 0);
    EXPECT_FALSE(Shown("potatoDragDropTask"));
    EXPECT_TRUE(Shown("RewardPanel"));
    EXPECT_FALSE(Shown("tomatoDragDropTask")) << "the tomatoes wait for the reward";
}

// The toast step has a guard on the shared basket counter: one stray object holds the hint back,
// and the frame after the count returns to 0 shows it.
TEST_F(Level1Test, TheToastWaitsForAnEmptyBasketCount) {
    StartLevel1();
    SkipToToast();
    game::BasketSensor::objectCounterInBasket = 1;  // something rolled into the basket
    Frames(2);
    // Says just which hint must not be up, without fixing the one that stands there meanwhile.
    EXPECT_NE(Hint(), "Go to the kitchen and make toast.");
    game::BasketSensor::objectCounterInBasket = 0;
    Frames(1);
    EXPECT_EQ(Hint(), "Go to the kitchen and make toast.");
}

TEST_F(Level1Test, TheBasinTapAndTheCarrotStartTheirChoresOutOfOrder) {
    struct Case {
        const char* name;
        // A pointer to member lets each row name the Level01 flag that its chore should raise; it
        // is read below with `level().*c.started`.
        bool Level01::*started;
        const char* hint;
        const char* anim;
    };
    for (Case c :
         {Case{"BasinTap", &Level01::isHandWashCompletedStep01, "Washing hand", "handWashAnimTask"},
          Case{"Carrot", &Level01::isVegetableCutState, "Cutting Vegetable",
               "vegetableCuttingAnimTask"}}) {
        // The level is started afresh for each row, so the hand wash cannot leave flags or hints
        // behind for the carrot.
        StartLevel1();
        Frames(1);
        Use(c.name);
        EXPECT_TRUE(level().*c.started) << c.name;
        EXPECT_EQ(Hint(), c.hint);
        EXPECT_TRUE(Shown(c.anim));
        // The use has been spent: the action flag is down again, so the same press cannot trigger
        // a second object.
        EXPECT_FALSE(P::isActionStart);
    }
}

TEST_F(Level1Test, TheFridgePassesFromEightyPercentUpToFullyClean) {
    struct Case {
        float cleanShare;  // of the surface's texels
        bool passes;
    };
    for (Case c : {Case{0.78f, false}, Case{0.80f, true}, Case{0.95f, true}, Case{1.f, true}}) {
        StartLevel1();
        log::ScopedCapture logged;
        Level01& l = level();
        // These two flags put the script at the fridge without playing the morning: breakfast
        // counts as served and its reward as collected.
        l.isBreakfastServedState01 = true;  // at the fridge step
        l.isRewardPanelOff = true;
        Frames(1);
        EXPECT_EQ(Hint(), "Go to kitchen and clean the fridge.");
        P::isFridgeCleaningPoint = true;
        Frames(1);
        PaintLayer& dirt = Get<RubToClean>("FridgeDirt").Layer();
        // Adding 0.5 before the cast rounds to the nearest texel. On a layer of 100 by 100, 0.78
        // gives 7800.5 and so 7800; without it a product a hair under a whole number would lose a
        // texel, which matters in the row that sits right at 80.
        const int clean = static_cast<int>(c.cleanShare * dirt.width() * dirt.height() + 0.5f);
        for (int i = 0; i < clean; ++i) {
            const int x = i % dirt.width(), y = i / dirt.width();
            // Aims at the texel's centre in 0 to 1 coordinates: on a layer 4 wide, x = 1 gives 1.5
            // / 4 = 0.375. The tiny brush at full strength is meant to clear that one texel, so
            // the number of strokes equals the number of clean texels.
            dirt.Erase({(x + 0.5f) / dirt.width(), (y + 0.5f) / dirt.height()},
                       SoftBrush{.radius = 0.001f, .strength = 1.f});
        }
        // The strokes went straight to the layer, so the script needs a frame to read the new
        // share and decide.
        Frames(1);
        EXPECT_EQ(l.fridgeCleaningState01, c.passes)
            << c.cleanShare << " clean, reading " << l.percentage;
        if (c.cleanShare == 1.f) {
            EXPECT_TRUE(logged.Contains("fridge clean: 100"));
        }
        EXPECT_EQ(Shown("RewardPanel"), c.passes);
    }
}

}  // namespace
