/*
 * Builds three fixed tables of pointers to the player controller's static flags. The controller's
 * OnTriggerEnter walks the tag table to log a line and raise a flag, and its ClearFlags writes
 * false through each pointer of the clearing table; the named table pairs each flag with its
 * identifier. The tables point at the same variables, so a change made through one is seen through
 * the others. A new flag must be added to each table that should know it, and the array sizes
 * changed here and in the header.
 */
#include "player/LocationFlags.h"

#include "player/RigidbodyFirstPersonController.h"

namespace game {

using P = RigidbodyFirstPersonController;

// Tags are compared exactly, including case, as in "TVcleaningPoint". Each of the 29 rows has its
// own tag and its own flag. The reader does not stop at a match, so a tag listed twice would raise
// both flags. An empty log line, as for "DoctorPoint", skips only the logging.
const std::array<LocationTag, 29>& LocationTags() {
    // The size must equal the number of rows: too many fail to compile, while too few leave a row
    // with an empty tag and a null flag, which OnTriggerEnter would write through for an object
    // whose tag is empty.
    static const std::array<LocationTag, 29> kTags = {{
        {"KitchenPoint", "We are in the kitchen.", &P::isKitchen},
        {"DiningTablePoint", "We are in the Dining table.", &P::isDiningTable},
        {"EndPoint", "Level01 completed.", &P::isCompletedLevel},
        {"SofaPoint", "SofaPoint.", &P::isNearSofa_03},
        {"CardPoint", "CardPoint.", &P::isNearCard_03},
        {"BedRoomPoint", "BedRoom.", &P::isBedroom},
        {"KidsRoomPoint", "KidsRoom.", &P::isKidsroom},
        {"StairPoint", "Stair.", &P::isOnTheStair},
        {"ReceptionPoint", "Reception point.", &P::isReceptionPoint},
        {"DoctorPoint", "", &P::isDoctorPoint},
        {"MRItestPoint", "MRI point.", &P::isMRItestPoint},
        {"FridgePoint", "Fridge point.", &P::isNearFridge},
        {"NearStairPoint", "Near Stair point.", &P::isNearStair},
        {"NearDiningTablePoint", "Near Dining table point.", &P::isNearDiningTable},
        {"KitchenToastPoint", "Near kitchen toast point.", &P::isKitchenToastPoint},
        {"BabyCradlePoint", "Baby point.", &P::isBabyCradlePoint},
        {"MobileTapPoint", "Mobile tap point.", &P::isMobileTapPoint},
        {"NearBedPoint", "Near Bed Point.", &P::isNearBedPoint},
        {"FridgeCleaningPoint", "Fridge clean Point.", &P::isFridgeCleaningPoint},
        {"VegetableCuttingPoint", "vegetable cutting Point.", &P::isVegetableCuttingPoint},
        {"TreadmillPoint", "TreadmillPoint.", &P::isTreadmillPoint},
        {"BathPoint", "BathPoint.", &P::isBathPoint},
        {"OvenCleaningPoint", "oven clean point.", &P::isOvenCleaningPoint},
        {"KidsRoomSonPoint", "kids room son point.", &P::isKidsroomSonPoint},
        {"TVcleaningPoint", "tv cleaning point.", &P::isTVcleaningPoint},
        {"CommodeCleaningPoint", "Commode cleaning point.", &P::isCommodeCleaningPoint},
        {"PhotoFramecleaningPoint", "Photo frame cleaning point.", &P::isPhotoFrameCleaningPoint},
        {"ShoeClothArrangePoint", "shoe cloth arrange point.", &P::isShoeClothArrangePoint},
        {"MedicalDoorPoint", "medical Door point.", &P::isMedicalDoorPoint},
    }};
    return kTags;
}

// Holds the 29 flags raised by tags plus isActionStart, isWaterBottleInHand, isFoodInHand and
// isSomethingOnHand, which have no tag. A size larger than the list would leave null pointers at
// the end, and ClearFlags dereferences each entry without a test.
const std::array<bool*, 33>& ClearedFlags() {
    static const std::array<bool*, 33> kOrder = {
        &P::isKitchen,
        &P::isMobileTapPoint,
        &P::isDiningTable,
        &P::isCompletedLevel,
        &P::isNearSofa_03,
        &P::isNearCard_03,
        &P::isBedroom,
        &P::isKidsroom,
        &P::isOnTheStair,
        &P::isReceptionPoint,
        &P::isDoctorPoint,
        &P::isMRItestPoint,
        &P::isFridgeCleaningPoint,
        &P::isNearFridge,
        &P::isNearStair,
        &P::isNearDiningTable,
        &P::isKitchenToastPoint,
        &P::isBabyCradlePoint,
        &P::isActionStart,
        &P::isVegetableCuttingPoint,
        &P::isOvenCleaningPoint,
        &P::isWaterBottleInHand,
        &P::isFoodInHand,
        &P::isSomethingOnHand,
        &P::isNearBedPoint,
        &P::isTreadmillPoint,
        &P::isBathPoint,
        &P::isKidsroomSonPoint,
        &P::isTVcleaningPoint,
        &P::isCommodeCleaningPoint,
        &P::isPhotoFrameCleaningPoint,
        &P::isShoeClothArrangePoint,
        &P::isMedicalDoorPoint,
    };
    return kOrder;
}

const std::array<NamedFlag, 33>& NamedFlags() {
// One argument gives both the text and the address, so the two cannot drift apart:
// HL_FLAG(isKitchen) becomes {"isKitchen", &P::isKitchen}. Renaming a member therefore changes its
// entry's name as well.
#define HL_FLAG(name)   \
    NamedFlag {         \
#name, &P::name \
    }
    static const std::array<NamedFlag, 33> kFlags = {
        HL_FLAG(isKitchen),
        HL_FLAG(isMobileTapPoint),
        HL_FLAG(isKitchenToastPoint),
        HL_FLAG(isNearFridge),
        HL_FLAG(isDiningTable),
        HL_FLAG(isNearDiningTable),
        HL_FLAG(isNearStair),
        HL_FLAG(isBedroom),
        HL_FLAG(isBathPoint),
        HL_FLAG(isTreadmillPoint),
        HL_FLAG(isKidsroom),
        HL_FLAG(isKidsroomSonPoint),
        HL_FLAG(isOnTheStair),
        HL_FLAG(isReceptionPoint),
        HL_FLAG(isVegetableCuttingPoint),
        HL_FLAG(isDoctorPoint),
        HL_FLAG(isNearBedPoint),
        HL_FLAG(isMRItestPoint),
        HL_FLAG(isFridgeCleaningPoint),
        HL_FLAG(isBabyCradlePoint),
        HL_FLAG(isCompletedLevel),
        HL_FLAG(isNearSofa_03),
        HL_FLAG(isNearCard_03),
        HL_FLAG(isWaterBottleInHand),
        HL_FLAG(isFoodInHand),
        HL_FLAG(isOvenCleaningPoint),
        HL_FLAG(isPhotoFrameCleaningPoint),
        HL_FLAG(isShoeClothArrangePoint),
        HL_FLAG(isMedicalDoorPoint),
        HL_FLAG(isTVcleaningPoint),
        HL_FLAG(isCommodeCleaningPoint),
        HL_FLAG(isActionStart),
        HL_FLAG(isSomethingOnHand),
    };
#undef HL_FLAG
    return kFlags;
}

}  // namespace game
