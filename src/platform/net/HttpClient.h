#pragma once
// HTTP HEAD requests with a time limit, answered on the main thread. Natively each request runs
// on a worker thread with libcurl; in the browser through Emscripten's fetch. Headless runs
// simulate the network instead, so their traces stay the same on every run: a simulated request
// answers 200 in the next frame while the device is reachable and fails while it is not.
//
//   auto probe = http.Head("http://example.com/", 1.f);
//   co_await engine::WaitForRequest{probe.get()};    // a timed routine, main thread
//   if (probe->Result().Ok()) ...
//
// The client polls finished requests once per frame (Poll, main thread); its destructor waits
// for requests still running, each at most its time limit.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/time/Routine.h"

namespace engine {

class Reachability;

struct HttpHeadResult {
    long status = 0;           ///< the final response code; 0 when none came
    std::string networkError;  ///< empty unless the request failed below HTTP (refused, timeout)

    /// Only an error-free 200 counts.
    bool Ok() const { return networkError.empty() && status == 200; }
};

/// One HEAD request in flight; done once its result is in (on the main thread).
class HttpHeadRequest : public AsyncRequest {
public:
    const HttpHeadResult& Result() const { return result_; }

private:
    friend class HttpClient;
    HttpHeadResult result_;
};

class HttpClient {
public:
    enum class Mode {
        Simulated,  ///< no traffic: 200 while reachable, a network error otherwise
        Real,       ///< real requests
    };

    HttpClient(Mode mode, const Reachability* network);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    Mode mode() const { return mode_; }
    void SetMode(Mode mode) { mode_ = mode; }

    /// Starts a HEAD request for `url` that gives up after `timeoutSeconds` (at least 0.05).
    /// Only http and https addresses (in the browser also ones relative to the page) are
    /// fetched; anything else fails at once.
    std::shared_ptr<HttpHeadRequest> Head(const std::string& url, float timeoutSeconds);
    /// Main thread, once per frame: completes the requests whose answers are in.
    void Poll();
    /// Requests not yet completed.
    std::size_t InFlight() const;

    struct Job;  ///< one request's worker side

private:
    void StartNative(const std::shared_ptr<Job>& job, const std::string& url, float timeout);
    void StartWeb(const std::shared_ptr<Job>& job, const std::string& url, float timeout);

    Mode mode_;
    const Reachability* network_;
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Job>> jobs_;
};

}  // namespace engine
