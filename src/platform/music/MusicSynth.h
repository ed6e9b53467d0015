#pragma once
// Plays a Score as an endless stereo stream: the notes of one pass start at their own sample,
// and when the pass ends the next begins on the very next sample while the notes and the room
// of the last bars ring on into it, so the loop has no seam. Everything runs from its own
// state sample by sample: rendering in blocks of any size gives exactly the samples of one
// long render.
//
//   engine::music::MusicSynth synth(score, 32000);
//   std::vector<float> block(2 * 2048);
//   synth.Render(block.data(), 2048);   // interleaved left, right, in -1..1

#include <cstdint>
#include <vector>

#include "platform/music/Reverb.h"
#include "platform/music/Score.h"
#include "platform/music/SynthVoice.h"

namespace engine::music {

class MusicSynth {
public:
    MusicSynth(const Score& score, int sampleRate);

    /// Writes the next `frames` stereo frames, interleaved.
    void Render(float* stereo, int frames);
    /// Back to the start of the piece, in silence.
    void Restart();

    int SampleRate() const { return sampleRate_; }
    /// Frames in one pass of the piece.
    std::int64_t LoopFrames() const { return loopFrames_; }
    /// Frames rendered since the start (or the last Restart).
    std::int64_t Position() const { return position_; }

private:
    struct Event {
        std::int64_t start = 0;  // frame within a pass
        VoiceNote note;
        int part = 0;
    };
    void Trigger(const Event& event);
    void RenderChunk(float* stereo, int frames);

    int sampleRate_;
    std::int64_t loopFrames_ = 0;
    std::vector<Event> events_;
    std::vector<VoiceMix> mixes_;  // per part
    std::vector<SynthVoice> voices_;
    Reverb reverb_;
    std::int64_t position_ = 0;
    std::int64_t passStart_ = 0;  // where the current pass began
    std::size_t next_ = 0;        // the next event of the current pass
    std::vector<float> dryL_, dryR_, wetL_, wetR_;
};

}  // namespace engine::music
