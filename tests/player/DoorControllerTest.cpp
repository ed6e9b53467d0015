// Doors: every row of the door table toggles its own door once per press, about its own axis.

#include <gtest/gtest.h>

#include "player/DoorController.h"
#include "player/RigidbodyFirstPersonController.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;
using P = game::RigidbodyFirstPersonController;

// Starts a scene of eight plain objects and one DoorController that names them as its doors. A
// press is made by writing a view name and the action flag to static fields of `P`, then running a
// frame in which the controller may take it. The result is read from the door's local rotation.
// One test goes through the table of doors, pressing twice for each; the other shows that an
// untaken press stays pending.
class DoorControllerTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Start(R"({"objects": [
            {"name": "Kids"}, {"name": "Bath"}, {"name": "Study"}, {"name": "Baby"}, {"name": "Bed"},
            {"name": "FridgeDoor"}, {"name": "OvenDoor"}, {"name": "DoctorDoor"},
            {"name": "Doors", "components": [{"type": "DoorController", "kidsRoomDoor": "Kids",
              "bathRoomDoor": "Bath", "studyRoomDoor": "Study", "babyRoomDoor": "Baby", "bedRoomDoor": "Bed",
              "fridgeDoor": "FridgeDoor", "ovenDoor": "OvenDoor", "doctorRoomDoor": "DoctorDoor"}]}]})");
        RunFrames(1);
    }
    void Press(const char* viewName) {
        P::raycastHitObjectName = viewName;
        P::isActionStart = true;
        RunFrames(1);
    }
    /// The door's turn since the start, as a signed angle about `axis` (degrees).
    float TurnAbout(const std::string& door, Vec3 axis) {
        Quat q = Object(door).transform().localRotation();
        float angle = glm::degrees(glm::angle(q));
        // With almost no turn the axis means nothing, so zero is returned before the sign is
        // worked out.
        if (angle < 0.01f) return 0.f;
        // The angle comes without a sign: -90 about up reads as 90 about down, the dot product is
        // -1, and -90 is returned.
        return glm::dot(glm::axis(q), axis) > 0.f ? angle : -angle;
    }
};

TEST_F(DoorControllerTest, EachPressTogglesOneDoorByItsOwnAngles) {
    struct Row {
        const char* view;
        const char* door;
        Vec3 axis;
        float firstTurn;  // closed doors open, the bedroom door starts open and closes
    };
    const Row rows[] = {
        {"BATHROOM", "Bath", kUp, -90},     {"KIDSROOM", "Kids", kUp, -90},
        {"STUDYROOM", "Study", kUp, -90},   {"BABYROOM", "Baby", kUp, 90},
        {"BEDROOM", "Bed", kUp, -90},       {"FRIDGE", "FridgeDoor", kForward, -90},
        {"MICROWAVE", "OvenDoor", kUp, 90}, {"DOCTOR_ROOM", "DoctorDoor", kForward, 90}};
    for (const Row& r : rows) {
        Press(r.view);
        EXPECT_NEAR(TurnAbout(r.door, r.axis), r.firstTurn, 0.01f) << r.view;
        EXPECT_FALSE(P::isActionStart) << r.view << " takes the press";
        // The second press has to undo the first.
        Press(r.view);
        EXPECT_NEAR(TurnAbout(r.door, r.axis), 0.f, 0.01f) << r.view << " back in its start pose";
    }
    auto& doors = Get<game::DoorController>("Doors");
    // Two toggles bring the bedroom door back to open and the oven door back to closed.
    EXPECT_TRUE(doors.isBedRoomOpen);
    EXPECT_FALSE(game::DoorController::isOvenDoorOpen);
}

TEST_F(DoorControllerTest, APressWithNoDoorInViewWaitsForOne) {
    Press(" ");
    EXPECT_TRUE(P::isActionStart);
    // Only the view changes here; the flag is still the one raised by the first press.
    P::raycastHitObjectName = "FRIDGE";
    RunFrames(1);
    EXPECT_TRUE(Get<game::DoorController>("Doors").isFridgeDoorOpen);
    EXPECT_FALSE(P::isActionStart);
    RunFrames(3);
    EXPECT_TRUE(Get<game::DoorController>("Doors").isFridgeDoorOpen) << "one press, one toggle";
}

}  // namespace
