#pragma once
// A loaded scene: owns its objects (in load order, depth first) and tells the runtime when an
// object is shown or hidden.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

namespace engine {

class Scene {
public:
    /// `host` is what the engine's own components see of the runtime (the engine itself).
    Scene(std::string name, int buildIndex, Engine* engine, SceneHost* host = nullptr);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

    /// Creates an object (as a child of `parent` if given). Used by the loader.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    /// Attaches a component; the scene sets its owner, engine and type name.
    Component& AddComponent(GameObject& object, std::unique_ptr<Component> component,
                            std::string typeName);

    /// Objects in load order (depth first).
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> roots() const;
    /// Behaviours in scene order.
    const std::vector<Behaviour*>& behaviours() const { return behaviours_; }

    /// Finds by path from a root ("Canvas/RewardPanel/button20"); nullptr when absent.
    GameObject* Find(std::string_view path) const;
    /// First object with this exact name, in load order.
    GameObject* FindByName(std::string_view name) const;

    template <class T>
    T* FindComponent() const {
        for (const auto& o : objects_) {
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    /// Every component of type T (or derived from it), in load order. The list is made on the
    /// first call and kept until the scene's objects or components change (a load, an adopted
    /// root, a destroyed object), so asking every frame costs no scan. Valid until then: a
    /// caller that may destroy objects while it walks the list takes FindComponents's copy.
    template <class T>
    const std::vector<T*>& ComponentsOf() const {
        std::unique_ptr<TypedList>& slot = componentsByType_[&kTypeKey<T>];
        if (!slot) {
            auto list = std::make_unique<ComponentList<T>>();
            for (const auto& o : objects_) {
                for (const auto& c : o->components()) {
                    if (T* t = dynamic_cast<T*>(c.get())) list->items.push_back(t);
                }
            }
            slot = std::move(list);
        }
        return static_cast<const ComponentList<T>&>(*slot).items;
    }
    /// A copy of ComponentsOf<T>().
    template <class T>
    std::vector<T*> FindComponents() const {
        return ComponentsOf<T>();
    }

    /// Moves a root object (and its subtree) into this scene from another one.
    void AdoptRoot(Scene& from, GameObject& root);
    /// Marks a root object to survive scene loads.
    void MarkPersistent(GameObject& root);

    /// Calls OnDestroy on every behaviour (once), before the objects are freed.
    void DestroyAll();
    /// Ends one object and its children now: OnDestroy on their behaviours, then frees them.
    /// Only between frames (Engine::Destroy waits for that); references to them read empty.
    void DestroyObject(GameObject& object);

    /// From now on activity changes call Awake/OnEnable/OnDisable (set once the scene is wired).
    void SetLive(bool live) { live_ = live; }
    bool live() const { return live_; }
    /// Sets an object's own flag without hooks or observers (the loader, before going live).
    static void SetActiveSilently(GameObject& object, bool active) { object.activeSelf_ = active; }

    /// Observer of self-activity changes (the trace's shown/hidden lines).
    using ActiveObserver = std::function<void(GameObject&, bool active)>;
    void SetActiveObserver(ActiveObserver observer) { activeObserver_ = std::move(observer); }

private:
    friend class GameObject;
    struct TypedList {
        virtual ~TypedList() = default;
    };
    template <class T>
    struct ComponentList final : TypedList {
        std::vector<T*> items;
    };
    /// One address per component type: the key of its list.
    template <class T>
    static constexpr char kTypeKey = 0;
    /// The objects or components changed: the lists are made again when next asked for.
    void ForgetComponentLists() { componentsByType_.clear(); }

    void OnActiveChanged(GameObject& object, bool wasActiveInHierarchy);
    void NotifySubtree(GameObject& object, bool nowActive);

    std::string name_;
    int buildIndex_;
    Engine* engine_;
    SceneHost* host_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;
    ActiveObserver activeObserver_;
    mutable std::unordered_map<const void*, std::unique_ptr<TypedList>> componentsByType_;
    bool destroyed_ = false;
    bool live_ = false;
};

}  // namespace engine
