// Level 1: the family's morning. Each frame the blocks below run in order; each tests its own
// guard, so several may act in one frame. Steps are enabled by the done flag of the step before
// and, after a reward, by the step gate isRewardPanelOff; the two bedroom talks and Petra's talk
// start as soon as their location flag is up.

#include "level/ObjectSwitches.h"
#include "levels/Level01.h"
#include "player/DropSensors.h"
#include "player/RigidbodyFirstPersonController.h"

namespace game {

using P = RigidbodyFirstPersonController;

namespace {

// Where the husband lies in bed during both talks, in world space.
constexpr engine::Vec3 kFatherBedPosition{-17.96f, 0.26f, -19.59f};

// Both basket tasks use this count. It is tested with >=, so a counter that goes past six still
// finishes the task.
constexpr int kBasketFull = 6;

// Line numbers run on through the level's four talks: this one holds 0 to 5 and closes with 6, the
// number the next talk starts from. A line added here shifts the numbers of the three talks after
// it.
const Conversation kHusbandFirst{
    {{0, "Mom", "Good morning Honey."},
     {1, "Father", "Good morning Honeybae."},
     {2, "Mom", "Wake up honey. You are getting late for the office."},
     {3, "Father", "I want to sleep another 15 minutes."},
     {4, "Mom", "Okay, I'm going to make breakfast for you. Come quick."},
     {5, "Father", "Okay."}},
    6};

const Conversation kHusbandSecond{
    {{6, "Mom", "Honey! Wake up!! "},
     {7, "Father", "What time is it?"},
     {8, "Mom", "It's now 7:30. You only have 30 minutes left in your office"},
     {9, "Father", "Oh! I'm getting ready now."},
     {10, "Mom", "Okay, I'm going to make toast for you. Come quick."},
     {11, "Father", "Okay."}},
    12};

const Conversation kPetra{{{12, "Mom", "Get up, Petra."},
                           {13, "Petra", "Good morning Mom."},
                           {14, "Mom", "Good Morning."},
                           {15, "Mom", "You are getting late for the school."},
                           {16, "Petra", "Okay Mom"},
                           {17, "Mom", "Okay."}},
                          18};

const Conversation kLeo{{{18, "Mom", "Get up, Leo."},
                         {19, "Leo", "Good morning Mom."},
                         {20, "Mom", "Good Morning."},
                         {21, "Mom", "Wake up, you have to go to school."},
                         {22, "Leo", "I don't want to go to school today."},
                         {23, "Mom", "Okay. Get up now."}},
                        24};

// Does nothing for a null father. It writes a fixed world position, so it can be repeated freely:
// every frame of a talk, and once more when the first talk ends.
void PlaceFather(engine::GameObject* father) {
    if (father) father->transform().SetPosition(kFatherBedPosition);
}

}  // namespace

// Sets the stage for both bedroom talks. Blocks 2 and 8 call it on every frame of the talk, not
// just the first, so whatever is added here must bear repeating. The father is put back at his bed
// position each time, after his animator is enabled.
void Level01::BedroomTalkEntry() {
    SetActive(nearBedRoomPoint, false);
    SetActive(directionArrowBedRoom, false);
    SetActive(motherConversatonCharacterBed, true);
    SetAnimatorEnabled(fatherConversatonCharacterBed, true);
    PlaceFather(fatherConversatonCharacterBed);
    SetActive(talkCameraBedroom, true);
    SetActive(MomCharacterController, false);
    SetHint("");
}

// Called once per frame. Approach blocks mostly repeat their hint and switches until their guard
// closes, while start and done blocks set a flag to act once. A flag set in one block is seen by
// the blocks below it in the same frame, so the order of the blocks matters.
void Level01::RunLevel1Script() {
    // A reference, not a copy: writing 0 through it resets the sensor's own counter.
    int& basket = BasketSensor::objectCounterInBasket;

    // 1. Husband, approach: the first step does not wait for the gate.
    if (!P::isNearBedPoint && !isMorningTalkDone) {
        SetActive(nearBedRoomPoint, true);
        SetActive(directionArrowBedRoom, true);
        SetActive(MomCharacterController, true);
        SetHint("Go to the bedroom and get your husband up");
    }
    // 2. Husband, first talk.
    if (P::isNearBedPoint && !isMorningTalkDone) {
        BedroomTalkEntry();
        if (Converse(kHusbandFirst, isMorningTalkDone)) {
            SetActive(talkCameraBedroom, false);
            TurnOnRewardPanel();
            // The mother stays switched off while the reward is up; block 3 switches her on again
            // once the gate opens.
            SetActive(MomCharacterController, false);
            SetActive(motherConversatonCharacterBed, false);
            SetAnimatorEnabled(fatherConversatonCharacterBed, false);  // he stays in bed, still
            PlaceFather(fatherConversatonCharacterBed);
            // Block 8 starts its talk on this same flag without testing the gate. Left true, it
            // would skip the approach in block 7 and start the second talk as soon as the tomatoes
            // are done.
            P::isNearBedPoint = false;
        }
    }
    // 3. Brush teeth.
    if (!isBrushingTeethCompletedStep01 && isMorningTalkDone && isRewardPanelOff) {
        SetHint("Go to the bathroom and brush your teeth.");
        ObjectBlinking(RendererOf(toothPaste));
        SetColliderEnabled(toothPaste, true);
        SetActive(MomCharacterController, true);
        SetActive(directionArrowBathroom, true);
        // Unlike the tap and the carrot below, the toothpaste is tested inside its approach block,
        // so it counts only while that step is open.
        if (IsUsed("ToothPaste") && !isBrushingTeethCompletedStep02) {
            SetActive(directionArrowBathroom, false);
            // Set at the start of brushing, which closes this block from the next frame on and
            // keeps the coroutine to one start. Block 4 waits for Step02 instead.
            isBrushingTeethCompletedStep01 = true;
            SetHint("");
            ConsumeAction();
            StartCoroutine(BrushTeethWaiting());
        }
    }
    // 4. Kitchen, approach (once).
    if (!P::isKitchen && !level01_state01 && isRewardPanelOff && isBrushingTeethCompletedStep02) {
        SetHint("Go to kitchen and finish some chores.");
        SetActive(kitchenPoint, true);
        SetActive(MomCharacterController, true);
        SetActive(directionArrowKitchen, true);
        // Makes this approach a single pass, where blocks 1 and 7 repeat theirs every frame.
        level01_state01 = true;
    }
    // 5. Potatoes, start: only the kitchen flag is tested.
    if (P::isKitchen && !level01_state02) {
        SetHint("Grab the potatoes and put them in the basket.");
        SetActive(directionArrowKitchen, false);
        SetActive(kitchenPoint, false);
        SetActive(MomCharacterController, false);
        SetActive(potatoDragDropTask, true);
        // The location flag is used up here; level01_state02 records that the potatoes have
        // started, and the basket test below relies on it.
        P::isKitchen = false;
        level01_state02 = true;
    }
    // 6. The basket: potatoes, then tomatoes.
    if (basket >= kBasketFull && level01_state02 && !level01_state03) {
        // The reset must come with the step change. If 6 stayed in the counter, level01_state03
        // would be true a few lines later, 6 >= 6 would pass the tomato test in the same frame,
        // and that task would end unplayed. The tomato start also asks for exactly 0.
        basket = 0;
        SetActive(potatoDragDropTask, false);
        TurnOnRewardPanel();
        level01_state03 = true;
    }
    if (basket == 0 && level01_state03 && isRewardPanelOff && !level01_state04) {
        SetHint("Grab the tomatoes and put them in the basket.");
        SetActive(tomatoDragDropTask, true);
        level01_state04 = true;
    }
    if (basket >= kBasketFull && level01_state03 && !level01_state05) {
        // Zeroed again because the toast in block 9 starts only with an empty basket count.
        basket = 0;
        SetActive(tomatoDragDropTask, false);
        TurnOnRewardPanel();
        level01_state05 = true;
    }
    // 7. Husband again, approach.
    if (!P::isNearBedPoint && !isMorningTalkDoneRepeat && level01_state05 && isRewardPanelOff) {
        SetActive(nearBedRoomPoint, true);
        SetActive(directionArrowBedRoom, true);
        SetActive(MomCharacterController, true);
        SetHint("Your husband getting late. Go to the bedroom and call him again.");
    }
    // 8. Husband, second talk.
    if (P::isNearBedPoint && !isMorningTalkDoneRepeat && level01_state05) {
        BedroomTalkEntry();
        if (Converse(kHusbandSecond, isMorningTalkDoneRepeat)) {
            SetActive(talkCameraBedroom, false);
            TurnOnRewardPanel();
            SetActive(MomCharacterController, false);
            SetActive(motherConversatonCharacterBed, false);
            SetActive(fatherConversatonCharacterBed, false);  // he gets up and goes
            P::isNearBedPoint = false;
        }
    }
    // 9. Toast.
    if (basket == 0 && isMorningTalkDoneRepeat && isRewardPanelOff && !isToastMakingDone) {
        SetActive(MomCharacterController, true);
        SetActive(directionArrowKitchen, true);
        // Called again every frame until isToastMakingDone is true, so the task has to carry its
        // own progress from call to call.
        ToastMakingTask();
    }
    // 10. Toast done, then coffee.
    if (isToastMakingDone || toastMakingDoneState01) {
        // Pays the toast reward once. The outer test also accepts toastMakingDoneState01, so the
        // coffee part below stays reachable on later frames through this latch alone.
        if (!toastMakingDoneState01) {
            SetActive(MomCharacterController, false);
            TurnOnRewardPanel();
            toastMakingDoneState01 = true;
        }
        if (isRewardPanelOff && !isCoffeePrepared) {
            SetActive(MomCharacterController, true);
            CoffeeMakingTask();
        }
    }
    // 11. Coffee done, then serving.
    if (isCoffeePrepared || coffeeMakingState02) {
        // Same pattern as the toast: one reward on the first pass, then serving runs each frame
        // while the gate is open and breakfast is not served.
        if (!coffeeMakingState02) {
            SetActive(MomCharacterController, false);
            TurnOnRewardPanel();
            coffeeMakingState02 = true;
        }
        if (isRewardPanelOff && !isBreakfastServed) {
            SetActive(MomCharacterController, true);
            ArrangeCoffeeOnTrayAndServeDining();
        }
    }
    // 12. Serving done.
    if (isBreakfastServed && !isBreakfastServedState01) {
        // Block 9 lit this arrow for the kitchen chores; block 13 lights it again for the fridge
        // after the reward.
        SetActive(directionArrowKitchen, false);
        SetActive(MomCharacterController, false);
        isBreakfastServedState01 = true;
        TurnOnRewardPanel();
    }
    // 13. Fridge, approach.
    if (isBreakfastServedState01 && isRewardPanelOff && !P::isFridgeCleaningPoint &&
        !fridgeCleaningState01) {
        SetHint("Go to kitchen and clean the fridge.");
        SetActive(MomCharacterController, true);
        SetActive(directionArrowKitchen, true);
        SetActive(fridgeCleaningPoint, true);
    }
    // 14. Fridge, rubbing.
    if (P::isFridgeCleaningPoint && !fridgeCleaningState01) {
        SetHint("Rub and clean.");
        SetActive(directionArrowKitchen, false);
        // Runs every frame until it returns true. The 80 is the fridge's pass mark, in the place
        // where level 2 passes kOvenCleanEnough.
        if (CleaningCheck(fridgeCleaningPoint, fridgeCleaningTask, "fridge clean: ", 80.f))
            fridgeCleaningState01 = true;
    }
    // 15. Fridge done.
    if (fridgeCleaningState01 && !fridgeCleaningState02) {
        // Follows in the same frame as the passing check, since the flag was set just above.
        // fridgeCleaningState01 stays true, so fridgeCleaningState02 is what limits this to one
        // reward.
        SetActive(fridgeCleaningTask, false);
        TurnOnRewardPanel();
        fridgeCleaningState02 = true;
    }
    // 16. Hand wash, approach.
    if ((fridgeCleaningState01 || fridgeCleaningState02) && isRewardPanelOff &&
        !isHandWashCompletedStep01) {
        SetHint("Go to the bathroom and wash your hand.");
        ObjectBlinking(RendererOf(basinTap));
        SetColliderEnabled(basinTap, true);
        SetActive(MomCharacterController, true);
        SetActive(directionArrowBathroom, true);
    }
    // 17. Hand wash, use: whatever the step (the tap's collider keeps it in order).
    if (IsUsed("BasinTap") && !isHandWashCompletedStep02) {
        // Closes block 16 from the next frame. In this frame block 16 may already have switched
        // the mother and the arrow on; the calls below come later, so theirs is the state that
        // holds.
        isHandWashCompletedStep01 = true;
        SetActive(MomCharacterController, false);
        SetActive(directionArrowBathroom, false);
        SetHint("Washing hand");
        // Step01 is not in this block's guard, so using up the action is what keeps the same press
        // from starting a second wash while Step02 is still false.
        ConsumeAction();
        StartCoroutine(HandWashWaiting());
    }
    // 18. Vegetables, approach.
    if (isHandWashCompletedStep02 && isRewardPanelOff && !isVegetableCutState) {
        SetHint("Go to the kitchen and cut some vegetables.");
        ObjectBlinking(RendererOf(carrotVegetable));
        SetColliderEnabled(carrotVegetable, true);
        SetActive(MomCharacterController, true);
        MapPointSet(carrotVegetable);
    }
    // 19. Vegetables, use: whatever the step.
    if (IsUsed("Carrot") && !isVegetableCutComplete) {
        // Marks the start of the cutting and closes block 18. The kids' room waits for
        // isVegetableCutComplete, so the two flags must stay separate.
        isVegetableCutState = true;
        SetActive(MomCharacterController, false);
        SetHint("Cutting Vegetable");
        ConsumeAction();
        StartCoroutine(VegetableCutWaiting());
    }
    // 20. Kids' room, approach.
    if (isVegetableCutComplete && !P::isKidsroom && isRewardPanelOff) {
        SetHint("Go to the kid's room and get up the child for school");
        SetActive(directionArrowKitchen, false);
        SetActive(MomCharacterController, true);
        SetActive(kidsRoomPoint, true);
        SetActive(directionArrowKidsRoom, true);
        // Both children stand idle until their own talk: block 21 swaps the girl for the talk
        // scene, block 23 the boy.
        SetActive(idleBoyKids, true);
        SetActive(idleGirlKids, true);
    }
    // 21. Petra's talk: starts on arrival, without the gate.
    if (P::isKidsroom && !isKidsTalkingDoneState01) {
        SetActive(MomCharacterController, false);
        SetActive(kidsRoomPoint, false);
        SetActive(momDaughterAnimTask, true);
        SetActive(idleGirlKids, false);
        SetHint("");
        // isKidsroom is not cleared afterwards, unlike the bed flag. Block 20 has no done flag of
        // its own, so clearing it would bring the kids' room hint, point and arrow back.
        if (Converse(kPetra, isKidsTalkingDoneState01)) {
            // Leo's talk tests only its own location flag and done flag, so his point is switched
            // on here, after Petra's talk, to keep the order.
            SetActive(kidsRoomSonPoint, true);
            SetActive(momDaughterAnimTask, false);
            TurnOnRewardPanel();
        }
    }
    // 22. Leo, approach.
    if (!P::isKidsroomSonPoint && isKidsTalkingDoneState01 && isRewardPanelOff &&
        !isMomSonTalkDone) {
        SetHint("Now call Leo.");
        SetActive(MomCharacterController, true);
    }
    // 23. Leo's talk, and the level's end (no reward panel for this one).
    if (P::isKidsroomSonPoint && !isMomSonTalkDone) {
        SetActive(MomCharacterController, false);
        SetActive(kidsRoomSonPoint, false);
        SetActive(momSonAnimTask, true);
        SetActive(idleBoyKids, false);
        SetHint("");
        // The scene is handed to LevelEnd rather than switched off here, as Petra's scene was.
        if (Converse(kLeo, isMomSonTalkDone)) LevelEnd(momSonAnimTask);
    }
}

}  // namespace game
