#pragma once
// One sounding note of the music synthesiser: an electric piano, a pad, a bass, a plucked
// string, a bell or a soft drum, with its own envelope. It renders sample by sample from its
// own state, so cutting the output into blocks of any size gives the same samples.

#include <cstdint>
#include <vector>

#include "platform/music/Score.h"

namespace engine::music {

/// Where a voice sends its sound: the two sides of the dry mix and of the room.
struct VoiceMix {
    float left = 0.5f, right = 0.5f;  ///< dry gains
    float send = 0.f;                 ///< share sent to the reverb
};

/// What a note asks of a voice.
struct VoiceNote {
    VoiceKind kind = VoiceKind::EPiano;
    int pitch = 60;
    float velocity = 0.8f;
    std::int64_t holdFrames = 0;  ///< frames until the key is let go
    std::uint32_t seed = 1;       ///< the noise of plucks and shakers
};

class SynthVoice {
public:
    explicit SynthVoice(int sampleRate);

    void Start(const VoiceNote& note, const VoiceMix& mix);
    bool Active() const { return active_; }
    /// The envelope now (0..1); the quietest voice is the one to give up when all are busy.
    float Level() const { return active_ ? level_ : 0.f; }
    /// Adds `frames` samples to the dry (left, right) and reverb (left, right) buses.
    void Render(float* dryL, float* dryR, float* wetL, float* wetR, int frames);

private:
    float Next();                         // the next sample of the note's tone
    void NextStereo(float& l, float& r);  // the pad's two detuned sides

    int sampleRate_;
    bool active_ = false;
    VoiceKind kind_ = VoiceKind::EPiano;
    VoiceMix mix_;
    float velocity_ = 0.f;
    std::int64_t hold_ = 0;
    // The envelope: a linear attack, then an exponential fall towards the sustain level, and an
    // exponential release once the key is let go.
    int attackLeft_ = 0, attackFrames_ = 1;
    float level_ = 0.f, sustain_ = 0.f, decay_ = 1.f, release_ = 1.f, attackFrom_ = 0.f;
    // Oscillators: phases in 1/2^32 cycles.
    std::uint32_t phase_[3]{}, step_[3]{};
    float bright_ = 0.f, brightDecay_ = 1.f;  // timbre that fades faster than the note
    float glide_ = 0.f, glideDecay_ = 1.f;    // the kick's falling pitch
    std::uint32_t noise_ = 1;
    float filter_ = 0.f, last_ = 0.f;  // one-pole filters of the noise voices
    std::vector<float> line_;          // the plucked string's delay line
    std::size_t lineLength_ = 0, linePos_ = 0;
    float lineDamp_ = 0.996f;
};

}  // namespace engine::music
