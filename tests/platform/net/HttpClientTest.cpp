// The internet check's HEAD request against servers on this machine: only an error-free 200
// passes, and every failure comes back within the time limit.

#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/net/Reachability.h"
#include "support/LocalHttpServer.h"

namespace {

using engine::HttpClient;
using Clock = std::chrono::steady_clock;

// What a request came back with, and the wall time from asking until the polling loop in Ask
// ended.
struct Answer {
    engine::HttpHeadResult result;
    double seconds;
};

Answer Ask(HttpClient& http, const std::string& url, float timeout) {
    const auto start = Clock::now();
    auto request = http.Head(url, timeout);
    // Poll has to run for the answer to arrive, so the loop calls it every 5 ms. The 10 s cap
    // turns a request that never finishes into a failed expectation instead of a hanging test.
    while (!request->IsDone() && Clock::now() - start < std::chrono::seconds(10)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        http.Poll();
    }
    EXPECT_TRUE(request->IsDone()) << url << " never finished";
    return {request->Result(), std::chrono::duration<double>(Clock::now() - start).count()};
}

TEST(HttpClient, OnlyAnErrorFree200PassesAndFailuresComeWithinTheTimeout) {
    testing_support::LocalHttpServer server;
    HttpClient http(HttpClient::Mode::Real, nullptr);
    struct Case {
        std::string url;
        bool ok;
    };
    // Other success codes do not count: 204 must fail just as 404 does.
    const Case cases[] = {
        {server.Url("/200"), true},
        {server.Url("/204"), false},
        {server.Url("/301"), false},  // followed to its final 404
        {server.Url("/404"), false},
        {server.Url("/500"), false},
        {server.Url("/slow"), false},  // answers after 2 s, past the 1 s limit
        {server.Url("/reset"), false},
        {"http://127.0.0.1:" + std::to_string(testing_support::LocalHttpServer::ClosedPort()) + "/",
         false},
        {"file:///etc/passwd", false},  // not an address the check may ask
    };
    for (const Case& c : cases) {
        const Answer a = Ask(http, c.url, 1.f);
        EXPECT_EQ(a.result.Ok(), c.ok) << c.url << ": status " << a.result.status << ", error \""
                                       << a.result.networkError << "\"";
        // The margin of 0.6 s over the limit allows for scheduling, yet stays below the 2 s that
        // /slow takes, so waiting for that answer would fail here.
        EXPECT_LT(a.seconds, 1.6) << c.url << " took longer than its time limit";
    }
    // Failed and timed-out requests must leave the client's count too.
    EXPECT_EQ(http.InFlight(), 0u);
}

TEST(HttpClient, SeveralRequestsRunAtOnceAndEachGetsItsOwnAnswer) {
    testing_support::LocalHttpServer server;
    HttpClient http(HttpClient::Mode::Real, nullptr);
    // Both are under way together and must end differently, so an answer delivered to the wrong
    // request would show.
    auto slow = http.Head(server.Url("/slow"), 1.f);
    auto fine = http.Head(server.Url("/200"), 1.f);
    const auto start = Clock::now();
    while ((!slow->IsDone() || !fine->IsDone()) && Clock::now() - start < std::chrono::seconds(5)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        http.Poll();
    }
    EXPECT_TRUE(fine->Result().Ok());
    EXPECT_FALSE(slow->Result().Ok());
}

TEST(HttpClient, SimulatedRequestsAnswerInTheNextPollFromReachability) {
    // Declared before the client that gets its address, so it is destroyed after it.
    engine::Reachability network;
    HttpClient http(HttpClient::Mode::Simulated, &network);
    for (bool online : {true, false}) {
        network.SetReachable(online);
        auto request = http.Head("http://www.google.com/", 1.f);
        EXPECT_FALSE(request->IsDone()) << "answers come on the main thread's next poll";
        // Head alone must not complete the request; a single Poll must.
        http.Poll();
        ASSERT_TRUE(request->IsDone());
        EXPECT_EQ(request->Result().Ok(), online);
    }
}

TEST(HttpClient, AClientDestroyedMidRequestWaitsForItsWorker) {
    testing_support::LocalHttpServer server;
    const auto start = Clock::now();
    {
        // The client is destroyed at the end of this block with its request still running. Its 0.3
        // s limit should bound the wait: the 1.5 s allowed below is less than the 2 s /slow needs,
        // so waiting for the server's answer would fail.
        HttpClient http(HttpClient::Mode::Real, nullptr);
        auto request = http.Head(server.Url("/slow"), 0.3f);
    }
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 1.5);
}

}  // namespace
