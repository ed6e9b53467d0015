/*
 * Gives scene data access to the ring page by name, and hands the registry a check on the looks
 * and prices it brings.
 */
#include "store/StoreManageHandRing.h"

namespace game {

int StoreManageHandRing::ringMatValue = 0;

void StoreManageHandRing::Describe(engine::TypeBuilder<StoreManageHandRing>& type) {
    using T = StoreManageHandRing;
    type.Field("storeRingObject", &T::storeRingObject).Field("playerRing", &T::playerRing);
    DescribeCommon(type);
    // The string is the key under which scene data lists the looks, so renaming it would cut off
    // existing scenes.
    type.Field("ringMatLists", &T::ringMatLists)
        .Method("RingMat00", &T::RingMat00)
        .Method("RingMat01", &T::RingMat01)
        .Method("RingMat02", &T::RingMat02)
        .Method("RingMat03", &T::RingMat03)
        .Method("RingMat04", &T::RingMat04)
        .Method("RingMat05", &T::RingMat05)
        .Method("UnlockBtn", &T::UnlockBtn)
        .Validate([](const T& page) { return page.Check("ringMatLists", true); });
    type.Static(&ringMatValue, 0).Statics(&StorePage::ResetNotes);
}

}  // namespace game
