#pragma once
// The game's music as a stream: the score synthesised block by block while it plays, looping
// without end.
//
//   auto read = engine::music::LoadScore("assets/music/household.json");
//   auto stream = std::make_unique<engine::audio::MusicStream>(read.score);

#include "platform/audio/SampleStream.h"
#include "platform/music/MusicSynth.h"

namespace engine::audio {

class MusicStream final : public SampleStream {
public:
    explicit MusicStream(const music::Score& score, int sampleRate = 32000)
        : synth_(score, sampleRate) {}
    int SampleRate() const override { return synth_.SampleRate(); }
    void Render(float* stereo, int frames) override { synth_.Render(stereo, frames); }
    void Restart() override { synth_.Restart(); }

private:
    music::MusicSynth synth_;
};

}  // namespace engine::audio
