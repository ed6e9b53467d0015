#pragma once
// Initialises the app-services SDK when its scene starts: its dependency check runs on a worker
// thread, and its completion touches nothing but this behaviour's own slot for the default app
// object (shared with the completion, so a behaviour gone meanwhile is no danger). On failure it
// logs one error line naming the status.

#include <atomic>
#include <memory>

#include "platform/appservices/AppServices.h"
#include "platform/scene/Behaviour.h"

namespace game {

class AppServicesInit : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "AppServicesInit";
    void Start() override;
    /// The default app object once the check succeeded, else null (any thread).
    const engine::AppServicesApp* app() const { return slot_->app.load(); }

private:
    struct Slot {
        std::atomic<const engine::AppServicesApp*> app{nullptr};
    };
    std::shared_ptr<Slot> slot_ = std::make_shared<Slot>();
};

}  // namespace game
