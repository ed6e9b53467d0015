/*
 * Runs the shared part of a store page: previewing, equipping and buying a variant. Start restores
 * the saved variant, Pick previews any variant but wears and saves it only when free or owned, and
 * Unlock buys the one picked last. Buying takes the price and records ownership; it is the next
 * Pick that puts the variant on. Subclasses supply the prices and do the showing.
 */
#include "store/StorePage.h"

#include <set>

#include "platform/log/Log.h"
#include "platform/math/Saturating.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIGraphic.h"

namespace game {

namespace {
// Pages that already said their stored variant is out of range: a damaged prefs file is
// reported once per page, not at every scene load.
std::set<std::string>& NotedPages() {
    static std::set<std::string> pages;
    return pages;
}
}  // namespace

void StorePage::ResetNotes() {
    NotedPages().clear();
}

void StorePage::Start() {
    Score() = Prefs().GetInt(keys::kTotalScore);
    SetUnlockShown(false);
    int v = Prefs().GetInt(keys_.selection);
    if (v < 0 || v >= VariantCount()) {
        // An edited or damaged prefs file: show the free variant and leave the key alone, so
        // nothing the player owns is lost.
        if (NotedPages().insert(pageName_).second)
            engine::log::Warning(std::string(pageName_) + ": the stored variant " +
                                 std::to_string(v) + " under \"" + std::string(keys_.selection) +
                                 "\" is not 0 to " + std::to_string(VariantCount() - 1) +
                                 "; showing variant 0");
        v = 0;
    }
    onPreview_ = v;
    DressAtStart(v);
}

StorePage* StorePage::Find(const engine::GameObject* holder, const std::string& pageName) {
    if (!holder) return nullptr;
    for (const auto& c : holder->components())
        if (auto* page = dynamic_cast<StorePage*>(c.get()); page && pageName == page->PageName())
            return page;
    return nullptr;
}

void StorePage::Pick(int n) {
    selection_ = n;
    onPreview_ = n;
    ShowPreview(n);
    // Variant 0 has to return here: it has no price or ownership key, and the lookups below use
    // position n - 1.
    if (n == 0) {
        Wear(0);
        Prefs().SetInt(keys_.selection, 0);
        SetUnlockShown(false);
        return;
    }
    if (engine::UIText* label = PriceText()) label->SetText(PriceLabel(n));
    // The preview has already changed, so an unowned variant can be seen while the worn one and
    // the saved key stay.
    if (!Owned(n)) {
        SetUnlockShown(true);
        return;
    }
    SetUnlockShown(false);
    Wear(n);
    Prefs().SetInt(keys_.selection, n);
}

void StorePage::Unlock() {
    // Each page holds its own copy of the score, which goes stale when another page spends from
    // the same key.
    Score() = Prefs().GetInt(keys::kTotalScore);
    const int n = selection_;
    // The range tests come first because Owned indexes with n - 1.
    if (n < 1 || n >= VariantCount() || Owned(n)) return;
    const int price = Price(n);
    // With a score of 300, a price of 310 stops here, while a price of 250 goes on and leaves 50
    // to be saved.
    if (Score() < price) return;
    Score() = engine::SaturatingSub(Score(), price);
    Prefs().SetInt(keys::kTotalScore, Score());
    Prefs().SetInt(keys_.owned[static_cast<std::size_t>(n - 1)], 1);
    SetUnlockShown(false);
    if (n == 1) engine::log::Info("Unlock Button Clicked first object");
}

bool StorePage::Owned(int n) const {
    return Prefs().GetInt(keys_.owned[static_cast<std::size_t>(n - 1)]) == 1;
}

void StorePage::SetUnlockShown(bool on) const {
    if (engine::GameObject* button = UnlockButton()) button->SetActive(on);
}

}  // namespace game
