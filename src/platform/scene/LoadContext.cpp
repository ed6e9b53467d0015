#include "platform/scene/LoadContext.h"

#include <string_view>
#include <unordered_map>

#include "platform/log/MessageText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace engine {

bool LoadContext::Fail(const std::string& jsonPath, const std::string& message) {
    // The path and the message may quote a key of the file: a huge one is cut, not echoed.
    if (!error_)
        error_ = file + ": " + CapForMessage(jsonPath.empty() ? "/" : jsonPath, 512) + ": " +
                 CapForMessage(message, 2048);
    return false;
}

void LoadContext::Defer(const std::string& jsonPath, std::string path,
                        std::function<std::string(GameObject&)> assign) {
    // The current file and base are stored with the reference, because both may have changed by
    // the time it is resolved.
    pending_.push_back({file, jsonPath, std::move(path), base, std::move(assign)});
}

namespace {

// The object at `path` below `from` ("Panel/Button"); nullptr when a step is missing. Walks the
// transforms themselves: a level resolves about a thousand references as it loads.
GameObject* FindChild(GameObject& from, std::string_view path) {
    GameObject* current = &from;
    while (current) {
        const std::size_t slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        GameObject* next = nullptr;
        // Among siblings of the same name the first one is taken.
        for (Transform* t : current->transform().children()) {
            if (t->gameObject().name == head) {
                next = &t->gameObject();
                break;
            }
        }
        current = next;
        // The last step is done; for "Panel/Button" the first pass finds Panel and leaves "Button"
        // for the second.
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    return current;
}

}  // namespace

bool LoadContext::ResolveAll() {
    // The first root of each name, as Scene::Find takes it, looked up once rather than per path.
    std::unordered_map<std::string_view, GameObject*> roots;
    for (GameObject* root : scene_.roots())
        roots.emplace(root->name, root);
    auto findFromRoot = [&](std::string_view path) -> GameObject* {
        const std::size_t slash = path.find('/');
        const auto it = roots.find(path.substr(0, slash));
        if (it == roots.end() || path.empty()) return nullptr;
        return slash == std::string_view::npos ? it->second
                                               : FindChild(*it->second, path.substr(slash + 1));
    };
    for (const PendingRef& ref : pending_) {
        GameObject* target = ref.base ? FindChild(*ref.base, ref.path) : findFromRoot(ref.path);
        if (!target) {
            std::string where = ref.base ? " under \"" + ref.base->Path() + "\"" : "";
            // Fail builds its message from the current file, so the one that held the reference is
            // put back first.
            file = ref.file;
            return Fail(ref.jsonPath, "no object at path \"" + ref.path + "\"" + where);
        }
        std::string problem = ref.assign(*target);
        if (!problem.empty()) {
            file = ref.file;
            return Fail(ref.jsonPath, problem);
        }
    }
    pending_.clear();
    return true;
}

}  // namespace engine
