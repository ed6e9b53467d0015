/*
 * Sends HEAD requests in the background and hands their answers back on the thread that calls
 * Poll. Head lists a job and either settles it at once or starts a libcurl worker or a browser
 * fetch, which fills in the job's result and then sets its finished flag. Poll takes finished jobs
 * off the list, copies each result into the caller's request and completes it. The mutex guards
 * the list alone; a result is handed over through the atomic flag.
 */
#include "platform/net/HttpClient.h"

#include <algorithm>

#include "platform/net/Reachability.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/fetch.h>

#include <cstring>
#else
#include <curl/curl.h>
#endif

namespace engine {

struct HttpClient::Job {
    std::shared_ptr<HttpHeadRequest> request = std::make_shared<HttpHeadRequest>();
    std::atomic<bool> finished{false};
    HttpHeadResult result;  // written by the worker before `finished`, read after it
    std::thread thread;
};

namespace {

// In the browser "data/a.json" passes too, while "file:x" fails on its colon and "//host/x" on its
// slashes.
bool IsHttpUrl(const std::string& url) {
    if (url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0) return true;
#ifdef __EMSCRIPTEN__
    // The page's own server: an address relative to the page, without a scheme.
    return !url.empty() && url.find(':') == std::string::npos && url.rfind("//", 0) != 0;
#else
    return false;
#endif
}

#ifndef __EMSCRIPTEN__
// Set up once, on the main thread, before the first worker starts (libcurl asks for that).
bool CurlReady() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

HttpHeadResult CurlHead(const std::string& url, float timeoutSeconds) {
    HttpHeadResult r;
    // The comma sets the error and then returns r, with status still 0.
    if (!CurlReady()) return r.networkError = "libcurl could not start", r;
    CURL* curl = curl_easy_init();
    if (!curl) return r.networkError = "libcurl could not make a request", r;
    // libcurl reads a timeout of 0 as no limit, so the minimum set in Head matters here: 0.05 s
    // gives 50 ms.
    const long ms = static_cast<long>(timeoutSeconds * 1000.f);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, ms);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, ms);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // timeouts without signals: we are a thread
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 8L);
    // Both lists are needed: the first covers the address given, the second where a redirect may
    // lead.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    const CURLcode code = curl_easy_perform(curl);
    // Read even after a failure, so a status and an error can come together, as when the redirect
    // limit is hit. A plain 404 is no libcurl error and leaves networkError empty.
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    r.status = status;
    if (code != CURLE_OK) r.networkError = curl_easy_strerror(code);
    curl_easy_cleanup(curl);
    return r;
}
#endif

}  // namespace

HttpClient::HttpClient(Mode mode, const Reachability* network) : mode_(mode), network_(network) {
#ifndef __EMSCRIPTEN__
    // Forces the one-time setup here, before a worker can exist. A failure is reported by each
    // request instead.
    CurlReady();
#endif
}

HttpClient::~HttpClient() {
    std::vector<std::shared_ptr<Job>> jobs;
    {
        std::lock_guard lock(mutex_);
        jobs.swap(jobs_);
    }
    // Joined without the lock. Jobs still listed here are not completed.
    for (auto& job : jobs) {
        if (job->thread.joinable()) job->thread.join();
    }
}

std::shared_ptr<HttpHeadRequest> HttpClient::Head(const std::string& url, float timeoutSeconds) {
    auto job = std::make_shared<Job>();
    auto request = job->request;
    // With the constant first, a NaN also ends up as 0.05.
    timeoutSeconds = std::max(0.05f, timeoutSeconds);
    {
        std::lock_guard lock(mutex_);
        // Listed before it starts, because the worker and the fetch hold only a raw pointer to the
        // job.
        jobs_.push_back(job);
    }
    if (mode_ == Mode::Simulated) {
        // Without a Reachability the network counts as up.
        const bool online = !network_ || network_->reachable();
        if (online)
            job->result.status = 200;
        else
            job->result.networkError = "Cannot resolve destination host";
        // Only marks the job: the request still completes in Poll, so callers see the same order
        // of events as with real traffic.
        job->finished.store(true);
    } else if (!IsHttpUrl(url)) {
        job->result.networkError = "not an http or https address: " + url;
        job->finished.store(true);
    } else {
#ifdef __EMSCRIPTEN__
        StartWeb(job, url, timeoutSeconds);
#else
        StartNative(job, url, timeoutSeconds);
#endif
    }
    return request;
}

#ifndef __EMSCRIPTEN__
void HttpClient::StartNative(const std::shared_ptr<Job>& job, const std::string& url,
                             float timeout) {
    Job* raw = job.get();  // the list keeps the job until the thread is joined
    // The worker may finish before this assignment does, so Head must run on the thread that calls
    // Poll.
    raw->thread = std::thread([raw, url, timeout] {
        raw->result = CurlHead(url, timeout);
        raw->finished.store(true);
    });
}
void HttpClient::StartWeb(const std::shared_ptr<Job>&, const std::string&, float) {}
#else
namespace {
void FetchDone(emscripten_fetch_t* fetch, bool failed) {
    auto* job = static_cast<HttpClient::Job*>(fetch->userData);
    job->result.status = fetch->status;
    // An HTTP error such as 404 also arrives as a failure but has a status; only status 0 means
    // that no answer came.
    if (failed && fetch->status == 0)
        job->result.networkError = fetch->statusText[0] ? fetch->statusText : "network error";
    job->finished.store(true);
    emscripten_fetch_close(fetch);
}
}  // namespace

void HttpClient::StartNative(const std::shared_ptr<Job>&, const std::string&, float) {}
void HttpClient::StartWeb(const std::shared_ptr<Job>& job, const std::string& url, float timeout) {
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "HEAD");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned>(timeout * 1000.f);
    attr.userData = job.get();  // the list keeps the job until it finishes
    attr.onsuccess = [](emscripten_fetch_t* f) { FetchDone(f, false); };
    attr.onerror = [](emscripten_fetch_t* f) { FetchDone(f, true); };
    emscripten_fetch(&attr, url.c_str());
}
#endif

void HttpClient::Poll() {
    std::vector<std::shared_ptr<Job>> done;
    {
        std::lock_guard lock(mutex_);
        // Keeps the order of the list, so requests that finish together complete in the order they
        // were started.
        auto split = std::stable_partition(jobs_.begin(), jobs_.end(),
                                           [](const auto& j) { return !j->finished.load(); });
        done.assign(split, jobs_.end());
        jobs_.erase(split, jobs_.end());
    }
    // Done after the lock is released, so code set off by Complete can call Head, which takes the
    // same mutex. The join comes before the job is dropped, since destroying a joinable thread
    // ends the program.
    for (auto& job : done) {
        if (job->thread.joinable()) job->thread.join();
        job->request->result_ = job->result;
        job->request->Complete();
    }
}

std::size_t HttpClient::InFlight() const {
    std::lock_guard lock(mutex_);
    return jobs_.size();
}

}  // namespace engine
