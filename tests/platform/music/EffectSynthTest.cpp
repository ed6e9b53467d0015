// The synthesised effects: each is short, peaks well under full scale (under the music), is the
// same every time it is made, a loop turns without a step and a one-shot starts and ends in
// silence.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/music/EffectSynth.h"

namespace music = engine::music;

namespace {

// Renders the effects listed by EffectNames() and judges the raw samples by number, with no audio
// device. LargestStep gives the biggest jump between neighbours inside one sound, and the loop
// test takes that as the limit for the jump from the last sample back to the first. An unknown
// name must yield empty samples and zero seconds.
float LargestStep(const std::vector<float>& s) {
    float most = 0.f;
    for (std::size_t i = 1; i < s.size(); ++i)
        most = std::max(most, std::abs(s[i] - s[i - 1]));
    return most;
}

TEST(EffectSynth, EveryEffectIsShortCleanAndQuieterThanTheMusic) {
    ASSERT_GE(music::EffectNames().size(), 30u);
    for (const std::string& name : music::EffectNames()) {
        const music::EffectSound sound = music::RenderEffect(name);
        ASSERT_FALSE(sound.samples.empty()) << name;
        // One sample counts as one frame here: at a rate of 32000, 96000 samples are exactly 3 s
        // and still pass.
        const double seconds = static_cast<double>(sound.samples.size()) / sound.sampleRate;
        EXPECT_LE(seconds, 3.0) << name;
        float peak = 0.f;
        for (float v : sound.samples) {
            // Checked before the peak because std::max(peak, NaN) keeps peak: a NaN would slip
            // past both bounds below.
            ASSERT_TRUE(std::isfinite(v)) << name;
            peak = std::max(peak, std::abs(v));
        }
        EXPECT_LE(peak, 0.5f) << name << " would stand out over the music";
        EXPECT_GE(peak, 0.15f) << name << " is too quiet to hear";
        EXPECT_EQ(sound.loop, music::IsLoopingEffect(name)) << name;
        // Exact equality of all samples, so a render may not depend on earlier calls.
        EXPECT_EQ(music::RenderEffect(name).samples, sound.samples) << name << " varies";
    }
}

TEST(EffectSynth, LoopsTurnWithoutAStepAndOneShotsBeginAndEndInSilence) {
    for (const std::string& name : music::EffectNames()) {
        const std::vector<float> s = music::RenderEffect(name).samples;
        if (music::IsLoopingEffect(name)) {
            EXPECT_LE(std::abs(s.front() - s.back()), LargestStep(s)) << name << ": a click";
        } else {
            EXPECT_EQ(s.front(), 0.f) << name;
            EXPECT_LT(std::abs(s.back()), 1e-3f) << name << " is cut off";
        }
    }
}

TEST(EffectSynth, ANameTheGameDoesNotMakeGivesNothing) {
    EXPECT_FALSE(music::IsEffect("kazoo"));
    EXPECT_TRUE(music::RenderEffect("kazoo").samples.empty());
    EXPECT_EQ(music::EffectSeconds("kazoo"), 0.f);
    EXPECT_TRUE(music::IsEffect("tap_water"));
}

}  // namespace
