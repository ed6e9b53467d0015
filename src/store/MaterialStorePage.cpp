/*
 * Dresses the store preview or every wearer in a chosen look, and checks the scene's lists, since
 * the indexing here and in Price has no bounds check of its own.
 */
#include "store/MaterialStorePage.h"

#include "platform/ui/UIGraphic.h"

namespace game {

void MaterialStorePage::ShowPreview(int v) {
    WearLook(PreviewObject(), Looks()[static_cast<std::size_t>(v)]);
}

void MaterialStorePage::Wear(int v) {
    for (engine::GameObject* wearer : Wearers())
        WearLook(wearer, Looks()[static_cast<std::size_t>(v)]);
}

engine::UIText* MaterialStorePage::PriceText() const {
    return MatPriceTxt;
}

std::string MaterialStorePage::Check(const std::string& looksField, bool needsPrices) const {
    if (Looks().size() != kLooks)
        return looksField + " needs " + std::to_string(kLooks) + " looks, has " +
               std::to_string(Looks().size());
    // Price(n) reads position n - 1, so variant 5 needs position 4. A page with fixed prices
    // passes needsPrices false and skips both price checks.
    if (needsPrices && MatPriceArr.size() != kPrices)
        return "MatPriceArr needs " + std::to_string(kPrices) + " prices, has " +
               std::to_string(MatPriceArr.size());
    if (needsPrices)
        for (int price : MatPriceArr)
            if (price < 0) return "MatPriceArr holds a negative price";
    return CheckLooks(Looks(), looksField);
}

}  // namespace game
