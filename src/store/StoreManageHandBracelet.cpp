/*
 * Registers the bracelet page's fields, numbered button methods and check with the scene's type
 * registry; the presses themselves run through Pick and Unlock in StorePage.
 */
#include "store/StoreManageHandBracelet.h"

namespace game {

int StoreManageHandBracelet::braceletMatValue = 0;

void StoreManageHandBracelet::Describe(engine::TypeBuilder<StoreManageHandBracelet>& type) {
    using T = StoreManageHandBracelet;
    type.Field("storeBraceletObject", &T::storeBraceletObject)
        .Field("playerBracelet", &T::playerBracelet);
    DescribeCommon(type);
    type.Field("braceletMatLists", &T::braceletMatLists)
        .Method("BraceletMat00", &T::BraceletMat00)
        .Method("BraceletMat01", &T::BraceletMat01)
        .Method("BraceletMat02", &T::BraceletMat02)
        .Method("BraceletMat03", &T::BraceletMat03)
        .Method("BraceletMat04", &T::BraceletMat04)
        .Method("BraceletMat05", &T::BraceletMat05)
        .Method("UnlockBtn", &T::UnlockBtn)
        .Validate([](const T& page) { return page.Check("braceletMatLists", true); });
    // Registers 0, the value the variable also starts with, and ResetNotes, which clears the
    // out-of-range notes of all pages, not just this one's.
    type.Static(&braceletMatValue, 0).Statics(&StorePage::ResetNotes);
}

}  // namespace game
