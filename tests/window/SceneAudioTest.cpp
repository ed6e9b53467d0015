// The sound bridge on a silent device (which keeps the play state by the clock): the scene's
// AudioSource components drive their voices; buttons are heard through the click source.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SceneAudio.h"
#include "platform/log/Log.h"
#include "platform/scene/AudioSource.h"
#include "platform/ui/UIButton.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;

// The bridge's Update carries state both ways between the scene's AudioSource components and the
// device's voices: Play, Pause and Stop go out, and the end of a clip comes back. A test therefore
// changes a component or hides an object, calls Update, and only then asks the device. Since the
// silent device goes by the clock, tests about positions and clip ends really sleep. The last test
// swaps in a second bridge on the same device and engine to try a bad score file.
class SceneAudioTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        device.OpenSilent();
        Start(R"({"objects": [
          {"name": "Music", "components": [{"type": "AudioSource", "clip": "music", "loop": true,
                                             "volume": 0.5, "playOnAwake": true}]},
          {"name": "Click", "components": [{"type": "AudioSource", "clip": "click"}]},
          {"name": "Panel", "active": false, "children": [
            {"name": "PanelMusic", "components": [{"type": "AudioSource", "clip": "music",
                                                   "playOnAwake": true}]}]},
          {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
            {"name": "Go", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]}
        ]})");
        // Built last, because it needs both the opened device and the engine.
        bridge = std::make_unique<audio::SceneAudio>(device, *engine_);
    }
    void TearDown() override {
        // The bridge refers to the engine and the device, so it goes before the base fixture's
        // teardown; the device, a member, outlives it.
        bridge.reset();
        GameFixture::TearDown();
    }
    // Asks the device for the voice, not the component for its flag; isPlaying() is the game's
    // side of the same state, and tests compare the two where they could differ.
    bool Playing(const std::string& name) {
        return device.IsPlaying(bridge->VoiceOf(Get<AudioSource>(name)));
    }

    audio::AudioDevice device;
    std::unique_ptr<audio::SceneAudio> bridge;
};

TEST_F(SceneAudioTest, PlayOnAwakeStartsALoopingVoiceAtTheSourcesVolume) {
    bridge->Update();
    const audio::SourceId voice = bridge->VoiceOf(Get<AudioSource>("Music"));
    ASSERT_TRUE(voice.IsValid());
    EXPECT_TRUE(Get<AudioSource>("Music").isPlaying()) << "the game hears that it plays";
    EXPECT_TRUE(device.IsPlaying(voice));
    EXPECT_TRUE(device.IsLooping(voice));
    EXPECT_FLOAT_EQ(device.Volume(voice), 0.5f);
    EXPECT_FALSE(Playing("Click")) << "no playOnAwake, no sound";
}

TEST_F(SceneAudioTest, PlayOnAwakeUnderAHiddenPanelStartsWhenThePanelShowsAndOnlyThen) {
    bridge->Update();
    EXPECT_FALSE(Get<AudioSource>("PanelMusic").isPlaying());
    Object("Panel").SetActive(true);
    bridge->Update();
    EXPECT_TRUE(Playing("PanelMusic"));
    // Stopped by hand first, so that showing the panel again could only start the music through a
    // second awake.
    Get<AudioSource>("PanelMusic").Stop();
    Object("Panel").SetActive(false);
    // This Update lets the bridge see the panel hidden; without it the hide and show would cancel
    // out unnoticed.
    bridge->Update();
    Object("Panel").SetActive(true);
    bridge->Update();
    EXPECT_FALSE(Playing("PanelMusic")) << "awake comes once";
}

TEST_F(SceneAudioTest, PauseHoldsTheVoiceAndPlayGoesOn) {
    bridge->Update();
    AudioSource& music = Get<AudioSource>("Music");
    music.Pause();
    bridge->Update();
    EXPECT_FALSE(Playing("Music"));
    music.Play();
    bridge->Update();
    EXPECT_TRUE(Playing("Music"));
    // The component is not told to stop here; hiding its object alone must silence the voice.
    Object("Music").SetActive(false);
    bridge->Update();
    EXPECT_FALSE(Playing("Music")) << "a hidden object is silent";
}

TEST_F(SceneAudioTest, UnPauseGoesOnFromWhereThePauseHeldItAndStopStartsOver) {
    // An ad or the pause menu holds the music: afterwards it goes on, not from the top.
    bridge->Update();
    AudioSource& music = Get<AudioSource>("Music");
    // 120 ms of play leaves a margin over the 0.1 s asked for below.
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    music.Pause();
    bridge->Update();
    // The same voice is followed through pause, resume and stop, so its positions can be compared.
    const audio::SourceId voice = bridge->VoiceOf(music);
    const double held = device.PlayedSeconds(voice);
    EXPECT_GE(held, 0.1);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Exact equality is meant: a paused position may not move at all during the 50 ms sleep.
    EXPECT_DOUBLE_EQ(device.PlayedSeconds(voice), held) << "time runs on under the pause";
    music.UnPause();
    bridge->Update();
    EXPECT_TRUE(Playing("Music"));
    EXPECT_GE(device.PlayedSeconds(voice), held) << "went back to the start";
    music.Stop();
    bridge->Update();
    // Stop, unlike Pause, must put the position back to exactly zero.
    EXPECT_EQ(device.PlayedSeconds(voice), 0.0);
}

TEST_F(SceneAudioTest, AClipThatRunsOutLeavesItsComponentStopped) {
    AudioSource& click = Get<AudioSource>("Click");
    click.Play();
    bridge->Update();
    EXPECT_TRUE(Playing("Click"));
    const double length = device.ClipDuration(bridge->Clip("click"));
    ASSERT_GT(length, 0.0);
    // Keeps the real sleep below short, a quarter of a second at most.
    ASSERT_LT(length, 0.2);
    // Sleeps 50 ms past the end: a clip of 0.1 s would wait 0.15 s.
    std::this_thread::sleep_for(std::chrono::duration<double>(length + 0.05));
    bridge->Update();
    EXPECT_FALSE(click.isPlaying());
    EXPECT_FALSE(Playing("Click"));
}

TEST_F(SceneAudioTest, ButtonsAreHeardOnlyThroughTheGamesClickSource) {
    UIButton& go = Get<UIButton>("Go");
    bridge->Update();
    // Raises the click event directly, without any pointer input, so only the bridge's reaction to
    // it is tested.
    engine_->Events().ButtonClicked(go);
    bridge->Update();
    EXPECT_EQ(bridge->ClicksHeard(), 0) << "the button-sound player decides, not the button";
    Get<AudioSource>("Click").Play();
    bridge->Update();
    EXPECT_EQ(bridge->ClicksHeard(), 1);
    // Another Update with no new Play must not count the same click again.
    bridge->Update();
    EXPECT_EQ(bridge->ClicksHeard(), 1);
}

TEST_F(SceneAudioTest, UnknownClipNamesStaySilent) {
    AudioSource& music = Get<AudioSource>("Music");
    // Changed before the first Update, so the source still wants to start on awake but has no
    // known clip to start with.
    music.clip = "thunder";
    bridge->Update();
    EXPECT_FALSE(Playing("Music"));
    EXPECT_FALSE(bridge->Clip("thunder").IsValid());
}

}  // namespace

// Although it stands after the unnamed namespace, it can use the fixture and the engine names, as
// that namespace's contents are visible in the rest of the file.
TEST_F(SceneAudioTest, TheMusicIsTheScoredPieceAndABadScoreFallsBackToTheShortLoop) {
    const audio::ClipId piece = bridge->Clip("music");
    EXPECT_GE(device.ClipDuration(piece), 180.0) << "the household piece, streamed";
    bridge->Update();
    EXPECT_TRUE(Playing("Music"));
    // Pause holds the stream and UnPause goes on with it.
    Get<AudioSource>("Music").Pause();
    bridge->Update();
    EXPECT_FALSE(Playing("Music"));
    Get<AudioSource>("Music").UnPause();
    bridge->Update();
    EXPECT_TRUE(Playing("Music"));

    // Capturing has to begin before the second bridge exists, or its complaint about the score
    // could be missed.
    engine::log::ScopedCapture capture;
    // Assigning the new bridge directly would construct it while the old one was still alive on
    // the same device and engine.
    bridge.reset();
    // The score is well-formed JSON with an empty "parts", so it is the content check that fails
    // and not the parser. The stream is a temporary, so the file is closed before the bridge reads
    // it.
    const std::string bad = testing::TempDir() + "/hl-bad-score.json";
    { std::ofstream(bad) << R"({"tempo": 80, "beatsPerBar": 4, "parts": {}})"; }
    bridge = std::make_unique<audio::SceneAudio>(device, *engine_, bad);
    // A length of 20 s, against at least 180 s for the piece, tells that the short loop was taken.
    EXPECT_NEAR(device.ClipDuration(bridge->Clip("music")), 20.0, 0.01);
    // Both texts must be in one log line: which file is wrong and why, and what plays instead.
    bool told = false;
    for (const auto& line : capture.Lines())
        told |= line.text.find(bad + ": parts: expected at least one part") != std::string::npos &&
                line.text.find("the short music loop plays instead") != std::string::npos;
    EXPECT_TRUE(told);
    // The component was left playing under the old bridge, and the new one must give it a voice
    // again.
    bridge->Update();
    EXPECT_TRUE(Playing("Music"));
}
