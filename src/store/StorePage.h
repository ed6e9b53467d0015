#pragma once
// What every cosmetics page does: a variant button previews its variant and, when the variant
// is owned, puts it on and remembers it; the unlock button buys the previewed variant when the
// score suffices. Variant 0 is free and always owned. A purchase does not put the variant on: the
// player presses its button again.
//
// A page says how it shows and wears a variant, what one costs and where its unlock button and
// price label are; the keys come from shared/PrefKeys.h.

#include <string>

#include "platform/scene/Behaviour.h"
#include "shared/PrefKeys.h"

namespace engine {
class GameObject;
class UIText;
}  // namespace engine

namespace game {

class StorePage : public engine::Behaviour {
public:
    /// Dresses the preview and the wearers in the current variant.
    void Start() override;

    /// Variants on offer, the free one included.
    int VariantCount() const { return keys_.paidVariants + 1; }
    /// The page's type name ("StoreManageHandRing", ...).
    const char* PageName() const { return pageName_; }
    /// The variant on the preview: the current one when the page started, then the last pressed.
    int OnPreview() const { return onPreview_; }
    /// The variant whose button was pressed last (0 before any).
    int Selected() const { return selection_; }
    /// Price of paid variant `n` (1 .. VariantCount()-1).
    int PriceOf(int n) const { return Price(n); }
    /// The page of type `pageName` among the components of `holder`, or nullptr.
    static StorePage* Find(const engine::GameObject* holder, const std::string& pageName);
    /// Clears the "stored variant out of range" notes (tests; a fresh process has none).
    static void ResetNotes();

protected:
    StorePage(const keys::StoreKeys& keys, int& selection, const char* pageName)
        : keys_(keys), selection_(selection), pageName_(pageName) {}

    /// Variant button `n` (0 .. VariantCount()-1).
    void Pick(int n);
    /// The unlock button.
    void Unlock();

    /// Shows variant `v` on the store's preview.
    virtual void ShowPreview(int v) = 0;
    /// Puts variant `v` on the player's (or the baby's) wearers.
    virtual void Wear(int v) = 0;
    /// What the page does when its scene starts; the watch page shows without hiding.
    virtual void DressAtStart(int v) {
        ShowPreview(v);
        Wear(v);
    }
    /// Price of paid variant `n` (1 ..).
    virtual int Price(int n) const = 0;
    virtual std::string PriceLabel(int n) const {
        return "UNLOCK " + std::to_string(Price(n)) + " ";
    }
    virtual engine::GameObject* UnlockButton() const = 0;
    virtual engine::UIText* PriceText() const = 0;
    /// The page's copy of the score as last read.
    virtual int& Score() = 0;

private:
    bool Owned(int n) const;
    void SetUnlockShown(bool on) const;

    const keys::StoreKeys& keys_;
    int& selection_;
    const char* pageName_;
    int onPreview_ = 0;
};

}  // namespace game
