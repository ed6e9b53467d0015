/*
 * Registers the level-4 flags, points, talks and card objects as the part a row selects with
 * LevelPart::Level4Script.
 */
#include "levels/fields/Level4ScriptFields.h"

namespace game {

void Level4ScriptFields::Describe(engine::PartBuilder<Level4ScriptFields>& part) {
    using T = Level4ScriptFields;
    // The baby in her arms has no entry here because that object belongs to BabyCare. The three
    // card names keep the spelling "appoinment" in both string and member, and the two must go on
    // matching.
    part.Field("isInMedical", &T::isInMedical)
        .Field("isReceptionConversationDone", &T::isReceptionConversationDone)
        .Field("isReceptionOnHand", &T::isReceptionOnHand)
        .Field("isDoctorConversationDone", &T::isDoctorConversationDone)
        .Field("FPSPlayerPos", &T::FPSPlayerPos)
        .Field("medicalReceptionPoint", &T::medicalReceptionPoint)
        .Field("medicalDoctorPoint", &T::medicalDoctorPoint)
        .Field("medicalDoorPoint", &T::medicalDoorPoint)
        .Field("momReceptionConversation", &T::momReceptionConversation)
        .Field("momDoctorConversation", &T::momDoctorConversation)
        .Field("appoinmentOnReception", &T::appoinmentOnReception)
        .Field("appoinmentOnHand", &T::appoinmentOnHand)
        .Field("appoinmentOnDoctor", &T::appoinmentOnDoctor);
}

}  // namespace game
