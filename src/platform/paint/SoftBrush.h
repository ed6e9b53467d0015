#pragma once
// The brush that rubs a paint layer clean: round, full strength in its core, fading to nothing
// at its rim.

namespace engine {

/// A soft round eraser. Sizes are shares of the layer's width, so a brush looks the same on a
/// coarse and a fine layer.
struct SoftBrush {
    float radius = 0.08f;    ///< brush radius, share of the layer width (0..1]
    float hardness = 0.5f;   ///< share of the radius erased at full strength (0..1)
    float strength = 0.35f;  ///< alpha removed at the centre by one dab, share of full (0..1]
};

}  // namespace engine
