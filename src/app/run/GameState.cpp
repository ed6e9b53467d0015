/*
 * Takes a snapshot of the running game as one ordered JSON object. It combines the engine's own
 * state (active scene, prefs, time scale) with static values of the player classes and with what a
 * walk over the loaded scenes finds. Fields appear in the order they are set here.
 */
#include "app/run/GameState.h"

#include <optional>
#include <string>

#include "platform/runtime/Engine.h"
#include "platform/ui/UIGraphic.h"
#include "player/DetectObject.h"
#include "player/DropSensors.h"
#include "player/LocationFlags.h"
#include "player/RigidbodyFirstPersonController.h"

namespace game {

using namespace engine;

namespace {

using Json = nlohmann::ordered_json;

// Keeps "no name" (null) distinct from a name that is an empty string.
Json NameOrNull(const std::optional<std::string>& s) {
    return s ? Json(*s) : Json(nullptr);
}

}  // namespace

nlohmann::ordered_json GameStateJson(Engine& engine) {
    Json line = Json::object();
    const Scene* scene = engine.ActiveScene();
    line["scene"] = scene ? Json(scene->name()) : Json(nullptr);
    Json prefs = Json::object();
    for (const PrefEntry& e : engine.Prefs().Snapshot()) {
        // Visiting the variant stores each value with its own type, so an integer pref is not
        // turned into a float.
        std::visit([&](auto v) { prefs[e.key] = v; }, e.value);
    }
    line["prefs"] = prefs;
    Json flags = Json::object();
    for (const NamedFlag& f : NamedFlags())
        flags[std::string(f.name)] = *f.flag;
    line["flags"] = flags;
    line["isActionStart"] = RigidbodyFirstPersonController::isActionStart;
    line["raycastHitObjectName"] = NameOrNull(RigidbodyFirstPersonController::raycastHitObjectName);
    line["detectObjectName"] = NameOrNull(DetectObject::detectObjectName);
    line["objectCounterInBasket"] = BasketSensor::objectCounterInBasket;
    line["clothCounter"] = BoxTopSensor::clothCounter;
    line["shoeCounter"] = BoxTopSensor1::shoeCounter;
    line["timeScale"] = engine.Time().timeScale();
    // Stays null if no scene has a player controller. If several have one, the last scene visited
    // gives the position.
    line["player"] = nullptr;
    Json texts = Json::object();
    for (const Scene* s : engine.Scenes()) {
        if (auto* p = s->FindComponent<RigidbodyFirstPersonController>()) {
            Vec3 pos = p->transform().position();
            line["player"] = {pos.x, pos.y, pos.z};
        }
        for (UIText* t : s->FindComponents<UIText>())
            texts[t->gameObject().name] = t->text();
    }
    line["texts"] = texts;
    return line;
}

}  // namespace game
