#pragma once
// A sound made while it plays, for pieces too long to hold as a clip: the device asks it for
// the next block of stereo samples whenever its queue has room.

namespace engine::audio {

class SampleStream {
public:
    virtual ~SampleStream() = default;
    virtual int SampleRate() const = 0;
    /// Writes the next `frames` stereo frames, interleaved, in -1..1.
    virtual void Render(float* stereo, int frames) = 0;
    /// Back to the start.
    virtual void Restart() = 0;
};

}  // namespace engine::audio
