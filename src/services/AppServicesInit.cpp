/*
 * Starts the dependency check and, when it reports Available, publishes the default app through
 * the atomic that app() reads.
 */
#include "services/AppServicesInit.h"

#include "platform/log/Log.h"
#include "platform/runtime/Engine.h"

namespace game {

void AppServicesInit::Start() {
    engine::AppServices* services = &engine().AppServices();
    // The completion holds its own share of the slot and does not capture this.
    services->CheckAndFixDependenciesAsync([slot = slot_, services](engine::DependencyStatus s) {
        if (s == engine::DependencyStatus::Available) {
            slot->app.store(services->DefaultInstance());
        } else {
            engine::log::Error(std::string("Could not resolve all app services dependencies: ") +
                               engine::ToString(s));
        }
    });
}

}  // namespace game
