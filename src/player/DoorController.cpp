#include "player/DoorController.h"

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

void DoorController::Start() {
    isBathroomOpen = isKidsroomOpen = isBabyRoomOpen = isStudyRoomOpen = false;
    isFridgeDoorOpen = isDoctorDoorOpen = false;
    isBedRoomOpen = true;
    isOvenDoorOpen = false;
}

void DoorController::Update() {
    struct Row {
        const char* viewName;
        GameObject* door;
        bool* open;
        Vec3 axis;
        float openAngle;
        float closeAngle;
    };
    const Vec3 y = kUp, z = kForward;
    const Row rows[] = {
        {"BATHROOM", bathRoomDoor, &isBathroomOpen, y, -90.f, 90.f},
        {"KIDSROOM", kidsRoomDoor, &isKidsroomOpen, y, -90.f, 90.f},
        {"STUDYROOM", studyRoomDoor, &isStudyRoomOpen, y, -90.f, 90.f},
        {"BABYROOM", babyRoomDoor, &isBabyRoomOpen, y, 90.f, -90.f},
        {"BEDROOM", bedRoomDoor, &isBedRoomOpen, y, 90.f, -90.f},
        {"FRIDGE", fridgeDoor, &isFridgeDoorOpen, z, -90.f, 90.f},
        {kOvenViewName, ovenDoor, &isOvenDoorOpen, y, 90.f, -90.f},
        {"DOCTOR_ROOM", doctorRoomDoor, &isDoctorDoorOpen, z, 90.f, -90.f},
    };
    using P = RigidbodyFirstPersonController;
    for (const Row& row : rows) {
        if (!P::isActionStart || P::raycastHitObjectName != row.viewName) continue;
        if (row.door)
            row.door->transform().RotateSelf(row.axis, *row.open ? row.closeAngle : row.openAngle);
        *row.open = !*row.open;
        P::isActionStart = false;  // one press, one door
    }
}

}  // namespace game
