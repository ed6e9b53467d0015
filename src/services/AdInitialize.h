#pragma once
// Initialises the ad service when its scene starts, with a completion that does nothing.

#include "platform/scene/Behaviour.h"

namespace game {

class AdInitialize : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "AdInitialize";
    void Start() override;
};

}  // namespace game
