#pragma once
// A scene object: name, tag, active flag, parent and children, transform and components.
// Objects belong to their scene; the game shows and hides them but never creates them.

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "platform/scene/WeakRef.h"

namespace engine {

class Scene;

class GameObject {
public:
    GameObject(std::string name, Scene* scene);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    /// Active itself and every parent active.
    bool activeInHierarchy() const;
    /// Shows or hides the object (and with it its children).
    void SetActive(bool active);

    GameObject* parent() const;
    std::vector<GameObject*> children() const;
    Scene* scene() const { return scene_; }
    /// Path from the scene root: "House/Bathroom/ToothPaste".
    std::string Path() const;

    /// Kept when another scene loads.
    bool persistent() const { return persistent_; }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (T* t = GetComponent<T>()) return t;
        for (GameObject* child : children()) {
            if (T* t = child->GetComponentInChildren<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    const LifeToken& Life() const { return life_; }

private:
    friend class Scene;
    Transform transform_;
    Scene* scene_;
    bool activeSelf_ = true;
    bool persistent_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    LifeToken life_;
};

}  // namespace engine
