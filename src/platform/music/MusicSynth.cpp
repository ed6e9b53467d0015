/*
 * Plays the score by cutting each requested block at note starts. The constructor turns beats into
 * frames and sorts the notes into events_. Render then walks that list with next_, hands due notes
 * to Trigger, and lets RenderChunk mix the stretch up to the next start. position_ runs on without
 * end while passStart_ moves forward by one loop length per pass, so voices and reverb are not
 * reset at the loop point.
 */
#include "platform/music/MusicSynth.h"

#include <algorithm>
#include <cmath>

namespace engine::music {
namespace {

constexpr int kVoices = 64;
constexpr int kChunk = 256;
constexpr float kMaster = 0.33f;

// Keeps the mix inside -1..1 without a hard edge: untouched up to 0.8, then bent smoothly.
float Soften(float x) {
    // The bend meets the straight part with the same slope and nears 1 without reaching it in
    // exact arithmetic: an input of 1.0 gives t = 1 and comes out as 0.9.
    const float a = std::abs(x);
    if (a <= 0.8f) return x;
    const float t = (a - 0.8f) / 0.2f;
    const float y = 0.8f + 0.2f * t / (1.f + t);
    return x < 0.f ? -y : y;
}

// A small, fixed scatter of loudness so repeated notes do not sound stamped.
float Scatter(std::uint32_t i) {
    i = (i ^ 61u) ^ (i >> 16);
    i *= 9u;
    i ^= i >> 4;
    i *= 0x27d4eb2du;
    i ^= i >> 15;
    return static_cast<float>(i & 0xFFFFu) / 65535.f;
}

}  // namespace

MusicSynth::MusicSynth(const Score& score, int sampleRate)
    : sampleRate_(std::clamp(sampleRate, 8000, 96000)), reverb_(sampleRate_) {
    const double framesPerBeat = sampleRate_ * 60.0 / std::max(score.tempo, 1.0);
    // At 32000 Hz and 120 beats per minute a beat is 16000 frames, so 32 beats make 512000. At
    // least one frame is kept because Render steps from pass to pass by this length.
    loopFrames_ = std::max<std::int64_t>(1, std::llround(score.LengthBeats() * framesPerBeat));
    for (const ScorePart& part : score.parts) {
        // Equal-power pan.
        const float p = (std::clamp(part.pan, -1.f, 1.f) + 1.f) * 0.5f;
        VoiceMix mix;
        mix.left = part.gain * std::sqrt(1.f - p);
        mix.right = part.gain * std::sqrt(p);
        mix.send = part.gain * part.reverb;
        mixes_.push_back(mix);
    }
    std::uint32_t index = 0;
    for (const ScoreNote& n : score.notes) {
        Event e;
        e.start =
            std::clamp<std::int64_t>(std::llround(n.beat * framesPerBeat), 0, loopFrames_ - 1);
        e.part = std::clamp(n.part, 0, static_cast<int>(score.parts.size()) - 1);
        e.note.kind = score.parts.empty() ? VoiceKind::EPiano
                                          : score.parts[static_cast<std::size_t>(e.part)].voice;
        e.note.pitch = n.pitch;
        // The scatter depends on the note's place in the score, so it is the same in every pass;
        // it takes off at most a tenth of the velocity.
        e.note.velocity = std::clamp(n.velocity, 0.f, 1.f) * (0.9f + 0.1f * Scatter(index));
        e.note.holdFrames = std::max<std::int64_t>(1, std::llround(n.beats * framesPerBeat));
        e.note.seed = 0x9E3779B9u * (index + 1);
        events_.push_back(e);
        ++index;
    }
    // Render moves through the events by index and needs their starts ascending. Notes with the
    // same start keep the score's order.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const Event& a, const Event& b) { return a.start < b.start; });
    voices_.assign(kVoices, SynthVoice(sampleRate_));
    dryL_.resize(kChunk);
    dryR_.resize(kChunk);
    wetL_.resize(kChunk);
    wetR_.resize(kChunk);
}

void MusicSynth::Restart() {
    voices_.assign(kVoices, SynthVoice(sampleRate_));
    // Without this the old echoes would sound on over the new start.
    reverb_.Clear();
    position_ = passStart_ = 0;
    next_ = 0;
}

void MusicSynth::Trigger(const Event& event) {
    // A free voice, else the quietest one (which starts from its own level, so no click).
    SynthVoice* voice = &voices_[0];
    for (SynthVoice& v : voices_) {
        if (!v.Active()) {
            voice = &v;
            break;
        }
        if (v.Level() < voice->Level()) voice = &v;
    }
    voice->Start(event.note,
                 mixes_.empty() ? VoiceMix{} : mixes_[static_cast<std::size_t>(event.part)]);
}

void MusicSynth::RenderChunk(float* stereo, int frames) {
    // The scratch buffers hold kChunk frames, so `frames` must not exceed that.
    std::fill_n(dryL_.begin(), frames, 0.f);
    std::fill_n(dryR_.begin(), frames, 0.f);
    std::fill_n(wetL_.begin(), frames, 0.f);
    std::fill_n(wetR_.begin(), frames, 0.f);
    for (SynthVoice& v : voices_)
        v.Render(dryL_.data(), dryR_.data(), wetL_.data(), wetR_.data(), frames);
    reverb_.Process(wetL_.data(), wetR_.data(), frames);
    for (int i = 0; i < frames; ++i) {
        stereo[2 * i] = Soften(kMaster * (dryL_[i] + wetL_[i]));
        stereo[2 * i + 1] = Soften(kMaster * (dryR_[i] + wetR_[i]));
    }
}

void MusicSynth::Render(float* stereo, int frames) {
    int done = 0;
    while (done < frames) {
        // Start every note due at this frame; past the last one, the next pass begins.
        std::int64_t due = 0;
        for (;;) {
            if (events_.empty()) {
                due = position_ + kChunk;
                break;
            }
            if (next_ == events_.size()) {
                // With a loop of 1000 frames and starts at 0 and 600, the wait after the second
                // note lasts until frame 1000. Then passStart_ becomes 1000 and the first event is
                // due again.
                if (passStart_ + loopFrames_ + events_[0].start > position_) {
                    due = passStart_ + loopFrames_ + events_[0].start;
                    break;
                }
                passStart_ += loopFrames_;
                next_ = 0;
            }
            due = passStart_ + events_[next_].start;
            if (due > position_) break;
            Trigger(events_[next_++]);
        }
        // `due` lies past position_ whenever the inner loop ends, so a chunk has at least one
        // frame and the outer loop moves on.
        const int chunk =
            static_cast<int>(std::min<std::int64_t>({frames - done, kChunk, due - position_}));
        RenderChunk(stereo + 2 * done, chunk);
        position_ += chunk;
        done += chunk;
    }
}

}  // namespace engine::music
