/*
 * Turns by elapsed time, not by frame count: 0.02 s at 30 degrees per second gives 0.6 degrees.
 */
#include "store/StorePreviewSpin.h"

#include "platform/math/Math.h"
#include "platform/scene/Transform.h"
#include "platform/time/GameTime.h"

namespace game {

void StorePreviewSpin::Update() {
    transform().RotateSelf({0.f, Time().unscaledDeltaTime() * degreesPerSecond, 0.f});
}

}  // namespace game
