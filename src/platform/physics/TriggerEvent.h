#pragma once
// What a Step reports about trigger volumes.

#include <cstdint>

#include "platform/physics/Ids.h"

namespace engine::physics {

enum class TriggerEventType { Enter, Exit };

/// A non-trigger collider on a dynamic or kinematic body began or stopped overlapping a trigger
/// during the last Step.
struct TriggerEvent {
    ColliderId trigger;  ///< the trigger collider
    ColliderId other;    ///< the collider that crossed its boundary
    TriggerEventType type = TriggerEventType::Enter;
    uint64_t triggerUserData = 0;  ///< the trigger's user data
    uint64_t otherUserData = 0;    ///< the other collider's user data
};

}  // namespace engine::physics
