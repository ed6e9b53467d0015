/*
 * Synthesises the game's sound effects from sine tones and filtered noise, with no recorded
 * samples. RenderEffect looks a name up in the recipe table, lets the recipe mix its layers into a
 * Canvas, then has Finish scale the sum to the recipe's peak and, for a one-shot, fade its end.
 * Levels inside a recipe therefore matter only relative to each other. The random draws come from
 * generators with fixed seeds, so the order of draws is part of how an effect sounds. The sine
 * table and the recipe table are built on first use and then only read.
 */
#include "platform/music/EffectSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>

#include "platform/math/Elementary.h"

namespace engine::music {
namespace {

constexpr double kTwoPi = 6.283185307179586;
// Counted in samples, so its duration depends on the rate: about 6.7 ms at 48000 Hz, 40 ms at 8000
// Hz. A sound shorter than this starts out already below its full level.
constexpr float kTail = 320.f;  // samples a tone or a burst fades over where it is cut

// A sine table read with linear interpolation, phase in cycles.
class SineTable {
public:
    SineTable() {
        // Fills one entry past the last step, so that reading the neighbour i + 1 needs no wrap at
        // the end of the cycle.
        for (std::size_t i = 0; i <= kSize; ++i)
            table_[i] = static_cast<float>(math::Sin(kTwoPi * static_cast<double>(i) / kSize));
    }
    float operator()(double phase) const {
        // Keeps only the fraction of the phase, so callers may let it grow without limit: phase
        // 1.25 becomes 0.25, position 1024 in the table, the top of the sine.
        const double p = (phase - std::floor(phase)) * kSize;
        const auto i = static_cast<std::size_t>(p);
        const auto f = static_cast<float>(p - static_cast<double>(i));
        return table_[i] + (table_[i + 1] - table_[i]) * f;
    }

private:
    static constexpr std::size_t kSize = 4096;
    std::array<float, kSize + 1> table_{};
};

const SineTable& Sine() {
    // Built by the first call and shared by every later one; the language makes that first
    // initialisation happen once even with several threads.
    static const SineTable table;
    return table;
}

// White noise of our own, the same on every build.
class Noise {
public:
    // A xorshift generator that starts at zero stays at zero, so seed 0 is replaced by 1. From any
    // other state it never reaches zero.
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    float operator()() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Spreads the 32-bit state over -1 to 1.
        return static_cast<float>(state_) * (2.f / 4294967296.f) - 1.f;
    }
    // Takes one step of the generator per call, so adding, removing or reordering calls changes
    // the values that later calls get.
    float Uniform(float lo, float hi) { return lo + (hi - lo) * 0.5f * ((*this)() + 1.f); }

private:
    std::uint32_t state_;
};

// The per-sample coefficient of a one-pole filter at `hz`.
float OnePole(float hz, int rate) {
    // The result lies between 0 and 1 for a positive `hz`, even far above the sample rate, so the
    // filter stays stable. For 1000 Hz at 48000 it is 1 - e^-0.131, about 0.123.
    return static_cast<float>(1.0 - math::Exp(-kTwoPi * hz / rate));
}

// A band of noise: two low-pass poles above, one high-pass pole below.
class Band {
public:
    // A lower edge under 1 Hz is raised to 1: with a coefficient of 0 the high-pass part would
    // never move and a constant offset would stay in the sound.
    Band(float lowHz, float highHz, int rate)
        : lo_(OnePole(std::max(lowHz, 1.f), rate)), hi_(OnePole(highHz, rate)) {}
    float operator()(float x) {
        // a_ and b_ are the two low-pass poles in a row. floor_ follows what lies below the lower
        // edge, and subtracting it leaves the band. All three carry over between calls, so samples
        // must be fed in order, one stream per Band.
        a_ += hi_ * (x - a_);
        b_ += hi_ * (a_ - b_);
        floor_ += lo_ * (b_ - floor_);
        return b_ - floor_;
    }
    // Changes the coefficient but keeps the filter's state, so the edge can be swept while sound
    // runs through without a jump.
    void SetHigh(float hz, int rate) { hi_ = OnePole(hz, rate); }

private:
    float lo_, hi_;
    float a_ = 0.f, b_ = 0.f, floor_ = 0.f;
};

// The per-sample factor of a decay that falls by e in `seconds`.
float DecayFactor(float seconds, int rate) {
    // Multiplying by this once per sample gives e^-1 after `seconds`: for 0.1 s at 48000 Hz the
    // factor is e^(-1/4800), about 0.99979. The lower bound on `seconds` prevents a division by
    // zero.
    return static_cast<float>(math::Exp(-1.0 / (std::max(seconds, 1e-4f) * rate)));
}

// A buffer that effects are written into; a loop's buffer wraps, so whatever runs past its end
// sounds at its start.
struct Canvas {
    std::vector<float> s;
    int rate;
    bool wraps;
    Canvas(float seconds, int sampleRate, bool loop)
        : s(static_cast<std::size_t>(seconds * sampleRate), 0.f), rate(sampleRate), wraps(loop) {}
    // Rounds down to a whole sample. `seconds` must not be negative, since the result is unsigned.
    std::size_t At(float seconds) const { return static_cast<std::size_t>(seconds * rate); }
    // On a one-shot whatever lies past the end is dropped, so recipes may write sounds longer than
    // their canvas. A wrapping canvas must not be empty, because the index is taken modulo its
    // size.
    void Add(std::size_t i, float v) {
        if (wraps)
            s[i % s.size()] += v;
        else if (i < s.size())
            s[i] += v;
    }
};

// Length and decay are independent: the decay sets how fast the level falls, the length where
// writing stops, however loud the tone still is there.
struct Tone {
    float start = 0.f;              // seconds
    float length = 0.2f;            // seconds written
    float hz = 440.f, endHz = 0.f;  // endHz 0: a steady pitch
    float amp = 0.5f;
    float attack = 0.002f, decay = 0.1f;  // seconds
};

// Mixes one tone into the canvas. The level is the product of a linear attack, an exponential
// decay that begins once the attack is over, and a linear fade at the cut; the pitch moves in a
// straight line from hz to endHz.
void AddTone(Canvas& c, const Tone& t) {
    const std::size_t from = c.At(t.start), n = c.At(t.length);
    const float end = t.endHz > 0.f ? t.endHz : t.hz;
    const float fall = DecayFactor(t.decay, c.rate);
    // At least one sample, as it is a divisor below.
    const auto attack = static_cast<float>(std::max<std::size_t>(c.At(t.attack), 1));
    double phase = 0.0;
    float env = 1.f;
    for (std::size_t i = 0; i < n; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(n);
        // Adds up the phase step by step instead of computing it from the time, so the wave stays
        // continuous while the pitch changes.
        phase += (t.hz + (end - t.hz) * u) / c.rate;
        const float rise = std::min(1.f, static_cast<float>(i) / attack);
        const float tail = std::min(1.f, static_cast<float>(n - i) / kTail);  // no click at the cut
        c.Add(from + i, Sine()(phase) * t.amp * rise * tail * env);
        // The decay waits for the attack to finish; otherwise a slow attack would never reach the
        // full level.
        if (static_cast<float>(i) >= attack) env *= fall;
    }
}

// The noise counterpart of Tone. The seed fixes the noise, so two bursts with the same seed and
// settings are identical, while layers that should differ need seeds of their own.
struct Burst {
    float start = 0.f, length = 0.1f;
    float lowHz = 200.f, highHz = 4000.f;
    float amp = 0.5f;
    float attack = 0.001f, decay = 0.05f;
    float hold = 0.f;  // seconds at full level after the attack
    std::uint32_t seed = 1;
};

void AddBurst(Canvas& c, const Burst& b) {
    const std::size_t from = c.At(b.start), n = c.At(b.length);
    Noise noise(b.seed);
    Band band(b.lowHz, b.highHz, c.rate);
    const float fall = DecayFactor(b.decay, c.rate);
    const auto attack = static_cast<float>(std::max<std::size_t>(c.At(b.attack), 1));
    // The sample where the decay begins. With an attack of 0.015 s and a hold of 0.22 s, the burst
    // starts to fall 0.235 s after its start.
    const float held = attack + static_cast<float>(c.At(b.hold));
    float env = 1.f;
    for (std::size_t i = 0; i < n; ++i) {
        const float rise = std::min(1.f, static_cast<float>(i) / attack);
        const float tail = std::min(1.f, static_cast<float>(n - i) / kTail);
        c.Add(from + i, band(noise()) * b.amp * rise * tail * env);
        if (static_cast<float>(i) >= held) env *= fall;
    }
}

// A steady bed of noise over the whole canvas, its level swayed by `sway` (0..1) at random,
// `swayHz` times a second. On a loop the bed runs on past the end and fades into its start, so
// the filtered noise has no step where the loop turns.
void AddBed(Canvas& c, float lowHz, float highHz, float amp, float sway, float swayHz,
            std::uint32_t seed) {
    // The sway gets its own generator, so its draws take no numbers from the noise and the two do
    // not follow each other.
    Noise noise(seed), slow(seed * 7919u + 3u);
    Band band(lowHz, highHz, c.rate);
    // Turns the jumps of `target` into glides, which would otherwise be heard as steps in the
    // level.
    const float smooth = OnePole(swayHz, c.rate);
    // Samples between two new targets: 12000 for 4 Hz at 48000. `swayHz` must be above zero and no
    // higher than the rate, or the remainder below would divide by zero.
    const auto every = static_cast<std::size_t>(static_cast<float>(c.rate) / swayHz);
    float level = 0.f, target = 0.f;
    // Run in for a while so the filters have settled where the canvas starts.
    const std::size_t lead = c.At(0.25f), n = c.s.size();
    // Extra samples rendered past the end of a loop for the crossfade: a tenth of a second, but at
    // most a quarter of the canvas. A one-shot has none.
    const std::size_t fold = c.wraps ? std::min(n / 4, c.At(0.1f)) : 0;
    std::vector<float> bed(n + fold);
    for (std::size_t i = 0; i < lead + bed.size(); ++i) {
        if (i % every == 0) target = 0.5f * (slow() + 1.f);
        level += smooth * (target - level);
        // As the level moves between 0 and 1 the gain moves between amp * (1 - sway) and amp; a
        // sway of 0.35 never takes it below 65 %.
        const float v = band(noise()) * amp * (1.f - sway + sway * level);
        if (i >= lead) bed[i - lead] = v;
    }
    for (std::size_t i = 0; i < fold; ++i) {
        // At i = 0 the start is replaced entirely by bed[n], the sample that follows the loop's
        // last one, so the turn is continuous. The squares of the two weights add up to 1, which
        // keeps the loudness of unrelated noise even through the fade.
        const float w = static_cast<float>(i) / static_cast<float>(fold);
        bed[i] = bed[i] * std::sqrt(w) + bed[n + i] * std::sqrt(1.f - w);
    }
    // Adds directly rather than through Add, since the bed is already folded and exactly as long
    // as the canvas.
    for (std::size_t i = 0; i < n; ++i)
        c.s[i] += bed[i];
}

// Adds a steady tone over the whole canvas, partials[k] being the level of the (k + 1)th multiple
// of `hz`. There is no fade, so on a loop `hz` times the length must be a whole number of cycles
// or the turn clicks: 100 Hz over 1.6 s makes 160.
void AddHum(Canvas& c, float hz, const std::vector<float>& partials, float amp) {
    for (std::size_t i = 0; i < c.s.size(); ++i) {
        const double t = static_cast<double>(i) / c.rate;
        float v = 0.f;
        for (std::size_t k = 0; k < partials.size(); ++k)
            v += partials[k] * Sine()(t * hz * static_cast<double>(k + 1));
        c.Add(i, v * amp);
    }
}

// A level that rises and falls `times` over the canvas (brush strokes, a cloth rubbing).
void Strokes(Canvas& c, int times, float depth) {
    for (std::size_t i = 0; i < c.s.size(); ++i) {
        const double u = static_cast<double>(i) * times / static_cast<double>(c.s.size());
        const float wave = 0.5f - 0.5f * Sine()(u + 0.25);  // 0 at each stroke's turn
        c.s[i] *= 1.f - depth + depth * wave;
    }
}

// The noise of water: a bed and bubbles that rise in pitch as they burst.
void Water(Canvas& c, float lowHz, float highHz, float amp, int bubbles, std::uint32_t seed) {
    AddBed(c, lowHz, highHz, amp, 0.35f, 7.f, seed);
    // A separate generator, so the bubbles stay the same if the bed draws a different amount of
    // noise.
    Noise pick(seed + 101u);
    const float seconds = static_cast<float>(c.s.size()) / c.rate;
    for (int i = 0; i < bubbles; ++i) {
        const float hz = pick.Uniform(900.f, 2600.f);
        // Values in a braced list are evaluated from left to right, so after `hz` the start is
        // drawn first and the level second, on every compiler. On a loop a bubble begun near the
        // end finishes at the start.
        AddTone(c, {.start = pick.Uniform(0.f, seconds),
                    .length = 0.03f,
                    .hz = hz,
                    .endHz = hz * 1.5f,
                    .amp = amp * pick.Uniform(0.15f, 0.4f),
                    .attack = 0.002f,
                    .decay = 0.01f});
    }
}

// A low knock whose pitch sinks to 65 % of where it began, 70 Hz to 45.5 Hz for example. Five
// decay times bring it below 1 % of its level, so the cut is not heard.
void Thump(Canvas& c, float at, float hz, float amp, float decay = 0.06f) {
    AddTone(c, {.start = at,
                .length = decay * 5.f,
                .hz = hz,
                .endHz = hz * 0.65f,
                .amp = amp,
                .attack = 0.002f,
                .decay = decay});
}

// A few milliseconds of bright noise give the snap, and a short tone at half the level gives the
// click its pitch.
void Click(Canvas& c, float at, float hz, float amp, std::uint32_t seed) {
    AddBurst(c, {.start = at,
                 .length = 0.02f,
                 .lowHz = 1500.f,
                 .highHz = 9000.f,
                 .amp = amp,
                 .decay = 0.003f,
                 .seed = seed});
    AddTone(c, {.start = at, .length = 0.03f, .hz = hz, .amp = amp * 0.5f, .decay = 0.006f});
}

// Three tones whose ratios, 1 to 2.76 to 5.4, are not whole numbers, which makes the sound
// metallic rather than like a string. The higher ones are weaker and die away faster, so a bright
// strike mellows into the lowest tone: for 1320 Hz the others lie near 3643 and 7128 Hz.
void Bell(Canvas& c, float at, float hz, float amp, float decay) {
    AddTone(c, {.start = at, .length = decay * 5.f, .hz = hz, .amp = amp, .decay = decay});
    AddTone(c, {.start = at,
                .length = decay * 2.f,
                .hz = hz * 2.76f,
                .amp = amp * 0.3f,
                .decay = decay * 0.35f});
    AddTone(c, {.start = at,
                .length = decay,
                .hz = hz * 5.4f,
                .amp = amp * 0.12f,
                .decay = decay * 0.15f});
}

// A door's creak: a rough tone swept up, in short grains.
void Creak(Canvas& c, float at, float length, float hz, float amp, std::uint32_t seed) {
    Noise jitter(seed);
    // About 55 grains a second: 0.3 s gives 16. They start some 18 ms apart and last 30 ms, so
    // they overlap into one rough sound. A length too short for a single grain writes nothing, and
    // the division below is not reached.
    const int grains = static_cast<int>(length * 55.f);
    for (int g = 0; g < grains; ++g) {
        const float u = static_cast<float>(g) / static_cast<float>(grains);
        // Climbs towards 35 % above `hz`, with a random 4 % either way per grain for the
        // roughness.
        const float f = hz * (1.f + 0.35f * u) * jitter.Uniform(0.96f, 1.04f);
        const float shape = 4.f * u * (1.f - u);  // swells and fades
        // Four harmonics, each weaker in proportion to its number, give the grain a buzzing edge.
        for (int k = 1; k <= 4; ++k)
            AddTone(c, {.start = at + length * u,
                        .length = 0.03f,
                        .hz = f * static_cast<float>(k),
                        .amp = amp * shape / static_cast<float>(k),
                        .attack = 0.003f,
                        .decay = 0.01f});
    }
}

// One effect: how long its canvas is, whether it wraps, and the function that fills it. `make`
// gets an empty canvas and need not care about the overall level, since `peak` is applied
// afterwards.
struct Recipe {
    const char* name;
    float seconds;
    bool loop;
    float peak;  // the level it is brought to: all under half of full scale
    std::function<void(Canvas&)> make;
};

// The table is built once and not changed afterwards, so pointers into it stay valid. Building it
// renders nothing; the functions run when an effect is asked for. Its order is also the order of
// EffectNames.
const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = {
        // The timed chores.
        {"tap_water", 2.f, true, 0.32f, [](Canvas& c) { Water(c, 1400.f, 6000.f, 0.5f, 40, 11); }},
        {"shower", 2.f, true, 0.32f,
         [](Canvas& c) {
             AddBed(c, 350.f, 7500.f, 0.5f, 0.2f, 5.f, 21);
             Noise pick(22);
             // Single drops over the bed, each with its own seed so they are not copies of one
             // another. Those that start close to 2 s wrap round to the beginning.
             for (int i = 0; i < 160; ++i)
                 AddBurst(c, {.start = pick.Uniform(0.f, 2.f),
                              .length = 0.01f,
                              .lowHz = 2500.f,
                              .highHz = 9000.f,
                              .amp = pick.Uniform(0.1f, 0.3f),
                              .decay = 0.002f,
                              .seed = 23u + static_cast<std::uint32_t>(i)});
         }},
        {"brushing", 2.f, true, 0.26f,
         [](Canvas& c) {
             AddBed(c, 2500.f, 8000.f, 0.6f, 0.2f, 9.f, 31);
             // Eight strokes in 2 s, four a second, with the noise falling to 15 % between them.
             Strokes(c, 8, 0.85f);
         }},
        {"face_wash", 2.f, true, 0.3f,
         [](Canvas& c) {
             Water(c, 700.f, 4000.f, 0.18f, 12, 41);
             // The splashes lie 0.67, 0.64 and, across the turn of the loop, 0.69 s apart,
             // slightly uneven so they do not tick like a clock.
             for (float at : {0.05f, 0.72f, 1.36f})
                 AddBurst(c, {.start = at,
                              .length = 0.5f,
                              .lowHz = 500.f,
                              .highHz = 4500.f,
                              .amp = 0.7f,
                              .attack = 0.02f,
                              .decay = 0.12f,
                              .seed = 42});
         }},
        {"perfume_spray", 1.2f, true, 0.26f,
         [](Canvas& c) {
             Click(c, 0.f, 2200.f, 0.3f, 51);
             // The spray ends 0.46 s into a 1.2 s loop; the silence after it is the pause before
             // the next puff.
             AddBurst(c, {.start = 0.01f,
                          .length = 0.45f,
                          .lowHz = 3500.f,
                          .highHz = 11000.f,
                          .amp = 0.8f,
                          .attack = 0.015f,
                          .decay = 0.06f,
                          .hold = 0.22f,
                          .seed = 52});
         }},
        {"treadmill", 1.6f, true, 0.32f,
         [](Canvas& c) {
             AddHum(c, 100.f, {0.4f, 0.2f, 0.1f, 0.05f}, 0.5f);
             AddBed(c, 60.f, 800.f, 0.25f, 0.3f, 4.f, 61);
             // Four steps 0.4 s apart fill the 1.6 s exactly, so the first step of the next round
             // falls on the beat. Changing the length means changing the spacing too.
             for (int i = 0; i < 4; ++i) {
                 Thump(c, 0.4f * static_cast<float>(i), 70.f, 0.8f, 0.05f);
                 AddBurst(c, {.start = 0.4f * static_cast<float>(i),
                              .length = 0.12f,
                              .lowHz = 80.f,
                              .highHz = 600.f,
                              .amp = 0.5f,
                              .decay = 0.03f,
                              .seed = 62u + static_cast<std::uint32_t>(i)});
             }
         }},
        {"toilet_flush", 3.f, false, 0.32f,
         [](Canvas& c) {
             Click(c, 0.f, 900.f, 0.5f, 71);
             Noise noise(72);
             Band band(150.f, 1200.f, c.rate);
             for (std::size_t i = 0; i < c.s.size(); ++i) {
                 const float t = static_cast<float>(i) / c.rate;
                 // Darkens the rush from 1400 Hz at the start to 350 Hz at 3 s. Once every 64
                 // samples is fine enough for so slow a sweep and saves computing an exponential
                 // for each sample.
                 if (i % 64 == 0) band.SetHigh(1400.f - 350.f * t, c.rate);
                 // Rises over 0.15 s, stays full until 2.1 s, then falls in a line that reaches
                 // zero at 3 s, the length of the canvas. The constants have to follow if that
                 // length changes.
                 const float env = std::min(1.f, t / 0.15f) * (t < 2.1f ? 1.f : (3.f - t) / 0.9f);
                 c.Add(i, band(noise()) * env * 0.8f);
             }
             Noise pick(73);
             for (int i = 0; i < 25; ++i) {
                 const float hz = pick.Uniform(200.f, 600.f);
                 AddTone(c, {.start = pick.Uniform(0.3f, 2.6f),
                             .length = 0.06f,
                             .hz = hz,
                             .endHz = hz * 1.6f,
                             .amp = 0.2f,
                             .attack = 0.004f,
                             .decay = 0.02f});
             }
         }},
        // The machines.
        {"coffee_machine", 2.f, true, 0.32f,
         [](Canvas& c) {
             // The zero entries skip the even multiples, leaving 50, 150 and 250 Hz.
             AddHum(c, 50.f, {0.3f, 0.f, 0.15f, 0.f, 0.08f}, 0.5f);
             AddBed(c, 3000.f, 9000.f, 0.1f, 0.3f, 3.f, 81);
             Noise pick(82);
             for (int i = 0; i < 30; ++i) {
                 const float hz = pick.Uniform(250.f, 800.f);
                 // A bubble may start as late as 2 s, the loop's end; the canvas wraps it to the
                 // start.
                 AddTone(c, {.start = pick.Uniform(0.f, 2.f),
                             .length = 0.09f,
                             .hz = hz,
                             .endHz = hz * 1.8f,
                             .amp = pick.Uniform(0.2f, 0.45f),
                             .attack = 0.005f,
                             .decay = 0.025f});
             }
         }},
        {"coffee_pour", 1.f, true, 0.22f,
         [](Canvas& c) { AddBed(c, 450.f, 2500.f, 0.6f, 0.4f, 11.f, 91); }},
        {"microwave_hum", 1.f, true, 0.22f,
         [](Canvas& c) {
             AddHum(c, 120.f, {0.4f, 0.25f, 0.12f, 0.06f}, 0.5f);
             AddBed(c, 200.f, 1500.f, 0.2f, 0.2f, 2.f, 101);
         }},
        {"microwave_ding", 1.6f, false, 0.38f,
         [](Canvas& c) { Bell(c, 0.f, 1320.f, 0.6f, 0.45f); }},
        {"oven_fan", 1.f, true, 0.2f,
         [](Canvas& c) {
             AddBed(c, 180.f, 1400.f, 0.5f, 0.15f, 3.f, 111);
             AddHum(c, 160.f, {0.2f, 0.05f}, 0.5f);
         }},
        {"oven_door", 0.7f, false, 0.38f,
         [](Canvas& c) {
             // The hinge creaks for 0.3 s, then after a short gap the thump and the noise land
             // together at 0.38 s as the door hits its stop.
             Creak(c, 0.f, 0.3f, 140.f, 0.25f, 121);
             Thump(c, 0.38f, 90.f, 0.7f, 0.07f);
             AddBurst(c, {.start = 0.38f,
                          .length = 0.2f,
                          .lowHz = 150.f,
                          .highHz = 1500.f,
                          .amp = 0.4f,
                          .decay = 0.04f,
                          .seed = 122});
         }},
        {"toaster_pop", 0.5f, false, 0.42f,
         [](Canvas& c) {
             Click(c, 0.f, 2400.f, 0.6f, 131);
             AddTone(c, {.start = 0.005f,
                         .length = 0.3f,
                         .hz = 850.f,
                         .endHz = 800.f,
                         .amp = 0.3f,
                         .decay = 0.08f});
             AddTone(c,
                     {.start = 0.005f, .length = 0.2f, .hz = 1270.f, .amp = 0.15f, .decay = 0.05f});
             // A second, duller noise 0.16 s after the spring's click.
             AddBurst(c, {.start = 0.16f,
                          .length = 0.12f,
                          .lowHz = 300.f,
                          .highHz = 2500.f,
                          .amp = 0.3f,
                          .decay = 0.03f,
                          .seed = 132});
         }},
        {"fridge_open", 0.5f, false, 0.36f,
         [](Canvas& c) {
             AddBurst(c, {.start = 0.f,
                          .length = 0.25f,
                          .lowHz = 60.f,
                          .highHz = 500.f,
                          .amp = 0.9f,
                          .attack = 0.01f,
                          .decay = 0.06f,
                          .seed = 141});
             Thump(c, 0.f, 120.f, 0.4f, 0.05f);
         }},
        {"fridge_close", 0.4f, false, 0.38f,
         [](Canvas& c) {
             Thump(c, 0.f, 80.f, 0.8f, 0.07f);
             AddBurst(c, {.start = 0.f,
                          .length = 0.15f,
                          .lowHz = 80.f,
                          .highHz = 700.f,
                          .amp = 0.5f,
                          .decay = 0.04f,
                          .seed = 151});
             // Two faint bells shortly after the thump, a rattle of things inside.
             Bell(c, 0.04f, 2200.f, 0.12f, 0.05f);
             Bell(c, 0.075f, 3100.f, 0.08f, 0.04f);
         }},
        {"microwave_door", 0.3f, false, 0.32f,
         [](Canvas& c) {
             Click(c, 0.f, 1800.f, 0.6f, 161);
             Click(c, 0.09f, 1500.f, 0.5f, 162);
         }},
        {"dvd_tray", 0.9f, false, 0.28f,
         [](Canvas& c) {
             // Attack and hold together last 0.47 s, so the motor noise runs evenly and falls off
             // just before the click and thump at 0.6 s.
             AddBurst(c, {.start = 0.f,
                          .length = 0.6f,
                          .lowHz = 700.f,
                          .highHz = 2200.f,
                          .amp = 0.4f,
                          .attack = 0.05f,
                          .decay = 0.05f,
                          .hold = 0.42f,
                          .seed = 171});
             AddTone(c, {.start = 0.f,
                         .length = 0.6f,
                         .hz = 420.f,
                         .endHz = 380.f,
                         .amp = 0.2f,
                         .attack = 0.05f,
                         .decay = 0.3f});
             Click(c, 0.6f, 1100.f, 0.5f, 172);
             Thump(c, 0.6f, 160.f, 0.3f, 0.03f);
         }},
        {"phone", 0.8f, false, 0.32f,
         [](Canvas& c) {
             Bell(c, 0.f, 1046.5f, 0.5f, 0.22f);
             Bell(c, 0.16f, 1568.f, 0.5f, 0.3f);
         }},
        // The house and the hands.
        {"door_open", 0.75f, false, 0.32f,
         [](Canvas& c) {
             Click(c, 0.f, 1300.f, 0.3f, 181);
             Creak(c, 0.06f, 0.55f, 230.f, 0.4f, 182);
         }},
        {"door_close", 0.4f, false, 0.42f,
         [](Canvas& c) {
             // The thump would last 0.45 s; the part past the 0.4 s canvas is dropped.
             Thump(c, 0.f, 70.f, 0.9f, 0.09f);
             AddBurst(c, {.start = 0.f,
                          .length = 0.2f,
                          .lowHz = 100.f,
                          .highHz = 700.f,
                          .amp = 0.5f,
                          .decay = 0.05f,
                          .seed = 191});
             Click(c, 0.05f, 1400.f, 0.4f, 192);
         }},
        {"box_lid", 0.35f, false, 0.32f,
         [](Canvas& c) {
             AddBurst(c, {.start = 0.f,
                          .length = 0.25f,
                          .lowHz = 120.f,
                          .highHz = 1200.f,
                          .amp = 0.7f,
                          .attack = 0.004f,
                          .decay = 0.05f,
                          .seed = 201});
             Thump(c, 0.f, 110.f, 0.5f, 0.05f);
         }},
        {"step_wood", 0.18f, false, 0.28f,
         [](Canvas& c) {
             Thump(c, 0.f, 110.f, 0.8f, 0.035f);
             AddBurst(c, {.start = 0.f,
                          .length = 0.1f,
                          .lowHz = 300.f,
                          .highHz = 2000.f,
                          .amp = 0.5f,
                          .attack = 0.002f,
                          .decay = 0.02f,
                          .seed = 211});
         }},
        {"step_tiles", 0.15f, false, 0.28f,
         [](Canvas& c) {
             AddBurst(c, {.start = 0.f,
                          .length = 0.08f,
                          .lowHz = 1500.f,
                          .highHz = 8000.f,
                          .amp = 0.6f,
                          .decay = 0.012f,
                          .seed = 221});
             AddTone(c,
                     {.start = 0.f, .length = 0.05f, .hz = 1900.f, .amp = 0.25f, .decay = 0.008f});
             Thump(c, 0.f, 140.f, 0.3f, 0.02f);
         }},
        {"step_rug", 0.2f, false, 0.18f,
         [](Canvas& c) {
             AddBurst(c, {.start = 0.f,
                          .length = 0.18f,
                          .lowHz = 80.f,
                          .highHz = 700.f,
                          .amp = 0.8f,
                          .attack = 0.012f,
                          .decay = 0.045f,
                          .seed = 231});
         }},
        {"pick_up", 0.22f, false, 0.28f,
         [](Canvas& c) {
             AddBurst(c, {.start = 0.f,
                          .length = 0.2f,
                          .lowHz = 500.f,
                          .highHz = 2500.f,
                          .amp = 0.5f,
                          .attack = 0.05f,
                          .decay = 0.04f,
                          .seed = 241});
             AddTone(c, {.start = 0.f,
                         .length = 0.15f,
                         .hz = 520.f,
                         .endHz = 820.f,
                         .amp = 0.3f,
                         .attack = 0.02f,
                         .decay = 0.05f});
         }},
        {"put_down", 0.16f, false, 0.28f,
         [](Canvas& c) {
             AddTone(c, {.start = 0.f, .length = 0.12f, .hz = 600.f, .amp = 0.3f, .decay = 0.025f});
             AddBurst(c, {.start = 0.f,
                          .length = 0.08f,
                          .lowHz = 200.f,
                          .highHz = 2000.f,
                          .amp = 0.5f,
                          .decay = 0.015f,
                          .seed = 251});
             Thump(c, 0.f, 150.f, 0.4f, 0.03f);
         }},
        {"drop_basket", 0.32f, false, 0.32f,
         [](Canvas& c) {
             Noise pick(261);
             // Six crackles scattered over the first 70 ms, each with its own seed, so they blur
             // into one crunch.
             for (int i = 0; i < 6; ++i)
                 AddBurst(c, {.start = pick.Uniform(0.f, 0.07f),
                              .length = 0.05f,
                              .lowHz = 1500.f,
                              .highHz = 4500.f,
                              .amp = 0.35f,
                              .decay = 0.008f,
                              .seed = 262u + static_cast<std::uint32_t>(i)});
             Thump(c, 0.f, 130.f, 0.6f, 0.05f);
         }},
        {"drop_box", 0.3f, false, 0.32f,
         [](Canvas& c) {
             Thump(c, 0.f, 95.f, 0.8f, 0.07f);
             AddBurst(c, {.start = 0.f,
                          .length = 0.2f,
                          .lowHz = 100.f,
                          .highHz = 900.f,
                          .amp = 0.5f,
                          .decay = 0.05f,
                          .seed = 271});
         }},
        {"egg_click", 0.1f, false, 0.3f,
         [](Canvas& c) {
             AddTone(c,
                     {.start = 0.f, .length = 0.08f, .hz = 2900.f, .amp = 0.5f, .decay = 0.012f});
             AddTone(c,
                     {.start = 0.f, .length = 0.06f, .hz = 4300.f, .amp = 0.3f, .decay = 0.008f});
             AddBurst(c, {.start = 0.f,
                          .length = 0.02f,
                          .lowHz = 4000.f,
                          .highHz = 12000.f,
                          .amp = 0.4f,
                          .decay = 0.003f,
                          .seed = 281});
         }},
        {"rubbing", 0.35f, false, 0.22f,
         [](Canvas& c) {
             AddBurst(c, {.start = 0.f,
                          .length = 0.34f,
                          .lowHz = 1200.f,
                          .highHz = 3600.f,
                          .amp = 0.6f,
                          .attack = 0.08f,
                          .decay = 0.05f,
                          .hold = 0.12f,
                          .seed = 291});
             // Must follow the burst, as it only shapes what is already there: two strokes that
             // dip to half the level.
             Strokes(c, 2, 0.5f);
         }},
        {"chop", 0.9f, true, 0.32f,
         [](Canvas& c) {
             // One cut per turn of the loop, so the 0.9 s length is what sets the pace of the
             // chopping.
             Thump(c, 0.f, 220.f, 0.6f, 0.04f);
             AddBurst(c, {.start = 0.f,
                          .length = 0.12f,
                          .lowHz = 800.f,
                          .highHz = 3200.f,
                          .amp = 0.5f,
                          .decay = 0.025f,
                          .seed = 301});
         }},
        // Drinking from the bottle, eating the sandwich.
        {"drink", 1.1f, false, 0.28f,
         [](Canvas& c) {
             // Three swallows, each a low thump followed 30 ms later by a short tone rising from
             // 480 to 820 Hz.
             for (float at : {0.f, 0.35f, 0.7f}) {
                 Thump(c, at, 180.f, 0.6f, 0.05f);
                 AddTone(c, {.start = at + 0.03f,
                             .length = 0.06f,
                             .hz = 480.f,
                             .endHz = 820.f,
                             .amp = 0.25f,
                             .attack = 0.005f,
                             .decay = 0.02f});
             }
         }},
        {"eat", 0.9f, false, 0.26f,
         [](Canvas& c) {
             Noise pick(321);
             // Three bites of five crunches. The bites reuse the same five seeds, but `pick` runs
             // on across them, so their timing and levels differ.
             for (float at : {0.f, 0.3f, 0.6f})
                 for (int i = 0; i < 5; ++i)
                     AddBurst(c, {.start = at + pick.Uniform(0.f, 0.06f),
                                  .length = 0.05f,
                                  .lowHz = 900.f,
                                  .highHz = 5000.f,
                                  .amp = pick.Uniform(0.3f, 0.6f),
                                  .decay = 0.012f,
                                  .seed = 322u + static_cast<std::uint32_t>(i)});
         }},
        // Rewards and the level's end.
        {"gems", 1.1f, false, 0.3f,
         [](Canvas& c) {
             const float notes[] = {1318.5f, 1568.f, 1975.5f, 2637.f};
             // The bells start 0.08 s apart and ring over each other. Each is written for 1.4 s,
             // more than the canvas holds, so the end is cut and left to Finish to smooth.
             for (int i = 0; i < 4; ++i)
                 Bell(c, 0.08f * static_cast<float>(i), notes[i], 0.4f, 0.28f);
             Noise pick(311);
             for (int i = 0; i < 10; ++i)
                 AddTone(c, {.start = pick.Uniform(0.1f, 0.7f),
                             .length = 0.06f,
                             .hz = pick.Uniform(3500.f, 6000.f),
                             .amp = 0.06f,
                             .decay = 0.02f});
         }},
        {"score_count", 0.7f, false, 0.2f,
         [](Canvas& c) {
             // Twelve ticks climbing from 1500 to 2160 Hz, the last one at 0.55 s.
             for (int i = 0; i < 12; ++i)
                 AddTone(c, {.start = 0.05f * static_cast<float>(i),
                             .length = 0.05f,
                             .hz = 1500.f + 60.f * static_cast<float>(i),
                             .amp = 0.5f,
                             .decay = 0.01f});
         }},
        {"level_end", 2.f, false, 0.34f,
         [](Canvas& c) {
             const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
             for (int i = 0; i < 4; ++i)
                 Bell(c, 0.13f * static_cast<float>(i), notes[i], 0.35f, 0.35f);
             // After the four bells have entered one by one, the same notes come in together as a
             // soft chord. It ends at 1.95 s, just inside the 2 s canvas.
             for (float hz : notes)
                 AddTone(c, {.start = 0.55f,
                             .length = 1.4f,
                             .hz = hz,
                             .amp = 0.12f,
                             .attack = 0.05f,
                             .decay = 0.45f});
         }},
    };
    return recipes;
}

// Matches the whole name exactly, case included, and gives null for an unknown one. The pointer
// leads into the static table, so the caller may keep it but does not own it.
const Recipe* Find(const std::string& name) {
    for (const Recipe& r : Recipes())
        if (name == r.name) return &r;
    return nullptr;
}

// No jump where a one-shot begins or ends, and the level brought to the recipe's peak.
void Finish(std::vector<float>& s, float peak, bool loop, int rate) {
    float most = 0.f;
    for (float v : s)
        most = std::max(most, std::abs(v));
    // A silent or empty buffer is left as it is: there is no level to scale from, and the code
    // below needs at least one sample.
    if (most <= 0.f) return;
    const float gain = peak / most;
    for (float& v : s)
        v *= gain;
    // A loop must not fade, or each turn would have a dip in it; its layers take care of the join
    // themselves.
    if (loop) return;
    // 5 ms, 240 samples at 48000 Hz, but never more than a quarter of the sound.
    const std::size_t fade = std::min(s.size() / 4, static_cast<std::size_t>(rate / 200));
    for (std::size_t i = 0; i < fade; ++i) {
        const float w = static_cast<float>(i) / static_cast<float>(fade);
        // Counts back from the end: the last sample is multiplied by 0, and earlier ones by
        // steadily more.
        s[s.size() - 1 - i] *= w;
    }
    s[0] = 0.f;
}

}  // namespace

// The names in table order, collected on the first call; the reference stays valid afterwards.
const std::vector<std::string>& EffectNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Recipe& r : Recipes())
            out.emplace_back(r.name);
        return out;
    }();
    return names;
}

bool IsEffect(const std::string& name) {
    return Find(name) != nullptr;
}

// False for an unknown name as well as for a one-shot; IsEffect tells the two apart.
bool IsLoopingEffect(const std::string& name) {
    const Recipe* r = Find(name);
    return r && r->loop;
}

// The length the recipe asks for, without rendering it; 0 for an unknown name.
float EffectSeconds(const std::string& name) {
    const Recipe* r = Find(name);
    return r ? r->seconds : 0.f;
}

EffectSound RenderEffect(const std::string& name, int sampleRate) {
    EffectSound out;
    out.sampleRate = sampleRate;
    const Recipe* r = Find(name);
    // For an unknown name or a rate under 8000 the result carries the sample rate but no rendered
    // sound, so callers should check for samples before playing it.
    if (!r || sampleRate < 8000) return out;
    Canvas canvas(r->seconds, sampleRate, r->loop);
    // The seeds are constants, so the same name and rate fill the canvas with the same samples.
    // Nothing is cached here: each call renders the effect anew.
    r->make(canvas);
    // Has to wait until all layers are mixed, because the gain comes from the loudest sample of
    // the sum.
    Finish(canvas.s, r->peak, r->loop, sampleRate);
    out.samples = std::move(canvas.s);
    out.loop = r->loop;
    return out;
}

}  // namespace engine::music
