#pragma once
// The game's sound effects, made in code like the music: running water, a toaster's pop, a
// door, a footstep on wood, a chime for the gems. Each is a short mono buffer rendered the first
// time it is asked for; the loops (water, the treadmill, a machine's hum) end where they begin,
// so they repeat without a seam. Levels sit well under the music: no effect peaks above half
// of full scale.
//
//   engine::music::EffectSound tap = engine::music::RenderEffect("tap_water");
//   if (tap.loop) ...

#include <string>
#include <vector>

namespace engine::music {

struct EffectSound {
    std::vector<float> samples;  ///< mono, -1..1; empty for a name the game does not make
    int sampleRate = 32000;
    bool loop = false;  ///< made to repeat: the last sample runs into the first
};

/// Every effect the game makes, by name.
const std::vector<std::string>& EffectNames();
bool IsEffect(const std::string& name);
/// Whether the effect is made to loop (false for a name the game does not make).
bool IsLoopingEffect(const std::string& name);
/// How long one pass of the effect lasts, in seconds (0 for a name the game does not make).
float EffectSeconds(const std::string& name);

/// Renders one effect. The same name always gives the same samples.
EffectSound RenderEffect(const std::string& name, int sampleRate = 32000);

}  // namespace engine::music
