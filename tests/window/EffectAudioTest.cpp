// Effects on a silent device: a positional effect's voice sits where its object stands and
// follows it, a one-shot the game lets through is heard from the object that asked for it, and
// the music stays at the listener.
#include <gtest/gtest.h>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SceneAudio.h"
#include "platform/scene/AudioSource.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;

// Plays a three-object scene through the audio bridge into a silent device, then asks the device
// what is playing and where. The voice of an AudioSource is looked up with VoiceOf after a Frame,
// while a sound started without a source is played by the onStarted handler, which keeps its voice
// in lastOneShot. SetUp opens the device and starts the scene before it builds the bridge on both.
class EffectAudioTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        device.OpenSilent();
        Start(R"({"objects": [
          {"name": "Music", "components": [{"type": "AudioSource", "clip": "music", "loop": true,
                                             "playOnAwake": true}]},
          {"name": "Tap", "position": [3, 1, -2], "active": false, "components": [
            {"type": "AudioSource", "clip": "tap_water", "loop": true, "playOnAwake": true,
             "effect": true, "positional": true}]},
          {"name": "Door", "position": [-4, 1, 6]}
        ]})");
        bridge = std::make_unique<audio::SceneAudio>(device, *engine_);
        engine_->Sounds().onStarted.push_back([this](const SoundStart& s) {
            if (!s.source) lastOneShot = bridge->PlayAt(s.clip, s.position, s.positional, s.volume);
        });
    }
    // The bridge was built on *engine_, so it is released before the base fixture tears down.
    void TearDown() override {
        bridge.reset();
        GameFixture::TearDown();
    }
    // The game runs first, so the bridge sees the positions of this frame and not of the one
    // before.
    void Frame() {
        RunFrames(1);
        bridge->Update();
    }

    // Declared before the bridge that is built on it, so it is destroyed after the bridge.
    audio::AudioDevice device;
    std::unique_ptr<audio::SceneAudio> bridge;
    audio::SourceId lastOneShot{};
};

TEST_F(EffectAudioTest, AnEffectIsHeardFromItsObjectAndFollowsIt) {
    Object("Tap").SetActive(true);
    Frame();
    const audio::SourceId voice = bridge->VoiceOf(Get<AudioSource>("Tap"));
    ASSERT_TRUE(device.IsPlaying(voice)) << "the tap runs while the music plays";
    EXPECT_TRUE(device.IsPositional(voice));
    EXPECT_EQ(device.Position(voice), Vec3(3.f, 1.f, -2.f));
    Object("Tap").transform().SetPosition({1.f, 0.5f, 2.f});
    Frame();
    EXPECT_EQ(device.Position(voice), Vec3(1.f, 0.5f, 2.f));
    const audio::SourceId music = bridge->VoiceOf(Get<AudioSource>("Music"));
    EXPECT_FALSE(device.IsPositional(music)) << "the music is not in the room";
}

TEST_F(EffectAudioTest, AOneShotIsHeardFromTheObjectThatAskedForIt) {
    Frame();
    // Door has no AudioSource, and no Frame follows: the handler must have set lastOneShot by the
    // time PlayAt returns.
    ASSERT_TRUE(engine_->Sounds().PlayAt("door_open", Object("Door")));
    ASSERT_TRUE(lastOneShot.IsValid());
    EXPECT_TRUE(device.IsPlaying(lastOneShot));
    EXPECT_TRUE(device.IsPositional(lastOneShot));
    EXPECT_EQ(device.Position(lastOneShot), Vec3(-4.f, 1.f, 6.f));
    EXPECT_GT(device.ClipDuration(bridge->Clip("door_open")), 0.3);
}

}  // namespace
