/*
 * Counts tagged objects that cross trigger volumes and gives each crossing a sound. The basket
 * counts an object as it enters and leaves it in the scene; a box counts it as it leaves the
 * volume, hiding it in the same call. Both box sensors pass their own tag, cap, positions and
 * counter to one shared helper, which is built afresh for each event and keeps nothing between
 * them. The counters are static, so the instances of a sensor type share one, and Start sets it
 * back to zero.
 */
#include "player/DropSensors.h"

#include "platform/log/Log.h"
#include "platform/math/Saturating.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeRegistry.h"

namespace game {

using namespace engine;

void BasketSensor::Describe(engine::TypeBuilder<BasketSensor>& type) {
    type.Static(&objectCounterInBasket, 0);
}

void BoxTopSensor::Describe(engine::TypeBuilder<BoxTopSensor>& type) {
    type.Field("ClothBoxCapOpenPos", &BoxTopSensor::ClothBoxCapOpenPos)
        .Field("ClothBoxCapClosePos", &BoxTopSensor::ClothBoxCapClosePos)
        .Field("ClothBoxCap", &BoxTopSensor::ClothBoxCap)
        .Static(&clothCounter, 0);
}

void BoxTopSensor1::Describe(engine::TypeBuilder<BoxTopSensor1>& type) {
    type.Field("ShoeBoxCapOpenPos", &BoxTopSensor1::ShoeBoxCapOpenPos)
        .Field("ShoeBoxCapClosePos", &BoxTopSensor1::ShoeBoxCapClosePos)
        .Field("ShoeBoxCap", &BoxTopSensor1::ShoeBoxCap)
        .Static(&shoeCounter, 0);
}

void BasketSensor::Start() {
    objectCounterInBasket = 0;
}

void BasketSensor::OnTriggerEnter(Collider& other) {
    if (other.gameObject().tag != "MovingObject") return;
    engine::SaturatingIncrement(objectCounterInBasket);
    log::Info(std::to_string(objectCounterInBasket));
    // An egg clicks into its rack; the rest land in the basket.
    const bool egg = other.gameObject().name.find("Egg") != std::string::npos;
    // The name test is case-sensitive and matches anywhere in the name: "Egg_2" and "BigEgg"
    // click, "egg" does not.
    engine().Sounds().PlayAt(egg ? "egg_click" : "drop_basket", other.gameObject(), 0.7f);
}

namespace {

// Copies the position only, so the object keeps its rotation and scale; if either pointer is null,
// nothing moves.
void MoveTo(GameObject* object, GameObject* place) {
    if (object && place) object->transform().SetPosition(place->transform().position());
}

/// The lid opens while a counted object is inside its volume and closes as the object leaves
/// (it vanishes into the box), counting it.
struct Lid {
    const char* tag;
    GameObject* cap;
    GameObject* openPos;
    GameObject* closePos;
    // Refers to the sensor's static counter, so the count outlives this temporary.
    int& counter;
    Component& sensor;

    void Enter(Collider& other) const {
        if (other.gameObject().tag != tag) return;
        MoveTo(cap, openPos);
        // The cap may be null: the sound then comes from the sensor's own object.
        sensor.engine().Sounds().PlayAt("box_lid", cap ? *cap : sensor.gameObject(), 0.6f);
    }
    void Exit(Collider& other) const {
        if (other.gameObject().tag != tag) return;
        other.gameObject().SetActive(false);
        MoveTo(cap, closePos);
        engine::SaturatingIncrement(counter);
        sensor.engine().Sounds().PlayAt("drop_box", sensor.gameObject(), 0.7f);
    }
};

}  // namespace

void BoxTopSensor::Start() {
    clothCounter = 0;
}
void BoxTopSensor::OnTriggerEnter(Collider& other) {
    Lid{"MovingCloth", ClothBoxCap, ClothBoxCapOpenPos, ClothBoxCapClosePos, clothCounter, *this}
        .Enter(other);
}
void BoxTopSensor::OnTriggerExit(Collider& other) {
    Lid{"MovingCloth", ClothBoxCap, ClothBoxCapOpenPos, ClothBoxCapClosePos, clothCounter, *this}
        .Exit(other);
}

void BoxTopSensor1::Start() {
    shoeCounter = 0;
}
void BoxTopSensor1::OnTriggerEnter(Collider& other) {
    Lid{"MovingShoe", ShoeBoxCap, ShoeBoxCapOpenPos, ShoeBoxCapClosePos, shoeCounter, *this}.Enter(
        other);
}
void BoxTopSensor1::OnTriggerExit(Collider& other) {
    Lid{"MovingShoe", ShoeBoxCap, ShoeBoxCapOpenPos, ShoeBoxCapClosePos, shoeCounter, *this}.Exit(
        other);
}

}  // namespace game
