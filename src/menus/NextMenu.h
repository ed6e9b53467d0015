#pragma once
// The level-end menu: next level, replay, main menu, rate. `levelNo` is the level being played,
// learnt from the level that started last, so "Next" goes to the level after it and "Replay"
// reloads it. "Next" goes only to a level the build list holds; otherwise to the level menu.

#include <string>

#include "platform/scene/Behaviour.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class NextMenu : public engine::Behaviour {
public:
    /// The level counter, shared by every NextMenu and kept across scene loads (0 at launch).
    static inline int levelNo = 0;
    engine::GameObject* loadingPanel = nullptr;
    std::string rateAppLink = "pages/rate.html";  ///< this game's page, where it can be rated

    static constexpr const char* kTypeName = "NextMenu";
    static void Describe(engine::TypeBuilder<NextMenu>& type);

    void Start() override;

    void GoNextLevel();
    void ReplayTheLevel();
    void goToMainMenu();
    void RateGame();
    /// Level-end interstitials are asked for by the level controller; nothing to do here.
    void ShowInterstitialAd() {}

private:
    void LearnPlayingLevel();
    void waitForLoading(const std::string& levelName);
};

}  // namespace game
