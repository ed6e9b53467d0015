/*
 * Setters change only the local pose and mark the whole subtree stale; world matrices are rebuilt
 * on the next read, pulling stale ancestors up to date first. World setters convert into the
 * parent's frame and go through the local ones, so each change reaches MarkDirty.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/SceneChanges.h"

#include <algorithm>

namespace engine {

void Transform::MarkDirty() {
    worldDirty_ = true;
    ++version_;
    if (watched_) ++SceneChanges::watchedMoves;
    // Descends even into children already stale, since their versions and watched counts must
    // still move.
    for (Transform* child : children_)
        child->MarkDirty();
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(Quat q) {
    localRotation_ = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkDirty();
}

const Mat4& Transform::WorldMatrix() const {
    if (worldDirty_) {
        Mat4 local = glm::translate(Mat4(1.f), localPosition_) * glm::toMat4(localRotation_) *
                     glm::scale(Mat4(1.f), localScale_);
        world_ = parent_ ? parent_->WorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

Vec3 Transform::position() const {
    return Vec3(WorldMatrix()[3]);
}

Quat Transform::rotation() const {
    // Composed from quaternions rather than taken from the matrix, so scale never enters the
    // result.
    Quat q = localRotation_;
    for (const Transform* p = parent_; p; p = p->parent_)
        q = p->localRotation_ * q;
    return q;
}

void Transform::SetPosition(Vec3 world) {
    if (!parent_) {
        SetLocalPosition(world);
        return;
    }
    // With an unrotated parent at x = 10 and scale 2, world x = 14 is stored as local x = 2.
    SetLocalPosition(Vec3(glm::inverse(parent_->WorldMatrix()) * Vec4(world, 1.f)));
}

void Transform::SetRotation(Quat world) {
    if (!parent_) {
        SetLocalRotation(world);
        return;
    }
    SetLocalRotation(glm::inverse(parent_->rotation()) * world);
}

void Transform::RotateSelf(Vec3 eulerDegrees) {
    // Multiplying on the right turns about the object's own axes; on the left it would use the
    // parent's.
    SetLocalRotation(localRotation_ * EulerDegrees(eulerDegrees));
}

void Transform::RotateSelf(Vec3 axis, float degrees) {
    SetLocalRotation(localRotation_ * AngleAxis(degrees, axis));
}

void Transform::SetParent(Transform* parent) {
    if (parent_ == parent) return;
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    ++SceneChanges::activity;  // what it inherits of being shown may have changed
    MarkDirty();
}

void Transform::MoveBefore(const Transform& sibling) {
    // Without the self test, the erase below would remove the sibling being searched for.
    if (!parent_ || sibling.parent_ != parent_ || &sibling == this) return;
    std::vector<Transform*>& list = parent_->children_;
    std::erase(list, this);
    // Searched after the erase, which shifts elements: C before A turns [A, B, C] into [C, A, B].
    list.insert(std::find(list.begin(), list.end(), &sibling), this);
}

}  // namespace engine
