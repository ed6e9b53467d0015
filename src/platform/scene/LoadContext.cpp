#include "platform/scene/LoadContext.h"

#include "platform/scene/Scene.h"

namespace engine {

bool LoadContext::Fail(const std::string& jsonPath, const std::string& message) {
    if (!error_) error_ = file + ": " + (jsonPath.empty() ? "/" : jsonPath) + ": " + message;
    return false;
}

void LoadContext::Defer(const std::string& jsonPath, std::string path,
                        std::function<std::string(GameObject&)> assign) {
    pending_.push_back({file, jsonPath, std::move(path), base, std::move(assign)});
}

namespace {

GameObject* FindChild(GameObject& from, const std::string& path) {
    GameObject* current = &from;
    std::size_t start = 0;
    while (current && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string head =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        GameObject* next = nullptr;
        for (GameObject* c : current->children()) {
            if (c->name == head) {
                next = c;
                break;
            }
        }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return current;
}

}  // namespace

bool LoadContext::ResolveAll() {
    for (const PendingRef& ref : pending_) {
        GameObject* target = ref.base ? FindChild(*ref.base, ref.path) : scene_.Find(ref.path);
        if (!target) {
            std::string where = ref.base ? " under \"" + ref.base->Path() + "\"" : "";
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
