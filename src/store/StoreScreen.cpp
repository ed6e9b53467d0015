/*
 * Opens and closes the store and switches its tabs by turning scene objects on and off. Start sets
 * the open state and then shows tab 0; after that OpenStore, CloseStore and ShowTab carry the
 * changes, the first two through SetOpen. While the store is open, Update copies the saved total
 * score into the text each frame. Show skips null objects, so a scene may leave those references
 * unset.
 */
#include "store/StoreScreen.h"

#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIGraphic.h"
#include "shared/PrefKeys.h"

namespace game {

namespace {
void Show(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void StoreScreen::Start() {
    engine().Ui().AddOverlay(storePanel);  // while it is open, the player's input is the store's
    // Leaves the covered panels alone: passing true for a store that starts closed would switch on
    // panels the level had left off.
    SetOpen(openAtStart, false);
    ShowTab(0);
}

void StoreScreen::Update() {
    if (open_ && scoreText) scoreText->SetText(std::to_string(Prefs().GetInt(keys::kTotalScore)));
}

void StoreScreen::OpenStore() {
    SetOpen(true, true);
}

void StoreScreen::CloseStore() {
    if (leaveSceneOnClose) {
        // A refused load is logged; the store stays open.
        std::string error =
            returnScene.empty() ? engine().LoadScene(0) : engine().LoadScene(returnScene);
        if (!error.empty()) engine::log::Warning(error);
        return;
    }
    SetOpen(false, true);
}

void StoreScreen::ShowTab(int tab) {
    for (std::size_t i = 0; i < tabPanels.size(); ++i)
        Show(tabPanels[i], static_cast<int>(i) == tab);
    // Hides every preview before showing one, because tabs may share one. In a single pass like
    // the one above, with tabs 0 and 1 sharing, ShowTab(0) would show it at 0 and hide it again at
    // 1.
    for (engine::GameObject* preview : tabPreviews)
        Show(preview, false);
    if (tab >= 0 && static_cast<std::size_t>(tab) < tabPreviews.size())
        Show(tabPreviews[tab], true);
    for (std::size_t i = 0; i < tabButtons.size(); ++i) {
        if (!tabButtons[i]) continue;
        if (auto* image = tabButtons[i]->GetComponent<engine::UIImage>())
            image->color.a = static_cast<int>(i) == tab ? 1.f : 0.55f;
    }
}

void StoreScreen::Describe(engine::TypeBuilder<StoreScreen>& type) {
    using T = StoreScreen;
    type.Field("storePanel", &T::storePanel)
        .Field("previewStage", &T::previewStage)
        .Field("tabPanels", &T::tabPanels)
        .Field("tabPreviews", &T::tabPreviews)
        .Field("tabButtons", &T::tabButtons)
        .Field("scoreText", &T::scoreText)
        .Field("coveredPanels", &T::coveredPanels)
        .Field("leaveSceneOnClose", &T::leaveSceneOnClose)
        .Field("returnScene", &T::returnScene)
        .Field("openAtStart", &T::openAtStart)
        .Method("OpenStore", &T::OpenStore)
        .Method("CloseStore", &T::CloseStore)
        .Method("ShowTab", &T::ShowTab)
        .Validate([](const T& s) {
            return s.tabPanels.size() == s.tabPreviews.size()
                       ? std::string()
                       : std::string("tabPanels and tabPreviews need one entry per tab each");
        });
}

void StoreScreen::SetOpen(bool on, bool touchCovered) {
    open_ = on;
    Show(storePanel, on);
    Show(previewStage, on);
    if (touchCovered)
        for (engine::GameObject* covered : coveredPanels)
            Show(covered, !on);
    // Fills the score text at once instead of a frame later.
    Update();
}

}  // namespace game
