/*
 * Turns doors by a quarter turn when the player acts on the one in view. Rows gathers every door's
 * name, sounds, angles and open flag in one table, which Update searches for the viewed name and
 * Shut for a given one. Both go through Toggle, so pose, sound and flag change together.
 */
#include "player/DoorController.h"

#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeRegistry.h"
#include "player/RigidbodyFirstPersonController.h"

namespace game {

using namespace engine;

void DoorController::Describe(engine::TypeBuilder<DoorController>& type) {
    type.Field("myFPSCharacter", &DoorController::myFPSCharacter)
        .Field("kidsRoomDoor", &DoorController::kidsRoomDoor)
        .Field("bathRoomDoor", &DoorController::bathRoomDoor)
        .Field("studyRoomDoor", &DoorController::studyRoomDoor)
        .Field("babyRoomDoor", &DoorController::babyRoomDoor)
        .Field("bedRoomDoor", &DoorController::bedRoomDoor)
        .Field("fridgeDoor", &DoorController::fridgeDoor)
        .Field("ovenDoor", &DoorController::ovenDoor)
        .Field("doctorRoomDoor", &DoorController::doctorRoomDoor)
        .Static(&isOvenDoorOpen, false);
}

namespace {
constexpr const char* kDoorOpen = "door_open";
constexpr const char* kDoorClose = "door_close";
}  // namespace

void DoorController::Start() {
    isBathroomOpen = isKidsroomOpen = isBabyRoomOpen = isStudyRoomOpen = false;
    isFridgeDoorOpen = isDoctorDoorOpen = false;
    // The bedroom door counts as open from the start, so its first toggle closes it.
    isBedRoomOpen = true;
    isOvenDoorOpen = false;
}

// Built anew on each call, with pointers to the live flags, so a toggle through a row changes the
// controller's own state.
std::array<DoorController::Row, DoorController::kDoors> DoorController::Rows() {
    const Vec3 y = kUp, z = kForward;
    return {{
        {"BATHROOM", bathRoomDoor, kDoorOpen, kDoorClose, &isBathroomOpen, y, -90.f, 90.f},
        {"KIDSROOM", kidsRoomDoor, kDoorOpen, kDoorClose, &isKidsroomOpen, y, -90.f, 90.f},
        {"STUDYROOM", studyRoomDoor, kDoorOpen, kDoorClose, &isStudyRoomOpen, y, -90.f, 90.f},
        {"BABYROOM", babyRoomDoor, kDoorOpen, kDoorClose, &isBabyRoomOpen, y, 90.f, -90.f},
        {"BEDROOM", bedRoomDoor, kDoorOpen, kDoorClose, &isBedRoomOpen, y, 90.f, -90.f},
        {"FRIDGE", fridgeDoor, "fridge_open", "fridge_close", &isFridgeDoorOpen, z, -90.f, 90.f},
        {kOvenViewName, ovenDoor, "microwave_door", "microwave_door", &isOvenDoorOpen, y, 90.f,
         -90.f},
        {"DOCTOR_ROOM", doctorRoomDoor, kDoorOpen, kDoorClose, &isDoctorDoorOpen, z, 90.f, -90.f},
    }};
}

void DoorController::Toggle(const Row& row) {
    if (row.door) {
        // The turn is relative to the current pose. A row's two angles are opposite, so -90 and
        // then 90 bring the door back; a flag out of step with the pose would turn it the wrong
        // way. Angle and sound both depend on the old flag, hence the flip comes last.
        row.door->transform().RotateSelf(row.axis, *row.open ? row.closeAngle : row.openAngle);
        engine().Sounds().PlayAt(*row.open ? row.closeSound : row.openSound, *row.door, 0.7f);
    }
    *row.open = !*row.open;
}

void DoorController::Update() {
    using P = RigidbodyFirstPersonController;
    for (const Row& row : Rows()) {
        if (!P::isActionStart || P::raycastHitObjectName != row.viewName) continue;
        Toggle(row);
        P::isActionStart = false;  // one press, one door
    }
}

// Leaves a closed door or an unknown name alone, so repeated calls do no harm. It does not use up
// the player's pending action.
void DoorController::Shut(std::string_view viewName) {
    for (const Row& row : Rows()) {
        if (row.viewName == viewName && *row.open) Toggle(row);
    }
}

}  // namespace game
