#pragma once
// The store page of the baby's pacifier: the one in the mother's hand, the one in the room and the
// one in the baby's mouth: six looks, variant 0 free.

#include "store/MaterialStorePage.h"

namespace game {

class StoreManageBabyPacifier : public MaterialStorePage {
public:
    static int pacifierMatValue;  ///< the variant whose button was pressed last (process-wide)

    engine::GameObject* storePacifierObject = nullptr;  ///< the preview in the store
    engine::GameObject* playerPacifier = nullptr;
    engine::GameObject* inGamePacifier = nullptr;
    engine::GameObject* babyPacifier = nullptr;
    std::vector<StoreMaterial> pacifierMatLists;

    StoreManageBabyPacifier()
        : MaterialStorePage(keys::kPacifier, pacifierMatValue, "StoreManageBabyPacifier") {}

    void PacifierMat00() { Pick(0); }
    void PacifierMat01() { Pick(1); }
    void PacifierMat02() { Pick(2); }
    void PacifierMat03() { Pick(3); }
    void PacifierMat04() { Pick(4); }
    void PacifierMat05() { Pick(5); }
    void UnlockBtn() { Unlock(); }

    static constexpr const char* kTypeName = "StoreManageBabyPacifier";
    static void Describe(engine::TypeBuilder<StoreManageBabyPacifier>& type);

protected:
    const std::vector<StoreMaterial>& Looks() const override { return pacifierMatLists; }
    engine::GameObject* PreviewObject() const override { return storePacifierObject; }
    std::vector<engine::GameObject*> Wearers() const override {
        return {playerPacifier, inGamePacifier, babyPacifier};
    }
};

}  // namespace game
