/*
 * Describes the baby skin page and supplies its price labels. Unlock charges from kPrices in the
 * header, while the button text comes from the table here. Prices in scene data reach neither.
 */
#include "store/StoreManageBabySkin.h"

namespace game {

int StoreManageBabySkin::babySkinMatValue = 0;

std::string StoreManageBabySkin::PriceLabel(int n) const {
    // Has to agree with kPrices: n = 2 shows 310 and Price(2) charges 310. Variant 0 has no entry,
    // and Pick returns before asking for its label.
    static constexpr std::array<const char*, 5> kLabels{"UNLOCK 250 ", "UNLOCK 310 ", "UNLOCK 280 ",
                                                        "UNLOCK 330 ", "UNLOCK 290 "};
    return kLabels[static_cast<std::size_t>(n - 1)];
}

void StoreManageBabySkin::Describe(engine::TypeBuilder<StoreManageBabySkin>& type) {
    using T = StoreManageBabySkin;
    // The shared fields are listed here without DescribeCommon, and Check gets false because scene
    // data need not bring prices.
    type.Field("storeBabySkinObject", &T::storeBabySkinObject)
        .Field("gameBabySkin", &T::gameBabySkin)
        .Field("UnlockButtonUI", &T::UnlockButtonUI)
        .Field("MatPriceTxt", &T::MatPriceTxt)
        .Field("total_score", &T::total_score)
        .Field("MatPriceArr", &T::MatPriceArr)  // kept for old scenes; the prices are fixed
        .Field("babyMatLists", &T::babyMatLists)
        .Method("BabyMat00", &T::BabyMat00)
        .Method("BabyMat01", &T::BabyMat01)
        .Method("BabyMat02", &T::BabyMat02)
        .Method("BabyMat03", &T::BabyMat03)
        .Method("BabyMat04", &T::BabyMat04)
        .Method("BabyMat05", &T::BabyMat05)
        .Method("UnlockBtn", &T::UnlockBtn)
        .Validate([](const T& page) { return page.Check("babyMatLists", false); });
    type.Static(&babySkinMatValue, 0).Statics(&StorePage::ResetNotes);
}

}  // namespace game
