#pragma once
// The store page of the bracelet on the mother's wrist: six looks, variant 0 free.

#include "store/MaterialStorePage.h"

namespace game {

class StoreManageHandBracelet : public MaterialStorePage {
public:
    static int braceletMatValue;  ///< the variant whose button was pressed last (process-wide)

    engine::GameObject* storeBraceletObject = nullptr;  ///< the preview in the store
    engine::GameObject* playerBracelet = nullptr;
    std::vector<StoreMaterial> braceletMatLists;

    StoreManageHandBracelet()
        : MaterialStorePage(keys::kBracelet, braceletMatValue, "StoreManageHandBracelet") {}

    void BraceletMat00() { Pick(0); }
    void BraceletMat01() { Pick(1); }
    void BraceletMat02() { Pick(2); }
    void BraceletMat03() { Pick(3); }
    void BraceletMat04() { Pick(4); }
    void BraceletMat05() { Pick(5); }
    void UnlockBtn() { Unlock(); }

    static constexpr const char* kTypeName = "StoreManageHandBracelet";
    static void Describe(engine::TypeBuilder<StoreManageHandBracelet>& type);

protected:
    const std::vector<StoreMaterial>& Looks() const override { return braceletMatLists; }
    engine::GameObject* PreviewObject() const override { return storeBraceletObject; }
    std::vector<engine::GameObject*> Wearers() const override { return {playerBracelet}; }
};

}  // namespace game
