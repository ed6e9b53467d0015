#pragma once
// Reads a scene file (JSON with comments) into a Scene: objects, prefab instances with
// overrides, components and their fields, and the references between them.
//
// Every problem gives one message naming the file, the JSON path and what was expected:
//   assets/scenes/Sandbox.json: /objects/2/components/0/levelIndex: expected a 32-bit integer, got
//   a string "one"
// The format is described in docs/scene-format.md.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/TypeRegistry.h"

namespace engine {

class Scene;

class SceneLoader {
public:
    SceneLoader(const TypeRegistry& types, std::filesystem::path prefabsDir);

    /// Loads a scene file; returns "" on success or the error message.
    [[nodiscard]] std::string LoadFile(const std::filesystem::path& file, Scene& scene);
    /// Loads scene JSON text; `label` names it in messages.
    [[nodiscard]] std::string LoadText(const std::string& text, const std::string& label,
                                       Scene& scene);

private:
    // `path` is the JSON path of `list` or `entry`, a buffer the descent appends to and cuts
    // back; `depth` counts prefabs inside prefabs.
    bool ReadObjects(const Json& list, std::string& path, GameObject* parent, LoadContext& ctx,
                     int depth);
    bool ReadObject(const Json& entry, std::string& path, GameObject* parent, LoadContext& ctx,
                    int depth);
    bool ReadTransform(const Json& entry, const std::string& path, GameObject& object,
                       LoadContext& ctx);
    bool ReadComponents(const Json& list, const std::string& path, GameObject& object,
                        LoadContext& ctx);
    bool ReadComponentFields(const Json& entry, const std::string& path, Component& component,
                             LoadContext& ctx);
    bool InstantiatePrefab(const Json& entry, const std::string& path, GameObject& instance,
                           LoadContext& ctx, int depth);
    /// {"include": "Name", "overrides": {...}}: the prefab's objects in the entry's place.
    bool ReadInclude(const Json& entry, std::string& path, GameObject* parent, LoadContext& ctx,
                     int depth);
    /// The prefab named by `name` (the JSON at `at`), checked; nullptr with the error set.
    const Json* OpenPrefab(const Json& name, const std::string& at, LoadContext& ctx, int depth,
                           std::string& file);
    /// `tops`: the prefab's top objects, where override paths start; `instance` the object an
    /// empty path names (nullptr for an include); `owner` names them in messages.
    bool ApplyOverrides(const Json& overrides, const std::string& path,
                        const std::vector<GameObject*>& tops, GameObject* instance,
                        const std::string& owner, LoadContext& ctx, int depth);
    /// An override's "children" (after the object's own, or before "childrenBefore").
    bool AddChildren(const Json& values, const std::string& at, GameObject& object,
                     LoadContext& ctx, int depth);
    const Json* Prefab(const std::string& name, std::string& file, std::string& error);
    /// "" or the first component created since object `firstNew` that leaves a required
    /// reference unset.
    std::string CheckRequired(const Scene& scene, std::size_t firstNew,
                              const std::string& label) const;

    const TypeRegistry& types_;
    std::filesystem::path prefabsDir_;
    std::map<std::string, Json> prefabCache_;
};

}  // namespace engine
