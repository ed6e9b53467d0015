#pragma once
// Collision shapes on scene objects. A collider belongs to the nearest rigid body on its object
// or above it; without one it is static world geometry that follows its transform.

#include <cstdint>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
public:
    enum class Shape { Box, Sphere, Capsule };
    explicit Collider(Shape shape) : shape_(shape) {}

    Shape shape() const { return shape_; }
    /// Offset of the shape's centre in the object's own frame.
    Vec3 center{0.f};
    bool isTrigger = false;
    float friction = 0.6f;

    /// The rigid body this collider moves with, if any.
    Rigidbody* attachedRigidbody() const;

    // Physics bookkeeping (the runtime's physics bridge).
    std::uint32_t physicsIndex = 0;
    std::uint64_t syncedVersion = 0;

private:
    Shape shape_;
};

class BoxCollider : public Collider {
public:
    BoxCollider() : Collider(Shape::Box) {}
    Vec3 size{1.f};  ///< full extents in the object's frame
};

class SphereCollider : public Collider {
public:
    SphereCollider() : Collider(Shape::Sphere) {}
    float radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() : Collider(Shape::Capsule) {}
    float radius = 0.5f;
    float height = 2.f;  ///< total height along the object's y axis, caps included
};

}  // namespace engine
