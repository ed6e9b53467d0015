/*
 * Registers a conversation's speaker and lines as named fields with the record builder.
 */
#include "player/Dialogue.h"

#include "platform/scene/TypeRegistry.h"

namespace game {

void Dialogue::Describe(engine::RecordBuilder<Dialogue>& record) {
    record.Field("name", &Dialogue::name).Field("sentences", &Dialogue::sentences);
}

}  // namespace game
