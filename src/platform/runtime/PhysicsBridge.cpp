/*
 * Keeps a physics world in step with the rigid bodies and colliders of the scenes. AddScene
 * creates their counterparts in the world; each Step then pushes in what the game changed,
 * simulates, copies positions back and delivers trigger events. Components and world objects find
 * each other through slots in two lists, and a removed component's slot is set to null instead of
 * erased so that the other indexes stay valid. Transform version numbers tell the game's own moves
 * from those the bridge wrote.
 */
#include "platform/runtime/PhysicsBridge.h"

#include <cmath>
#include <vector>

#include "platform/physics/Physics.h"
#include "platform/physics/World.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneChanges.h"

namespace engine {

namespace ph = physics;

namespace {

// The lengths of the matrix's first three columns are the scale per axis, whatever the rotation. A
// length has no sign, so mirroring is lost.
Vec3 LossyScale(const Mat4& m) {
    return {glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))};
}

ph::Pose WorldPoseOf(const Transform& t) {
    return {t.position(), glm::normalize(t.rotation())};
}

/// The collider's shape in world units and its centre's pose in the world.
ph::Shape ShapeOf(const Collider& c, Vec3 scale) {
    scale = glm::abs(scale);
    switch (c.shape()) {
        case Collider::Shape::Box: {
            const auto& b = static_cast<const BoxCollider&>(c);
            // The shape takes half extents: a size of (2, 1, 4) at scale (1, 2, 1) gives (1, 1,
            // 2). The lower bound keeps an axis scaled to zero from making a shape without
            // thickness.
            return ph::Shape::Box(glm::max(b.size * scale * 0.5f, Vec3(1e-4f)));
        }
        case Collider::Shape::Sphere: {
            const auto& s = static_cast<const SphereCollider&>(c);
            // A sphere cannot stretch, so the largest axis decides: radius 0.5 at scale (1, 3, 2)
            // becomes 1.5.
            return ph::Shape::Sphere(
                std::max(1e-4f, s.radius * std::max({scale.x, scale.y, scale.z})));
        }
        case Collider::Shape::Capsule: {
            const auto& k = static_cast<const CapsuleCollider&>(c);
            // The capsule stands along y, so x and z widen it and y lengthens it. Its height
            // includes the round ends and cannot be below 2r: radius 0.5 and height 1 at scale (2,
            // 1, 1) give r = 1 and h = 2.
            float r = std::max(1e-4f, k.radius * std::max(scale.x, scale.z));
            float h = std::max(2.f * r, k.height * scale.y);
            return ph::Shape::Capsule(r, h);
        }
    }
    return ph::Shape::Sphere(0.5f);
}

ph::Pose CenterPose(const Collider& c) {
    const Transform& t = c.gameObject().transform();
    return {Vec3(t.WorldMatrix() * Vec4(c.center, 1.f)), glm::normalize(t.rotation())};
}

bool Live(const Component& c) {
    return c.enabled() && c.gameObject().activeInHierarchy();
}

// An object that is inactive by now is told nothing, exits included. The behaviour's own enabled
// flag is not looked at here.
void SendTrigger(GameObject& to, Collider& other, bool enter) {
    if (!to.activeInHierarchy()) return;
    for (const auto& comp : to.components()) {
        auto* b = dynamic_cast<Behaviour*>(comp.get());
        if (!b || !b->HasEngine()) continue;
        if (enter)
            b->OnTriggerEnter(other);
        else
            b->OnTriggerExit(other);
    }
}

}  // namespace

struct PhysicsBridge::Impl {
    struct ColliderEntry {
        Collider* collider = nullptr;  // null once removed
        ph::ColliderId id;
        bool enabled = true;
        bool onBody = false;
    };
    struct BodyEntry {
        Rigidbody* body = nullptr;  // null once removed
        ph::BodyId id;
        std::uint64_t syncedVersion = 0;  // transform version after our last write
        bool enabled = true;
    };

    Engine& engine;
    ph::World world;
    std::vector<ColliderEntry> colliders;  // user data = index + 1
    std::vector<BodyEntry> bodies;
    std::vector<std::uint32_t> bodyColliders;       // entries of colliders on bodies
    std::vector<std::uint32_t> staticColliders;     // and of the still geometry
    std::uint64_t seenActivity = 0, seenMoves = 0;  // SceneChanges at the last look at them
    bool staticsUnseen = true;                      // added since: look at them once

    explicit Impl(Engine& e) : engine(e) {}

    // Gives an unset id unless the body is registered and its slot still names this very body, so
    // a stale index cannot reach another body.
    ph::BodyId BodyOf(const Rigidbody* b) const {
        if (!b || !b->registered || b->physicsIndex >= bodies.size()) return {};
        const BodyEntry& e = bodies[b->physicsIndex];
        return e.body == b ? e.id : ph::BodyId{};
    }

    // User data 0 is kept for "no collider", so value 1 means slot 0. A removed collider also
    // gives null, which callers must expect.
    Collider* ColliderOf(std::uint64_t userData) const {
        if (userData == 0 || userData > colliders.size()) return nullptr;
        return colliders[userData - 1].collider;
    }

    void AddBody(Rigidbody& rb) {
        const Transform& t = rb.gameObject().transform();
        ph::BodyDesc d;
        d.type = rb.isKinematic ? ph::BodyType::Kinematic : ph::BodyType::Dynamic;
        d.position = t.position();
        d.rotation = glm::normalize(t.rotation());
        d.mass = rb.mass;
        d.linearDrag = rb.drag;
        d.useGravity = rb.useGravity;
        d.enabled = Live(rb);
        ph::BodyId id = world.CreateBody(d);
        if (!id.IsSet()) return;
        rb.registered = true;
        rb.physicsIndex = static_cast<std::uint32_t>(bodies.size());
        bodies.push_back({&rb, id, t.version(), d.enabled});
        if (rb.velocity_ != Vec3(0.f)) world.SetLinearVelocity(id, rb.velocity_);
    }

    void AddCollider(Collider& c) {
        ph::ColliderDesc d;
        d.shape = ShapeOf(c, LossyScale(c.gameObject().transform().WorldMatrix()));
        d.isTrigger = c.isTrigger;
        d.enabled = Live(c);
        d.friction = c.friction;
        // Must match the slot pushed further down. If the world refuses the collider no slot is
        // added, and the next collider takes this number.
        d.userData = colliders.size() + 1;
        Rigidbody* rb = c.attachedRigidbody();
        ph::BodyId body = BodyOf(rb);
        const ph::Pose center = CenterPose(c);
        if (body.IsSet()) {
            const Transform& bt = rb->gameObject().transform();
            // A collider on a body is placed relative to it: with an unrotated body at (5, 0, 0),
            // a centre at (5, 1, 0) becomes (0, 1, 0).
            Quat inv = glm::inverse(glm::normalize(bt.rotation()));
            d.body = body;
            d.pose = {inv * (center.position - bt.position()),
                      glm::normalize(inv * center.rotation)};
        } else {
            d.pose = center;
        }
        ph::ColliderId id = world.CreateCollider(d);
        if (!id.IsSet()) return;
        c.physicsIndex = static_cast<std::uint32_t>(colliders.size());
        c.syncedVersion = c.gameObject().transform().version();
        const auto entry = static_cast<std::uint32_t>(colliders.size());
        colliders.push_back({&c, id, d.enabled, body.IsSet()});
        if (body.IsSet()) {
            bodyColliders.push_back(entry);
        } else {
            // Sync looks at the poses of still colliders only when watchedMoves has changed, so
            // this transform has to be watched for a later move to be noticed.
            c.gameObject().transform().Watch();
            staticColliders.push_back(entry);
            staticsUnseen = true;
        }
    }

    void SyncCollider(ColliderEntry& e, bool checkLive, bool checkPose) {
        if (!e.collider) return;
        if (checkLive) {
            const bool live = Live(*e.collider);
            if (live != e.enabled) {
                world.SetColliderEnabled(e.id, live);
                e.enabled = live;
            }
        }
        if (checkPose && !e.onBody) {
            const Transform& t = e.collider->gameObject().transform();
            if (t.version() != e.collider->syncedVersion) {
                world.SetColliderPose(e.id, CenterPose(*e.collider));  // a door turned
                e.collider->syncedVersion = t.version();
            }
        }
    }

    void Sync() {
        for (BodyEntry& e : bodies) {
            if (!e.body) continue;
            const bool live = e.body->gameObject().activeInHierarchy();
            if (live != e.enabled) {
                world.SetBodyEnabled(e.id, live);
                e.enabled = live;
            }
            const Transform& t = e.body->gameObject().transform();
            if (t.version() != e.syncedVersion) {
                // The game moved or turned the body itself (the look control, a teleport).
                ph::Pose pose = WorldPoseOf(t);
                if (e.body->isKinematic)
                    world.MoveKinematic(e.id, pose);
                else
                    world.SetPose(e.id, pose);
                e.syncedVersion = t.version();
            }
        }
        // Colliders on bodies are checked for being live in each step but not for their pose,
        // since the body carries them.
        for (std::uint32_t i : bodyColliders)
            SyncCollider(colliders[i], true, false);
        // The still geometry only when something it depends on may have changed.
        const bool activity = staticsUnseen || SceneChanges::activity != seenActivity;
        // Each counter opens its own check: activity the live state, watched moves the pose. Newly
        // added colliders force both once.
        const bool moves = staticsUnseen || SceneChanges::watchedMoves != seenMoves;
        seenActivity = SceneChanges::activity;
        seenMoves = SceneChanges::watchedMoves;
        staticsUnseen = false;
        if (activity || moves) {
            for (std::uint32_t i : staticColliders)
                SyncCollider(colliders[i], activity, moves);
        }
    }

    void WriteBack() {
        for (BodyEntry& e : bodies) {
            if (!e.body || !e.enabled || e.body->isKinematic) continue;
            ph::Pose pose = world.GetPose(e.id);
            Transform& t = e.body->gameObject().transform();
            // Only the position comes back; the rotation stays the game's. Recording the version
            // after the write keeps the next Sync from taking it for a move by the game: if the
            // write turns version 7 into 8, storing 8 leaves nothing to push.
            if (pose.position != t.position()) t.SetPosition(pose.position);
            e.syncedVersion = t.version();
        }
    }

    void DispatchTriggers() {
        // Copy: a handler may hide objects, which changes nothing in the list, but keeps the
        // next step's events apart.
        std::vector<ph::TriggerEvent> events = world.TriggerEvents();
        for (const ph::TriggerEvent& ev : events) {
            Collider* trigger = ColliderOf(ev.triggerUserData);
            Collider* other = ColliderOf(ev.otherUserData);
            if (!trigger || !other) continue;
            const bool enter = ev.type == ph::TriggerEventType::Enter;
            // Both objects hear of the contact, each given the other's collider. When the other
            // collider sits on a child, such as a foot below a player, the object holding the
            // rigid body is told as well.
            SendTrigger(trigger->gameObject(), *other, enter);
            SendTrigger(other->gameObject(), *trigger, enter);
            Rigidbody* rb = other->attachedRigidbody();
            if (rb && &rb->gameObject() != &other->gameObject())
                SendTrigger(rb->gameObject(), *trigger, enter);
        }
    }
};

PhysicsBridge::PhysicsBridge(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}
PhysicsBridge::~PhysicsBridge() = default;

// Bodies go first: AddCollider asks BodyOf for its body, and without one the collider would be
// filed as still geometry.
void PhysicsBridge::AddScene(Scene& scene) {
    for (Rigidbody* rb : scene.FindComponents<Rigidbody>())
        impl_->AddBody(*rb);
    for (Collider* c : scene.FindComponents<Collider>())
        impl_->AddCollider(*c);
}

// Must run while the components are alive, because it reads the object behind each filled slot,
// those of other scenes included. Clearing registered makes BodyOf answer with an unset id from
// then on.
void PhysicsBridge::RemoveScene(Scene& scene) {
    for (auto& e : impl_->colliders) {
        if (e.collider && e.collider->gameObject().scene() == &scene) {
            impl_->world.DestroyCollider(e.id);
            e.collider = nullptr;
        }
    }
    for (auto& e : impl_->bodies) {
        if (e.body && e.body->gameObject().scene() == &scene) {
            impl_->world.DestroyBody(e.id);
            e.body->registered = false;
            e.body = nullptr;
        }
    }
}

// Sync comes first so that the game's moves count in this step, and WriteBack precedes the
// triggers so that handlers see the new positions.
void PhysicsBridge::Step(float dt) {
    impl_->Sync();
    impl_->world.Step(dt);
    impl_->WriteBack();
    impl_->DispatchTriggers();
}

std::optional<RaycastHit> PhysicsBridge::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                 const Rigidbody* ignore) const {
    // A zero direction has no unit vector and would divide by zero. Other lengths do not matter:
    // (0, 0, 5) with maxDistance 2 still reaches 2 units.
    if (glm::length(direction) <= 0.f || !IsFinite(origin)) return std::nullopt;
    ph::QueryFilter filter{.ignoreBody = impl_->BodyOf(ignore)};
    auto hit = impl_->world.Raycast(origin, glm::normalize(direction), maxDistance, filter);
    if (!hit) return std::nullopt;
    Collider* c = impl_->ColliderOf(hit->userData);
    if (!c) return std::nullopt;
    return RaycastHit{c, hit->point, hit->normal, hit->distance};
}

std::optional<RaycastHit> PhysicsBridge::SphereCast(Vec3 origin, float radius, Vec3 direction,
                                                    float maxDistance,
                                                    const Rigidbody* ignore) const {
    if (glm::length(direction) <= 0.f || !IsFinite(origin) || !(radius > 0.f)) return std::nullopt;
    ph::QueryFilter filter{.ignoreBody = impl_->BodyOf(ignore)};
    auto hit =
        impl_->world.SphereCast(origin, radius, glm::normalize(direction), maxDistance, filter);
    if (!hit) return std::nullopt;
    Collider* c = impl_->ColliderOf(hit->userData);
    if (!c) return std::nullopt;
    return RaycastHit{c, hit->point, hit->normal, hit->distance};
}

Vec3 PhysicsBridge::Velocity(const Rigidbody& b) const {
    return impl_->world.GetLinearVelocity(impl_->BodyOf(&b));
}
void PhysicsBridge::SetVelocity(Rigidbody& b, Vec3 v) {
    impl_->world.SetLinearVelocity(impl_->BodyOf(&b), v);
}
void PhysicsBridge::AddImpulse(Rigidbody& b, Vec3 i) {
    impl_->world.AddImpulse(impl_->BodyOf(&b), i);
}
void PhysicsBridge::SetDrag(Rigidbody& b, float d) {
    impl_->world.SetLinearDrag(impl_->BodyOf(&b), d);
}
void PhysicsBridge::SetUseGravity(Rigidbody& b, bool on) {
    impl_->world.SetUseGravity(impl_->BodyOf(&b), on);
}
void PhysicsBridge::Sleep(Rigidbody& b) {
    impl_->world.Sleep(impl_->BodyOf(&b));
}
void PhysicsBridge::WakeUp(Rigidbody& b) {
    impl_->world.WakeUp(impl_->BodyOf(&b));
}
bool PhysicsBridge::IsSleeping(const Rigidbody& b) const {
    return impl_->world.IsSleeping(impl_->BodyOf(&b));
}

void PhysicsBridge::Teleport(Rigidbody& b, Vec3 position) {
    ph::BodyId id = impl_->BodyOf(&b);
    if (!id.IsSet()) return;
    const Transform& t = b.gameObject().transform();
    impl_->world.SetPose(id, {position, glm::normalize(t.rotation())});
    impl_->world.SetLinearVelocity(id, Vec3(0.f));
    // The transform still holds the old position here. Marking its version as synced keeps the
    // next Sync from putting the body back there; for a dynamic body, WriteBack then carries the
    // new position over after the step.
    impl_->bodies[b.physicsIndex].syncedVersion = t.version();
}

}  // namespace engine
