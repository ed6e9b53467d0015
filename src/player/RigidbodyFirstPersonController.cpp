/*
 * Turns look and move input into the motion of a physics body, and plays the hand animations while
 * the player is not steering. Update runs per frame: it turns the view and remembers a jump press.
 * FixedUpdate runs per physics step: it finds the ground, pushes the body or handles the hands,
 * then uses up the jump. The two meet in m_Jump, m_IsGrounded and the body's velocity, while the
 * static flags carry the action button and location state.
 */
#include "player/RigidbodyFirstPersonController.h"

#include <cmath>
#include <limits>

#include "platform/controls/OnScreenControls.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/math/Elementary.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/PhysicsBridge.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Rigidbody.h"
#include "platform/scene/TypeRegistry.h"
#include "player/LocationFlags.h"
#include "player/TaskView.h"

namespace game {

using namespace engine;

void RigidbodyFirstPersonController::Describe(
    engine::TypeBuilder<RigidbodyFirstPersonController>& type) {
    using T = RigidbodyFirstPersonController;
    type.Field("handMoveAnim", &T::handMoveAnim)
        .Field("cam", &T::cam)
        .Field("movementSettings", &T::movementSettings)
        .Field("mouseLook", &T::mouseLook)
        .Field("advancedSettings", &T::advancedSettings)
        .Method("StartAction", &T::StartAction)
        .Statics(&T::ClearFlags)
        .Static(&raycastHitObjectName, std::nullopt);
}

namespace {
// The smallest positive float, so a magnitude below it can only be exactly 0.
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

// Dividing by the squared length lets the normal have any length: (3, 4, 0) against (0, 2, 0)
// gives 8 / 4 = 2, and taking away (0, 4, 0) leaves (3, 0, 0).
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    float len2 = glm::dot(normal, normal);
    if (len2 <= 0.f) return v;
    return v - normal * (glm::dot(v, normal) / len2);
}

Vec3 SafeNormalize(Vec3 v) {
    float len = glm::length(v);
    return len > 1e-5f ? v / len : Vec3(0.f);
}

void SetAnim(Animator* a, const char* name, bool value) {
    if (a) a->SetBool(name, value);
}
}  // namespace

// Holds the end values outside the keys and needs the keys in rising order of time. With the
// default slope curve, 45 degrees lies halfway between (0, 1) and (90, 0) and gives 0.5.
float AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return 0.f;
    if (t <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const CurveKey& a = keys[i - 1];
            const CurveKey& b = keys[i];
            float span = b.time - a.time;
            float w = span > 0.f ? (t - a.time) / span : 1.f;
            return a.value + (b.value - a.value) * w;
        }
    }
    return keys.back().value;
}

void RigidbodyFirstPersonController::ClearFlags() {
    for (bool* flag : ClearedFlags())
        *flag = false;
}

void RigidbodyFirstPersonController::StartAction() {
    isActionStart = true;
    if (HasEngine()) engine().Sounds().Vibrate(kActionBuzzMs);
}

Vec3 RigidbodyFirstPersonController::Velocity() const {
    return m_RigidBody ? m_RigidBody->velocity() : Vec3(0.f);
}

void RigidbodyFirstPersonController::Start() {
    m_RigidBody = gameObject().GetComponent<Rigidbody>();
    m_Capsule = gameObject().GetComponent<CapsuleCollider>();
    // The look targets start from the scene's own rotations; otherwise the first RotateView would
    // snap the view to the identity rotation.
    mouseLook.characterTargetRot = transform().localRotation();
    if (cam) mouseLook.cameraTargetRot = cam->transform().localRotation();
    if (auto* stick = gameObject().GetComponentInChildren<MovementStick>())
        stick_ = WeakRef<GameObject>(&stick->gameObject());
    if (auto* jump = gameObject().GetComponentInChildren<JumpButton>())
        jumpButton_ = WeakRef<GameObject>(&jump->gameObject());
    // The flags are static and outlive a scene, so those raised in the previous one must be
    // dropped here.
    ClearFlags();
}

void RigidbodyFirstPersonController::ShowWalkingControls() {
    // Under a task's camera that covers the whole view there is no walking to see.
    const bool shown = !TaskCameraCoversView(host(), cam, Time().frameCount());
    for (GameObject* o : {stick_.Get(), jumpButton_.Get()}) {
        if (o && o->activeSelf() != shown) o->SetActive(shown);
    }
}

void RigidbodyFirstPersonController::OnTriggerEnter(Collider& other) {
    const std::string& tag = other.gameObject().tag;
    // The loop does not stop at a match, so rows that share a tag all raise their flags.
    for (const LocationTag& row : LocationTags()) {
        if (tag != row.tag) continue;
        if (!row.logLine.empty()) log::Info(row.logLine);
        *row.flag = true;
    }
}

void RigidbodyFirstPersonController::Update() {
    ShowWalkingControls();
    RotateView();
    // The press is kept until a physics step uses it, because a frame may pass without any
    // FixedUpdate.
    if (Input().GetButtonDown("Jump") && !m_Jump) m_Jump = true;
}

void RigidbodyFirstPersonController::RotateView() {
    if (std::abs(Time().timeScale()) < kEpsilon) return;
    const float oldYRotation = ToEulerDegrees(transform().rotation()).y;

    const float yRot = Input().GetAxis("Mouse X") * mouseLook.XSensitivity;
    const float xRot = Input().GetAxis("Mouse Y") * mouseLook.YSensitivity;
    mouseLook.characterTargetRot = mouseLook.characterTargetRot * EulerDegrees({0.f, yRot, 0.f});
    mouseLook.cameraTargetRot = mouseLook.cameraTargetRot * EulerDegrees({-xRot, 0.f, 0.f});
    if (mouseLook.clampVerticalRotation) {
        // Pitch of the camera target, clamped, keeping it a pure rotation about x.
        Quat q = glm::normalize(mouseLook.cameraTargetRot);
        // For a pure turn about x, half the angle is atan2(x, w). Doubling can leave the range of
        // 180 degrees either way, as q and -q are the same rotation: 30 degrees may come out as
        // -330, and the lines below bring it back to 30.
        float pitch = glm::degrees(2.f * math::Atan2(q.x, q.w));
        if (pitch > 180.f) pitch -= 360.f;
        if (pitch < -180.f) pitch += 360.f;
        pitch = std::clamp(pitch, mouseLook.MinimumX, mouseLook.MaximumX);
        // Storing the clamped angle as the target keeps input beyond the limit from piling up, so
        // the view turns back at once.
        mouseLook.cameraTargetRot = AngleAxis(pitch, kRight);
    }
    transform().SetLocalRotation(mouseLook.characterTargetRot);
    if (cam) cam->transform().SetLocalRotation(mouseLook.cameraTargetRot);

    // The velocity turns with the body, so walking follows the view. In the air without
    // airControl, the flight keeps its direction. A yaw that wraps from 359 to 1 gives -358, which
    // is the same turn as 2.
    if ((m_IsGrounded || advancedSettings.airControl) && m_RigidBody) {
        const float newYRotation = ToEulerDegrees(transform().rotation()).y;
        Quat turn = AngleAxis(newYRotation - oldYRotation, kUp);
        m_RigidBody->SetVelocity(turn * m_RigidBody->velocity());
    }
}

// Later tests win: input (1, 1) picks StrafeSpeed first and ends with ForwardSpeed. Without input
// the last speed stays.
Vec2 RigidbodyFirstPersonController::GetInput() {
    Vec2 input{Input().GetAxis("Horizontal"), Input().GetAxis("Vertical")};
    if (input != Vec2(0.f)) {
        MovementSettings& m = movementSettings;
        if (input.x != 0.f) m.CurrentTargetSpeed = m.StrafeSpeed;
        if (input.y < 0.f) m.CurrentTargetSpeed = m.BackwardSpeed;
        if (input.y > 0.f) m.CurrentTargetSpeed = m.ForwardSpeed;
    }
    return input;
}

float RigidbodyFirstPersonController::SlopeMultiplier() const {
    return movementSettings.SlopeCurveModifier.Evaluate(AngleDegrees(m_GroundContactNormal, kUp));
}

// Casts a sphere down from the body's position to just past the capsule's foot. With height 2,
// radius 0.5 and the default settings it travels 1 - 0.5 + 0.01 = 0.51, so it reaches 1.01 down.
// Without a hit the normal is straight up, which the slope curve reads as flat.
void RigidbodyFirstPersonController::GroundCheck() {
    m_PreviouslyGrounded = m_IsGrounded;
    if (!m_Capsule) {
        m_IsGrounded = false;
        m_GroundContactNormal = kUp;
        return;
    }
    const float radius = m_Capsule->radius * (1.f - advancedSettings.shellOffset);
    const float distance =
        (m_Capsule->height / 2.f - m_Capsule->radius) + advancedSettings.groundCheckDistance;
    auto hit =
        engine().Physics().SphereCast(transform().position(), radius, -kUp, distance, m_RigidBody);
    if (hit) {
        m_IsGrounded = true;
        m_GroundContactNormal = hit->normal;
    } else {
        m_IsGrounded = false;
        m_GroundContactNormal = kUp;
    }
    // A jump ends only on the step from air to ground. Just after take-off the cast may still
    // touch the ground, and that must not end it.
    if (!m_PreviouslyGrounded && m_IsGrounded && m_Jumping) m_Jumping = false;
}

// Looks further down than GroundCheck and, on ground less than 85 degrees steep, bends the
// velocity along the surface, so the body follows a falling slope instead of flying off its crest.
void RigidbodyFirstPersonController::StickToGroundHelper() {
    if (!m_Capsule || !m_RigidBody) return;
    const float radius = m_Capsule->radius * (1.f - advancedSettings.shellOffset);
    const float distance = (m_Capsule->height / 2.f - m_Capsule->radius) +
                           advancedSettings.stickToGroundHelperDistance;
    auto hit =
        engine().Physics().SphereCast(transform().position(), radius, -kUp, distance, m_RigidBody);
    if (hit && std::abs(AngleDegrees(hit->normal, kUp)) < 85.f) {
        m_RigidBody->SetVelocity(ProjectOnPlane(m_RigidBody->velocity(), hit->normal));
    }
}

void RigidbodyFirstPersonController::HandActions() {
    using P = RigidbodyFirstPersonController;
    if (isSomethingOnHand) {
        SetAnim(handMoveAnim, "isItching", false);
        isWaterBottleInHand = false;
        isFoodInHand = false;
    }
    // A name without a value equals no string, so nothing starts before something has been looked
    // at. Clearing isActionStart makes one press start one action.
    if (P::raycastHitObjectName == "DRINKABLE" && isActionStart && !isWaterBottleInHand) {
        isWaterBottleInHand = true;
        SetAnim(handMoveAnim, "isDrinking", true);
        isActionStart = false;
        log::Info("Drinking water start");
        engine().Sounds().PlayAt("drink", gameObject(), 0.6f);
    }
    if (P::raycastHitObjectName == "SANDWICH" && isActionStart && !isFoodInHand) {
        isFoodInHand = true;
        SetAnim(handMoveAnim, "isEating", true);
        isActionStart = false;
        log::Info("Sandwich eating start");
        engine().Sounds().PlayAt("eat", gameObject(), 0.6f);
    }
    if (!isSomethingOnHand && !isFoodInHand && !isWaterBottleInHand) {
        SetAnim(handMoveAnim, "isEating", false);
        SetAnim(handMoveAnim, "isDrinking", false);
        SetAnim(handMoveAnim, "isItching", true);
    }
}

void RigidbodyFirstPersonController::FixedUpdate() {
    // Must come first: steering, the slope factor and the jump below all use this step's ground
    // state.
    GroundCheck();
    const Vec2 input = GetInput();
    const bool steering = (std::abs(input.x) > kEpsilon || std::abs(input.y) > kEpsilon) &&
                          (advancedSettings.airControl || m_IsGrounded);
    if (steering) {
        SetAnim(handMoveAnim, "isItching", false);
        const Transform& view = cam ? cam->transform() : transform();
        Vec3 desiredMove = view.forward() * input.y + view.right() * input.x;
        // The camera's pitch tilts the direction, so it is laid onto the ground and brought back
        // to length 1. Looking down does not slow the walk, and diagonal input does not speed it
        // up.
        desiredMove = SafeNormalize(ProjectOnPlane(desiredMove, m_GroundContactNormal));
        desiredMove *= movementSettings.CurrentTargetSpeed;
        if (m_RigidBody) {
            Vec3 v = m_RigidBody->velocity();
            // Pushes only while below the target speed, comparing squares: for 8, the squared
            // speed must be under 64.
            if (glm::dot(v, v) <
                movementSettings.CurrentTargetSpeed * movementSettings.CurrentTargetSpeed) {
                m_RigidBody->AddImpulse(desiredMove * SlopeMultiplier());
            }
        }
    } else {
        HandActions();
    }

    if (m_RigidBody) {
        if (m_IsGrounded) {
            m_RigidBody->SetDrag(5.f);
            if (m_Jump) {
                m_RigidBody->SetDrag(0.f);
                Vec3 v = m_RigidBody->velocity();
                // Dropping the vertical speed makes the jump's impulse act the same whether the
                // body was going uphill or downhill.
                m_RigidBody->SetVelocity({v.x, 0.f, v.z});
                m_RigidBody->AddImpulse({0.f, movementSettings.JumpForce, 0.f});
                m_Jumping = true;
            } else if (!m_Jumping && std::abs(input.x) < kEpsilon && std::abs(input.y) < kEpsilon &&
                       glm::length(m_RigidBody->velocity()) < 1.f) {
                // With no input and under 1 m/s the body is put to sleep, so it does not creep
                // down a slope.
                m_RigidBody->Sleep();
            }
        } else {
            m_RigidBody->SetDrag(0.f);
            // Only on the step that leaves the ground without a jump; after a jump it would take
            // away the upward speed.
            if (m_PreviouslyGrounded && !m_Jumping) StickToGroundHelper();
        }
    }
    // Cleared in the air too, so a press made there does not fire on landing.
    m_Jump = false;
}

}  // namespace game
