#pragma once
// The store page of the baby's skin: six looks, variant 0 free, and prices fixed in the page
// rather than taken from scene data.

#include <array>

#include "store/MaterialStorePage.h"

namespace game {

class StoreManageBabySkin : public MaterialStorePage {
public:
    /// What variants 1 to 5 cost.
    static constexpr std::array<int, 5> kPrices{250, 310, 280, 330, 290};

    static int babySkinMatValue;  ///< the variant whose button was pressed last (process-wide)

    engine::GameObject* storeBabySkinObject = nullptr;  ///< the preview in the store
    engine::GameObject* gameBabySkin = nullptr;         ///< the baby in the level
    std::vector<StoreMaterial> babyMatLists;

    StoreManageBabySkin()
        : MaterialStorePage(keys::kBabySkin, babySkinMatValue, "StoreManageBabySkin") {}

    void BabyMat00() { Pick(0); }
    void BabyMat01() { Pick(1); }
    void BabyMat02() { Pick(2); }
    void BabyMat03() { Pick(3); }
    void BabyMat04() { Pick(4); }
    void BabyMat05() { Pick(5); }
    void UnlockBtn() { Unlock(); }

    static constexpr const char* kTypeName = "StoreManageBabySkin";
    static void Describe(engine::TypeBuilder<StoreManageBabySkin>& type);

protected:
    const std::vector<StoreMaterial>& Looks() const override { return babyMatLists; }
    engine::GameObject* PreviewObject() const override { return storeBabySkinObject; }
    std::vector<engine::GameObject*> Wearers() const override { return {gameBabySkin}; }
    int Price(int n) const override { return kPrices[static_cast<std::size_t>(n - 1)]; }
    std::string PriceLabel(int n) const override;
};

}  // namespace game
