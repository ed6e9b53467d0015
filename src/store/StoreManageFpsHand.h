#pragma once
// The store page of the mother's hand skin: six looks, variant 0 free.

#include "store/MaterialStorePage.h"

namespace game {

class StoreManageFpsHand : public MaterialStorePage {
public:
    static int handMatValue;  ///< the variant whose button was pressed last (process-wide)

    engine::GameObject* storeHandObject = nullptr;  ///< the preview in the store
    engine::GameObject* playerHand = nullptr;
    std::vector<StoreMaterial> handMatLists;

    StoreManageFpsHand() : MaterialStorePage(keys::kHandSkin, handMatValue, "StoreManageFpsHand") {}

    void HandMat00() { Pick(0); }
    void HandMat01() { Pick(1); }
    void HandMat02() { Pick(2); }
    void HandMat03() { Pick(3); }
    void HandMat04() { Pick(4); }
    void HandMat05() { Pick(5); }
    void UnlockBtn() { Unlock(); }

    static constexpr const char* kTypeName = "StoreManageFpsHand";
    static void Describe(engine::TypeBuilder<StoreManageFpsHand>& type);

protected:
    const std::vector<StoreMaterial>& Looks() const override { return handMatLists; }
    engine::GameObject* PreviewObject() const override { return storeHandObject; }
    std::vector<engine::GameObject*> Wearers() const override { return {playerHand}; }
};

}  // namespace game
