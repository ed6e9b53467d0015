#pragma once
// The player's 33 blackboard flags, each written once: its name, the tag of the trigger volume
// that raises it (empty: no volume does) and the log line the volume writes (empty: none).
// The statics, the clearing at scene start, the names in the trace and the tag rows are all
// made from this list, so none of them can miss a flag. Listed in declaration order; the
// clearing runs in this order too, which no one can tell from any other.
//
//   #define HL_NAME(name, tag, logLine) #name,
//   HL_LOCATION_FLAGS(HL_NAME)

#define HL_LOCATION_FLAGS(X)                                                               \
    X(isKitchen, "KitchenPoint", "We are in the kitchen.")                                 \
    X(isMobileTapPoint, "MobileTapPoint", "Mobile tap point.")                             \
    X(isKitchenToastPoint, "KitchenToastPoint", "Near kitchen toast point.")               \
    X(isNearFridge, "FridgePoint", "Fridge point.")                                        \
    X(isDiningTable, "DiningTablePoint", "We are in the Dining table.")                    \
    X(isNearDiningTable, "NearDiningTablePoint", "Near Dining table point.")               \
    X(isNearStair, "NearStairPoint", "Near Stair point.")                                  \
    X(isBedroom, "BedRoomPoint", "BedRoom.")                                               \
    X(isBathPoint, "BathPoint", "BathPoint.")                                              \
    X(isTreadmillPoint, "TreadmillPoint", "TreadmillPoint.")                               \
    X(isKidsroom, "KidsRoomPoint", "KidsRoom.")                                            \
    X(isKidsroomSonPoint, "KidsRoomSonPoint", "kids room son point.")                      \
    X(isOnTheStair, "StairPoint", "Stair.")                                                \
    X(isReceptionPoint, "ReceptionPoint", "Reception point.")                              \
    X(isVegetableCuttingPoint, "VegetableCuttingPoint", "vegetable cutting Point.")        \
    X(isDoctorPoint, "DoctorPoint", "")                                                    \
    X(isNearBedPoint, "NearBedPoint", "Near Bed Point.")                                   \
    X(isMRItestPoint, "MRItestPoint", "MRI point.")                                        \
    X(isFridgeCleaningPoint, "FridgeCleaningPoint", "Fridge clean Point.")                 \
    X(isBabyCradlePoint, "BabyCradlePoint", "Baby point.")                                 \
    X(isCompletedLevel, "EndPoint", "Level01 completed.")                                  \
    X(isNearSofa_03, "SofaPoint", "SofaPoint.")                                            \
    X(isNearCard_03, "CardPoint", "CardPoint.")                                            \
    X(isWaterBottleInHand, "", "")                                                         \
    X(isFoodInHand, "", "")                                                                \
    X(isOvenCleaningPoint, "OvenCleaningPoint", "oven clean point.")                       \
    X(isPhotoFrameCleaningPoint, "PhotoFramecleaningPoint", "Photo frame cleaning point.") \
    X(isShoeClothArrangePoint, "ShoeClothArrangePoint", "shoe cloth arrange point.")       \
    X(isMedicalDoorPoint, "MedicalDoorPoint", "medical Door point.")                       \
    X(isTVcleaningPoint, "TVcleaningPoint", "tv cleaning point.")                          \
    X(isCommodeCleaningPoint, "CommodeCleaningPoint", "Commode cleaning point.")           \
    X(isActionStart, "", "")                                                               \
    X(isSomethingOnHand, "", "")
