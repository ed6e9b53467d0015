// The music player and the button-sound player: one music player across scene loads (a copy in
// the next scene removes itself, the music goes on without a restart), one button-sound player
// per scene, the click heard only while the music plays, and the main menu's music toggle.

#include <gtest/gtest.h>

#include "menus/AudioManager.h"
#include "menus/ButtonAudioManager.h"
#include "menus/MainMenu.h"
#include "platform/scene/AudioSource.h"
#include "support/GameFixture.h"

namespace {

using engine::AudioSource;
using game::AudioManager;
using game::ButtonAudioManager;

// The music starts by itself and the click source does not, so the play counts begin at 1 and 0
// once the scene runs. The tests below count from there.
constexpr const char* kMenuScene = R"({"objects": [
  {"name": "AudioManager", "components": [
    {"type": "AudioSource", "clip": "music", "loop": true, "playOnAwake": true}, {"type": "AudioManager"}]},
  {"name": "ButtonAudioManager", "components": [
    {"type": "AudioSource", "clip": "click"}, {"type": "ButtonAudioManager"}]},
  {"name": "MainMenu", "components": [{"type": "MainMenu"}]}]})";

class SoundPlayers : public testing_support::GameFixture {
protected:
    // Both scenes hold the same objects, so every load brings in a second AudioManager that has to
    // give way to the first.
    engine::Engine& StartTwoScenes() {
        return Start(testing_support::GameFiles{{{"Menu", kMenuScene}, {"Again", kMenuScene}}, {}});
    }
    // Reads through the current instance, so it may be called only while a music player exists.
    static AudioSource& Music() { return *AudioManager::instance()->_audioSource; }
    static AudioSource& Click() {
        return *ButtonAudioManager::instance()->gameObject().GetComponent<AudioSource>();
    }
    // Looks through all the engine's scenes, because the surviving player is not in the active one
    // after a load; counting there alone would give 0.
    static int MusicPlayers(engine::Engine& e) {
        int n = 0;
        for (const engine::Scene* s : e.Scenes())
            n += static_cast<int>(s->FindComponents<AudioManager>().size());
        return n;
    }
};

TEST_F(SoundPlayers, OneMusicPlayerPlaysOnAcrossSceneLoads) {
    engine::Engine& e = StartTwoScenes();
    RunFrames(2);
    AudioManager* first = AudioManager::instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Music().isPlaying()) << "the music starts with its scene";

    // Going back to Menu matters too: the scene the player first came from also brings a copy the
    // second time.
    for (const char* scene : {"Again", "Menu"}) {
        ASSERT_EQ(e.LoadScene(scene), "");
        RunFrames(2);
        EXPECT_EQ(AudioManager::instance(), first) << scene;
        EXPECT_EQ(MusicPlayers(e), 1) << "the copy of " << scene << " removed itself";
        // Nothing of that name is left in the active scene: the copy is gone and the survivor
        // lives in another scene.
        EXPECT_EQ(e.ActiveScene()->FindByName("AudioManager"), nullptr);
        EXPECT_TRUE(Music().isPlaying());
        // A restart would raise the count to 2 even though isPlaying() looked the same.
        EXPECT_EQ(Music().playCount(), 1) << "the music went on without a restart";
        EXPECT_EQ(ButtonAudioManager::instance()->gameObject().scene(), e.ActiveScene())
            << "each scene has its own clicks";
    }
}

// The same action switches the music off and on again. The click count goes 1, 1, 2: the press
// made while the music is off adds nothing, and it is not made up for later.
TEST_F(SoundPlayers, TheClickIsHeardOnlyWhileTheMusicPlays) {
    StartTwoScenes();
    RunFrames(1);
    AudioManager& music = *AudioManager::instance();
    ButtonAudioManager& buttons = *ButtonAudioManager::instance();

    buttons.PlayButtonSound();
    EXPECT_EQ(Click().playCount(), 1);
    music.BackgroundMusicAction();
    EXPECT_FALSE(Music().isPlaying());
    buttons.PlayButtonSound();
    EXPECT_EQ(Click().playCount(), 1) << "music off: no click";
    EXPECT_FALSE(Click().isPlaying());
    music.BackgroundMusicAction();
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_EQ(Music().playCount(), 1) << "resumed where it was held, not restarted";
    buttons.PlayButtonSound();
    EXPECT_EQ(Click().playCount(), 2);
}

// The click is asked for before the music is toggled, and it sounds only if the music is playing
// at that moment. Switching off therefore clicks, and switching on finds the music still off and
// stays silent. Swapping the two steps would reverse both results.
TEST_F(SoundPlayers, TheMusicToggleClicksWhenItSwitchesOffAndIsSilentWhenItSwitchesOn) {
    StartTwoScenes();
    RunFrames(1);
    game::MainMenu& menu = Get<game::MainMenu>("MainMenu");
    menu.PlayMusic();
    EXPECT_EQ(Click().playCount(), 1);
    EXPECT_FALSE(Music().isPlaying());
    menu.PlayMusic();
    EXPECT_EQ(Click().playCount(), 1) << "the music was off when the click was asked for";
    EXPECT_TRUE(Music().isPlaying());
}

// Neither manager is in this scene, so the menu's calls must cope with a null instance. The last
// check also shows that no player from an earlier test is still registered.
TEST_F(SoundPlayers, WithoutTheManagersButtonsStillWorkAndNothingSounds) {
    Start(R"({"objects": [{"name": "MainMenu", "components": [{"type": "MainMenu",
        "settingPanel": "Settings"}]}, {"name": "Settings", "active": false}]})");
    RunFrames(1);
    game::MainMenu& menu = Get<game::MainMenu>("MainMenu");
    menu.PlayMusic();
    menu.SettinPanelActive();
    EXPECT_TRUE(Object("Settings").activeSelf());
    menu.ExitSettinPanel();
    EXPECT_FALSE(Object("Settings").activeSelf());
    EXPECT_EQ(AudioManager::instance(), nullptr);
}

}  // namespace
