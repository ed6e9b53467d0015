/*
 * Swaps watch models by switching objects on and off, where the other store pages change the look
 * of renderers. A press goes from Pick to ShowOnly, first for the store models and then, if the
 * variant is free or owned, for the wrist. Scene start takes the separate DressAtStart, which only
 * switches on.
 */
#include "store/StoreManageWatchHand.h"

#include "platform/scene/GameObject.h"

namespace game {

int StoreManageWatchHand::watchModelValue = 0;

void StoreManageWatchHand::ShowOnly(const std::vector<engine::GameObject*>& models, int v) {
    // Position is the variant number, so a null entry is skipped but still counts: v = 2 of 4
    // turns 0, 1 and 3 off.
    for (std::size_t i = 0; i < models.size(); ++i)
        if (models[i]) models[i]->SetActive(static_cast<int>(i) == v);
}

void StoreManageWatchHand::DressAtStart(int v) {
    for (auto* models : {&watchModelObjects, &playerWatch}) {
        const auto i = static_cast<std::size_t>(v);
        // The size test covers an empty playerWatch, which Check permits.
        if (i < models->size() && (*models)[i]) (*models)[i]->SetActive(true);
    }
}

std::string StoreManageWatchHand::Check() const {
    // A store screen on a scene of its own has nobody to wear the watch.
    if (watchModelObjects.size() != kModels ||
        (playerWatch.size() != kModels && !playerWatch.empty()))
        return "watchModelObjects needs 4 models, and playerWatch 4 or none";
    // One price fewer than models: variant 0 is free, and Price(3) reads position 2.
    if (ModelPriceArr.size() != kModels - 1)
        return "ModelPriceArr needs 3 prices, has " + std::to_string(ModelPriceArr.size());
    for (int price : ModelPriceArr)
        if (price < 0) return "ModelPriceArr holds a negative price";
    return "";
}

void StoreManageWatchHand::Describe(engine::TypeBuilder<StoreManageWatchHand>& type) {
    using T = StoreManageWatchHand;
    type.Field("watchModelObjects", &T::watchModelObjects)
        .Field("playerWatch", &T::playerWatch)
        .Field("UnlockButtonUI", &T::UnlockButtonUI)
        .Field("ModelPriceTxt", &T::ModelPriceTxt)
        .Field("ModelPriceArr", &T::ModelPriceArr)
        .Field("total_score", &T::total_score)
        .Method("watchModel00", &T::watchModel00)
        .Method("watchModel01", &T::watchModel01)
        .Method("watchModel02", &T::watchModel02)
        .Method("watchModel03", &T::watchModel03)
        .Method("UnlockBtn", &T::UnlockBtn)
        .Validate([](const T& page) { return page.Check(); });
    type.Static(&watchModelValue, 0).Statics(&StorePage::ResetNotes);
}

}  // namespace game
