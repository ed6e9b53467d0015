#pragma once
// The player: a physics-driven first-person body, and the owner of the level's blackboard of
// static flags (where the player has been, the action button, what the hands hold).

#include <optional>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Behaviour.h"
#include "player/LocationFlagList.h"

namespace engine {
template <class T>
class TypeBuilder;
class Animator;
class Camera;
class CapsuleCollider;
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

/// A key of the slope curve: speed factor at a slope angle in degrees.
struct CurveKey {
    float time = 0.f;
    float value = 0.f;
    static void Describe(auto& r) {
        r.Field("time", &CurveKey::time).Field("value", &CurveKey::value);
    }
};

/// A piecewise-linear curve (speed factor over slope angle).
struct AnimationCurve {
    std::vector<CurveKey> keys;
    float Evaluate(float t) const;
    static void Describe(auto& r) { r.Field("keys", &AnimationCurve::keys); }
};

struct MovementSettings {
    float ForwardSpeed = 8.f;
    float BackwardSpeed = 4.f;
    float StrafeSpeed = 4.f;
    float RunMultiplier = 2.f;  // not read: no running on the phone
    int RunKey = 304;           // not read
    float JumpForce = 30.f;
    AnimationCurve SlopeCurveModifier{{{-90.f, 1.f}, {0.f, 1.f}, {90.f, 0.f}}};
    float CurrentTargetSpeed = 8.f;

    static void Describe(auto& r) {
        r.Field("ForwardSpeed", &MovementSettings::ForwardSpeed)
            .Field("BackwardSpeed", &MovementSettings::BackwardSpeed)
            .Field("StrafeSpeed", &MovementSettings::StrafeSpeed)
            .Field("RunMultiplier", &MovementSettings::RunMultiplier)
            .Field("RunKey", &MovementSettings::RunKey)
            .Field("JumpForce", &MovementSettings::JumpForce)
            .Field("SlopeCurveModifier", &MovementSettings::SlopeCurveModifier)
            .Field("CurrentTargetSpeed", &MovementSettings::CurrentTargetSpeed);
    }
};

struct AdvancedSettings {
    float groundCheckDistance = 0.01f;
    float stickToGroundHelperDistance = 0.5f;
    float slowDownRate = 20.f;  // not read
    bool airControl = false;
    float shellOffset = 0.f;

    static void Describe(auto& r) {
        r.Field("groundCheckDistance", &AdvancedSettings::groundCheckDistance)
            .Field("stickToGroundHelperDistance", &AdvancedSettings::stickToGroundHelperDistance)
            .Field("slowDownRate", &AdvancedSettings::slowDownRate)
            .Field("airControl", &AdvancedSettings::airControl)
            .Field("shellOffset", &AdvancedSettings::shellOffset);
    }
};

/// Turns the body about the vertical axis and the camera up and down from the look axes.
struct MouseLook {
    float XSensitivity = 2.f;
    float YSensitivity = 2.f;
    bool clampVerticalRotation = true;
    float MinimumX = -90.f;
    float MaximumX = 90.f;
    bool smooth = false;
    float smoothTime = 5.f;
    bool lockCursor = true;

    engine::Quat characterTargetRot{1.f, 0.f, 0.f, 0.f};
    engine::Quat cameraTargetRot{1.f, 0.f, 0.f, 0.f};

    static void Describe(auto& r) {
        r.Field("XSensitivity", &MouseLook::XSensitivity)
            .Field("YSensitivity", &MouseLook::YSensitivity)
            .Field("clampVerticalRotation", &MouseLook::clampVerticalRotation)
            .Field("MinimumX", &MouseLook::MinimumX)
            .Field("MaximumX", &MouseLook::MaximumX)
            .Field("smooth", &MouseLook::smooth)
            .Field("smoothTime", &MouseLook::smoothTime)
            .Field("lockCursor", &MouseLook::lockCursor);
    }
};

class RigidbodyFirstPersonController : public engine::Behaviour {
public:
    // --- the blackboard: process-wide, outlives scenes ------------------------------------
#define HL_DECLARE_FLAG(name, tag, logLine) static inline bool name = false;
    HL_LOCATION_FLAGS(HL_DECLARE_FLAG)
#undef HL_DECLARE_FLAG
    /// Upper-case name of the last tagged object under the view (" " for an untagged one);
    /// null (no value) at process start.
    static inline std::optional<std::string> raycastHitObjectName;

    /// The fields, and the statics with their process-start values.
    static constexpr const char* kTypeName = "RigidbodyFirstPersonController";
    static void Describe(engine::TypeBuilder<RigidbodyFirstPersonController>& type);
    /// Clears every flag in scene-start order; leaves raycastHitObjectName alone.
    static void ClearFlags();

    // --- fields -------------------------------------------------------------------------------
    engine::Animator* handMoveAnim = nullptr;
    engine::Camera* cam = nullptr;
    MovementSettings movementSettings;
    MouseLook mouseLook;
    AdvancedSettings advancedSettings;
    engine::Rigidbody* m_RigidBody = nullptr;
    engine::CapsuleCollider* m_Capsule = nullptr;
    float m_YRotation = 0.f;
    engine::Vec3 m_GroundContactNormal{0.f, 1.f, 0.f};
    bool m_Jump = false;
    bool m_PreviouslyGrounded = false;
    bool m_Jumping = false;
    bool m_IsGrounded = false;

    engine::Vec3 Velocity() const;
    bool Grounded() const {
        return m_IsGrounded;
    }
    bool Jumping() const {
        return m_Jumping;
    }
    bool Running() const {
        return false;
    }

    /// The on-screen action button: raises the action flag.
    void StartAction();
    /// The phone's short buzz for the action button.
    static constexpr int kActionBuzzMs = 20;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    /// Hides the movement stick and the jump button while a task's camera covers the view.
    void ShowWalkingControls();
    void GroundCheck();
    engine::Vec2 GetInput();
    void RotateView();
    void StickToGroundHelper();
    void HandActions();
    float SlopeMultiplier() const;

    engine::WeakRef<engine::GameObject> stick_, jumpButton_;  // the rig's on-screen controls
};

}  // namespace game
