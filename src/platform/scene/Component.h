#pragma once
// Base of everything attached to a scene object: engine components (renderer, collider, ...)
// and the game's behaviours.

#include <string>

#include "platform/scene/SceneChanges.h"
#include "platform/scene/WeakRef.h"

namespace engine {

class Engine;
class GameObject;
class SceneHost;
class Transform;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    /// The runtime this component lives in.
    Engine& engine() const { return *engine_; }
    bool HasEngine() const { return engine_ != nullptr; }
    /// The same runtime seen through what the engine's own components may use of it.
    SceneHost& host() const { return *host_; }
    bool HasHost() const { return host_ != nullptr; }

    /// The registered type name ("Level01", "BoxCollider", ...).
    const std::string& typeName() const { return typeName_; }

    /// Disabled components get no hooks (behaviours) or take no part (colliders, renderers).
    bool enabled() const { return enabled_; }
    virtual void SetEnabled(bool on) {
        if (enabled_ != on) ++SceneChanges::activity;
        enabled_ = on;
    }

    const LifeToken& Life() const { return life_; }

private:
    friend class Scene;
    friend class GameObject;
    GameObject* owner_ = nullptr;
    Engine* engine_ = nullptr;
    SceneHost* host_ = nullptr;
    std::string typeName_;
    bool enabled_ = true;
    LifeToken life_;
};

}  // namespace engine
