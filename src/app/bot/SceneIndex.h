#pragma once
// What the bot looks through every frame, gathered once per set of loaded scenes: the objects by
// tag and the components by type. The game creates no objects while a scene runs, so the lists
// hold until the next load; looking them up each frame instead would cost the bot most of its
// time.
//
//   for (Renderer* r : index.All<Renderer>()) ...
//   for (GameObject* o : index.Tagged("MovingObject")) ...

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace game {

class SceneIndex {
public:
    explicit SceneIndex(const engine::Engine& engine) : engine_(engine) {}

    /// Starts the frame: gathers again when the loaded scenes changed.
    void Refresh() {
        std::vector<const void*> now;
        for (const engine::Scene* s : engine_.Scenes()) {
            now.push_back(s);
            now.push_back(s->objects().empty() ? nullptr : s->objects().front().get());
            now.push_back(reinterpret_cast<const void*>(s->objects().size()));
        }
        if (now == scenes_) return;
        scenes_ = std::move(now);
        ++generation_;
        byTag_.clear();
        byType_.clear();
        for (const engine::Scene* s : engine_.Scenes()) {
            for (const auto& o : s->objects())
                byTag_[o->tag].push_back(o.get());
        }
    }
    /// Counts the gatherings: the lists are the same objects in the same order while it holds.
    long generation() const { return generation_; }
    /// Every object with this tag, in scene order.
    const std::vector<engine::GameObject*>& Tagged(const std::string& tag) const {
        static const std::vector<engine::GameObject*> kNone;
        auto it = byTag_.find(tag);
        return it == byTag_.end() ? kNone : it->second;
    }
    /// Every component of type T, in scene order.
    template <class T>
    const std::vector<T*>& All() {
        auto [it, isNew] = byType_.try_emplace(std::type_index(typeid(T)));
        if (isNew) {
            auto list = std::make_shared<std::vector<T*>>();
            for (const engine::Scene* s : engine_.Scenes()) {
                for (T* c : s->FindComponents<T>())
                    list->push_back(c);
            }
            it->second = list;
        }
        return *static_cast<std::vector<T*>*>(it->second.get());
    }

private:
    const engine::Engine& engine_;
    std::vector<const void*> scenes_;
    long generation_ = 0;
    std::unordered_map<std::string, std::vector<engine::GameObject*>> byTag_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> byType_;  // std::vector<T*>
};

}  // namespace game
