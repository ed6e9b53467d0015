/*
 * Turns look records from scene data into renderer settings. CheckLooks reports the first surface
 * name that cannot be parsed, and WearLook applies one record to a whole object tree.
 */
#include "store/StoreMaterial.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Renderer.h"

namespace game {

void StoreMaterial::Describe(engine::RecordBuilder<StoreMaterial>& record) {
    record.Field("color", &StoreMaterial::color)
        .Field("surface", &StoreMaterial::surface)
        .Field("transparent", &StoreMaterial::transparent);
}

std::string CheckLooks(const std::vector<StoreMaterial>& looks, const std::string& field) {
    for (std::size_t i = 0; i < looks.size(); ++i) {
        engine::Material m;
        if (!engine::ParseMaterial(looks[i].surface, m))
            return field + "[" + std::to_string(i) + "]: unknown surface \"" + looks[i].surface +
                   "\"";
    }
    return "";
}

void WearLook(engine::GameObject* wearer, const StoreMaterial& look) {
    if (!wearer) return;
    if (auto* r = wearer->GetComponent<engine::Renderer>()) {
        r->color = look.color;
        r->transparent = look.transparent;
        engine::Material m = engine::Material::None;
        // An unknown surface name keeps the renderer's present material, though colour and
        // transparency have already changed.
        if (engine::ParseMaterial(look.surface, m)) r->material = m;
    }
    // Children are visited even when this object has no renderer, so a plain parent can group the
    // parts.
    for (engine::GameObject* child : wearer->children())
        WearLook(child, look);
}

}  // namespace game
