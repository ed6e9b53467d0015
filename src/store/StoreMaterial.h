#pragma once
// One variant's look on a store page: the colour and surface a wearer's renderers take. Scene
// data lists a page's variants as these records, variant 0 (the free one) first.
//
//   "ringMatLists": [{"color": [0.85, 0.7, 0.3, 1], "surface": "Metal"}, ...]

#include <string>

#include "platform/math/Math.h"
#include "platform/scene/TypeRegistry.h"

namespace engine {
class GameObject;
}

namespace game {

struct StoreMaterial {
    engine::Color color{1.f, 1.f, 1.f, 1.f};
    std::string surface = "None";  ///< a renderer material name: "None", "Metal", "Fabric", ...
    bool transparent = false;

    static void Describe(engine::RecordBuilder<StoreMaterial>& record);
};

/// "" when every look of `looks` names a known surface, else what is wrong with which one.
std::string CheckLooks(const std::vector<StoreMaterial>& looks, const std::string& field);

/// Puts `look` on the renderer of `wearer` and on every renderer below it, so a wearer made of
/// several primitives (a forearm, a palm, fingers) changes as one. Null-safe.
void WearLook(engine::GameObject* wearer, const StoreMaterial& look);

}  // namespace game
