/*
 * Keeps a baby in the saved baby skin. Update reads the saved variant and repaints when it differs
 * from worn_. A press in the store thus reaches the baby through the preference key, with no
 * direct call.
 */
#include "store/BabySkinWearer.h"

#include "platform/prefs/PreferenceStore.h"
#include "shared/PrefKeys.h"
#include "store/StoreManageBabySkin.h"
#include "store/StoreMaterial.h"

namespace game {

void BabySkinWearer::Start() {
    // Below any real variant, so the Update that follows paints again.
    worn_ = -1;
    Update();
}

void BabySkinWearer::Update() {
    const auto* page = dynamic_cast<const StoreManageBabySkin*>(
        StorePage::Find(pageObject, "StoreManageBabySkin"));
    if (!page) return;
    const std::vector<StoreMaterial>& looks = page->babyMatLists;
    int v = Prefs().GetInt(keys::kBabySkin.selection);
    if (v < 0 || v >= static_cast<int>(looks.size())) v = 0;  // as the page shows a bad index
    // Must come before the indexing: with no looks, v falls back to 0, which is still past the
    // end.
    if (v == worn_ || looks.empty()) return;
    worn_ = v;
    for (engine::GameObject* part : skinParts)
        WearLook(part, looks[static_cast<std::size_t>(v)]);
    StoreMaterial darker = looks[static_cast<std::size_t>(v)];
    // Only the colour is scaled: at a shade of 0.82 a channel of 0.5 becomes 0.41, while alpha is
    // kept.
    darker.color = engine::Color(engine::Vec3(darker.color) * shade, darker.color.a);
    for (engine::GameObject* part : shadedParts)
        WearLook(part, darker);
}

void BabySkinWearer::Describe(engine::TypeBuilder<BabySkinWearer>& type) {
    using T = BabySkinWearer;
    type.Field("pageObject", &T::pageObject)
        .Field("skinParts", &T::skinParts)
        .Field("shadedParts", &T::shadedParts)
        .Field("shade", &T::shade)
        .Validate([](const T& w) {
            return w.shade > 0.f && w.shade <= 1.f
                       ? std::string()
                       : std::string("shade must be above 0, at most 1");
        });
}

}  // namespace game
