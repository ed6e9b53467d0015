#pragma once
// The store page of the mother's watch: four models (variant 0 free); one model of the store and
// one on the wrist is shown, the other three hidden.

#include <vector>

#include "platform/scene/TypeRegistry.h"
#include "platform/ui/UIGraphic.h"
#include "store/StorePage.h"

namespace game {

class StoreManageWatchHand : public StorePage {
public:
    static constexpr int kModels = 4;

    static int watchModelValue;  ///< the variant whose button was pressed last (process-wide)

    std::vector<engine::GameObject*> watchModelObjects;  ///< the four store models
    std::vector<engine::GameObject*> playerWatch;        ///< the four models on the wrist
    engine::GameObject* UnlockButtonUI = nullptr;
    engine::UIText* ModelPriceTxt = nullptr;
    std::vector<int> ModelPriceArr;  ///< prices of variants 1 to 3 at positions 0 to 2
    int total_score = 0;

    StoreManageWatchHand() : StorePage(keys::kWatch, watchModelValue, "StoreManageWatchHand") {}

    void watchModel00() { Pick(0); }
    void watchModel01() { Pick(1); }
    void watchModel02() { Pick(2); }
    void watchModel03() { Pick(3); }
    void UnlockBtn() { Unlock(); }

    static constexpr const char* kTypeName = "StoreManageWatchHand";
    static void Describe(engine::TypeBuilder<StoreManageWatchHand>& type);

protected:
    void ShowPreview(int v) override { ShowOnly(watchModelObjects, v); }
    void Wear(int v) override { ShowOnly(playerWatch, v); }
    /// At scene start the current models are shown and nothing is hidden: the scene keeps
    /// every model but the free one hidden until then.
    void DressAtStart(int v) override;
    int Price(int n) const override { return ModelPriceArr[static_cast<std::size_t>(n - 1)]; }
    engine::GameObject* UnlockButton() const override { return UnlockButtonUI; }
    engine::UIText* PriceText() const override { return ModelPriceTxt; }
    int& Score() override { return total_score; }

private:
    static void ShowOnly(const std::vector<engine::GameObject*>& models, int v);
    std::string Check() const;
};

}  // namespace game
