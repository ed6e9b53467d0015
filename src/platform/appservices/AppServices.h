#pragma once
// The local app-services SDK: an asynchronous check (and fix) of its dependencies on the
// device, completed on a worker thread of its own (natively) or in a later frame (in the
// browser, which has no threads here), and the default app object once the check succeeded.
//
//   services.CheckAndFixDependenciesAsync([slot](DependencyStatus s) { ...worker thread... });
//
// The status a check ends with is a setting, so tests can take the failure path.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

enum class DependencyStatus {
    Available,  ///< 0: everything the SDK needs is there
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

/// The status's name ("Available", "UnavailableMissing", ...).
const char* ToString(DependencyStatus status);
/// Parses a name; false when it is none of them.
bool ParseDependencyStatus(const std::string& name, DependencyStatus& out);

/// The SDK's default app object.
struct AppServicesApp {
    std::string name = "[DEFAULT]";
};

class AppServices {
public:
    explicit AppServices(DependencyStatus result = DependencyStatus::Available) : result_(result) {}
    ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    /// Starts the check; `done` runs once with its status, on the worker thread.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
    /// The default app object (lives as long as this service).
    const AppServicesApp* DefaultInstance() const { return &app_; }

    /// Waits until every check started so far has completed (natively; shutdown and tests).
    void Join();
    /// Browser: completes the checks started since the last call (main thread, each frame).
    void Poll();

private:
    DependencyStatus result_;
    AppServicesApp app_;
    std::mutex mutex_;
    std::vector<std::thread> workers_;
    std::vector<std::function<void(DependencyStatus)>> pending_;
};

}  // namespace engine
