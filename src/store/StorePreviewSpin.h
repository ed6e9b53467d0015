#pragma once
// Turns the store's preview about the up axis in unscaled time, so it keeps turning while the
// store is open over a paused level (time scale 0).

#include "platform/scene/Behaviour.h"
#include "platform/scene/TypeRegistry.h"

namespace game {

class StorePreviewSpin : public engine::Behaviour {
public:
    float degreesPerSecond = 30.f;
    void Update() override;

    static constexpr const char* kTypeName = "StorePreviewSpin";
    static void Describe(engine::TypeBuilder<StorePreviewSpin>& type) {
        type.Field("degreesPerSecond", &StorePreviewSpin::degreesPerSecond);
    }
};

}  // namespace game
