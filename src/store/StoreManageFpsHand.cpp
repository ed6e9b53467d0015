/*
 * Ties the hand skin page's fields and buttons to the names scene data uses, and registers a check
 * of its looks and prices.
 */
#include "store/StoreManageFpsHand.h"

namespace game {

// One variable for the whole page type, so the last press outlives any single page instance.
int StoreManageFpsHand::handMatValue = 0;

void StoreManageFpsHand::Describe(engine::TypeBuilder<StoreManageFpsHand>& type) {
    using T = StoreManageFpsHand;
    type.Field("storeHandObject", &T::storeHandObject).Field("playerHand", &T::playerHand);
    DescribeCommon(type);
    type.Field("handMatLists", &T::handMatLists)
        .Method("HandMat00", &T::HandMat00)
        .Method("HandMat01", &T::HandMat01)
        .Method("HandMat02", &T::HandMat02)
        .Method("HandMat03", &T::HandMat03)
        .Method("HandMat04", &T::HandMat04)
        .Method("HandMat05", &T::HandMat05)
        .Method("UnlockBtn", &T::UnlockBtn)
        .Validate([](const T& page) { return page.Check("handMatLists", true); });
    type.Static(&handMatValue, 0).Statics(&StorePage::ResetNotes);
}

}  // namespace game
