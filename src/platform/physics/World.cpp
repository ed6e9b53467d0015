/*
 * Public calls of the physics world, working on the records held in the shared WorldState. Calls
 * that take an id first resolve its index and generation; a stale id makes a setter return false
 * and a getter return a neutral default. Input is checked before a record changes: bad settings
 * are refused with a warning, while non-finite motion of a body goes to StopNonFinite. Edits that
 * move, add or remove geometry also wake the bodies around the affected bounds. Step then advances
 * the state and refreshes the trigger events.
 */
#include "platform/physics/World.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log/Log.h"
#include "platform/physics/WorldState.h"

namespace engine::physics {
namespace {

bool IsFiniteNonNegative(float v) {
    return std::isfinite(v) && v >= 0.f;
}

void Refuse(const char* what, const std::string& why) {
    log::Warning(std::string("physics: ") + what + " refused: " + why);
}

}  // namespace

// --- World ----------------------------------------------------------------------------------

World::World(const WorldSettings& settings) : state_(std::make_unique<WorldState>()) {
    state_->settings = settings;
    // A count of zero or less is raised to 1, so a step has at least one substep.
    state_->settings.substeps = std::max(1, settings.substeps);
}

// Defaulted in this file because WorldState.h makes the state's type complete here, as destroying
// it requires.
World::~World() = default;

// The slot is added only after the checks have passed, so a refused body uses no slot and the
// caller gets an unset id.
BodyId World::CreateBody(const BodyDesc& desc) {
    Pose pose{desc.position, desc.rotation};
    if (!IsUsablePose(pose)) {
        Refuse("body", "its pose is not finite");
        return {};
    }
    bool dynamic = desc.type == BodyType::Dynamic;
    if (dynamic && !(std::isfinite(desc.mass) && desc.mass > 0.f)) {
        Refuse("body", "mass must be positive and finite (got " + std::to_string(desc.mass) + ")");
        return {};
    }
    if (!IsFiniteNonNegative(desc.linearDrag)) {
        Refuse("body", "linear drag must be finite and not negative");
        return {};
    }
    BodyRecord b;
    b.type = desc.type;
    b.pose = Normalized(pose);
    b.mass = desc.mass;
    // Bodies that are not dynamic get 0, so an impulse multiplied by it changes no velocity. A
    // dynamic mass of 4 gives 0.25.
    b.invMass = dynamic ? 1.f / desc.mass : 0.f;
    b.drag = desc.linearDrag;
    b.useGravity = desc.useGravity;
    b.enabled = desc.enabled;
    b.userData = desc.userData;
    BodyId id;
    id.index = state_->bodies.Add(std::move(b), id.generation);
    return id;
}

bool World::DestroyBody(BodyId id) {
    BodyRecord* b = state_->bodies.Get(id.index, id.generation);
    if (!b) return false;
    // Iterates over a copy because DestroyCollider erases from the body's own list. The colliders
    // must go before the body's slot, since DestroyCollider still looks the body up.
    std::vector<uint32_t> colliders = b->colliders;
    for (uint32_t c : colliders)
        DestroyCollider(IdOfCollider(*state_, c));
    state_->bodies.Remove(id.index);
    return true;
}

bool World::IsValid(BodyId id) const {
    return state_->bodies.Get(id.index, id.generation);
}

BodyType World::GetBodyType(BodyId id) const {
    const BodyRecord* b = state_->bodies.Get(id.index, id.generation);
    return b ? b->type : BodyType::Static;
}

uint64_t World::GetBodyUserData(BodyId id) const {
    const BodyRecord* b = state_->bodies.Get(id.index, id.generation);
    return b ? b->userData : 0;
}

Pose World::GetPose(BodyId id) const {
    const BodyRecord* b = state_->bodies.Get(id.index, id.generation);
    return b ? b->pose : Pose{};
}

bool World::SetPose(BodyId id, const Pose& pose) {
    BodyRecord* b = state_->bodies.Get(id.index, id.generation);
    if (!b) return false;
    if (!IsUsablePose(pose)) {
        StopNonFinite(*state_, id.index, "pose");
        // The bad pose is not stored, yet the result is true: false means here that the id is
        // stale.
        return true;
    }
    // Wakes around the old bounds before the move and around the new ones after it, so both bodies
    // that rested on this one and bodies at its destination react.
    for (uint32_t c : b->colliders)
        WakeBodiesIn(*state_, state_->colliders.At(c)->bounds);
    b->pose = Normalized(pose);
    // A direct placement cancels a target set earlier by MoveKinematic, which would otherwise
    // outlive the new pose.
    b->hasKinematicTarget = false;
    if (b->type == BodyType::Dynamic) {
        b->sleeping = false;
        b->restTime = 0.f;
    }
    PlaceBodyColliders(*state_, id.index);
    for (uint32_t c : b->colliders)
        WakeBodiesIn(*state_, state_->colliders.At(c)->bounds);
    return true;
}

bool World::MoveKinematic(BodyId id, const Pose& target) {
    BodyRecord* b = state_->bodies.Get(id.index, id.generation);
    if (!b || b->type != BodyType::Kinematic) return false;
    if (!IsUsablePose(target)) {
        StopNonFinite(*state_, id.index, "kinematic target");
        return true;
    }
    // Only records the target; the pose does not change in this call. A second call before the
    // target is used replaces the first.
    b->kinematicTarget = Normalized(target);
    b->hasKinematicTarget = true;
    return true;
}

Vec3 World::GetLinearVelocity(BodyId id) const {
    const BodyRecord* b = state_->bodies.Get(id.index, id.generation);
    return b ? b->velocity : Vec3(0.f);
}

bool World::SetLinearVelocity(BodyId id, Vec3 velocity) {
    BodyRecord* b = state_->bodies.Get(id.index, id.generation);
    if (!b || b->type == BodyType::Static) return false;
    if (!IsFinite(velocity)) {
        StopNonFinite(*state_, id.index, "velocity");
        return true;
    }
    b->velocity = velocity;
    // A zero velocity does not wake, so a sleeping body can be told to stop again and stay asleep.
    if (velocity != Vec3(0.f)) {
        b->sleeping = false;
        b->restTime = 0.f;
    }
    return true;
}

bool World::AddImpulse(BodyId id, Vec3 impulse) {
    BodyRecord* b = state_->bodies.Get(id.index, id.generation);
    if (!b || b->type != BodyType::Dynamic) return false;
    // An impulse of 6 on a mass of 2 adds 3 to the velocity. The sum is checked as well as the
    // impulse, because a finite impulse can still overflow it.
    Vec3 v = b->velocity + impulse * b->invMass;
    if (!IsFinite(impulse) || !IsFinite(v)) {
        StopNonFinite(*state_, id.index, "impulse");
        return true;
    }
    b->velocity = v;
    if (impulse != Vec3(0.f)) {
        b->sleeping = false;
        b->restTime = 0.f;
    }
    return true;
}

float World::GetMass(BodyId id) const {
    const BodyRecord* b = state_->bodies.Get(id.index, id.generation);
    return b ? b->mass : 0.f;
}

// Limited to dynamic bodies, since the others must keep their inverse mass of 0. Both mass fields
// change together, and the velocity stays as it was.
bool World::SetMass(BodyId id, float mass) {
    BodyRecord* b = state_->bodies.Get(id.index, id.generation);
    if (!b || b->type != BodyType::Dynamic) return false;
    if (!(std::isfinite(mass) && mass > 0.f)) {
        Refuse("mass", "it must be positive and finite");
        return false;
    }
    b->mass = mass;
    b->invMass = 1.f / mass;
    return true;
}

float World::GetLinearDrag(BodyId id) const {
    const BodyRecord* b = state_->bodies.Get(id.index, id.generation);
    return b ? b->drag : 0.f;
}

bool World::SetLinearDrag(BodyId id, float drag) {
    BodyRecord* b = state_->bodies.Get(id.index, id.generation);
    if (!b) return false;
    if (!IsFiniteNonNegative(drag)) {
        Refuse("linear drag", "it must be finite and not negative");
        return false;
    }
    b->drag = drag;
    return true;
}

bool World::GetUseGravity(BodyId id) const {
    const BodyRecord* b = state_->bodies.Get(id.index, id.generation);
    return b && b->useGravity;
}

bool World::SetUseGravity(BodyId id, bool useGravity) {
    BodyRecord* b = state_->bodies.Get(id.index, id.generation);
    if (!b) return false;
    // Only a change wakes: the drag code re-applies the same setting every step.
    if (useGravity && !b->useGravity) {
        b->sleeping = false;
        b->restTime = 0.f;
    }
    // Stored after the test above, which compares against the old value.
    b->useGravity = useGravity;
    return true;
}

bool World::Sleep(BodyId id) {
    BodyRecord* b = state_->bodies.Get(id.index, id.generation);
    if (!b || b->type != BodyType::Dynamic) return false;
    b->sleeping = true;
    // Clearing the velocity means a later WakeUp starts the body from rest instead of resuming its
    // old motion.
    b->velocity = Vec3(0.f);
    return true;
}

bool World::WakeUp(BodyId id) {
    BodyRecord* b = state_->bodies.Get(id.index, id.generation);
    if (!b) return false;
    b->sleeping = false;
    b->restTime = 0.f;
    return true;
}

bool World::IsSleeping(BodyId id) const {
    const BodyRecord* b = state_->bodies.Get(id.index, id.generation);
    return b && b->sleeping;
}

bool World::SetBodyEnabled(BodyId id, bool enabled) {
    BodyRecord* b = state_->bodies.Get(id.index, id.generation);
    if (!b) return false;
    // Setting the same state again must not wake the neighbours.
    if (b->enabled == enabled) return true;
    b->enabled = enabled;
    // The colliders' own enabled flags are left alone, so enabling the body later brings back the
    // same mix of enabled and disabled colliders. Neighbours are woken both ways: they may lose a
    // support or gain an obstacle.
    for (uint32_t c : b->colliders) {
        if (!enabled) ForgetCollider(*state_, c);
        WakeBodiesIn(*state_, state_->colliders.At(c)->bounds);
    }
    return true;
}

bool World::IsBodyEnabled(BodyId id) const {
    const BodyRecord* b = state_->bodies.Get(id.index, id.generation);
    return b && b->enabled;
}

ColliderId World::CreateCollider(const ColliderDesc& desc) {
    if (std::string why = ValidateShape(desc.shape); !why.empty()) {
        Refuse("collider", why);
        return {};
    }
    if (!IsUsablePose(desc.pose)) {
        Refuse("collider", "its pose is not finite");
        return {};
    }
    if (!IsFiniteNonNegative(desc.friction) || !IsFiniteNonNegative(desc.restitution) ||
        desc.restitution > 1.f) {
        Refuse("collider", "friction must be >= 0 and restitution within 0..1");
        return {};
    }
    BodyRecord* body = nullptr;
    // An unset id asks for body-less geometry. An id that is set but stale is refused, so that the
    // collider does not silently become static geometry.
    if (desc.body.IsSet()) {
        body = state_->bodies.Get(desc.body.index, desc.body.generation);
        if (!body) {
            Refuse("collider", "its body does not exist (stale id)");
            return {};
        }
    }
    ColliderRecord c;
    c.shape = desc.shape;
    // The index is enough without a generation, because DestroyBody removes its colliders before
    // freeing the slot.
    c.body = body ? desc.body.index : kNoBody;
    c.pose = Normalized(desc.pose);
    c.isTrigger = desc.isTrigger;
    c.enabled = desc.enabled;
    // Decides whether the collider is filed in a tree or in movingColliders. DestroyCollider reads
    // the flag again to remove it from the same place, so changing it means moving the collider
    // across.
    c.isStatic = !body || body->type == BodyType::Static;
    c.friction = desc.friction;
    c.restitution = desc.restitution;
    c.userData = desc.userData;
    ColliderId id;
    id.index = state_->colliders.Add(std::move(c), id.generation);
    // The local record has been moved from, so the stored one is fetched. The reference holds
    // until another Add grows the slot storage.
    ColliderRecord& rec = *state_->colliders.At(id.index);
    // Must come before the tree insertion and the wake, which both read the bounds.
    PlaceCollider(*state_, id.index);
    if (rec.isStatic) {
        TreeOf(*state_, rec).Insert(id.index, rec.bounds);
    } else {
        auto& moving = state_->movingColliders;
        // Freed slots are reused, so a new index is not always the largest and appending would
        // break the ascending order. Index 4 goes into {2, 7} before the 7.
        moving.insert(std::lower_bound(moving.begin(), moving.end(), id.index), id.index);
    }
    if (body) {
        auto& list = body->colliders;
        list.insert(std::lower_bound(list.begin(), list.end(), id.index), id.index);
    }
    // A collider that is not active disturbs nobody, so sleepers are left alone.
    if (IsActive(*state_, rec)) WakeBodiesIn(*state_, rec.bounds);
    return id;
}

bool World::DestroyCollider(ColliderId id) {
    ColliderRecord* c = state_->colliders.Get(id.index, id.generation);
    if (!c) return false;
    // Forgetting, waking and unfiling need the record's bounds, flags and body, so they come
    // before the slot is removed, which resets the record that c points to.
    ForgetCollider(*state_, id.index);
    WakeBodiesIn(*state_, c->bounds);
    if (c->isStatic) {
        TreeOf(*state_, *c).Remove(id.index);
    } else {
        std::erase(state_->movingColliders, id.index);
    }
    if (c->body != kNoBody) std::erase(state_->bodies.At(c->body)->colliders, id.index);
    state_->colliders.Remove(id.index);
    return true;
}

bool World::IsValid(ColliderId id) const {
    return state_->colliders.Get(id.index, id.generation);
}

bool World::SetColliderEnabled(ColliderId id, bool enabled) {
    ColliderRecord* c = state_->colliders.Get(id.index, id.generation);
    if (!c) return false;
    if (c->enabled == enabled) return true;
    c->enabled = enabled;
    if (!enabled) ForgetCollider(*state_, id.index);
    WakeBodiesIn(*state_, c->bounds);
    return true;
}

bool World::IsColliderEnabled(ColliderId id) const {
    const ColliderRecord* c = state_->colliders.Get(id.index, id.generation);
    return c && c->enabled;
}

bool World::SetColliderPose(ColliderId id, const Pose& pose) {
    ColliderRecord* c = state_->colliders.Get(id.index, id.generation);
    if (!c) return false;
    if (!IsUsablePose(pose)) {
        Refuse("collider pose", "it is not finite");
        // Unlike SetPose, a bad pose returns false here, and the collider keeps its old one.
        return false;
    }
    // The old bounds must be used before PlaceCollider runs, as SetPose does for a whole body.
    WakeBodiesIn(*state_, c->bounds);
    c->pose = Normalized(pose);
    PlaceCollider(*state_, id.index);
    WakeBodiesIn(*state_, c->bounds);
    return true;
}

Pose World::GetColliderWorldPose(ColliderId id) const {
    const ColliderRecord* c = state_->colliders.Get(id.index, id.generation);
    if (!c) return {};
    if (c->body == kNoBody) return c->pose;
    // A body at (1, 0, 0) without rotation and a collider offset of (0, 2, 0) give (1, 2, 0).
    return state_->bodies.At(c->body)->pose.Compose(c->pose);
}

Shape World::GetColliderShape(ColliderId id) const {
    const ColliderRecord* c = state_->colliders.Get(id.index, id.generation);
    return c ? c->shape : Shape{};
}

BodyId World::GetColliderBody(ColliderId id) const {
    const ColliderRecord* c = state_->colliders.Get(id.index, id.generation);
    if (!c || c->body == kNoBody) return {};
    // Rebuilds the full id from the stored index. The slot's current generation is the right one
    // because a body outlives its colliders.
    return {c->body, state_->bodies.GenerationOf(c->body)};
}

bool World::IsTrigger(ColliderId id) const {
    const ColliderRecord* c = state_->colliders.Get(id.index, id.generation);
    return c && c->isTrigger;
}

uint64_t World::GetColliderUserData(ColliderId id) const {
    const ColliderRecord* c = state_->colliders.Get(id.index, id.generation);
    return c ? c->userData : 0;
}

void World::Step(float dt) {
    // Cleared before dt is checked, so a step refused for a zero, negative or non-finite dt
    // reports no events rather than repeating the previous ones.
    state_->events.clear();
    if (!(std::isfinite(dt) && dt > 0.f)) return;
    Simulate(*state_, dt);
    // Runs after Simulate so that overlaps are judged on the state the step has reached.
    UpdateTriggers(*state_);
}

// Returns the live list, which the next Step clears; copy it to keep events longer.
const std::vector<TriggerEvent>& World::TriggerEvents() const {
    return state_->events;
}

}  // namespace engine::physics
