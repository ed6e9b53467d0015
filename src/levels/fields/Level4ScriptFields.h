#pragma once
// The level-4 script's own part of Level01: the visit to the clinic with the baby in her arms
// (the reception, the appointment card, Dr. Jane's room no. 214 on the first floor, the main
// door). The baby in her arms is BabyCare's babyOnHand.

#include "platform/scene/TypeRegistry.h"

namespace game {

struct Level4ScriptFields {
    static constexpr const char* kPartName = "Level4Script";
    static void Describe(engine::PartBuilder<Level4ScriptFields>& part);

    // Step flags, set once each in script order.
    bool isInMedical = false;
    bool isReceptionConversationDone = false;
    bool isReceptionOnHand = false;
    bool isDoctorConversationDone = false;

    // Where the mother starts, and the clinic's destination points.
    engine::GameObject* FPSPlayerPos = nullptr;
    engine::GameObject* medicalReceptionPoint = nullptr;
    engine::GameObject* medicalDoctorPoint = nullptr;
    engine::GameObject* medicalDoorPoint = nullptr;

    // The two talks.
    engine::GameObject* momReceptionConversation = nullptr;
    engine::GameObject* momDoctorConversation = nullptr;

    // The appointment card: on the reception desk, in her hand, on the doctor's desk.
    engine::GameObject* appoinmentOnReception = nullptr;  ///< "DoctorAppoinmentOnReception"
    engine::GameObject* appoinmentOnHand = nullptr;
    engine::GameObject* appoinmentOnDoctor = nullptr;
};

}  // namespace game
