#pragma once
// Rub-to-clean surfaces: a dirt layer on a renderer, erased by touch strokes, and counters that
// tell how much dirt is left.
//
//   // Scene data puts these on each dirty surface (a renderer and a solid box collider):
//   //   {"type": "RubToClean", "cam": "Kitchen/fridgeCleaningTask/FridgeCam"},
//   //   {"type": "ChannelCounter", "threshold": 0.5}
//   // Each frame RubToClean follows the fingers that move across the surface and erases.
//
//   std::optional<float> dirty = engine::ChannelCounter::RatioA(engine);  // over active counters
//   if (dirty) percentClean = (1.f - *dirty) * 100.f;                      // empty: nothing
//   counted
//
//   engine::PaintLayer layer(128, 128, dirtColor);   // or by hand: a CPU RGBA8 texture
//   layer.Erase(uv, engine::SoftBrush{.radius = 0.1f});
//   if (layer.version() != uploaded) { /* upload layer.texels() */ }

#include "platform/paint/ChannelCounter.h"
#include "platform/paint/PaintLayer.h"
#include "platform/paint/RubToClean.h"
#include "platform/paint/SoftBrush.h"
#include "platform/paint/SurfaceUv.h"
