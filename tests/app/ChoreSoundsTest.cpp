// The shipped levels' chores are heard: each timed chore's sound starts with the chore and stops
// with it, the machines and the hands sound as their objects appear, and no effect sounds while
// the music is off, the game is paused or a full-screen ad (the app-open one too) is up; a loop
// held by any of these goes on where it was afterwards.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "levels/Level01.h"
#include "levels/Level1Scene.h"
#include "menus/AudioManager.h"
#include "platform/music/EffectSynth.h"
#include "platform/runtime/SoundEffects.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Scene.h"
#include "player/RigidbodyFirstPersonController.h"
#include "shared/ManagerCalls.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;
using game::Level01;
using game::Level01TestAccess;
namespace music = engine::music;

// Loads shipped scenes, steps them frame by frame, and looks at sound in two ways: the list of
// starts that the engine's callback reports, and the present state of an object's audio source. A
// test calls StartQuiet first, then triggers a chore by starting its routine, switching an object
// or setting the player's state, runs frames and checks. The list shows that something began, even
// if it has ended since; the source shows whether it still goes on. Tests that load several scenes
// drop the engine after each one.
class ChoreSoundsTest : public testing_support::GameFixture {
protected:
    Level01& Level() { return Get<Level01>("Level"); }
    void StartQuiet(const std::string& scene) {
        // Some tests call this several times; a start left from an earlier scene would make Heard
        // true for the next one.
        heard.clear();
        StartShipped(scene);
        Level().levelIndex = 0;  // no script: only the chore under test runs
        // Hooked up after the scene has started, so sounds that begin during StartShipped are not
        // in the list.
        engine_->Sounds().onStarted.push_back(
            [this](const SoundStart& s) { heard.push_back(s.clip + "@" + s.object); });
        RunFrames(1);
    }
    /// The effect source on an object of the scene.
    AudioSource& Source(const std::string& object) {
        auto* a = Object(object).GetComponent<AudioSource>();
        EXPECT_NE(a, nullptr) << object << " has no sound";
        return *a;
    }
    // Clip and object must both match: the right clip from another object does not count.
    bool Heard(const std::string& clip, const std::string& object) const {
        return std::find(heard.begin(), heard.end(), clip + "@" + object) != heard.end();
    }
    AudioSource& Music() { return *game::AudioManager::instance()->_audioSource; }
    // BackgroundMusicAction switches the music over, so the same call brings it back. This helper
    // must therefore be called while the music is on, which the assert confirms.
    void MusicOff() {
        game::AudioManager::instance()->BackgroundMusicAction();
        ASSERT_FALSE(Music().isPlaying());
    }

    std::vector<std::string> heard;  // "clip@object" of each sound that started
};

struct TimedChore {
    const char* scene;
    // A function that hands out the routine, called when the case runs and not when the table is
    // built.
    Level01TestAccess::RoutineFn (*routine)();
    const char* effect;  // the object that shows the chore and carries its sound
    const char* clip;
    // How long the chore lasts in game time; the test looks shortly before and shortly after this
    // point.
    double seconds;
};

const char* const kLevel1 = "FullPrototypeLevel01";
const char* const kLevel2 = "FullPrototypeLevel02_Medical";

const TimedChore kTimedChores[] = {
    {kLevel1, Level01TestAccess::BrushTeeth, "BrushFoamEffect", "brushing", 15},
    {kLevel1, Level01TestAccess::HandWash, "TapWaterEffect", "tap_water", 17},
    {kLevel1, Level01TestAccess::VegetableCut, "CarrotSliceEffect", "chop", 9},
    {kLevel2, Level01TestAccess::Treadmill, "TreadmillBeltEffect", "treadmill", 12},
    {kLevel2, Level01TestAccess::Shower, "ShowerRainEffect", "shower", 12},
    {kLevel2, Level01TestAccess::FaceWash, "FaceWashWaterEffect", "face_wash", 10},
    {kLevel2, Level01TestAccess::Perfume, "PerfumeMistEffect", "perfume_spray", 10},
};

TEST_F(ChoreSoundsTest, EachTimedChoreIsHeardFromItsStartToItsEndAndNotAfter) {
    for (const TimedChore& c : kTimedChores) {
        StartQuiet(c.scene);
        EXPECT_FALSE(Source(c.effect).isPlaying()) << c.clip << " before its chore";
        Level01TestAccess::Start(Level(), c.routine());
        RunFrames(1);
        EXPECT_TRUE(Heard(c.clip, c.effect)) << c.clip << " did not start with its chore";
        EXPECT_TRUE(Source(c.effect).isPlaying()) << c.clip;
        EXPECT_TRUE(Source(c.effect).loop) << c.clip;
        // The two looks bracket the end. For brushing, with 15 seconds, the source must still play
        // after one frame and 14 seconds, and must be silent 1.5 seconds later, at about 15.5.
        RunSeconds(c.seconds - 1.0);
        EXPECT_TRUE(Source(c.effect).isPlaying()) << c.clip << " stopped before its chore";
        RunSeconds(1.5);
        EXPECT_FALSE(Source(c.effect).isPlaying()) << c.clip << " outlives its chore";
        engine_.reset();
    }
}

TEST_F(ChoreSoundsTest, MachinesAndHandsSoundAsTheirObjectsAppear) {
    struct Case {
        const char* scene;
        const char* shown;     // what the chore switches on
        const char* sounding;  // the object the sound comes from (it or one inside it)
        const char* clip;
        bool loops;                 // sounds for as long as it shows
        const char* end = nullptr;  // heard when it is hidden again
    };
    // An object may stand here twice when showing it sets off two sounds: breadsOnToaster gives
    // put_down from itself and toaster_pop from ToastJumpEffect. Each row loads its scene afresh.
    const Case cases[] = {
        {kLevel1, "breadsOnToaster", "ToastJumpEffect", "toaster_pop", false},
        {kLevel1, "breadsOnToaster", "breadsOnToaster", "put_down", false},
        {kLevel1, "coffeeMakingLight", "coffeeMakingLight", "coffee_machine", true},
        {kLevel1, "kattleOnCup", "CoffeePourEffect", "coffee_pour", true},
        {kLevel1, "kattleOnHand", "kattleOnHand", "pick_up", false},
        {kLevel1, "cupOnTray", "cupOnTray", "put_down", false},
        {kLevel1, "fridgeCleaningTask", "fridgeCleaningTask", "fridge_open", false, "fridge_close"},
        {kLevel2, "ovenLight", "ovenLight", "microwave_hum", true, "microwave_ding"},
        {kLevel2, "ovenCleaningTask", "ovenCleaningTask", "oven_door", false, "oven_door"},
    };
    for (const Case& c : cases) {
        StartQuiet(c.scene);
        GameObject& shown = Object(c.shown);
        shown.SetActive(true);
        RunFrames(2);
        EXPECT_TRUE(Heard(c.clip, c.sounding)) << c.shown << " appeared without " << c.clip;
        // Long enough for the one-shots listed here to run out, so that only a loop still plays at
        // the next check.
        RunSeconds(2.0);
        EXPECT_EQ(Source(c.sounding).isPlaying(), c.loops)
            << c.sounding << (c.loops ? " stopped while shown" : " did not end by itself");
        // Needed for the end sound: ovenCleaningTask opens and closes with the same clip,
        // oven_door, and the opening would otherwise pass for the closing.
        heard.clear();
        shown.SetActive(false);
        RunFrames(1);
        EXPECT_FALSE(Source(c.sounding).isPlaying()) << c.sounding << " sounds on hidden";
        if (c.end) {
            EXPECT_TRUE(Heard(c.end, c.sounding)) << c.shown << " hidden without " << c.end;
        }
        engine_.reset();
    }
}

TEST_F(ChoreSoundsTest, WithTheMusicOffNoEffectSoundsAndARunningLoopStartsWhenItComesBack) {
    StartQuiet(kLevel1);
    MusicOff();
    heard.clear();
    Level01TestAccess::Start(Level(), Level01TestAccess::HandWash());
    // One loop and one one-shot are set off in silence, because they must differ once the music is
    // back.
    Object("kattleOnHand").SetActive(true);
    RunSeconds(2.0);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(heard.empty()) << heard.front();
    EXPECT_FALSE(Source("TapWaterEffect").isPlaying());
    EXPECT_FALSE(engine_->Sounds().PlayAt("door_open", Object("kattleOnHand")));
    EXPECT_FALSE(engine_->Sounds().Vibrate(20)) << "the phone buzzes under the same rule";

    game::AudioManager::instance()->BackgroundMusicAction();  // on again
    // The hand wash lasts 17 seconds and about 2 have gone, so its loop still has a reason to
    // sound.
    RunFrames(1);
    EXPECT_TRUE(Source("TapWaterEffect").isPlaying()) << "the water runs on, so it is heard";
    EXPECT_TRUE(Heard("tap_water", "TapWaterEffect"));
    EXPECT_FALSE(Heard("pick_up", "kattleOnHand")) << "a one-shot missed is not heard later";
}

TEST_F(ChoreSoundsTest, PauseAndAdsHoldALoopWhichGoesOnAfterwardsWithoutStartingAgain) {
    StartQuiet(kLevel1);
    RunSeconds(2.0);  // the ad service is up and its ads have loaded
    Level01TestAccess::Start(Level(), Level01TestAccess::BrushTeeth());
    RunFrames(1);
    AudioSource& brushing = Source("BrushFoamEffect");
    ASSERT_TRUE(brushing.isPlaying());
    // The count is taken once, before the first hold, so a restart after any of the three shows up
    // as a higher number.
    const int starts = brushing.playCount();

    struct Hold {
        const char* what;
        std::function<void()> begin, end;
    };
    auto* ads = game::AdCalls::Live().Get();
    ASSERT_NE(ads, nullptr);
    const Hold holds[] = {
        {"the pause menu", [&] { Level().PauseGame(); }, [&] { Level().ResumeGame(); }},
        {"an interstitial", [&] { ads->ShowInterstitialAd(); },
         [&] { engine_->Ads().PressClose(); }},
        {"the app-open ad", [&] { ads->ShowAppOpenAdIfAvailable(); },
         [&] { engine_->Ads().PressClose(); }},
    };
    for (const Hold& h : holds) {
        h.begin();
        RunFrames(5);
        // Without this check a failed ad request could be mistaken for a sound that was not held.
        // The pause menu is no ad, so it is left out.
        if (std::string(h.what) != "the pause menu") {
            ASSERT_NE(engine_->Ads().Overlay(), nullptr) << h.what << " did not show";
        }
        EXPECT_FALSE(brushing.isPlaying()) << "heard under " << h.what;
        EXPECT_FALSE(engine_->Sounds().Allowed()) << h.what;
        EXPECT_FALSE(engine_->Sounds().PlayAt("step_wood", Object("BrushFoamEffect")));
        // An interstitial's close button comes after a few seconds.
        for (int i = 0; i < 300 && engine_->Ads().Overlay() && !engine_->Ads().PressClose(); ++i)
            RunFrames(1);
        h.end();
        RunFrames(3);
        EXPECT_TRUE(brushing.isPlaying()) << "did not go on after " << h.what;
        EXPECT_EQ(brushing.playCount(), starts) << "started over after " << h.what;
    }
}

TEST_F(ChoreSoundsTest, EverySoundTheLevelsCarryIsOneTheGameMakes) {
    for (const char* scene : {kLevel1, kLevel2, "FullPrototypeLevel03", "FullPrototypeLevel04",
                              "FullPrototypeLevel05_Medical", "FullPrototypeLevel06"}) {
        StartQuiet(scene);
        int effects = 0;
        for (const Scene* s : engine_->Scenes()) {
            for (const AudioSource* a : s->FindComponents<AudioSource>()) {
                // Sources not marked as effects are left out of both the count and the name
                // checks.
                if (!a->effect) continue;
                ++effects;
                EXPECT_TRUE(music::IsEffect(a->clip))
                    << scene << ": " << a->gameObject().name << " plays \"" << a->clip << "\"";
                EXPECT_TRUE(a->endClip.empty() || music::IsEffect(a->endClip))
                    << scene << ": " << a->gameObject().name << " ends with " << a->endClip;
                // The flag saved in the scene must agree with the synth's own list of loops, in
                // both directions.
                EXPECT_EQ(a->loop, music::IsLoopingEffect(a->clip))
                    << scene << ": " << a->clip << " on " << a->gameObject().name;
            }
        }
        // The checks above pass when a scene has no effects at all, so this lower bound catches
        // that case.
        EXPECT_GE(effects, 10) << scene << " has lost its sounds";
        engine_.reset();
    }
}

TEST_F(ChoreSoundsTest, DrinkingAndEatingAreHeardFromTheMother) {
    using P = game::RigidbodyFirstPersonController;
    for (const auto& [view, clip] :
         {std::pair{"DRINKABLE", "drink"}, std::pair{"SANDWICH", "eat"}}) {
        StartQuiet(kLevel1);
        // Sets the controller's static state directly, as if she were looking at the object and
        // had pressed the action, so no walking or aiming is needed.
        P::raycastHitObjectName = view;
        P::isActionStart = true;
        RunFrames(2);
        EXPECT_TRUE(Heard(clip, "MomCharacterController")) << view;
        engine_.reset();
    }
}

}  // namespace
