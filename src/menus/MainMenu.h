#pragma once
// The main menu: Play goes to the level menu behind the loading overlay; the settings panel
// holds the music toggle and the four links. Every operation but the two panel ones plays the
// button sound after its own action (PlayMusic plays it first).

#include <string>

#include "platform/scene/Behaviour.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class MainMenu : public engine::Behaviour {
public:
    engine::GameObject* settingPanel = nullptr;
    engine::GameObject* loadingPanel = nullptr;
    // Settings; by default the game's own pages, shipped with it (see WebOpener).
    std::string appStoreLink = "pages/more-games.html";  ///< the publisher's other games
    std::string rateAppLink = "pages/rate.html";  ///< this game's own page, where it can be rated
    std::string privacyPolicyLink = "pages/privacy.html";  ///< the publisher's privacy policy
    std::string termsOfUseLink = "pages/terms.html";       ///< the publisher's terms of use

    static constexpr const char* kTypeName = "MainMenu";
    static void Describe(engine::TypeBuilder<MainMenu>& type);

    void GotoLevelMenu();
    /// Opens the cosmetics store behind the loading overlay.
    void GotoStore();
    void PlayMusic();
    void PrivacyPolicy();
    void MoreGames();
    void TermsOfUse();
    void RateGame();
    void SettinPanelActive();
    void ExitSettinPanel();

private:
    engine::Routine waitForLoading();
    engine::Routine waitForStore();
};

}  // namespace game
