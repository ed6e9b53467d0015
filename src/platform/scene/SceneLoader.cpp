/*
 * Builds a scene's objects from JSON text and reports a failure as a message, with an empty string
 * for success. LoadText checks the top level, then ReadObjects walks the lists depth first and
 * hands each entry to ReadObject or, if it has "include", to ReadInclude; both come back to
 * ReadObjects for nested lists and prefab contents. One LoadContext is shared by the whole descent
 * and carries the file named in messages, the base for references and the nesting level. Component
 * references are deferred and resolved after the objects are read, and required ones are checked
 * last. Nothing here removes objects created before a failure.
 */
#include "platform/scene/SceneLoader.h"

#include <cfloat>
#include <cmath>

#include "platform/file/JsonText.h"
#include "platform/file/RegularFile.h"
#include "platform/log/MessageText.h"
#include "platform/scene/BuildList.h"
#include "platform/scene/Scene.h"

namespace engine {

namespace detail {

// Words a JSON value for the end of an "expected ..., got ..." message. Strings are cut to their
// first 40 bytes plus "...", and arrays and objects are only summed up, so a wrong value cannot
// flood the message.
std::string Describe(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return j.get<bool>() ? "true" : "false";
        case Json::value_t::string: {
            std::string s = j.get<std::string>();
            if (s.size() > 40) s = s.substr(0, 40) + "...";
            return "a string \"" + s + "\"";
        }
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "the integer " + j.dump();
        case Json::value_t::number_float:
            return "the number " + j.dump();
        case Json::value_t::array:
            return "an array of " + std::to_string(j.size());
        case Json::value_t::object:
            return "an object";
        default:
            return "a value";
    }
}

// Reads exactly n floats into out, which must have room for them. With n == 1 the value is a bare
// number, not an array of one. On failure the elements before the bad one are already written: [1,
// 2, "x"] with n == 3 sets out[0] and out[1], then fails at path/2.
bool ReadFloats(const Json& j, float* out, int n, LoadContext& ctx, const std::string& path) {
    // A double beyond a float's range would become infinity in the cast.
    auto fits = [](const Json& v) {
        // The type test has to come first, because get<double>() throws on a value that is not a
        // number.
        return v.is_number() && std::isfinite(v.get<double>()) &&
               std::abs(v.get<double>()) <= static_cast<double>(FLT_MAX);
    };
    // Picks the message by the kind of failure: 1e39 is a number but too large, so it gets the
    // range text, while "abc" gets the text asking for a number.
    auto expected = [](const Json& v) {
        return (v.is_number() ? "expected a number that fits a float (at most 3.4e38 in size), got "
                              : "expected a finite number, got ") +
               Describe(v);
    };
    if (n == 1) {
        if (!fits(j)) return ctx.Fail(path, expected(j));
        *out = static_cast<float>(j.get<double>());
        return true;
    }
    if (!j.is_array() || static_cast<int>(j.size()) != n)
        return ctx.Fail(
            path, "expected an array of " + std::to_string(n) + " numbers, got " + Describe(j));
    for (int i = 0; i < n; ++i) {
        if (!fits(j[static_cast<std::size_t>(i)]))
            return ctx.Fail(path + "/" + std::to_string(i),
                            expected(j[static_cast<std::size_t>(i)]));
        out[i] = static_cast<float>(j[static_cast<std::size_t>(i)].get<double>());
    }
    return true;
}

// Lists what the object does have, so that a misspelt type stands out, as in: object
// "Canvas/Panel" has no Door (it has: Lamp, Key). An empty typeName means the reference accepted
// whatever type its field takes.
std::string ComponentProblem(GameObject& target, const std::string& typeName, bool) {
    std::string has;
    for (const auto& c : target.components())
        has += (has.empty() ? "" : ", ") + c->typeName();
    std::string wanted = typeName.empty() ? "component of the field's type" : typeName;
    return "object \"" + target.Path() + "\" has no " + wanted +
           " (it has: " + (has.empty() ? "nothing" : has) + ")";
}

// Puts off filling a component reference until its target can be looked up. The callback offers
// the target's components to take in order, and the first one accepted ends the search; a given
// typeName must match exactly before take is asked. An empty string returned means success. The
// callback keeps the raw slot pointer, so the field it points to must stay where it is until
// ResolveAll has run.
void DeferComponent(LoadContext& ctx, const std::string& path, const std::string& objectPath,
                    const std::string& typeName, void* slot, bool (*take)(Component&, void*)) {
    ctx.Defer(path, objectPath, [slot, typeName, take](GameObject& target) {
        for (const auto& c : target.components()) {
            if (!typeName.empty() && c->typeName() != typeName) continue;
            if (take(*c, slot)) return std::string();
        }
        return ComponentProblem(target, typeName, false);
    });
}

}  // namespace detail

namespace {

// Compared with the depth argument, which counts prefab files opened inside one another. The scene
// file reads at depth 0 and may open a prefab; contents at depth 15 still may, at 16 not. This is
// what ends a prefab that includes itself.
constexpr int kMaxPrefabDepth = 16;
constexpr int kMaxChildDepth = 256;  // levels of children, prefab contents counted
// Bounds breadth, which the depth limits do not: ten includes in each file over 16 levels would
// multiply to 10^16 objects.
constexpr std::size_t kMaxSceneObjects = 100000;

// Deep enough for the deepest scene the object limit allows; the object limit itself is checked
// while the objects are read, with its own message.
constexpr std::size_t kMaxSceneJsonDepth = 100000;

// On failure the error reads "label: place: message". OpenPrefab searches for that layout, so a
// change to the separators here must be made there too. The rfind with position 0 is a starts-with
// test.
bool ParseJson(const std::string& text, const std::string& label, Json& out, std::string& error) {
    JsonText doc = ParseJsonText(text, {.maxDepth = kMaxSceneJsonDepth});
    if (!doc.ok) {
        error = label + ": " + doc.where + ": " + doc.error +
                (doc.error.rfind("a NUL byte", 0) == 0 ? " (a scene file is text)" : "");
        return false;
    }
    out = std::move(doc.value);
    return true;
}

}  // namespace

SceneLoader::SceneLoader(const TypeRegistry& types, std::filesystem::path prefabsDir)
    : types_(types), prefabsDir_(std::move(prefabsDir)) {}

// The path doubles as the label that starts each message. read.error is worded to follow the words
// "the scene file".
std::string SceneLoader::LoadFile(const std::filesystem::path& file, Scene& scene) {
    const FileText read = ReadRegularFile(file, kMaxSceneFileBytes);
    if (!read.ok) return file.string() + ": the scene file " + read.error;
    return LoadText(read.text, file.string(), scene);
}

// Adds the text's objects to the scene, which may already hold others. The order matters: all
// objects are read first, so a reference may name an object that comes later in the file; then the
// references are resolved; then the required ones are checked.
std::string SceneLoader::LoadText(const std::string& text, const std::string& label, Scene& scene) {
    Json root;
    std::string error;
    if (!ParseJson(text, label, root, error)) return error;
    LoadContext ctx(scene);
    ctx.file = label;
    if (!root.is_object()) {
        ctx.Fail("", "expected an object with \"objects\", got " + detail::Describe(root));
        return ctx.error();
    }
    // Unknown keys are errors here and in the readers below, so a misspelt field is reported
    // instead of being silently ignored.
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (it.key() != "objects") {
            ctx.Fail("/" + it.key(), "unknown field \"" + it.key() + "\" (known: objects)");
            return ctx.error();
        }
    }
    if (!root.contains("objects")) {
        ctx.Fail("/objects", "missing: expected an array of objects");
        return ctx.error();
    }
    // Marks where this load begins, so that CheckRequired leaves earlier objects alone. It relies
    // on new objects being added at the end of the scene's list.
    const std::size_t firstNew = scene.objects().size();
    std::string at = "/objects";
    if (!ReadObjects(root["objects"], at, nullptr, ctx, 0)) return ctx.error();
    ctx.file = label;
    if (!ctx.ResolveAll()) return ctx.error();
    return CheckRequired(scene, firstNew, label);
}

// Stops at the first component that lacks something but names all of its missing fields at once,
// for example: a.json: object "Hall/Gate": Door needs the references left, right, which the scene
// leaves unset. Returns an empty string when nothing is missing.
std::string SceneLoader::CheckRequired(const Scene& scene, std::size_t firstNew,
                                       const std::string& label) const {
    // Only once every reference is resolved: prefab overrides and paths may set them late.
    const auto& objects = scene.objects();
    for (std::size_t i = firstNew; i < objects.size(); ++i) {
        for (const auto& c : objects[i]->components()) {
            const TypeInfo* info = types_.Find(c->typeName());
            // A component whose type is not registered has no list of required fields to check.
            if (!info) continue;
            const std::vector<std::string> missing = info->MissingRequired(*c);
            if (missing.empty()) continue;
            std::string fields;
            for (const std::string& f : missing)
                fields += (fields.empty() ? "" : ", ") + f;
            const std::string use = info->describeUse ? " for " + info->describeUse(*c) : "";
            return label + ": object \"" + objects[i]->Path() + "\": " + c->typeName() + use +
                   " needs " + (missing.size() == 1 ? "the reference " : "the references ") +
                   fields + ", which the scene leaves unset";
        }
    }
    return {};
}

// Reads one list of siblings under parent, or as roots when parent is null. Two depths are kept:
// ctx.level grows with each nested list, whatever file it is in, and bounds the recursion, while
// depth grows only when a prefab file is opened.
bool SceneLoader::ReadObjects(const Json& list, std::string& path, GameObject* parent,
                              LoadContext& ctx, int depth) {
    if (!list.is_array())
        return ctx.Fail(path, "expected an array of objects, got " + detail::Describe(list));
    if (ctx.level >= kMaxChildDepth)
        return ctx.Fail(
            path, "objects nested more than " + std::to_string(kMaxChildDepth) + " levels deep");
    ++ctx.level;
    // The path is extended in place and cut back after each entry: "/objects" becomes "/objects/3"
    // and then "/objects" again. After a failure neither the path nor ctx.level is put back,
    // because the whole load ends there.
    const std::size_t mark = path.size();
    for (std::size_t i = 0; i < list.size(); ++i) {
        path += '/';
        path += std::to_string(i);
        const Json& entry = list[i];
        // An entry that is not an object also goes to ReadObject, which reports it.
        const bool ok = entry.is_object() && entry.contains("include")
                            ? ReadInclude(entry, path, parent, ctx, depth)
                            : ReadObject(entry, path, parent, ctx, depth);
        if (!ok) return false;
        path.resize(mark);
    }
    --ctx.level;
    return true;
}

// Creates one object and fills it from its entry. The object is created before its children are
// read, which puts parents ahead of their children in the scene's list.
bool SceneLoader::ReadObject(const Json& entry, std::string& path, GameObject* parent,
                             LoadContext& ctx, int depth) {
    static const std::vector<std::string> kKeys = {
        "name",       "tag",      "active", "position",  "rotation",  "scale",
        "components", "children", "prefab", "overrides", "persistent"};
    if (!entry.is_object())
        return ctx.Fail(path, "expected an object, got " + detail::Describe(entry));
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        if (std::find(kKeys.begin(), kKeys.end(), it.key()) == kKeys.end())
            return ctx.Fail(
                path + "/" + it.key(),
                "unknown field \"" + it.key() +
                    "\" (known: name, tag, active, position, rotation, scale, components, "
                    "children, prefab, overrides, persistent)");
    }
    if (!entry.contains("name") || !entry["name"].is_string() ||
        entry["name"].get<std::string>().empty())
        return ctx.Fail(path + "/name", "expected the object's name as a non-empty string");
    const std::string name = entry["name"].get<std::string>();
    // Both characters have a meaning in override keys such as "Panel/Button:Image", where '/'
    // separates the steps and ':' starts the component type. A name holding one could not be
    // addressed.
    if (name.find('/') != std::string::npos || name.find(':') != std::string::npos)
        return ctx.Fail(path + "/name", "an object name may not contain '/' or ':'");

    // Counts everything in the scene, including objects from before this load. The test comes
    // before the creation, so the 100000th object is accepted and the next one refused.
    if (ctx.scene().objects().size() >= kMaxSceneObjects)
        return ctx.Fail(path, "the scene would hold more than " + std::to_string(kMaxSceneObjects) +
                                  " objects (do prefabs include each other many times?)");
    GameObject& object = ctx.scene().CreateObject(name, parent);
    if (entry.contains("tag") &&
        !FieldReader<std::string>::Read(entry["tag"], object.tag, ctx, path + "/tag"))
        return false;
    if (entry.contains("active")) {
        bool active = true;
        if (!FieldReader<bool>::Read(entry["active"], active, ctx, path + "/active")) return false;
        Scene::SetActiveSilently(object, active);
    }
    if (entry.contains("persistent")) {
        bool persistent = false;
        if (!FieldReader<bool>::Read(entry["persistent"], persistent, ctx, path + "/persistent"))
            return false;
        // Objects inside a prefab instance have the instance as parent, so they are refused too.
        // The top objects of an include that stands among the roots have no parent and may be
        // persistent.
        if (persistent && parent)
            return ctx.Fail(path + "/persistent", "only a root object can survive scene loads");
        if (persistent) ctx.scene().MarkPersistent(object);
    }
    if (!ReadTransform(entry, path, object, ctx)) return false;

    // The entry's own name, tag, flags and transform go to the object made above, and the prefab's
    // top objects become its children.
    if (entry.contains("prefab")) {
        if (entry.contains("components") || entry.contains("children"))
            return ctx.Fail(path + "/prefab",
                            "a prefab instance takes its components and children from the prefab; "
                            "use \"overrides\" to change them");
        if (!InstantiatePrefab(entry, path, object, ctx, depth)) return false;
        return true;
    }
    if (entry.contains("overrides"))
        return ctx.Fail(path + "/overrides", "\"overrides\" needs a \"prefab\"");
    if (entry.contains("components") &&
        !ReadComponents(entry["components"], path + "/components", object, ctx))
        return false;
    if (entry.contains("children")) {
        // One path buffer for the whole descent: a deep chain costs its length, not its square.
        const std::size_t mark = path.size();
        path += "/children";
        if (!ReadObjects(entry["children"], path, &object, ctx, depth)) return false;
        path.resize(mark);
    }
    return true;
}

// Applies the fields that are present and leaves the others as they are. ApplyOverrides depends on
// this: an override with only a position keeps the prefab's rotation and scale. All values are
// local to the parent, and the rotation is given as Euler angles in degrees.
bool SceneLoader::ReadTransform(const Json& entry, const std::string& path, GameObject& object,
                                LoadContext& ctx) {
    Transform& t = object.transform();
    if (entry.contains("position")) {
        Vec3 p;
        if (!FieldReader<Vec3>::Read(entry["position"], p, ctx, path + "/position")) return false;
        t.SetLocalPosition(p);
    }
    if (entry.contains("rotation")) {
        Vec3 r;
        if (!FieldReader<Vec3>::Read(entry["rotation"], r, ctx, path + "/rotation")) return false;
        t.SetLocalRotation(EulerDegrees(r));
    }
    if (entry.contains("scale")) {
        Vec3 s;
        if (!FieldReader<Vec3>::Read(entry["scale"], s, ctx, path + "/scale")) return false;
        t.SetLocalScale(s);
    }
    return true;
}

bool SceneLoader::ReadComponents(const Json& list, const std::string& path, GameObject& object,
                                 LoadContext& ctx) {
    if (!list.is_array())
        return ctx.Fail(path, "expected an array of components, got " + detail::Describe(list));
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& entry = list[i];
        const std::string at = path + "/" + std::to_string(i);
        if (!entry.is_object())
            return ctx.Fail(at, "expected a component object, got " + detail::Describe(entry));
        if (!entry.contains("type") || !entry["type"].is_string())
            return ctx.Fail(at + "/type", "expected the component type as a string");
        const std::string typeName = entry["type"].get<std::string>();
        const TypeInfo* info = types_.Find(typeName);
        if (!info) return ctx.Fail(at + "/type", "unknown component type \"" + typeName + "\"");
        // The component is attached before its fields are read because AddComponent sets the type
        // name by which ReadComponentFields finds the type's field table.
        Component& c = ctx.scene().AddComponent(object, info->create(), typeName);
        if (!ReadComponentFields(entry, at, c, ctx)) return false;
    }
    return true;
}

// Serves both new components and overrides of existing ones, so an absent field keeps its present
// value. Validation runs after each pass over the whole component; a prefab's own values must
// therefore be valid by themselves, before an override gets the chance to change them.
bool SceneLoader::ReadComponentFields(const Json& entry, const std::string& path, Component& c,
                                      LoadContext& ctx) {
    const TypeInfo* info = types_.Find(c.typeName());
    if (entry.contains("enabled")) {
        bool on = true;
        if (!FieldReader<bool>::Read(entry["enabled"], on, ctx, path + "/enabled")) return false;
        c.SetEnabled(on);
    }
    if (!info->fields.ReadObject(c, entry, ctx, path, {"type", "enabled"})) return false;
    if (info->validate) {
        std::string problem = info->validate(c);
        if (!problem.empty()) return ctx.Fail(path, problem);
    }
    return true;
}

// Returns the parsed prefab, reading its file on first use and from the cache afterwards; a failed
// read is not cached. Callers hold the pointer while nested prefabs add to the cache, so the cache
// must be a container whose entries stay in place as it grows. The file path is set even on a
// cache hit, since callers need it for messages.
const Json* SceneLoader::Prefab(const std::string& name, std::string& file, std::string& error) {
    file = (prefabsDir_ / (name + ".json")).string();
    auto it = prefabCache_.find(name);
    if (it != prefabCache_.end()) return &it->second;
    const FileText read = ReadRegularFile(prefabsDir_ / (name + ".json"), kMaxSceneFileBytes);
    if (!read.ok) {
        error = read.missing
                    ? "no prefab " + QuoteForMessage(name) + " (looked for " + file + ")"
                    : "the prefab " + QuoteForMessage(name) + " (" + file + ") " + read.error;
        return nullptr;
    }
    Json j;
    if (!ParseJson(read.text, file, j, error)) return nullptr;
    return &prefabCache_.emplace(name, std::move(j)).first->second;
}

// Does the checks that "prefab" and "include" entries share. The name is checked before it is
// joined to the prefab folder's path, and the depth before a file is read. On success ctx.file is
// left unchanged, and the caller switches it while it reads the contents.
const Json* SceneLoader::OpenPrefab(const Json& name, const std::string& at, LoadContext& ctx,
                                    int depth, std::string& file) {
    if (!name.is_string() || !BuildList::IsPlainFileName(name.get<std::string>())) {
        ctx.Fail(at, "expected a prefab name (letters, digits, '_', '-')");
        return nullptr;
    }
    if (depth >= kMaxPrefabDepth) {
        ctx.Fail(at, "prefabs nested more than " + std::to_string(kMaxPrefabDepth) +
                         " deep (does a prefab include itself?)");
        return nullptr;
    }
    std::string error;
    const Json* prefab = Prefab(name.get<std::string>(), file, error);
    if (!prefab) {
        if (!error.empty() && error.find(": /:") != std::string::npos) {
            // A malformed prefab: report it as its own file's error.
            ctx.file = file;
            // Cuts off the file and place, which the context is given separately: "p/a.json: /:
            // bad comma" becomes "bad comma". The 5 is the length of the separator searched for.
            ctx.Fail("/", error.substr(error.find(": /: ") + 5));
        } else {
            ctx.Fail(at, error);
        }
        return nullptr;
    }
    // Since "objects" is present, a size of 1 means that there is no other key.
    if (!prefab->is_object() || !prefab->contains("objects") || prefab->size() != 1) {
        ctx.file = file;
        ctx.Fail("/", "expected an object with only \"objects\"");
        return nullptr;
    }
    return prefab;
}

// Reads the prefab's objects as children of instance, then applies the entry's overrides on top,
// so their values win over the prefab's.
bool SceneLoader::InstantiatePrefab(const Json& entry, const std::string& path,
                                    GameObject& instance, LoadContext& ctx, int depth) {
    std::string file;
    const Json* prefab = OpenPrefab(entry["prefab"], path + "/prefab", ctx, depth, file);
    if (!prefab) return false;
    // Saved in locals because prefabs nest: each level must give back the file and base of the one
    // that opened it. While the contents are read, references start from the instance.
    const std::string outerFile = ctx.file;
    GameObject* outerBase = ctx.base;
    ctx.file = file;
    ctx.base = &instance;
    std::string at = "/objects";
    if (!ReadObjects((*prefab)["objects"], at, &instance, ctx, depth + 1)) return false;
    // Restored before the overrides are read, because those are written in the outer file and
    // their messages and references belong to it.
    ctx.file = outerFile;
    ctx.base = outerBase;
    if (entry.contains("overrides") &&
        !ApplyOverrides(entry["overrides"], path + "/overrides", instance.children(), &instance,
                        "the prefab", ctx, depth))
        return false;
    return true;
}

// Unlike a prefab instance, an include makes no object of its own: the file's top objects go
// directly under parent, and ctx.base stays as it was.
bool SceneLoader::ReadInclude(const Json& entry, std::string& path, GameObject* parent,
                              LoadContext& ctx, int depth) {
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        if (it.key() != "include" && it.key() != "overrides")
            return ctx.Fail(path + "/" + it.key(),
                            "unknown field \"" + it.key() +
                                "\" (an include takes include and overrides; its objects keep "
                                "their own names)");
    }
    std::string file;
    const Json* prefab = OpenPrefab(entry["include"], path + "/include", ctx, depth, file);
    if (!prefab) return false;
    // The objects take the entry's place among its siblings, and their references are paths
    // from the same place as the including file's own.
    const std::size_t first = ctx.scene().objects().size();
    const std::string outerFile = ctx.file;
    ctx.file = file;
    std::string at = "/objects";
    if (!ReadObjects((*prefab)["objects"], at, parent, ctx, depth + 1)) return false;
    ctx.file = outerFile;
    if (!entry.contains("overrides")) return true;
    std::vector<GameObject*> included;
    const auto& objects = ctx.scene().objects();
    // Picks the included file's top objects out of all those just added. If the scene held 10
    // objects and the file brought A, A/B and C at 10, 11 and 12, only A and C have this parent
    // and are kept.
    for (std::size_t i = first; i < objects.size(); ++i) {
        if (objects[i]->parent() == parent) included.push_back(objects[i].get());
    }
    return ApplyOverrides(entry["overrides"], path + "/overrides", included, nullptr,
                          "the include \"" + entry["include"].get<std::string>() + "\"", ctx,
                          depth);
}

// Applies values to objects that are already built. Keys take the form "path" or "path:Type",
// where the path starts at one of tops. An empty path means the instance itself; an include passes
// a null instance, so there it is an error.
bool SceneLoader::ApplyOverrides(const Json& overrides, const std::string& path,
                                 const std::vector<GameObject*>& tops, GameObject* instance,
                                 const std::string& owner, LoadContext& ctx, int depth) {
    if (!overrides.is_object())
        return ctx.Fail(path, "expected an object of \"path\" or \"path:Type\" keys, got " +
                                  detail::Describe(overrides));
    std::vector<GameObject*> stepChildren;
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        const std::string at = path + "/" + it.key();
        std::string target = it.key();
        std::string typeName;
        // "Panel/Button:Image" splits into the path "Panel/Button" and the type "Image"; ":Image"
        // leaves an empty path and so means the instance's own Image.
        if (auto colon = target.rfind(':'); colon != std::string::npos) {
            typeName = target.substr(colon + 1);
            target = target.substr(0, colon);
        }
        GameObject* object = instance;
        if (target.empty() && !instance)
            return ctx.Fail(at, owner + " is no object of its own: name one of its objects");
        if (!target.empty()) {
            // The first step among the prefab's own top objects, the rest among children.
            std::size_t start = 0;
            const std::vector<GameObject*>* level = &tops;
            object = nullptr;
            // Follows the path one name at a time, taking the first sibling that matches. For
            // "Panel/Button", "Panel" is sought in tops, then start moves to 6 and "Button" is
            // sought among Panel's children. The loop ends at a name not found, with object null,
            // or after the last step.
            while (level) {
                std::size_t slash = target.find('/', start);
                std::string head = target.substr(
                    start, slash == std::string::npos ? std::string::npos : slash - start);
                object = nullptr;
                for (GameObject* c : *level) {
                    if (c->name == head) {
                        object = c;
                        break;
                    }
                }
                if (!object || slash == std::string::npos) break;
                start = slash + 1;
                // Children of the object found (kept alive for the next step).
                stepChildren = object->children();
                level = &stepChildren;
            }
        }
        if (!object) return ctx.Fail(at, owner + " has no object \"" + target + "\"");
        const Json& values = it.value();
        if (!values.is_object())
            return ctx.Fail(at, "expected an object of values, got " + detail::Describe(values));
        if (typeName.empty()) {
            // The keys are all checked before a value is applied, so an unknown one leaves this
            // object unchanged.
            for (auto v = values.begin(); v != values.end(); ++v) {
                const std::string& k = v.key();
                if (k != "active" && k != "tag" && k != "position" && k != "rotation" &&
                    k != "scale" && k != "children" && k != "childrenBefore")
                    return ctx.Fail(at + "/" + k,
                                    "an object override may set active, tag, position, "
                                    "rotation or scale, or add children; use \"path:Type\" for "
                                    "a component");
            }
            if (!AddChildren(values, at, *object, ctx, depth)) return false;
            if (values.contains("tag") &&
                !FieldReader<std::string>::Read(values["tag"], object->tag, ctx, at + "/tag"))
                return false;
            if (values.contains("active")) {
                bool active = true;
                if (!FieldReader<bool>::Read(values["active"], active, ctx, at + "/active"))
                    return false;
                Scene::SetActiveSilently(*object, active);
            }
            if (!ReadTransform(values, at, *object, ctx)) return false;
            continue;
        }
        // If the object has several components of this type, the first in component order is the
        // one changed.
        Component* component = nullptr;
        for (const auto& c : object->components()) {
            if (c->typeName() == typeName) {
                component = c.get();
                break;
            }
        }
        if (!component) return ctx.Fail(at, detail::ComponentProblem(*object, typeName, false));
        // Has to be refused here, because ReadComponentFields passes over the "type" key without
        // comparing it.
        if (values.contains("type"))
            return ctx.Fail(at + "/type", "an override cannot change a component's type");
        if (!ReadComponentFields(values, at, *component, ctx)) return false;
    }
    return true;
}

// Adds an override's "children" to an existing object, at the end or, with "childrenBefore", in
// front of the named child. Without "children" it changes nothing.
bool SceneLoader::AddChildren(const Json& values, const std::string& at, GameObject& object,
                              LoadContext& ctx, int depth) {
    if (!values.contains("children")) {
        if (values.contains("childrenBefore"))
            return ctx.Fail(at + "/childrenBefore", "\"childrenBefore\" needs \"children\"");
        return true;
    }
    // Looked up before the new children are read, so the name can only mean a child that was
    // already there, even if a new one has the same name.
    GameObject* before = nullptr;
    if (values.contains("childrenBefore")) {
        std::string name;
        if (!FieldReader<std::string>::Read(values["childrenBefore"], name, ctx,
                                            at + "/childrenBefore"))
            return false;
        for (GameObject* c : object.children()) {
            if (c->name == name) {
                before = c;
                break;
            }
        }
        if (!before)
            return ctx.Fail(at + "/childrenBefore",
                            "object \"" + object.Path() + "\" has no child \"" + name + "\"");
    }
    // New objects of the including file: their references are paths from its own place.
    const std::size_t count = object.children().size();
    std::string list = at + "/children";
    // The depth is passed on unchanged, since these entries stand in the including file and not in
    // the prefab.
    if (!ReadObjects(values["children"], list, &object, ctx, depth)) return false;
    if (before) {
        // Works on a copy, because moving a child changes the order of the list being walked. With
        // children A, B, C and new ones X, Y to go before B, count is 3; X is moved in front of B,
        // then Y, which gives A, X, Y, B, C and keeps the new ones in file order.
        const std::vector<GameObject*> all = object.children();
        for (std::size_t i = count; i < all.size(); ++i)
            all[i]->transform().MoveBefore(before->transform());
    }
    return true;
}

}  // namespace engine
