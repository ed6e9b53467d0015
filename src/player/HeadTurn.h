#pragma once
// Turns a character's head toward someone while it is enabled: the husband in bed, the children
// and the clinic's staff look at the mother as she talks to them.
//
//   {"name": "Look", "components": [{"type": "HeadTurn", "maxYaw": 60, "maxPitch": 25,
//     "target": "Bedroom/motherConversatonCharacterBed/Body/Upper/Head/Look"}]}
//
// The object is a pivot at the neck whose +z is the face's forward direction. Nothing else may
// pose it (an animator may nod or sway its parent): each frame its local rotation is its rest
// rotation turned by a yaw and a pitch that ease toward the target, each held within its limit.
// With no target it follows the view the player sees; while the target is missing, hidden or
// behind the character, the head eases back to rest; disabled, it is at rest at once.

#include "platform/math/Math.h"
#include "platform/scene/Behaviour.h"

namespace engine {
template <class T>
class TypeBuilder;
class GameObject;
}  // namespace engine

namespace game {

class HeadTurn : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "HeadTurn";
    static void Describe(engine::TypeBuilder<HeadTurn>& type);
    engine::GameObject* target = nullptr;  ///< whom to look at; none: the player's view
    float maxYaw = 60.f;                   ///< degrees either side of rest
    float maxPitch = 25.f;                 ///< degrees up or down from rest
    float turnRate = 4.f;  ///< per second: the share of the way left that is turned, roughly

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void SetEnabled(bool on) override;

    /// The turn from rest now (degrees: x pitch, positive down; y yaw, positive to the right).
    engine::Vec2 turn() const { return {pitch_, yaw_}; }

private:
    /// The point looked at in world space, or none (then the head goes back to rest).
    bool LookPoint(engine::Vec3& out) const;
    void Pose();

    engine::Quat rest_{1.f, 0.f, 0.f, 0.f};
    float yaw_ = 0.f;
    float pitch_ = 0.f;
};

}  // namespace game
