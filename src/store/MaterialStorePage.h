#pragma once
// A store page whose variants are looks (material colour and surface) put on a preview object
// and on one or more wearers: the hand skin, ring, bracelet, pacifier and baby skin pages.

#include <vector>

#include "platform/scene/TypeRegistry.h"
#include "platform/ui/UIGraphic.h"
#include "store/StoreMaterial.h"
#include "store/StorePage.h"

namespace game {

class MaterialStorePage : public StorePage {
public:
    static constexpr int kLooks = 6;   ///< variant 0 and five paid ones
    static constexpr int kPrices = 5;  ///< prices of variants 1 to 5

    engine::GameObject* UnlockButtonUI = nullptr;
    engine::UIText* MatPriceTxt = nullptr;
    std::vector<int> MatPriceArr;  ///< prices of variants 1 to 5 at positions 0 to 4
    int total_score = 0;           ///< the score as last read

protected:
    using StorePage::StorePage;

    /// The look of variant i at position i.
    virtual const std::vector<StoreMaterial>& Looks() const = 0;
    virtual engine::GameObject* PreviewObject() const = 0;
    virtual std::vector<engine::GameObject*> Wearers() const = 0;
    /// "" or what the scene got wrong: the number of looks and prices, an unknown surface.
    /// (References are resolved after this check; the page skips one left unset.)
    std::string Check(const std::string& looksField, bool needsPrices) const;

    void ShowPreview(int v) override;
    void Wear(int v) override;
    int Price(int n) const override { return MatPriceArr[static_cast<std::size_t>(n - 1)]; }
    engine::GameObject* UnlockButton() const override { return UnlockButtonUI; }
    engine::UIText* PriceText() const override;
    int& Score() override { return total_score; }

    /// Registers the unlock button, price label, prices and score fields of page type T.
    template <class T>
    static void DescribeCommon(engine::TypeBuilder<T>& type, bool withPrices = true) {
        type.Field("UnlockButtonUI", &T::UnlockButtonUI).Field("MatPriceTxt", &T::MatPriceTxt);
        if (withPrices) type.Field("MatPriceArr", &T::MatPriceArr);
        type.Field("total_score", &T::total_score);
    }
};

}  // namespace game
