// The ad manager's internet check: the OS exclusion test and a HEAD request to the probe
// address, run as a timed routine on the main thread. Only an error-free 200 passes; a failed
// check drops what it guarded, silently and for good.

#include "platform/log/Assert.h"
#include "platform/log/MainThread.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/Engine.h"
#include "services/GameAdManager.h"
#include "services/OsExclusion.h"

namespace game {

bool GameAdManager::isWhitelistedAPI() const {
    return OsAllowsAds(engine().OsDescription(), AdExcludedAndroidAPIVersions);
}

std::string GameAdManager::ProbeUrl() const {
    const std::string& override = engine().ProbeUrlOverride();
    return override.empty() ? InternetConnectionCheckUrl : override;
}

void GameAdManager::ExecuteWhenConnected(std::function<void()> successAction) {
    if (!EnableNetworkCheck) {
        if (successAction) successAction();
        return;
    }
    StartCoroutine(CheckInternetConnectionAndExecute([action = std::move(successAction)](bool ok) {
        if (ok && action) action();
    }));
}

engine::Routine GameAdManager::CheckInternetConnectionAndExecute(std::function<void(bool)> action) {
    bool connected = false;
    if (isWhitelistedAPI()) {
        const auto probe =
            engine().Http().Head(ProbeUrl(), static_cast<float>(ConnectivityCheckTimeout));
        co_await engine::WaitForRequest{probe.get()};
        connected = probe->Result().Ok();
    }
    HL_ASSERT(engine::OnMainThread(), "the check resumes on the main thread");
    if (action) action(connected);
}

}  // namespace game
