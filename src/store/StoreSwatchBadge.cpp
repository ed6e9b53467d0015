/*
 * Shows or hides a swatch's three marks each frame from the saved selection, the saved ownership
 * and the page's live preview. KeysOf turns the page's type name into its saved keys, and both
 * Update and the check in Describe rely on it: a page missing from its table leaves the marks
 * untouched and fails validation. Nothing is cached, so a purchase or a change of variant shows at
 * the next Update.
 */
#include "store/StoreSwatchBadge.h"

#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "store/StorePage.h"

namespace game {

const keys::StoreKeys* StoreSwatchBadge::KeysOf(const std::string& pageType) {
    static const std::pair<const char*, const keys::StoreKeys*> kPages[] = {
        {"StoreManageFpsHand", &keys::kHandSkin},
        {"StoreManageHandRing", &keys::kRing},
        {"StoreManageHandBracelet", &keys::kBracelet},
        {"StoreManageBabyPacifier", &keys::kPacifier},
        {"StoreManageBabySkin", &keys::kBabySkin},
        {"StoreManageWatchHand", &keys::kWatch}};
    for (const auto& [name, pageKeys] : kPages)
        if (pageType == name) return pageKeys;
    return nullptr;
}

void StoreSwatchBadge::Update() {
    const keys::StoreKeys* k = KeysOf(page);
    if (!k) return;
    // The owned keys cover the paid variants alone, so variant 3 reads entry 2. The test for 0
    // must come first, or the free variant would index before the start.
    const bool owned =
        variant == 0 || Prefs().GetInt(k->owned[static_cast<std::size_t>(variant - 1)]) == 1;
    if (priceMark) priceMark->SetActive(!owned);
    // A stored variant out of range is shown as the free one, as the page does.
    int current = Prefs().GetInt(k->selection);
    if (current < 0 || current > k->paidVariants) current = 0;
    if (wornMark) wornMark->SetActive(current == variant);
    if (previewMark) {
        const StorePage* p = StorePage::Find(pageObject, page);
        // No page found means no outline.
        previewMark->SetActive(p && p->OnPreview() == variant);
    }
}

void StoreSwatchBadge::Describe(engine::TypeBuilder<StoreSwatchBadge>& type) {
    using T = StoreSwatchBadge;
    type.Field("page", &T::page)
        .Field("variant", &T::variant)
        .Field("priceMark", &T::priceMark)
        .Field("wornMark", &T::wornMark)
        .Field("previewMark", &T::previewMark)
        .Field("pageObject", &T::pageObject)
        .Validate([](const T& b) {
            const keys::StoreKeys* k = KeysOf(b.page);
            if (!k) return "\"" + b.page + "\" is not a store page";
            if (b.variant < 0 || b.variant > k->paidVariants)
                return "variant " + std::to_string(b.variant) + " is not one of 0 to " +
                       std::to_string(k->paidVariants);
            return std::string();
        });
}

}  // namespace game
