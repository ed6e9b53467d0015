#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/music/MusicSynth.h"
#include "platform/music/Score.h"

namespace music = engine::music;

namespace {

constexpr int kRate = 32000;

music::Score GameScore() {
    music::ScoreResult read =
        music::LoadScore(std::string(HL_SOURCE_DIR) + "/assets/music/household.json");
    EXPECT_TRUE(read.ok) << read.error;
    return read.score;
}

std::vector<float> RenderWhole(const music::Score& score, std::int64_t frames) {
    music::MusicSynth synth(score, kRate);
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    synth.Render(out.data(), static_cast<int>(frames));
    return out;
}

// The sharpest bend of the waveform (second difference) in [from, to): a click or a cut shows
// as a bend far sharper than any tone of the piece makes.
float SharpestBend(const std::vector<float>& s, std::int64_t from, std::int64_t to) {
    float bend = 0.f;
    for (std::int64_t f = std::max<std::int64_t>(from, 2); f < to; ++f) {
        for (int c = 0; c < 2; ++c) {
            const float a = s[static_cast<std::size_t>(2 * (f - 2) + c)];
            const float b = s[static_cast<std::size_t>(2 * (f - 1) + c)];
            const float d = s[static_cast<std::size_t>(2 * f + c)];
            bend = std::max(bend, std::abs(d - 2.f * b + a));
        }
    }
    return bend;
}

// The largest step between neighbouring samples of either side in [from, to).
float LargestStep(const std::vector<float>& s, std::int64_t from, std::int64_t to) {
    float step = 0.f;
    for (std::int64_t f = std::max<std::int64_t>(from, 1); f < to; ++f) {
        for (int c = 0; c < 2; ++c)
            step = std::max(step, std::abs(s[static_cast<std::size_t>(2 * f + c)] -
                                           s[static_cast<std::size_t>(2 * (f - 1) + c)]));
    }
    return step;
}

double Rms(const std::vector<float>& s, std::int64_t from, std::int64_t to) {
    double sum = 0.0;
    for (std::int64_t i = 2 * from; i < 2 * to; ++i)
        sum += static_cast<double>(s[static_cast<std::size_t>(i)]) * s[static_cast<std::size_t>(i)];
    return std::sqrt(sum / static_cast<double>(2 * (to - from)));
}

}  // namespace

// One pass of the game's piece and a few seconds of the next, rendered once for the tests
// that look at the sound itself.
class GamePiece : public testing::Test {
protected:
    static void SetUpTestSuite() {
        score_ = new music::Score(GameScore());
        music::MusicSynth synth(*score_, kRate);
        loop_ = synth.LoopFrames();
        sound_ = new std::vector<float>(RenderWhole(*score_, loop_ + 4 * kRate));
    }
    static void TearDownTestSuite() {
        delete sound_;
        delete score_;
    }
    static music::Score* score_;
    static std::vector<float>* sound_;
    static std::int64_t loop_;
};
music::Score* GamePiece::score_ = nullptr;
std::vector<float>* GamePiece::sound_ = nullptr;
std::int64_t GamePiece::loop_ = 0;

TEST_F(GamePiece, TheLoopPointIsNoSeam) {
    const std::vector<float>& s = *sound_;
    ASSERT_EQ(loop_, std::llround(score_->LengthSeconds() * kRate));
    // Around the loop point the signal moves no faster than where it comes from (the end of the
    // piece) or where it goes (the piece's own start from silence) and no faster than anywhere
    // else in the piece: a click or a jump would.
    const std::int64_t ms10 = kRate / 100;
    const float atLoop = LargestStep(s, loop_ - ms10, loop_ + ms10);
    const float end = LargestStep(s, loop_ - kRate / 2, loop_ - ms10);
    const float start = LargestStep(s, 1, ms10);
    const float anywhere = LargestStep(s, 1, loop_ - ms10);
    EXPECT_LE(atLoop, 1.25f * std::max(end, start)) << "end " << end << ", start " << start;
    EXPECT_LE(atLoop, anywhere);
    const float bendAtLoop = SharpestBend(s, loop_ - ms10, loop_ + ms10);
    const float bendEnd = SharpestBend(s, loop_ - kRate / 2, loop_ - ms10);
    const float bendStart = SharpestBend(s, 2, ms10);
    EXPECT_LE(bendAtLoop, 1.25f * std::max(bendEnd, bendStart))
        << "end " << bendEnd << ", start " << bendStart;
    // The last bars ring on into the next pass: it is not the first start over again.
    double ringing = 0.0;
    for (std::int64_t i = 0; i < kRate / 2; ++i) {
        const float d =
            s[static_cast<std::size_t>(2 * (loop_ + i))] - s[static_cast<std::size_t>(2 * i)];
        ringing += static_cast<double>(d) * d;
    }
    // (The room's echo alone gives about a quarter of the end's level; the notes held over give
    // more than half.)
    EXPECT_GT(std::sqrt(ringing / (kRate / 2)), 0.4 * Rms(s, loop_ - kRate / 2, loop_));
}

TEST_F(GamePiece, IsAudibleThroughoutWithHeadroomAndAGentleLevel) {
    const std::vector<float>& s = *sound_;
    float peak = 0.f;
    for (float v : s)
        peak = std::max(peak, std::abs(v));
    EXPECT_LT(peak, 0.8f) << "the mix reaches the limiter";
    const double rms = Rms(s, 0, loop_);
    const double dbfs = 20.0 * std::log10(rms);
    std::printf("peak %.3f, rms %.1f dBFS\n", static_cast<double>(peak), dbfs);
    EXPECT_GT(dbfs, -26.0);
    EXPECT_LT(dbfs, -14.0);
    // No silent holes: every second after the first carries sound.
    for (std::int64_t sec = 1; sec + 1 < loop_ / kRate; ++sec)
        EXPECT_GT(Rms(s, sec * kRate, (sec + 1) * kRate), 0.1 * rms) << "second " << sec;
}

TEST_F(GamePiece, BlocksOfAnySizeGiveTheSamplesOfOneLongRender) {
    // Blocks of uneven sizes, across the loop point: every sample equals the long render's.
    music::MusicSynth synth(*score_, kRate);
    std::vector<float> blocks(sound_->size());
    const int sizes[] = {1, 2048, 333, 4096, 17, 2047, 1024, 5000};
    std::int64_t done = 0;
    for (std::size_t i = 0; done < loop_ + 4 * kRate; ++i) {
        const auto n =
            static_cast<int>(std::min<std::int64_t>(sizes[i % 8], loop_ + 4 * kRate - done));
        synth.Render(blocks.data() + 2 * done, n);
        done += n;
    }
    std::int64_t firstDifference = -1;
    for (std::size_t i = 0; i < blocks.size() && firstDifference < 0; ++i) {
        if (blocks[i] != (*sound_)[i]) firstDifference = static_cast<std::int64_t>(i / 2);
    }
    EXPECT_EQ(firstDifference, -1);
    EXPECT_EQ(synth.Position(), loop_ + 4 * kRate);
}

TEST(MusicSynth, RestartPlaysThePieceFromTheTopAgain) {
    const music::Score score = GameScore();
    music::MusicSynth synth(score, kRate);
    std::vector<float> first(2 * 8000), again(2 * 8000), skipped(2 * 9000);
    synth.Render(first.data(), 8000);
    synth.Render(skipped.data(), 9000);
    synth.Restart();
    EXPECT_EQ(synth.Position(), 0);
    synth.Render(again.data(), 8000);
    EXPECT_EQ(first, again);
}
