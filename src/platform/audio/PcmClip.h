#pragma once
// A sound held in memory as 16-bit PCM, interleaved when stereo.

#include <cstdint>
#include <vector>

namespace engine::audio {

/// Samples of one clip: `channels` values per frame, `sampleRate` frames per second.
struct PcmClip {
    int sampleRate = 44100;
    int channels = 1;  ///< 1 or 2
    std::vector<std::int16_t> samples;

    int FrameCount() const {
        return channels > 0 ? static_cast<int>(samples.size()) / channels : 0;
    }
    /// Length in seconds.
    double Duration() const {
        return sampleRate > 0 ? static_cast<double>(FrameCount()) / sampleRate : 0.0;
    }
};

}  // namespace engine::audio
