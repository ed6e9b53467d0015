#pragma once
// The store screen over a level's pause menu or on its own scene: a tab per page, each with its
// swatches, unlock button and price; a 3D preview on a stage that only the preview camera sees;
// and a score display of its own, read from "total_score" while the screen is open (the pages
// never show the score).

#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/TypeRegistry.h"

namespace engine {
class GameObject;
class UIText;
}  // namespace engine

namespace game {

class StoreScreen : public engine::Behaviour {
public:
    engine::GameObject* storePanel = nullptr;  ///< the screen's UI
    /// The preview's stage with its camera: on only while the screen is open, so no other
    /// camera spends time on it.
    engine::GameObject* previewStage = nullptr;
    std::vector<engine::GameObject*> tabPanels;    ///< one per page: swatches, unlock, price
    std::vector<engine::GameObject*> tabPreviews;  ///< what the preview shows for each tab
    std::vector<engine::GameObject*> tabButtons;   ///< highlighted while their tab is open
    engine::UIText* scoreText = nullptr;
    /// Hidden while the store is open, shown again when it closes: the level's HUD with its
    /// pause menu and the player's controls, which would draw over the preview.
    std::vector<engine::GameObject*> coveredPanels;
    /// The screen is a scene of its own: closing it leaves for `returnScene`.
    bool leaveSceneOnClose = false;
    /// The scene Close leads to when it leaves the scene; empty: build position 0.
    std::string returnScene;
    bool openAtStart = false;

    void Start() override;
    void Update() override;

    void OpenStore();
    void CloseStore();
    /// Shows tab `tab` (0 ..): its panel, its preview, its button lit. Tabs may share a preview.
    void ShowTab(int tab);

    bool isOpen() const { return open_; }

    static constexpr const char* kTypeName = "StoreScreen";
    static void Describe(engine::TypeBuilder<StoreScreen>& type);

private:
    void SetOpen(bool on, bool touchCovered);

    bool open_ = false;
};

}  // namespace game
