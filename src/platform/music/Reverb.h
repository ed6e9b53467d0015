#pragma once
// A small stereo room for the music: parallel damped combs and two allpasses per side (the
// classic Schroeder layout). It runs sample by sample, so its tail rings on across block
// boundaries and across the piece's loop point.

#include <vector>

namespace engine::music {

class Reverb {
public:
    explicit Reverb(int sampleRate);
    void Clear();  ///< silence in the room
    /// Replaces the send buses with the room's answer to them.
    void Process(float* left, float* right, int frames);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t pos = 0;
        float store = 0.f;
    };
    struct Allpass {
        std::vector<float> line;
        std::size_t pos = 0;
    };
    static float Run(Comb& c, float in);
    static float Run(Allpass& a, float in);

    Comb combs_[2][4];
    Allpass allpasses_[2][2];
};

}  // namespace engine::music
