/*
 * Asks the engine's ad service to initialise and ignores the completion.
 */
#include "services/AdInitialize.h"

#include "platform/runtime/Engine.h"

namespace game {

void AdInitialize::Start() {
    engine().Ads().Initialize([] {});
}

}  // namespace game
