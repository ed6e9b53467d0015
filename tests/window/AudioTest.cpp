/*
 * Checks the sounds that are made in code and the play state of an audio device opened without
 * sound. The clips are judged on their raw samples: loudness over a stretch, the highest peak, and
 * the step from the last frame back to the first. The device tests open the device silently, then
 * make clips and sources, which they handle through ids. Playback there follows real time, so one
 * test sleeps past the end of a clip to see whether it stopped or looped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SynthClips.h"
#include "platform/log/Log.h"

namespace audio = engine::audio;

namespace {

// Loudness of a stretch of frames, with full scale as 1.0 and all channels taken together. Samples
// are interleaved: in stereo, channel 1 of frame 3 is sample 3 * 2 + 1 = 7. The stretch must lie
// inside the clip and must not be empty, as the sum is divided by its length.
double Rms(const audio::PcmClip& clip, int fromFrame, int frames) {
    double sum = 0.0;
    for (int f = fromFrame; f < fromFrame + frames; ++f) {
        for (int c = 0; c < clip.channels; ++c) {
            double v = clip.samples[static_cast<std::size_t>(f) * clip.channels + c] / 32768.0;
            sum += v * v;
        }
    }
    return std::sqrt(sum / (frames * clip.channels));
}

struct LoopCase {
    const char* name;
    // Takes the sample rate in hertz and returns the finished clip.
    audio::PcmClip (*make)(int);
    double seconds;
};

class SynthLoops : public testing::TestWithParam<LoopCase> {};

TEST_P(SynthLoops, AStereoLoopAudibleThroughoutWithoutASeam) {
    const audio::PcmClip music = GetParam().make(16000);
    EXPECT_EQ(music.channels, 2);
    EXPECT_NEAR(music.Duration(), GetParam().seconds, 0.01);
    // Audible all the way through (no silent gaps at the start or end) and never clipping.
    const int second = music.sampleRate;
    // Whole seconds only, so that each window fits in the clip: the lullaby of about 17.14 s is
    // checked in windows 0 to 16.
    for (int s = 0; s < static_cast<int>(GetParam().seconds); ++s)
        EXPECT_GT(Rms(music, s * second, second), 0.02) << "second " << s;
    int peak = 0;
    for (auto v : music.samples)
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    // 16-bit samples end at 32767, so this keeps a little room below full scale.
    EXPECT_LT(peak, 32000);
    // Across the wrap the step between neighbouring samples is no bigger than inside the clip.
    int largestStep = 0;
    const int frames = music.FrameCount();
    // Starts at frame 1, as each frame is compared with the one before it. Neighbours on the same
    // channel lie two samples apart.
    for (int f = 1; f < frames; ++f) {
        for (int c = 0; c < 2; ++c) {
            largestStep = std::max(
                largestStep, std::abs(music.samples[f * 2 + c] - music.samples[(f - 1) * 2 + c]));
        }
    }
    for (int c = 0; c < 2; ++c) {
        const int wrapStep = std::abs(music.samples[c] - music.samples[(frames - 1) * 2 + c]);
        // The limit is a quarter of the largest inner step: if that is 1000, the wrap may jump by
        // 250 at most.
        EXPECT_LE(wrapStep, largestStep / 4) << "channel " << c;
    }
}

// The lullaby's length works out to 1440 / 84, about 17.14 s. The last argument names each run
// after its case, and such names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(SynthClips, SynthLoops,
                         testing::Values(LoopCase{"Music", audio::MakeMusicLoop, 20.0},
                                         LoopCase{"Lullaby", audio::MakeLullaby,
                                                  8 * 3 * 60.0 / 84.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SynthClips, ClickIsShortAndDiesAway) {
    const audio::PcmClip click = audio::MakeButtonClick(32000);
    EXPECT_EQ(click.channels, 1);
    EXPECT_LT(click.Duration(), 0.1);
    // The first quarter must be clearly audible and the last tenth nearly silent, which together
    // show the decay.
    EXPECT_GT(Rms(click, 0, click.FrameCount() / 4), 0.05);
    const int tail = click.FrameCount() / 10;
    EXPECT_LT(Rms(click, click.FrameCount() - tail, tail), 0.01);
    EXPECT_EQ(std::abs(click.samples.front()), 0);  // no pop at the start
}

// Silent mode must keep the play state so game logic behaves as with sound.
TEST(AudioDevice, SilentModeKeepsThePlayState) {
    engine::log::ScopedCapture log;
    audio::AudioDevice device;
    device.OpenSilent();
    device.OpenSilent();
    EXPECT_FALSE(device.IsAudible());
    EXPECT_EQ(log.Lines().size(), 1u);  // said once

    // 400 samples at 8000 per second last 0.05 s, so the sleeps of 80 ms below outlast the clip.
    audio::PcmClip shortClip{
        .sampleRate = 8000, .channels = 1, .samples = std::vector<std::int16_t>(400, 100)};
    const audio::ClipId clip = device.CreateClip(shortClip);  // 50 ms
    ASSERT_TRUE(clip.IsValid());
    EXPECT_NEAR(device.ClipDuration(clip), 0.05, 1e-9);
    const audio::SourceId source = device.CreateSource();
    device.SetClip(source, clip);
    // Giving a source a clip does not start it.
    EXPECT_FALSE(device.IsPlaying(source));
    device.Play(source);
    EXPECT_TRUE(device.IsPlaying(source));
    device.Pause(source);
    EXPECT_FALSE(device.IsPlaying(source));
    device.Play(source);
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    EXPECT_FALSE(device.IsPlaying(source)) << "a clip that is not looping ends by itself";
    // The same sleep as before now passes the end of a looping clip, which must still be playing.
    device.SetLoop(source, true);
    device.Play(source);
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    EXPECT_TRUE(device.IsPlaying(source));
    // A volume above 1 is stored as 1.
    device.SetVolume(source, 3.f);
    EXPECT_EQ(device.Volume(source), 1.f);
    device.Stop(source);
    EXPECT_FALSE(device.IsPlaying(source));
}

TEST(AudioDevice, RefusesBadClipsAndIgnoresStaleIds) {
    engine::log::ScopedCapture log;
    audio::AudioDevice device;
    device.OpenSilent();
    // Three clips are refused: one without samples, one with three channels, and a stereo one
    // whose three samples do not make whole frames.
    EXPECT_FALSE(device.CreateClip({}).IsValid());
    EXPECT_FALSE(
        device.CreateClip({.sampleRate = 8000, .channels = 3, .samples = {1, 2, 3}}).IsValid());
    EXPECT_FALSE(
        device.CreateClip({.sampleRate = 8000, .channels = 2, .samples = {1, 2, 3}}).IsValid());

    const audio::ClipId clip =
        device.CreateClip({.sampleRate = 8000, .channels = 1, .samples = {1, 2}});
    const audio::SourceId source = device.CreateSource();
    device.SetClip(source, clip);
    // The clip is destroyed while a source still refers to it, so the source is left with a stale
    // id.
    device.DestroyClip(clip);
    device.Play(source);  // its clip is gone: nothing to play
    EXPECT_FALSE(device.IsPlaying(source));
    device.DestroySource(source);
    const audio::SourceId reused = device.CreateSource();
    EXPECT_NE(reused, source) << "a reused slot gets a new generation";
    device.Play(source);
    EXPECT_FALSE(device.IsPlaying(source));
    EXPECT_FALSE(device.IsLooping(source));
}

TEST(AudioDevice, OneShotsReuseAFewVoices) {
    engine::log::ScopedCapture log;
    audio::AudioDevice device;
    device.OpenSilent();
    const audio::ClipId click = device.CreateClip(audio::MakeButtonClick(8000));
    for (int i = 0; i < 30; ++i)
        device.PlayOneShot(click);
    // A few voices at most: the next source created takes the slot after them.
    const audio::SourceId next = device.CreateSource();
    // The low 16 bits of the id hold the slot. If each of the 30 shots took a source of its own,
    // the next one would land in slot 31.
    EXPECT_EQ(next.value & 0xFFFFu, audio::AudioDevice::kOneShotVoices + 1);
}

}  // namespace
