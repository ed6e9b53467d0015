/*
 * Turns one note at a time into samples: a tone from table sines, noise or a delay line, shaped by
 * an envelope and added to a dry and a reverb bus. Start sets up the state that the note's kind
 * needs. Render then steps the envelope once per frame, takes a raw sample from Next, or from
 * NextStereo for the pad, and scales it by level and velocity. Once the note is inaudible Render
 * switches the voice off, and it adds nothing more until the next Start.
 */
#include "platform/music/SynthVoice.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/math/Elementary.h"

namespace engine::music {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr float kSilent = 1e-4f;  // -80 dB: a voice this quiet is over

// A sine table read with linear interpolation: far cheaper than a sine per sample, and the
// same bits on every build.
class SineTable {
public:
    SineTable() {
        // One entry more than kSize, so that interpolating from the last index, 4095, can read
        // table_[4096] without a wrap test.
        for (std::size_t i = 0; i <= kSize; ++i)
            table_[i] = static_cast<float>(math::Sin(kTwoPi * static_cast<double>(i) / kSize));
    }
    // The top 12 bits of the phase pick the entry, the low 20 the way to the next: phase
    // 0x40000000, a quarter cycle, gives entry 1024 and fraction 0. Phases wrap by unsigned
    // overflow, so a running oscillator needs no range check.
    float operator()(std::uint32_t phase) const {
        const std::uint32_t i = phase >> kFracBits;
        const float f = static_cast<float>(phase & kFracMask) * (1.f / (1u << kFracBits));
        return table_[i] + (table_[i + 1] - table_[i]) * f;
    }

private:
    static constexpr std::uint32_t kBits = 12, kFracBits = 32 - kBits;
    static constexpr std::uint32_t kFracMask = (1u << kFracBits) - 1u;
    static constexpr std::size_t kSize = std::size_t{1} << kBits;
    std::array<float, kSize + 1> table_{};
};

const SineTable& Sine() {
    static const SineTable table;
    return table;
}

// A phase step of `hz` at this rate.
std::uint32_t Step(double hz, int sampleRate) {
    // The cap keeps each partial below half the sample rate. 440 Hz at 32 kHz is 0.01375 cycles
    // per sample, a step of 59055800.
    const double cycles = std::clamp(hz / sampleRate, 0.0, 0.49);
    return static_cast<std::uint32_t>(cycles * 4294967296.0);
}

// The per-sample factor that falls to 1/e in `seconds`.
float Fall(double seconds, int sampleRate) {
    // The floor of 0.1 ms keeps a time of zero from dividing by zero.
    return static_cast<float>(math::Exp(-1.0 / (std::max(seconds, 1e-4) * sampleRate)));
}

double Hz(int pitch) {
    return 440.0 * math::Pow(2.0, (pitch - 69) / 12.0);
}

float Noise(std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    // The low bits of such a generator repeat soonest, so bits 8 to 23 are used; they map to -1 up
    // to just under 1.
    return static_cast<float>((state >> 8) & 0xFFFFu) / 32768.f - 1.f;
}

// Adds a phase offset of `cycles` (may be negative) to a phase.
std::uint32_t Offset(std::uint32_t phase, float cycles) {
    // A negative float must not be cast straight to unsigned, so it goes through int64 and wraps:
    // -0.25 cycles becomes 0xC0000000, three quarters of a cycle forward.
    return phase + static_cast<std::uint32_t>(static_cast<std::int64_t>(cycles * 4294967296.f));
}

}  // namespace

SynthVoice::SynthVoice(int sampleRate) : sampleRate_(sampleRate) {
    // Room for one period of about 40 Hz (802 samples at 32 kHz), allocated once so that Start
    // need not allocate.
    line_.resize(static_cast<std::size_t>(sampleRate / 40) + 2);
}

void SynthVoice::Start(const VoiceNote& note, const VoiceMix& mix) {
    const int sr = sampleRate_;
    const double hz = Hz(note.pitch);
    // A voice taken over while still sounding starts from where it is, so it never clicks.
    attackFrom_ = active_ ? level_ : 0.f;
    active_ = true;
    kind_ = note.kind;
    mix_ = mix;
    velocity_ = note.velocity;
    hold_ = std::max<std::int64_t>(note.holdFrames, 1);
    noise_ = note.seed | 1u;
    filter_ = last_ = 0.f;
    phase_[0] = phase_[1] = phase_[2] = 0;
    level_ = attackFrom_;
    double attack = 0.004, decay = 1.0, release = 0.1;
    // Kinds that leave this at 0 die away even while the key is held; the pad and the bass set a
    // level to rest on.
    sustain_ = 0.f;
    switch (kind_) {
        case VoiceKind::EPiano:
            // Two-operator FM: the bell-like bite of the attack fades, the round tone stays.
            step_[0] = Step(hz, sr);
            step_[1] = Step(hz, sr);
            step_[2] = Step(hz * 2.0, sr);
            // Low notes ring longer: 2.4 s at pitch 60, 1.2 s at 84, 4.8 s at 36.
            decay = 2.4 * math::Pow(2.0, -(note.pitch - 60) / 24.0);
            release = 0.16;
            bright_ = 0.55f + 0.5f * velocity_;
            brightDecay_ = Fall(0.35, sr);
            break;
        case VoiceKind::Pad:
            // Step 0 is the left side and step 1 the right, about 6 cents below and above the
            // note: 438.5 and 441.5 Hz for 440.
            step_[0] = Step(hz * 0.9966, sr);
            step_[1] = Step(hz * 1.0034, sr);
            step_[2] = Step(hz * 2.0, sr);
            attack = 0.9;
            sustain_ = 1.f;
            decay = 1.0;
            release = 0.9;
            break;
        case VoiceKind::Bass:
            step_[0] = Step(hz, sr);
            step_[1] = Step(hz * 2.0, sr);
            step_[2] = Step(hz * 3.0, sr);
            attack = 0.008;
            sustain_ = 0.45f;
            decay = 0.7;
            release = 0.07;
            break;
        case VoiceKind::Pluck: {
            // A string: a softened burst of noise circling a delay line one period long.
            lineLength_ = std::clamp<std::size_t>(
                static_cast<std::size_t>(std::lround(sr / hz - 0.5)), 2, line_.size());
            for (std::size_t i = 0; i < lineLength_; ++i)
                line_[i] = Noise(noise_);
            // Works in place, so line_[i - 1] is already smoothed and each pass has a decaying
            // tail: 1, 0, 0 becomes 1, 0.5, 0.25.
            for (int pass = 0; pass < 3; ++pass) {
                for (std::size_t i = 1; i < lineLength_; ++i)
                    line_[i] = 0.5f * (line_[i] + line_[i - 1]);
            }
            linePos_ = 0;
            lineDamp_ = 0.997f;
            attack = 0.004;
            decay = 3.0;
            release = 0.25;
            break;
        }
        case VoiceKind::Bell:
            step_[0] = Step(hz, sr);
            step_[1] = Step(hz * 2.76, sr);
            step_[2] = Step(hz * 5.4, sr);
            attack = 0.003;
            decay = 1.5;
            release = 0.5;
            bright_ = 1.f;
            brightDecay_ = Fall(0.25, sr);
            break;
        case VoiceKind::Shaker:
            attack = 0.004;
            decay = 0.035;
            release = 0.03;
            break;
        case VoiceKind::Kick:
            attack = 0.003;
            decay = 0.16;
            release = 0.1;
            glide_ = 1.f;
            glideDecay_ = Fall(0.035, sr);
            break;
    }
    // At least 1, because Render divides by it.
    attackFrames_ = std::max(1, static_cast<int>(attack * sr));
    attackLeft_ = attackFrames_;
    decay_ = Fall(decay, sr);
    release_ = Fall(release, sr);
}

float SynthVoice::Next() {
    const SineTable& sine = Sine();
    switch (kind_) {
        case VoiceKind::EPiano: {
            // The modulator shifts the carrier's phase by up to 0.22 cycles times bright_, which
            // settles at 0.25 and so leaves a mild 0.055.
            const float mod = sine(phase_[1]) * bright_ * 0.22f;
            const float v = sine(Offset(phase_[0], mod)) + 0.12f * bright_ * sine(phase_[2]);
            phase_[0] += step_[0];
            phase_[1] += step_[1];
            phase_[2] += step_[2];
            bright_ = 0.25f + (bright_ - 0.25f) * brightDecay_;
            return v;
        }
        case VoiceKind::Bass: {
            const float v = sine(phase_[0]) + 0.28f * sine(phase_[1]) + 0.08f * sine(phase_[2]);
            phase_[0] += step_[0];
            phase_[1] += step_[1];
            phase_[2] += step_[2];
            return v;
        }
        case VoiceKind::Pluck: {
            const std::size_t next = linePos_ + 1 == lineLength_ ? 0 : linePos_ + 1;
            const float v = line_[linePos_];
            // Averaging neighbours on each trip round the line wears down high partials first, so
            // the string dulls as it fades.
            line_[linePos_] = lineDamp_ * 0.5f * (v + line_[next]);
            linePos_ = next;
            return v;
        }
        case VoiceKind::Bell: {
            const float v =
                sine(phase_[0]) + bright_ * (0.22f * sine(phase_[1]) + 0.06f * sine(phase_[2]));
            phase_[0] += step_[0];
            phase_[1] += step_[1];
            phase_[2] += step_[2];
            bright_ *= brightDecay_;
            return v;
        }
        case VoiceKind::Shaker: {
            // Noise with its lows taken out, then its harsh top softened.
            const float n = Noise(noise_);
            const float high = n - last_;
            last_ = n;
            filter_ += 0.55f * (high - filter_);
            return filter_ * 3.2f;
        }
        case VoiceKind::Kick: {
            const float v = sine(phase_[0]);
            // The pitch drops from 110 Hz towards 46 Hz, so the step is worked out afresh for each
            // sample instead of coming from step_.
            phase_[0] += Step(46.0 + 64.0 * glide_, sampleRate_);
            glide_ *= glideDecay_;
            return v;
        }
        case VoiceKind::Pad:
            break;
    }
    return 0.f;
}

void SynthVoice::NextStereo(float& l, float& r) {
    const SineTable& sine = Sine();
    const float octave = 0.22f * sine(phase_[2]);
    l = sine(phase_[0]) + octave;
    r = sine(phase_[1]) + octave;
    phase_[0] += step_[0];
    phase_[1] += step_[1];
    phase_[2] += step_[2];
}

void SynthVoice::Render(float* dryL, float* dryR, float* wetL, float* wetR, int frames) {
    if (!active_) return;
    const float gain = velocity_;
    for (int i = 0; i < frames; ++i) {
        if (attackLeft_ > 0) {
            // Counted down first, so the last attack frame has t = 1 and reaches full level
            // exactly. The attack also runs to its end when the hold is shorter.
            --attackLeft_;
            const float t = 1.f - static_cast<float>(attackLeft_) / attackFrames_;
            level_ = attackFrom_ + (1.f - attackFrom_) * t;
        } else if (hold_ > 0) {
            level_ = sustain_ + (level_ - sustain_) * decay_;
        } else {
            level_ *= release_;
        }
        if (hold_ > 0) --hold_;
        float l, r;
        if (kind_ == VoiceKind::Pad) {
            NextStereo(l, r);
        } else {
            l = r = Next();
        }
        const float e = level_ * gain;
        l *= e;
        r *= e;
        dryL[i] += l * mix_.left;
        dryR[i] += r * mix_.right;
        wetL[i] += l * mix_.send;
        wetR[i] += r * mix_.send;
        // The attack test matters for slow starts: a pad at 32 kHz begins at 1/28800, already
        // below kSilent. From full level a release of 0.1 s takes about 0.92 s to get here.
        if (attackLeft_ == 0 && level_ < kSilent && (hold_ == 0 || sustain_ == 0.f)) {
            active_ = false;
            return;
        }
    }
}

}  // namespace engine::music
