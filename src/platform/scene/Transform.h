#pragma once
// Position, rotation and scale of a scene object relative to its parent, with the world pose
// derived on demand (cached until something above changes).

#include <cstdint>
#include <vector>

#include "platform/math/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat q);
    void SetLocalScale(Vec3 s);

    /// World pose.
    Vec3 position() const;
    Quat rotation() const;
    void SetPosition(Vec3 world);
    void SetRotation(Quat world);
    const Mat4& WorldMatrix() const;

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }

    /// Turns by Euler degrees in the object's own frame (relative to the current rotation).
    void RotateSelf(Vec3 eulerDegrees);
    /// Turns by `degrees` about `axis` given in the object's own frame.
    void RotateSelf(Vec3 axis, float degrees);

    /// Changes the parent; keeps the local pose.
    void SetParent(Transform* parent);
    /// Moves this transform among its parent's children to just before `sibling` (which has the
    /// same parent); children draw and are walked in this order.
    void MoveBefore(const Transform& sibling);

    /// Bumped whenever this transform's world pose may have changed.
    std::uint64_t version() const { return version_; }
    /// From now on a change of its world pose also moves SceneChanges::watchedMoves.
    void Watch() { watched_ = true; }

private:
    void MarkDirty();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0.f};
    Quat localRotation_{1.f, 0.f, 0.f, 0.f};
    Vec3 localScale_{1.f};
    mutable Mat4 world_{1.f};
    mutable bool worldDirty_ = true;
    std::uint64_t version_ = 1;
    bool watched_ = false;
};

}  // namespace engine
