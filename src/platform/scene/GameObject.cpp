/*
 * Answers a scene object's active state, family and path from the transform links, so there is no
 * second object tree to keep in step. Switching the active flag is passed on to the scene, which
 * runs the hooks.
 */
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneChanges.h"

#include "platform/scene/Scene.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}

GameObject::GameObject(std::string n, Scene* scene)
    : name(std::move(n)), transform_(this), scene_(scene) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (!t->gameObject().activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Read before the flag changes, since the scene compares old with new; under an inactive
    // parent both are false.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    ++SceneChanges::activity;
    if (scene_) scene_->OnActiveChanged(*this, wasActive);
}

GameObject* GameObject::parent() const {
    return transform_.parent() ? &transform_.parent()->gameObject() : nullptr;
}

std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> out;
    out.reserve(transform_.children().size());
    for (Transform* t : transform_.children())
        out.push_back(&t->gameObject());
    return out;
}

std::string GameObject::Path() const {
    std::string path = name;
    // Ancestors go in front, nearest first: "Cup", "Table/Cup", "House/Table/Cup".
    for (const GameObject* p = parent(); p; p = p->parent())
        path = p->name + "/" + path;
    return path;
}

}  // namespace engine
