#pragma once
// The game's own sounds, made in code: a gentle music loop, a music-box lullaby and a button
// click.
//
//   engine::audio::PcmClip music = engine::audio::MakeMusicLoop();
//   engine::audio::PcmClip click = engine::audio::MakeButtonClick();

#include "platform/audio/PcmClip.h"

namespace engine::audio {

/// Eight bars of soft pads, a round bass and plucked arpeggios at 96 beats per minute (20 s),
/// stereo. The end runs straight into the start, so it loops without a seam.
PcmClip MakeMusicLoop(int sampleRate = 32000);

/// A music box in 3/4: a bell melody over soft pads, eight bars at 84 beats per minute (17 s),
/// stereo, looping without a seam. It plays on the phone and under the television's film.
PcmClip MakeLullaby(int sampleRate = 32000);

/// A short, soft wooden click for buttons (mono, about 60 ms).
PcmClip MakeButtonClick(int sampleRate = 32000);

}  // namespace engine::audio
