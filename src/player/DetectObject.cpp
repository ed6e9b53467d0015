/*
 * Finds what the player looks at and decides whether the action button shows. Each frame Update
 * first casts the ray, which publishes the object's name in two static strings: the exact name
 * here, and an upper-case one in RigidbodyFirstPersonController for tagged objects. It then looks
 * both up in their lists. DoorController reads the upper-case name to pick its door, so these
 * strings serve more than the label and button.
 */
#include "player/DetectObject.h"

#include <algorithm>
#include <cctype>

#include "platform/runtime/Engine.h"
#include "platform/runtime/PhysicsBridge.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/UIGraphic.h"
#include "player/RigidbodyFirstPersonController.h"
#include "player/TaskView.h"

namespace game {

using namespace engine;

void DetectObject::Describe(engine::TypeBuilder<DetectObject>& type) {
    type.Field("range", &DetectObject::range)
        .Field("fpsCam", &DetectObject::fpsCam)
        .Field("objectNameText", &DetectObject::objectNameText)
        .Field("ActionButton", &DetectObject::ActionButton)
        .Static(&detectObjectName, std::nullopt);
}

// Compared with names that ShootRay has put through UpperAscii, so an entry with a lower-case
// letter could never match. The room and fridge entries are also the view names DoorController
// uses; both places must agree, or a door loses its button.
const std::vector<std::string>& DetectObject::RaycastNames() {
    static const std::vector<std::string> kNames = {
        "DRINKABLE", "BATHROOM", "KIDSROOM", "BEDROOM",   "STUDYROOM", "BABYROOM",
        "SANDWICH",  "BREAD",    "TOASTER",  "MICROWAVE", "FRIDGE",    "DOCTOR_ROOM"};
    return kNames;
}

// Compared letter for letter with the object's name and without regard to its tag: "tray" matches,
// "Tray" does not. Keep each spelling equal to the object's name in the scene, however odd it
// looks.
const std::vector<std::string>& DetectObject::DetectNames() {
    static const std::vector<std::string> kNames = {"ToasterBread1",
                                                    "ToasterBread2",
                                                    "KattleOnTable",
                                                    "SugarPot",
                                                    "CoffeeMachine",
                                                    "CoffeePot",
                                                    "MilkContainer",
                                                    "KattleOnCoffeeMachine",
                                                    "Cup",
                                                    "Mobile",
                                                    "PlatePointOnTray",
                                                    "CupPointOnTray",
                                                    "DiningTableTrayPoint",
                                                    "tray",
                                                    "BreadPlate",
                                                    "BasinTap",
                                                    "Carrot",
                                                    "Perfume",
                                                    "FaceWash",
                                                    "ToothPaste",
                                                    "DVD_Player",
                                                    "CDonTable",
                                                    "CDinDVD",
                                                    "Remote",
                                                    "SofaSeatPoint",
                                                    "Pacifier",
                                                    "BabyCollider",
                                                    "FishPlateInOven",
                                                    "FishPlateInFridge",
                                                    "OvenPlate",
                                                    "Cradle",
                                                    "SofaTableServePoint",
                                                    "PizzaPlateInFridge",
                                                    "PizzaPlateInOven",
                                                    "DoctorAppoinmentOnReception"};
    return kNames;
}

namespace {
std::string UpperAscii(std::string s) {
    // toupper is undefined for negative values, which a plain char can hold for non-ASCII bytes;
    // hence the cast to unsigned char.
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
// A name that is not set matches nothing.
bool Contains(const std::vector<std::string>& list, const std::optional<std::string>& name) {
    return name && std::find(list.begin(), list.end(), *name) != list.end();
}
}  // namespace

void DetectObject::ShootRay() {
    if (!fpsCam) return;
    const Transform& eye = fpsCam->transform();
    auto hit = engine().Physics().Raycast(eye.position(), eye.forward(), range);
    // A miss returns before anything is written, so both names and the label keep the values of
    // the last hit.
    if (!hit) return;
    GameObject& object = hit->gameObject();
    // Stored before the tag is checked, since DetectNames also covers untagged objects.
    detectObjectName = object.name;
    using P = RigidbodyFirstPersonController;
    if (object.tag == "RaycastHitObject") {
        P::raycastHitObjectName = UpperAscii(object.name);
        if (objectNameText) objectNameText->SetText(*P::raycastHitObjectName);
    } else {
        // A single space stands for "no tagged object": it equals no entry of RaycastNames and
        // blanks the label, so the name of an earlier tagged object does not linger.
        P::raycastHitObjectName = " ";
        if (objectNameText) objectNameText->SetText(" ");
    }
}

void DetectObject::Update() {
    ShootRay();
    // Either list is enough. A tagged "Fridge" becomes "FRIDGE" and matches the first; an untagged
    // "Cup" leaves " " there but matches the second by its exact name.
    const bool show =
        Contains(RaycastNames(), RigidbodyFirstPersonController::raycastHitObjectName) ||
        Contains(DetectNames(), detectObjectName);
    // Nothing to act on through an eye that a task's camera hides.
    const bool covered = TaskCameraCoversView(host(), fpsCam, Time().frameCount());
    // Only the button is hidden while the view is covered; the names above are still updated for
    // their other readers.
    if (ActionButton) ActionButton->SetActive(show && !covered);
}

}  // namespace game
