// The sound bridge on a silent device (which keeps the play state by the clock): the scene's
// AudioSource components drive their voices; buttons are heard through the click source.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SceneAudio.h"
#include "platform/scene/AudioSource.h"
#include "platform/ui/UIButton.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;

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
        bridge = std::make_unique<audio::SceneAudio>(device, *engine_);
    }
    void TearDown() override {
        bridge.reset();
        GameFixture::TearDown();
    }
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
    Get<AudioSource>("PanelMusic").Stop();
    Object("Panel").SetActive(false);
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
    Object("Music").SetActive(false);
    bridge->Update();
    EXPECT_FALSE(Playing("Music")) << "a hidden object is silent";
}

TEST_F(SceneAudioTest, AClipThatRunsOutLeavesItsComponentStopped) {
    AudioSource& click = Get<AudioSource>("Click");
    click.Play();
    bridge->Update();
    EXPECT_TRUE(Playing("Click"));
    const double length = device.ClipDuration(bridge->Clip("click"));
    ASSERT_GT(length, 0.0);
    ASSERT_LT(length, 0.2);
    std::this_thread::sleep_for(std::chrono::duration<double>(length + 0.05));
    bridge->Update();
    EXPECT_FALSE(click.isPlaying());
    EXPECT_FALSE(Playing("Click"));
}

TEST_F(SceneAudioTest, ButtonsAreHeardOnlyThroughTheGamesClickSource) {
    UIButton& go = Get<UIButton>("Go");
    bridge->Update();
    engine_->Events().ButtonClicked(go);
    bridge->Update();
    EXPECT_EQ(bridge->ClicksHeard(), 0) << "the button-sound player decides, not the button";
    Get<AudioSource>("Click").Play();
    bridge->Update();
    EXPECT_EQ(bridge->ClicksHeard(), 1);
    bridge->Update();
    EXPECT_EQ(bridge->ClicksHeard(), 1);
}

TEST_F(SceneAudioTest, UnknownClipNamesStaySilent) {
    AudioSource& music = Get<AudioSource>("Music");
    music.clip = "thunder";
    bridge->Update();
    EXPECT_FALSE(Playing("Music"));
    EXPECT_FALSE(bridge->Clip("thunder").IsValid());
}

}  // namespace
