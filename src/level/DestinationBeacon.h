#pragma once
// A soft beacon in the world where the current step sends the player: at its destination point
// while the step has it out, at the prop the step makes blink, at the place the step moves the
// map marker to. It moves nothing of the step's: it only reads which points are out and the
// level's highlights (StepDestinations), and it goes when the step no longer shows them.

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/TypeRegistry.h"

namespace game {

class DestinationBeacon : public engine::Behaviour {
public:
    std::vector<engine::GameObject*> points;   ///< the level's destination points (triggers)
    std::vector<engine::GameObject*> beacons;  ///< the markers to place, hidden in the scene
    float pointDrop = 1.f;  ///< from a point's centre down to the floor it stands on
    float propScale =
        0.45f;  ///< the beacon's size at a prop (a point's is 1): a small ring round it

    void Start() override;
    void Update() override;

    static constexpr const char* kTypeName = "DestinationBeacon";

    static void Describe(engine::TypeBuilder<DestinationBeacon>& type);
};

}  // namespace game
