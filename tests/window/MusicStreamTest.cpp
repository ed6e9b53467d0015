// The streamed music through a real OpenAL device: openal-soft's "wave" output, which plays in
// real time into a file (ctest points ALSOFT_CONF at it; elsewhere the test skips). The game
// loop's top-ups, a long frame and the queue's blocks must give unbroken sound, and a pause
// must hold it.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/MusicStream.h"
#include "platform/log/Log.h"
#include "platform/music/MusicSynth.h"
#include "platform/music/Score.h"

namespace audio = engine::audio;
namespace music = engine::music;

namespace {

// The samples of the first channel of a float or 16-bit WAV file.
std::vector<float> ReadWavLeft(const char* path, int& rate) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> d((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    std::vector<float> out;
    int channels = 0, bits = 0;
    for (std::size_t i = 12; i + 8 <= d.size();) {
        std::uint32_t size = 0;
        std::memcpy(&size, &d[i + 4], 4);
        if (std::memcmp(&d[i], "fmt ", 4) == 0) {
            std::uint16_t ch = 0, b = 0;
            std::uint32_t r = 0;
            std::memcpy(&ch, &d[i + 10], 2);
            std::memcpy(&r, &d[i + 12], 4);
            std::memcpy(&b, &d[i + 22], 2);
            channels = ch;
            rate = static_cast<int>(r);
            bits = b;
        } else if (std::memcmp(&d[i], "data", 4) == 0 && channels > 0) {
            const std::size_t step = static_cast<std::size_t>(channels * bits / 8);
            for (std::size_t p = i + 8; p + step <= d.size(); p += step) {
                if (bits == 32) {
                    float v = 0.f;
                    std::memcpy(&v, &d[p], 4);
                    out.push_back(v);
                } else {
                    std::int16_t v = 0;
                    std::memcpy(&v, &d[p], 2);
                    out.push_back(v / 32768.f);
                }
            }
            break;
        }
        i += 8 + size + (size & 1u);
    }
    return out;
}

}  // namespace

TEST(MusicStream, PlaysUnbrokenThroughALongFrameAndHoldsForAPauseOnARealDevice) {
    const char* wave = std::getenv("HL_WAVE_OUT");
    if (!std::getenv("ALSOFT_CONF") || !wave)
        GTEST_SKIP() << "needs openal-soft's wave output (ctest sets ALSOFT_CONF and HL_WAVE_OUT)";
    const music::ScoreResult read =
        music::LoadScore(std::string(HL_SOURCE_DIR) + "/assets/music/household.json");
    ASSERT_TRUE(read.ok) << read.error;
    {
        engine::log::ScopedCapture log;
        audio::AudioDevice device;
        ASSERT_TRUE(device.Open()) << "the wave output does not open";
        const audio::ClipId clip = device.CreateStreamClip(
            [&] { return std::make_unique<audio::MusicStream>(read.score); },
            read.score.LengthSeconds());
        EXPECT_NEAR(device.ClipDuration(clip), read.score.LengthSeconds(), 1e-9);
        const audio::SourceId source = device.CreateSource();
        device.SetClip(source, clip);
        device.SetLoop(source, true);
        device.Play(source);
        // A second and a half of frames at 60 a second, one of them 100 ms long, and the music
        // held for 300 ms on the way (the pause menu, an ad).
        for (int frame = 0; frame < 90; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(frame == 30 ? 100 : 16));
            if (frame == 60) {
                device.Pause(source);
                EXPECT_FALSE(device.IsPlaying(source));
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                device.Play(source);
            }
            device.Pump();
        }
        EXPECT_TRUE(device.IsPlaying(source));
        EXPECT_EQ(device.StreamUnderruns(), 0);
        device.Close();
    }
    int rate = 0;
    const std::vector<float> heard = ReadWavLeft(wave, rate);
    ASSERT_GT(rate, 0);
    ASSERT_GT(heard.size(), static_cast<std::size_t>(rate));
    // From the first sound on, no hole longer than 5 ms.
    std::size_t first = 0;
    while (first < heard.size() && std::abs(heard[first]) < 1e-3f)
        ++first;
    // From the first sound on, one hole only: the pause, about 300 ms long.
    std::size_t quiet = 0;
    std::vector<std::size_t> holes;
    double sum = 0.0;
    for (std::size_t i = first; i < heard.size(); ++i) {
        if (std::abs(heard[i]) < 1e-4f) {
            ++quiet;
            continue;
        }
        if (quiet > static_cast<std::size_t>(rate / 200)) holes.push_back(quiet);
        quiet = 0;
        sum += static_cast<double>(heard[i]) * heard[i];
    }
    const std::size_t end = heard.size() - quiet;  // the device's own silence after Close
    EXPECT_GT(end - first, static_cast<std::size_t>(rate)) << "over a second was heard";
    ASSERT_EQ(holes.size(), 1u) << "the pause, and no other hole";
    EXPECT_NEAR(static_cast<double>(holes[0]) / rate, 0.3, 0.08);
    // And it is the music at its own level: the synthesiser's render of the same stretch.
    const std::size_t played = end - first - holes[0];
    music::MusicSynth synth(read.score, rate);
    std::vector<float> own(2 * played);
    synth.Render(own.data(), static_cast<int>(played));
    double ownSum = 0.0;
    for (std::size_t i = 0; i < own.size(); i += 2)
        ownSum += static_cast<double>(own[i]) * own[i];
    const double ratioDb = 10.0 * std::log10(sum / ownSum);
    EXPECT_NEAR(ratioDb, 0.0, 1.0);
}
