#pragma once
// The store page of the ring on the mother's finger: six looks, variant 0 free.

#include "store/MaterialStorePage.h"

namespace game {

class StoreManageHandRing : public MaterialStorePage {
public:
    static int ringMatValue;  ///< the variant whose button was pressed last (process-wide)

    engine::GameObject* storeRingObject = nullptr;  ///< the preview in the store
    engine::GameObject* playerRing = nullptr;
    std::vector<StoreMaterial> ringMatLists;

    StoreManageHandRing() : MaterialStorePage(keys::kRing, ringMatValue, "StoreManageHandRing") {}

    void RingMat00() { Pick(0); }
    void RingMat01() { Pick(1); }
    void RingMat02() { Pick(2); }
    void RingMat03() { Pick(3); }
    void RingMat04() { Pick(4); }
    void RingMat05() { Pick(5); }
    void UnlockBtn() { Unlock(); }

    static constexpr const char* kTypeName = "StoreManageHandRing";
    static void Describe(engine::TypeBuilder<StoreManageHandRing>& type);

protected:
    const std::vector<StoreMaterial>& Looks() const override { return ringMatLists; }
    engine::GameObject* PreviewObject() const override { return storeRingObject; }
    std::vector<engine::GameObject*> Wearers() const override { return {playerRing}; }
};

}  // namespace game
