/*
 * Builds one JSON object from two sources: the type registry, filled afresh on each call, and the
 * constant level table. SchemaDump registers the runtime's types and then the game's, converts
 * each entry with TypeJson and adds the level rows from LevelsJson.
 */
#include "app/registry/SchemaDump.h"

#include <string>

#include "app/registry/GameTypes.h"
#include "levels/LevelScripts.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/TypeRegistry.h"
#include "shared/LevelTable.h"

namespace game {

namespace {

const char* BabyCareName(BabyCareMode mode) {
    // There is no default case, so a compiler that warns about unhandled enum values can point out
    // a newly added mode. The return after the switch covers a value outside the enum's names.
    switch (mode) {
        case BabyCareMode::Never:
            return "never";
        case BabyCareMode::EveryFrame:
            return "every frame";
        case BabyCareMode::OnceActive:
            return "once active";
    }
    return "never";
}

nlohmann::json TypeJson(const engine::TypeInfo& info) {
    nlohmann::json fields = nlohmann::json::array();
    for (const auto& e : info.fields.entries) {
        nlohmann::json f = {{"name", e.name}, {"type", e.kind}, {"required", e.required}};
        // Left out when empty, as is "parts" below, so a reader must take a missing key to mean
        // none.
        if (!e.part.empty()) f["part"] = e.part;
        fields.push_back(std::move(f));
    }
    nlohmann::json methods = nlohmann::json::array();
    for (const auto& m : info.methods)
        methods.push_back({{"name", m.name}, {"takesInt", m.takesInt}});
    nlohmann::json t = {{"fields", std::move(fields)}, {"methods", std::move(methods)}};
    if (!info.parts.empty()) t["parts"] = info.parts;
    return t;
}

nlohmann::json LevelsJson() {
    nlohmann::json levels = nlohmann::json::array();
    for (const LevelRow& row : kLevelTable) {
        // The script is exported only as a yes or no, not by its id.
        levels.push_back({{"levelIndex", row.levelIndex},
                          {"scene", std::string(row.sceneName)},
                          {"activeKey", std::string(row.activeKey)},
                          {"needsMeters", row.needsMeters},
                          {"babyCare", BabyCareName(row.babyCare)},
                          {"unlockKey", std::string(row.unlockKey)},
                          {"hasEnd", row.hasEnd},
                          {"hasScript", row.script != LevelScriptId::None},
                          {"parts", PartNames(row)}});
    }
    return levels;
}

}  // namespace

nlohmann::json SchemaDump() {
    engine::TypeRegistry types;
    engine::RegisterRuntimeTypes(types);
    RegisterGameTypes(types);
    nlohmann::json out;
    // Starts as an object so that it would print as {} and not null with no types. This JSON type
    // sorts its keys, so the output does not depend on registration order.
    out["types"] = nlohmann::json::object();
    for (const auto& [name, info] : types.types())
        out["types"][name] = TypeJson(*info);
    out["levels"] = LevelsJson();
    return out;
}

}  // namespace game
