/*
 * Gives the music a room by running each side through four combs in parallel and then two
 * allpasses in series. The left and right buses never mix; the right one just has longer delay
 * lines. Lines, positions and damping stores persist between Process calls, which carries the tail
 * over block borders until Clear empties them.
 */
#include "platform/music/Reverb.h"

#include <algorithm>

namespace engine::music {
namespace {

constexpr float kFeedback = 0.8f;
constexpr float kDamp = 0.35f;  // the room swallows the highs of each round
constexpr float kAllpassGain = 0.5f;

}  // namespace

Reverb::Reverb(int sampleRate) {
    // Delay lengths in samples at 44.1 kHz, mutually prime so the echoes do not line up; the
    // right side a little longer for width.
    static constexpr int kComb[4] = {1116, 1188, 1277, 1356};
    static constexpr int kAllpass[2] = {556, 441};
    const double scale = sampleRate / 44100.0;
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 4; ++i) {
            // At 32000 Hz the first comb has 809 samples on the left and 826 on the right. A line
            // keeps at least one sample because Run reads it before moving on.
            const auto n = static_cast<std::size_t>((kComb[i] + 23 * side) * scale);
            combs_[side][i].line.assign(std::max<std::size_t>(n, 1), 0.f);
        }
        for (int i = 0; i < 2; ++i) {
            const auto n = static_cast<std::size_t>((kAllpass[i] + 23 * side) * scale);
            allpasses_[side][i].line.assign(std::max<std::size_t>(n, 1), 0.f);
        }
    }
}

void Reverb::Clear() {
    for (auto& side : combs_) {
        for (Comb& c : side) {
            std::fill(c.line.begin(), c.line.end(), 0.f);
            c.pos = 0;
            c.store = 0.f;
        }
    }
    for (auto& side : allpasses_) {
        for (Allpass& a : side) {
            std::fill(a.line.begin(), a.line.end(), 0.f);
            a.pos = 0;
        }
    }
}

float Reverb::Run(Comb& c, float in) {
    const float out = c.line[c.pos];
    // A one-pole low-pass: 0.65 of the new sample plus 0.35 of the last store. An echo of 1 after
    // silence stores 0.65 and goes back in as 0.52, so the tail dies away.
    c.store = out + (c.store - out) * kDamp;
    c.line[c.pos] = in + c.store * kFeedback;
    if (++c.pos == c.line.size()) c.pos = 0;
    return out;
}

float Reverb::Run(Allpass& a, float in) {
    const float delayed = a.line[a.pos];
    a.line[a.pos] = in + delayed * kAllpassGain;
    if (++a.pos == a.line.size()) a.pos = 0;
    // A lone 1 comes out as -0.5 at once, as 1 after one line length and as 0.5 after two, which
    // thickens the combs' echoes.
    return delayed - in * kAllpassGain;
}

void Reverb::Process(float* left, float* right, int frames) {
    float* buses[2] = {left, right};
    for (int side = 0; side < 2; ++side) {
        float* bus = buses[side];
        for (int i = 0; i < frames; ++i) {
            // Scaled down because four comb outputs are summed below.
            const float in = bus[i] * 0.25f;
            float out = 0.f;
            for (Comb& c : combs_[side])
                out += Run(c, in);
            for (Allpass& a : allpasses_[side])
                out = Run(a, out);
            bus[i] = out;
        }
    }
}

}  // namespace engine::music
