/*
 * Tints the unlock button and shows the missing amount while the selected variant costs more than
 * the saved score. Start keeps the button's original colour, and Update works the shortfall out
 * anew each frame, with 0 standing for nothing to report.
 */
#include "store/UnlockShortfall.h"

#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIGraphic.h"
#include "shared/PrefKeys.h"
#include "store/StorePage.h"
#include "store/StoreSwatchBadge.h"

namespace game {

std::string UnlockShortfall::MissingLabel(int missing) {
    return std::to_string(missing) + " more needed";
}

void UnlockShortfall::Start() {
    // Must be read before the first Update, which overwrites the button's colour.
    if (buttonImage) shownColor_ = buttonImage->color;
    if (missingMark) missingMark->SetActive(false);
}

void UnlockShortfall::Update() {
    const StorePage* p = StorePage::Find(&gameObject(), page);
    int missing = 0;
    const bool buttonShown = buttonImage && buttonImage->gameObject().activeInHierarchy();
    if (p && buttonShown) {
        const int n = p->Selected();
        // Variant 0 is free and has no price to ask for. At a price of 500, a score of 320 leaves
        // 180 missing, and a score of 500 leaves 0, which is not short.
        if (n >= 1 && n < p->VariantCount())
            missing = p->PriceOf(n) - Prefs().GetInt(keys::kTotalScore);
    }
    const bool shortOf = missing > 0;
    if (buttonImage) buttonImage->color = shortOf ? disabledColor : shownColor_;
    if (missingMark && missingMark->activeSelf() != shortOf) missingMark->SetActive(shortOf);
    if (shortOf && missingText) {
        std::string text = MissingLabel(missing);
        if (missingText->text() != text) missingText->SetText(std::move(text));
    }
}

void UnlockShortfall::Describe(engine::TypeBuilder<UnlockShortfall>& type) {
    using T = UnlockShortfall;
    type.Field("page", &T::page)
        .Field("buttonImage", &T::buttonImage)
        .Field("missingMark", &T::missingMark)
        .Field("missingText", &T::missingText)
        .Field("disabledColor", &T::disabledColor)
        .Validate([](const T& u) {
            return StoreSwatchBadge::KeysOf(u.page) ? std::string()
                                                    : "\"" + u.page + "\" is not a store page";
        });
}

}  // namespace game
