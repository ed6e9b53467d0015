/*
 * Builds three sounds as 16-bit PCM from arithmetic alone: two looping stereo pieces and a mono
 * click. A piece is mixed note by note: chord or bar tables give MIDI notes, the Add functions
 * turn each start time into a frame and sum the voice into a LoopBuffer, and an echo follows once
 * the notes it repeats are in. ToPcm16 comes last because it measures the loudest sample of the
 * finished mix to choose the gain. Noise starts from fixed seeds, so a given sample rate yields
 * the same clip again.
 */
#include "platform/audio/SynthClips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/math/Elementary.h"

namespace engine::audio {
namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

double MidiToHz(int note) {
    // Twelve notes double the frequency, counted from note 69 at 440 Hz: note 57 gives 440 * 2^-1
    // = 220 Hz.
    return 440.0 * math::Pow(2.0, (note - 69) / 12.0);
}

// A sine table: a few thousand table reads are far cheaper than a sine per sample.
class SineTable {
public:
    SineTable() {
        // The loop runs to kSize inclusive, so the table has one extra entry closing the cycle;
        // interpolation from the last slot, 4095, reads it as its right neighbour.
        for (std::size_t i = 0; i <= kSize; ++i)
            table_[i] = static_cast<float>(math::Sin(kTau * i / kSize));
    }
    float operator()(double phase) const {  // phase in cycles
        // Dropping the whole cycles lets a phase grow with time: 2.25 leaves 0.25, so p is 1024,
        // where the table holds 1.
        double p = (phase - std::floor(phase)) * kSize;
        auto i = static_cast<std::size_t>(p);
        float f = static_cast<float>(p - static_cast<double>(i));
        return table_[i] + (table_[i + 1] - table_[i]) * f;
    }

private:
    static constexpr std::size_t kSize = 4096;
    std::array<float, kSize + 1> table_{};
};

// A stereo buffer that wraps: whatever runs past the end sounds at the start, so the loop has
// no seam by construction.
struct LoopBuffer {
    std::vector<float> left, right;
    explicit LoopBuffer(std::size_t frames) : left(frames, 0.f), right(frames, 0.f) {}
    std::size_t Size() const { return left.size(); }
    void Add(std::size_t frame, float l, float r) {
        // The buffer must have at least one frame, since the index is taken modulo its size. In a
        // loop of 640000 frames, frame 640100 is added to frame 100.
        const std::size_t i = frame % left.size();
        left[i] += l;
        right[i] += r;
    }
};

struct Chord {
    int root;                  // bass note
    std::array<int, 4> tones;  // pad and arpeggio notes
};

// Fmaj7, Dm7, Bbmaj7, Csus2, Fmaj7, Am7, Bbmaj7, C: warm, unhurried, resolves into the loop.
constexpr std::array<Chord, 8> kChords{{
    {41, {53, 57, 60, 64}},
    {38, {50, 53, 57, 60}},
    {46, {50, 53, 57, 62}},
    {36, {48, 55, 60, 62}},
    {41, {53, 57, 60, 64}},
    {45, {52, 55, 57, 60}},
    {46, {50, 53, 58, 62}},
    {36, {48, 52, 55, 60}},
}};

void AddPad(LoopBuffer& out, const SineTable& sine, int sampleRate, double start, double length,
            int note) {
    const double hz = MidiToHz(note);
    const double attack = 0.6, release = 1.2;
    const auto first = static_cast<std::size_t>(start * sampleRate);
    // The note outlasts its nominal length by the release, so its tail overlaps the attack of the
    // next chord, and the last chord's tail wraps onto the first.
    const auto frames = static_cast<std::size_t>((length + release) * sampleRate);
    for (std::size_t k = 0; k < frames; ++k) {
        const double t = static_cast<double>(k) / sampleRate;
        double env = std::min(1.0, t / attack);
        if (t > length) env *= std::max(0.0, 1.0 - (t - length) / release);
        env = env * env * (3.0 - 2.0 * env);  // smooth ends
        // Two slightly detuned voices, one per side, with a soft octave on top.
        const float l = sine(hz * 0.998 * t) + 0.25f * sine(hz * 2.0 * t + 0.1);
        // Note 69 sounds at 439.12 Hz on the left and 440.88 Hz on the right; the phase offsets
        // also keep the sides from starting in step, which widens the sound.
        const float r = sine(hz * 1.002 * t + 0.3) + 0.25f * sine(hz * 2.0 * t + 0.35);
        // The gains in the voices matter only relative to one another, because ToPcm16 rescales
        // the whole mix.
        const auto g = static_cast<float>(0.045 * env);
        out.Add(first + k, l * g, r * g);
    }
}

void AddBass(LoopBuffer& out, const SineTable& sine, int sampleRate, double start, double length,
             int note) {
    const double hz = MidiToHz(note);
    const auto first = static_cast<std::size_t>(start * sampleRate);
    const auto frames = static_cast<std::size_t>((length + 0.3) * sampleRate);
    for (std::size_t k = 0; k < frames; ++k) {
        const double t = static_cast<double>(k) / sampleRate;
        double env = std::min(1.0, t / 0.02) * math::Exp(-t * 1.4);
        // The decay alone has not silenced the note by its end: after 1.25 s it is still at
        // exp(-1.75), about 0.17. This fade takes it to zero over the extra 0.3 s, where a plain
        // cut would click.
        if (t > length) env *= std::max(0.0, 1.0 - (t - length) / 0.3);
        const float v = sine(hz * t) + 0.2f * sine(hz * 2.0 * t);
        const auto s = static_cast<float>(0.16 * env) * v;
        out.Add(first + k, s, s);
    }
}

// Karplus-Strong: a burst of noise in a tuned delay line that softens as it rings.
void AddPluck(LoopBuffer& out, std::uint32_t& seed, int sampleRate, double start, int note,
              float pan, float gain) {
    const double hz = MidiToHz(note);
    // The delay line's length sets the pitch: note 69 at 32000 Hz gives 72.7, cut to 72 samples.
    // The minimum of 2 keeps the line from being empty and gives every sample a distinct neighbour
    // to average with.
    const auto period = static_cast<std::size_t>(std::max(2.0, sampleRate / hz));
    std::vector<float> line(period);
    for (float& v : line) {
        // The seed belongs to the caller and moves on with each sample, so successive plucks get
        // different bursts. Unsigned overflow wraps by definition and is part of the generator.
        seed = seed * 1664525u + 1013904223u;
        // Bits 8 to 23 are used because the lowest bits of such a generator repeat quickly; 0 maps
        // to -1 and 65535 to just under 1.
        v = static_cast<float>((seed >> 8) & 0xFFFF) / 32768.f - 1.f;
    }
    // Pre-soften the burst for a rounder, felt-like attack.
    for (int pass = 0; pass < 2; ++pass) {
        // Working in place, line[i - 1] is already smoothed when it is read, so each value carries
        // a fading trace of all those before it, a stronger softening than averaging raw pairs.
        for (std::size_t i = 1; i < period; ++i)
            line[i] = 0.5f * (line[i] + line[i - 1]);
    }
    const auto first = static_cast<std::size_t>(start * sampleRate);
    const auto frames = static_cast<std::size_t>(1.6 * sampleRate);
    std::size_t pos = 0;
    // Pan runs from -1 (left) to 1 (right): -0.35 gives the left 0.675 of the gain and the right
    // 0.325.
    const float l = gain * (1.f - pan) * 0.5f, r = gain * (1.f + pan) * 0.5f;
    for (std::size_t k = 0; k < frames; ++k) {
        const std::size_t next = (pos + 1) % period;
        const float v = line[pos];
        // The two halves sum to 0.997, so a trip round the line loses at least 0.3 percent, and
        // the averaging dulls high partials faster. A factor above 0.5 would let the string grow
        // instead of dying away.
        line[pos] = 0.4985f * (v + line[next]);
        pos = next;
        // The last 2000 frames ramp down to 1/2000, so stopping at 1.6 s leaves no step in the
        // sound.
        const float fade = k + 2000 > frames ? static_cast<float>(frames - k) / 2000.f : 1.f;
        out.Add(first + k, v * l * fade, v * r * fade);
    }
}

void AddBell(LoopBuffer& out, const SineTable& sine, int sampleRate, double start, int note) {
    const double hz = MidiToHz(note);
    const auto first = static_cast<std::size_t>(start * sampleRate);
    const auto frames = static_cast<std::size_t>(2.5 * sampleRate);
    for (std::size_t k = 0; k < frames; ++k) {
        const double t = static_cast<double>(k) / sampleRate;
        // No release is needed: at 2.5 s the envelope is down to exp(-5.5), about 0.004. The 5 ms
        // rise avoids a click at the strike.
        const double env = std::min(1.0, t / 0.005) * math::Exp(-t * 2.2);
        // The overtone at 2.76 times the pitch is not a harmonic, which gives the metallic ring;
        // its additional decay leaves a nearly pure tone after the strike.
        const float v =
            sine(hz * t) + 0.3f * sine(hz * 2.76 * t) * static_cast<float>(math::Exp(-t * 4.0));
        const auto s = static_cast<float>(0.05 * env) * v;
        out.Add(first + k, s * 0.8f, s);
    }
}

// A stereo echo that wraps with the loop: two rounds settle the tail into the steady state.
void AddEcho(LoopBuffer& buf, std::size_t delay, float feedback, float wet) {
    const std::size_t n = buf.Size();
    std::vector<float> dl(n, 0.f), dr(n, 0.f);
    // In the first round the opening frames look back to the end of dl and dr, which is still
    // zero; the second round finds the echoes written there. The buffer itself stays dry until
    // both rounds are done.
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < n; ++i) {
            // Adding n first keeps the unsigned subtraction from going below zero: with n = 640000
            // and a delay of 15000, frame 0 reads frame 625000.
            const std::size_t j = (i + n - delay % n) % n;
            // Ping-pong: the echo crosses sides.
            dl[i] = buf.right[j] * 0.5f + dr[j] * feedback;
            dr[i] = buf.left[j] * 0.5f + dl[j] * feedback;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        buf.left[i] += wet * dl[i];
        buf.right[i] += wet * dr[i];
    }
}

std::vector<std::int16_t> ToPcm16(const std::vector<float>& left, const std::vector<float>* right,
                                  float peak) {
    // The tiny floor keeps the division below defined when the input is pure silence.
    float maxAbs = 1e-6f;
    for (float v : left)
        maxAbs = std::max(maxAbs, std::abs(v));
    if (right) {
        for (float v : *right)
            maxAbs = std::max(maxAbs, std::abs(v));
    }
    // One gain serves both sides, so the stereo balance survives. With peak 0.5 the loudest sample
    // lands near 16384.
    const float gain = peak / maxAbs;
    std::vector<std::int16_t> out;
    out.reserve(left.size() * (right ? 2 : 1));
    auto convert = [&](float v) {
        return static_cast<std::int16_t>(std::lround(std::clamp(v * gain, -1.f, 1.f) * 32767.f));
    };
    for (std::size_t i = 0; i < left.size(); ++i) {
        out.push_back(convert(left[i]));
        if (right) out.push_back(convert((*right)[i]));
    }
    return out;
}

}  // namespace

PcmClip MakeMusicLoop(int sampleRate) {
    // A rate outside the range, zero or negative included, is pulled into it, and the clip reports
    // the rate really used, so its pitch and length stay right.
    sampleRate = std::clamp(sampleRate, 8000, 96000);
    const double beat = 60.0 / 96.0;
    const double bar = 4.0 * beat;
    // Eight bars of 2.5 s at 32000 Hz make 640000 frames.
    const auto frames = static_cast<std::size_t>(std::lround(kChords.size() * bar * sampleRate));
    LoopBuffer music(frames);
    // Plucks have their own buffer so that the echo falls on them alone; pads, bass and bells stay
    // dry.
    LoopBuffer plucks(frames);
    const SineTable sine;
    std::uint32_t seed = 0x5EEDu;

    // Arpeggio pattern over the four chord tones, an octave up, in eighth notes.
    static constexpr std::array<int, 8> kPattern{0, 1, 2, 3, 2, 1, 3, 2};
    for (std::size_t c = 0; c < kChords.size(); ++c) {
        const Chord& chord = kChords[c];
        const double t0 = static_cast<double>(c) * bar;
        for (int tone : chord.tones)
            AddPad(music, sine, sampleRate, t0, bar, tone);
        AddBass(music, sine, sampleRate, t0, 2.0 * beat, chord.root);
        // In odd bars the second bass note jumps an octave, the comparison counting as 1: bar 1
        // plays 38, then 50.
        AddBass(music, sine, sampleRate, t0 + 2.0 * beat, 2.0 * beat,
                chord.root + 12 * (c % 2 == 1));
        for (int e = 0; e < 8; ++e) {
            // For the first chord, e = 3 picks tone 64 and plays 76.
            const int note = chord.tones[kPattern[e]] + 12;
            const float pan = (e % 2 == 0) ? -0.35f : 0.35f;
            const float accent = (e == 0 || e == 4) ? 0.16f : 0.11f;
            AddPluck(plucks, seed, sampleRate, t0 + e * 0.5 * beat, note, pan, accent);
        }
        if (c % 2 == 0) AddBell(music, sine, sampleRate, t0, chord.tones[3] + 12);
    }
    // Three quarters of a beat is 0.46875 s, or 15000 frames at 32000 Hz, so echoes fall between
    // the eighth notes.
    AddEcho(plucks, static_cast<std::size_t>(0.75 * beat * sampleRate), 0.35f, 0.5f);
    for (std::size_t i = 0; i < frames; ++i) {
        music.left[i] += plucks.left[i];
        music.right[i] += plucks.right[i];
    }

    PcmClip clip;
    clip.sampleRate = sampleRate;
    clip.channels = 2;
    clip.samples = ToPcm16(music.left, &music.right, 0.5f);
    return clip;
}

PcmClip MakeLullaby(int sampleRate) {
    sampleRate = std::clamp(sampleRate, 8000, 96000);
    // A music box in 3/4 at 84 beats per minute: a bell melody over soft pads, eight bars.
    const double beat = 60.0 / 84.0;
    const double bar = 3.0 * beat;
    struct Bar {
        std::array<int, 3> pad;
        std::array<int, 6> melody;  // eighth notes; 0 rests
    };
    static constexpr std::array<Bar, 8> kBars{{
        {{60, 64, 67}, {76, 0, 74, 72, 74, 0}},
        {{57, 60, 64}, {72, 0, 69, 0, 67, 69}},
        {{53, 57, 60}, {69, 0, 72, 0, 77, 76}},
        {{55, 59, 62}, {74, 0, 0, 71, 74, 0}},
        {{60, 64, 67}, {76, 0, 79, 76, 74, 72}},
        {{57, 60, 64}, {72, 0, 76, 0, 74, 72}},
        {{53, 57, 62}, {69, 0, 71, 72, 74, 0}},
        {{55, 60, 64}, {72, 0, 0, 0, 67, 0}},
    }};
    // The exact length, 548571.43 frames at 32000 Hz, is rounded to a whole frame.
    const auto frames = static_cast<std::size_t>(std::lround(kBars.size() * bar * sampleRate));
    LoopBuffer music(frames);
    const SineTable sine;
    for (std::size_t b = 0; b < kBars.size(); ++b) {
        const double t0 = static_cast<double>(b) * bar;
        // Pads sound an octave below the numbers in the table: 60 is played as 48.
        for (int tone : kBars[b].pad)
            AddPad(music, sine, sampleRate, t0, bar, tone - 12);
        for (std::size_t e = 0; e < kBars[b].melody.size(); ++e) {
            if (kBars[b].melody[e] != 0)
                AddBell(music, sine, sampleRate, t0 + static_cast<double>(e) * 0.5 * beat,
                        kBars[b].melody[e]);
        }
    }
    // Here the echo takes in the whole mix, pads too, one beat late.
    AddEcho(music, static_cast<std::size_t>(beat * sampleRate), 0.3f, 0.35f);
    PcmClip clip;
    clip.sampleRate = sampleRate;
    clip.channels = 2;
    clip.samples = ToPcm16(music.left, &music.right, 0.5f);
    return clip;
}

PcmClip MakeButtonClick(int sampleRate) {
    sampleRate = std::clamp(sampleRate, 8000, 96000);
    const auto frames = static_cast<std::size_t>(0.06 * sampleRate);
    std::vector<float> s(frames, 0.f);
    std::uint32_t seed = 0xC11Cu;
    double phase = 0.0;
    for (std::size_t k = 0; k < frames; ++k) {
        const double t = static_cast<double>(k) / sampleRate;
        // A quick downward chirp (a knock on wood) plus a tiny breath of noise at the start.
        const double hz = 1400.0 * math::Exp(-t * 30.0) + 500.0;
        // Summing the phase step by step keeps the wave continuous while the pitch falls from 1900
        // Hz to about 731 Hz; multiplying the current pitch by t would bend it wrongly.
        phase += hz / sampleRate;
        const double body = math::Sin(kTau * phase) * math::Exp(-t * 90.0);
        seed = seed * 1664525u + 1013904223u;
        const double noise =
            (static_cast<double>((seed >> 8) & 0xFFFF) / 32768.0 - 1.0) * math::Exp(-t * 900.0);
        // The 0.8 ms rise makes the clip start from zero, not with a jump from the noise.
        const double fadeIn = std::min(1.0, t / 0.0008);
        s[k] = static_cast<float>(fadeIn * (body + 0.25 * noise));
    }
    PcmClip clip;
    clip.sampleRate = sampleRate;
    clip.channels = 1;
    clip.samples = ToPcm16(s, nullptr, 0.55f);
    return clip;
}

}  // namespace engine::audio
