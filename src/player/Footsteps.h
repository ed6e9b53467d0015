#pragma once
// The mother's footsteps. `Footsteps`, on the player's rig, counts the way she walks on the
// ground and at each stride asks for a step sound at her feet, the sound of the floor under
// them: each `FloorSurface` names what a box of floor is made of ("wood", "tiles", "rug"), and
// where boxes overlap the top one wins (a rug lies on the floor boards). Steps sound under the
// game's sound rule like every effect.

#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/TypeRegistry.h"

namespace game {

/// What a stretch of floor is made of: the object's box (a unit box scaled by its transform).
class FloorSurface : public engine::Behaviour {
public:
    std::string kind = "wood";  ///< "wood", "tiles" or "rug"

    static constexpr const char* kTypeName = "FloorSurface";
    static void Describe(engine::TypeBuilder<FloorSurface>& type);
};

class Footsteps : public engine::Behaviour {
public:
    float stride = 0.75f;  ///< metres walked between two steps

    /// The floor under `feet`: the top FloorSurface whose box covers the point from below,
    /// "wood" where none does.
    std::string FloorAt(engine::Vec3 feet) const;

    void Start() override;
    void FixedUpdate() override;

    static constexpr const char* kTypeName = "Footsteps";
    static void Describe(engine::TypeBuilder<Footsteps>& type);

private:
    std::vector<engine::WeakRef<engine::Component>> floors_;
    engine::Vec3 last_{0.f};
    float walked_ = 0.f;
    bool placed_ = false;
};

}  // namespace game
