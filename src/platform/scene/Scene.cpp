/*
 * Owns a scene's objects and drives the life of their behaviours. Objects sit in one flat list,
 * with the hierarchy held in their transforms, while a second list points at the behaviours
 * without owning them. Whatever creates, moves or destroys objects must keep both lists in step
 * and drop the remembered component lists. Activity changes arrive from GameObject::SetActive and
 * spread down the subtree as Awake, OnEnable and OnDisable.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex, Engine* engine, SceneHost* host)
    : name_(std::move(name)), buildIndex_(buildIndex), engine_(engine), host_(host) {}

Scene::~Scene() {
    DestroyAll();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    ForgetComponentLists();
    objects_.push_back(std::make_unique<GameObject>(std::move(name), this));
    GameObject& obj = *objects_.back();
    if (parent) obj.transform().SetParent(&parent->transform());
    return obj;
}

// Takes ownership and fills in the links that gameObject(), engine() and host() rely on, so a
// component's constructor cannot use them yet. No hook runs here.
Component& Scene::AddComponent(GameObject& object, std::unique_ptr<Component> component,
                               std::string typeName) {
    ForgetComponentLists();
    component->owner_ = &object;
    component->engine_ = engine_;
    component->host_ = host_;
    component->typeName_ = std::move(typeName);
    // Taken before the move below, which leaves the pointer empty.
    Component& ref = *component;
    if (auto* b = dynamic_cast<Behaviour*>(&ref)) behaviours_.push_back(b);
    object.components_.push_back(std::move(component));
    return ref;
}

std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_) {
        if (!o->parent()) out.push_back(o.get());
    }
    return out;
}

// Matches the first step against roots only, then one level of children per step; the first of
// equal names wins, with no backtracking. For "House/Bath" it picks the first root "House" and
// returns null if that one has no "Bath", even if a second "House" does.
GameObject* Scene::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    std::size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    GameObject* current = nullptr;
    for (const auto& o : objects_) {
        if (!o->parent() && o->name == head) {
            current = o.get();
            break;
        }
    }
    while (current && slash != std::string_view::npos) {
        path = path.substr(slash + 1);
        slash = path.find('/');
        head = path.substr(0, slash);
        GameObject* next = nullptr;
        for (Transform* t : current->transform().children()) {
            if (t->gameObject().name == head) {
                next = &t->gameObject();
                break;
            }
        }
        current = next;
    }
    return current;
}

// Searches objects at any depth, inactive ones included; the earliest in the list wins.
GameObject* Scene::FindByName(std::string_view name) const {
    for (const auto& o : objects_) {
        if (o->name == name) return o.get();
    }
    return nullptr;
}

void Scene::AdoptRoot(Scene& from, GameObject& root) {
    ForgetComponentLists();
    from.ForgetComponentLists();
    // Gathered before anything moves, because the loop below edits the list it searches.
    std::vector<GameObject*> subtree;
    std::function<void(GameObject&)> collect = [&](GameObject& o) {
        subtree.push_back(&o);
        for (GameObject* c : o.children())
            collect(*c);
    };
    collect(root);
    for (GameObject* o : subtree) {
        auto it = std::find_if(from.objects_.begin(), from.objects_.end(),
                               [o](const auto& p) { return p.get() == o; });
        if (it == from.objects_.end()) continue;
        o->scene_ = this;
        // Only the owning pointer moves; the object keeps its address, so transform links and
        // outside pointers stay valid. The emptied slot is erased next.
        objects_.push_back(std::move(*it));
        from.objects_.erase(it);
        for (const auto& c : o->components()) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                std::erase(from.behaviours_, b);
                behaviours_.push_back(b);
            }
        }
    }
}

void Scene::MarkPersistent(GameObject& root) {
    root.persistent_ = true;
}

void Scene::DestroyAll() {
    // The destructor calls this again after an explicit call; the flag keeps OnDestroy from
    // running twice.
    if (destroyed_) return;
    destroyed_ = true;
    ForgetComponentLists();
    // Hooks run while the scene's objects still exist, so an OnDestroy can reach its neighbours.
    for (Behaviour* b : behaviours_) {
        b->StopAllCoroutines();
        // A behaviour that had no Awake gets no OnDestroy either.
        if (b->awoken_) b->OnDestroy();
    }
    behaviours_.clear();
    // Children before parents, so no transform outlives its parent's bookkeeping.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
        (*it)->transform().SetParent(nullptr);
    }
    objects_.clear();
}

void Scene::DestroyObject(GameObject& object) {
    if (object.scene_ != this) return;
    ForgetComponentLists();
    std::vector<GameObject*> subtree;
    std::function<void(GameObject&)> collect = [&](GameObject& o) {
        subtree.push_back(&o);
        for (GameObject* c : o.children())
            collect(*c);
    };
    collect(object);
    // All hooks of the subtree run before the first object is freed.
    for (GameObject* o : subtree) {
        for (const auto& c : o->components()) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (!b) continue;
            b->StopAllCoroutines();
            if (b->awoken_) b->OnDestroy();
            // Must leave the list before its object is freed, or the list would hold a dangling
            // pointer.
            std::erase(behaviours_, b);
        }
    }
    // Children before parents, as in DestroyAll.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        (*it)->transform().SetParent(nullptr);
        // This frees the object. For A with children B and C the order is C, B, A.
        std::erase_if(objects_, [o = *it](const auto& p) { return p.get() == o; });
    }
}

void Scene::OnActiveChanged(GameObject& object, bool wasActiveInHierarchy) {
    // Told of each flag change, even when a hidden parent means the effective state stays the
    // same.
    if (activeObserver_) activeObserver_(object, object.activeSelf());
    const bool nowActive = object.activeInHierarchy();
    if (live_ && nowActive != wasActiveInHierarchy) NotifySubtree(object, nowActive);
}

void Scene::NotifySubtree(GameObject& object, bool nowActive) {
    // When hiding, the object that was switched off already has its own flag cleared, yet its
    // behaviours still need OnDisable; hence the flag counts only when showing.
    if (!nowActive || object.activeSelf()) {
        for (const auto& c : object.components()) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (!b || !b->HasEngine()) continue;
            if (nowActive) {
                if (!b->awoken_) {
                    // Set before the call, so a nested activation from inside Awake does not run
                    // it again.
                    b->awoken_ = true;
                    b->Awake();
                }
                // Awake runs even on a disabled behaviour; OnEnable waits for the enabled flag.
                if (b->enabled()) b->OnEnable();
            } else if (b->awoken_) {
                // Coroutines stop on a disabled behaviour too, though it gets no OnDisable.
                b->StopAllCoroutines();
                if (b->enabled()) b->OnDisable();
            }
        }
    }
    for (GameObject* child : object.children()) {
        // A child hidden by its own flag was not active before and stays inactive.
        if (child->activeSelf()) NotifySubtree(*child, nowActive);
    }
}

}  // namespace engine
