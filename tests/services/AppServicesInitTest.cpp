// The app-services start-up: the dependency check completes on its own thread, fills only the
// behaviour's slot, and a failure is one error line naming the status.

#include "services/AppServicesInit.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;

class AppServicesInitTest : public testing_support::GameFixture {};

TEST_F(AppServicesInitTest, TheDefaultAppArrivesWhenAvailableAndAFailureLogsOneError) {
    for (DependencyStatus status :
         {DependencyStatus::Available, DependencyStatus::UnavailableMissing}) {
        SCOPED_TRACE(ToString(status));
        log::ScopedCapture log;
        configure = [status](EngineConfig& c) { c.appServicesResult = status; };
        Start(
            R"({"objects": [{"name": "Services", "components": [{"type": "AppServicesInit"}]}]})");
        RunFrames(1);
        auto& init = Get<game::AppServicesInit>("Services");
        const bool available = status == DependencyStatus::Available;
        engine_->AppServices().Join();
        EXPECT_EQ(init.app() != nullptr, available);
        if (available) {
            EXPECT_TRUE(log.Lines().empty());
        } else {
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
            EXPECT_EQ(log.Lines()[0].text,
                      "Could not resolve all app services dependencies: UnavailableMissing");
        }
    }
}

}  // namespace
