#pragma once
// What the scene loader knows while it reads one file: the file, the first error, and the
// references to resolve once every object exists.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Scene;

class LoadContext {
public:
    explicit LoadContext(Scene& scene) : scene_(scene) {}

    Scene& scene() const { return scene_; }

    /// The file being read (for messages) and the object that relative paths start from
    /// (a prefab's instance; nullptr for the scene root).
    std::string file;
    GameObject* base = nullptr;
    /// How many levels of objects the reader is inside now (children and prefab contents).
    int level = 0;

    /// Records the first error: "<file>: <jsonPath>: <message>". Always returns false.
    bool Fail(const std::string& jsonPath, const std::string& message);
    bool failed() const { return error_.has_value(); }
    const std::string& error() const { return *error_; }

    /// A reference to resolve after loading: `assign` gets the object at `path` (relative to
    /// `base`) and returns an error text, or "" when it took it.
    struct PendingRef {
        std::string file;
        std::string jsonPath;
        std::string path;
        GameObject* base;
        std::function<std::string(GameObject&)> assign;
    };
    void Defer(const std::string& jsonPath, std::string path,
               std::function<std::string(GameObject&)> assign);
    /// Resolves every deferred reference; false (with the error set) at the first that fails.
    bool ResolveAll();

private:
    Scene& scene_;
    std::optional<std::string> error_;
    std::vector<PendingRef> pending_;
};

}  // namespace engine
