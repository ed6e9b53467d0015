#pragma once
// The hinged doors of the house and the clinic, the fridge door and the microwave door. Looking
// at a door and pressing the action button turns it a quarter turn at once: open if it was
// closed, closed if it was open. One press toggles exactly one door.

#include <array>
#include <string_view>

#include "platform/math/Math.h"
#include "platform/scene/Behaviour.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class RigidbodyFirstPersonController;

class DoorController : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "DoorController";
    static void Describe(engine::TypeBuilder<DoorController>& type);
    RigidbodyFirstPersonController* myFPSCharacter = nullptr;  // not read
    engine::GameObject* kidsRoomDoor = nullptr;
    engine::GameObject* bathRoomDoor = nullptr;
    engine::GameObject* studyRoomDoor = nullptr;
    engine::GameObject* babyRoomDoor = nullptr;
    engine::GameObject* bedRoomDoor = nullptr;
    engine::GameObject* fridgeDoor = nullptr;
    engine::GameObject* ovenDoor = nullptr;
    engine::GameObject* doctorRoomDoor = nullptr;
    bool isBathroomOpen = false;
    bool isKidsroomOpen = false;
    bool isBabyRoomOpen = false;
    bool isStudyRoomOpen = false;
    bool isBedRoomOpen = false;
    bool isFridgeDoorOpen = false;
    bool isDoctorDoorOpen = false;
    /// The microwave door; the oven chore reads it.
    static inline bool isOvenDoorOpen = false;
    /// The view name (raycastHitObjectName) of the microwave door.
    static constexpr const char* kOvenViewName = "MICROWAVE";

    void Start() override;
    void Update() override;
    /// Swings the door of `viewName` ("FRIDGE") shut if it stands open, as a press would.
    void Shut(std::string_view viewName);

private:
    struct Row {
        const char* viewName;
        engine::GameObject* door;
        const char* openSound;
        const char* closeSound;
        bool* open;
        engine::Vec3 axis;
        float openAngle;
        float closeAngle;
    };
    static constexpr std::size_t kDoors = 8;
    std::array<Row, kDoors> Rows();
    void Toggle(const Row& row);
};

}  // namespace game
