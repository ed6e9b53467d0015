// Every process-wide static of the game is declared where its type registers, and one reset
// puts them all back: a score, a counter, a flag or a store choice left by one test does not
// leak into the next.

#include <gtest/gtest.h>

#include "app/registry/GameTypes.h"
#include "levels/Level01.h"
#include "menus/NextMenu.h"
#include "player/DetectObject.h"
#include "player/DoorController.h"
#include "player/DropSensors.h"
#include "player/RigidbodyFirstPersonController.h"
#include "player/SpeakingCharacter.h"
#include "shared/LevelSignals.h"
#include "store/StoreManageBabyPacifier.h"
#include "store/StoreManageBabySkin.h"
#include "store/StoreManageFpsHand.h"
#include "store/StoreManageHandBracelet.h"
#include "store/StoreManageHandRing.h"
#include "store/StoreManageWatchHand.h"

namespace {

using namespace game;
using P = RigidbodyFirstPersonController;

// Each static is first given a value its reset state cannot have, so one that ResetGameStatics
// leaves alone shows up below with that value still in it.
TEST(GameStatics, OneResetPutsEveryStaticTheTypesDeclareBack) {
    // Pointers let one list drive both the spoiling and the checking. An int static that resets to
    // 0 needs just a new entry here to be covered.
    int* counters[] = {&BasketSensor::objectCounterInBasket,
                       &BoxTopSensor::clothCounter,
                       &BoxTopSensor1::shoeCounter,
                       &NextMenu::levelNo,
                       &LevelSignals::playingLevel,
                       &StoreManageFpsHand::handMatValue,
                       &StoreManageHandRing::ringMatValue,
                       &StoreManageHandBracelet::braceletMatValue,
                       &StoreManageBabyPacifier::pacifierMatValue,
                       &StoreManageBabySkin::babySkinMatValue,
                       &StoreManageWatchHand::watchModelValue};
    bool* flags[] = {&LevelSignals::rewardAdShown,
                     &Level01::isAppOpenAdShowed,
                     &DoorController::isOvenDoorOpen,
                     &P::isKitchen,
                     &P::isActionStart,
                     &P::isSomethingOnHand};
    for (int* c : counters)
        *c = 3;
    for (bool* f : flags)
        *f = true;
    Level01::TotalScore = 140;
    P::raycastHitObjectName = "BED";
    DetectObject::detectObjectName = "Bed";
    SpeakingCharacter::lineSpeaker = "Mom";

    ResetGameStatics();

    // A pointer carries no name, so a failure reports the index in the list above: "counter 3" is
    // NextMenu::levelNo, counting from 0.
    for (std::size_t i = 0; i < std::size(counters); ++i)
        EXPECT_EQ(*counters[i], 0) << "counter " << i;
    for (std::size_t i = 0; i < std::size(flags); ++i)
        EXPECT_FALSE(*flags[i]) << "flag " << i;
    EXPECT_EQ(Level01::TotalScore, 0);
    EXPECT_FALSE(Level01::isRewardAdShown);
    // The two looked-at names go back to holding no value at all, which is not the same as an
    // empty string; the speaker below does go back to an empty string.
    EXPECT_EQ(P::raycastHitObjectName, std::nullopt);
    EXPECT_EQ(DetectObject::detectObjectName, std::nullopt);
    EXPECT_EQ(SpeakingCharacter::lineSpeaker, "");
}

}  // namespace
