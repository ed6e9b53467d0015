/*
 * Describes the pacifier page to the scene's type registry: the objects it dresses, its looks and
 * its button methods, with a check of looks and prices.
 */
#include "store/StoreManageBabyPacifier.h"

namespace game {

// Shared by every instance of the page, as the constructor hands this one variable to the base.
int StoreManageBabyPacifier::pacifierMatValue = 0;

void StoreManageBabyPacifier::Describe(engine::TypeBuilder<StoreManageBabyPacifier>& type) {
    using T = StoreManageBabyPacifier;
    type.Field("storePacifierObject", &T::storePacifierObject)
        .Field("playerPacifier", &T::playerPacifier)
        .Field("inGamePacifier", &T::inGamePacifier)
        .Field("babyPacifier", &T::babyPacifier);
    DescribeCommon(type);
    // Variant 3, picked by PacifierMat03, has its look at position 3 of this list but its price at
    // position 2.
    type.Field("pacifierMatLists", &T::pacifierMatLists)
        .Method("PacifierMat00", &T::PacifierMat00)
        .Method("PacifierMat01", &T::PacifierMat01)
        .Method("PacifierMat02", &T::PacifierMat02)
        .Method("PacifierMat03", &T::PacifierMat03)
        .Method("PacifierMat04", &T::PacifierMat04)
        .Method("PacifierMat05", &T::PacifierMat05)
        .Method("UnlockBtn", &T::UnlockBtn)
        .Validate([](const T& page) { return page.Check("pacifierMatLists", true); });
    type.Static(&pacifierMatValue, 0).Statics(&StorePage::ResetNotes);
}

}  // namespace game
