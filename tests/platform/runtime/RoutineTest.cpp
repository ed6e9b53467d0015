// Timed routines as behaviours use them: scaled waits, frame waits, stopping, and ending with
// their owner.

#include <gtest/gtest.h>

#include <vector>

#include "platform/log/Log.h"
#include "platform/time/GameTime.h"
#include "platform/time/Routine.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;

// The runner is given the address of time, so time is declared first: it is constructed before the
// runner and destroyed after it.
struct Clock {
    GameTime time;
    RoutineRunner runner{&time};
    // Time moves on before anything resumes, so waits are judged against the new frame. Routines
    // go before EndOfFrame, which lets one routine pass through both phases in a single frame.
    void Frame(float dt = 1.f / 30.f) {
        time.BeginFrame(dt);
        runner.ResumeDue(RoutineRunner::Phase::Routines);
        runner.ResumeDue(RoutineRunner::Phase::EndOfFrame);
    }
};

// The coroutine keeps log as a reference across its wait, so the vector must still exist when the
// routine resumes. The seconds are copied.
Routine Record(std::vector<std::string>& log, float seconds) {
    log.push_back("start");
    co_await WaitForSeconds{seconds};
    log.push_back("waited");
}

TEST(Routine, FirstPartRunsInsideTheStartCall) {
    Clock c;
    std::vector<std::string> log;
    c.runner.Start(Record(log, 1.f));
    // No frame has run yet, so "start" can only come from the Start call itself.
    EXPECT_EQ(log, std::vector<std::string>{"start"});
}

TEST(Routine, SecondsOfScaledTimeEndOnTheFrameThatReachesThem) {
    struct Case {
        float seconds;
        int pausedFrames;
        int expectedFrame;
    };
    // 1.5 s is 45 frames of 1/30 s; 30 paused frames push it back by 30.
    for (Case k : {Case{1.5f, 0, 45}, Case{1.5f, 30, 75}, Case{0.f, 0, 1}, Case{15.f, 0, 450}}) {
        Clock c;
        std::vector<std::string> log;
        c.runner.Start(Record(log, k.seconds));
        int frame = 0;
        // A second log entry means the wait is over. The limit of 1000 frames turns a wait that
        // never ends into a failed comparison instead of a hang.
        while (log.size() < 2 && frame < 1000) {
            ++frame;
            // The scale is set before the frame begins, so it applies to that frame's step. Even a
            // wait of 0 s ends on frame 1 and not inside Start.
            c.time.SetTimeScale(frame <= k.pausedFrames ? 0.f : 1.f);
            c.Frame();
        }
        EXPECT_EQ(frame, k.expectedFrame) << k.seconds << " s, " << k.pausedFrames << " paused";
    }
}

TEST(Routine, NextFrameAndEndOfFrameResumeInTheirPhases) {
    Clock c;
    std::vector<std::string> log;
    // The captures live in the lambda object and not in the coroutine, so the lambda needs a name
    // that outlasts every resume. Calling a temporary lambda would leave the routine with dangling
    // references.
    auto routine = [&]() -> Routine {
        co_await NextFrame{};
        log.push_back("next:" + std::to_string(c.time.frameCount()));
        co_await EndOfFrame{};
        log.push_back("end:" + std::to_string(c.time.frameCount()));
    };
    c.runner.Start(routine());
    c.Frame();
    // The second frame shows that the finished routine is not resumed again.
    c.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"next:1", "end:1"}));
}

TEST(Routine, StopAllFromInsideARoutineEndsItAtItsNextWait) {
    Clock c;
    std::vector<std::string> log;
    auto self = [&]() -> Routine {
        // StopAll runs here while its caller is itself being started. The caller still reaches its
        // next co_await, so "after stop" is logged and "never" is not.
        c.runner.StopAll();
        log.push_back("after stop");
        co_await NextFrame{};
        log.push_back("never");
    };
    c.runner.Start(Record(log, 5.f));
    c.runner.Start(self());
    c.Frame();
    c.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "after stop"}));
    // Two frames are far short of the 5 s wait, so the log alone could not show that Record was
    // stopped. The count does.
    EXPECT_EQ(c.runner.Count(), 0u);
}

TEST(Routine, RequestWaitEndsWhenTheRequestCompletes) {
    Clock c;
    auto request = std::make_shared<AsyncRequest>();
    bool done = false;
    auto routine = [&]() -> Routine {
        // The wait gets a raw pointer. The local shared_ptr keeps the request alive until the
        // routine has finished.
        co_await WaitForRequest{request.get()};
        done = true;
    };
    c.runner.Start(routine());
    c.Frame();
    EXPECT_FALSE(done);
    request->Complete();
    c.Frame();
    EXPECT_TRUE(done);
}

// A behaviour whose routine counts frames until its object is hidden.
class Ticker : public Behaviour {
public:
    int ticks = 0;
    void Start() override { StartCoroutine(Tick()); }
    // The loop has no exit of its own, so the routine ends only when it is stopped from outside.
    Routine Tick() {
        for (;;) {
            co_await NextFrame{};
            ++ticks;
        }
    }
};

class RoutineOwnerTest : public testing_support::GameFixture {};

TEST_F(RoutineOwnerTest, HidingTheOwnerEndsItsRoutinesAndAHiddenOwnerCannotStartOne) {
    // The type is registered before Start, because the scene given there names it.
    extraTypes = [](TypeRegistry& t) { t.Register<Ticker>("Ticker"); };
    Start(R"({"objects":[{"name":"T","components":[{"type":"Ticker"}]}]})");
    RunFrames(3);
    auto& ticker = Get<Ticker>("T");
    EXPECT_EQ(ticker.ticks, 3);
    Object("T").SetActive(false);
    RunFrames(3);
    EXPECT_EQ(ticker.ticks, 3);
    // An unchanged tick count could also mean a routine that is merely paused. A count of 0 shows
    // it is gone.
    EXPECT_EQ(ticker.routines().Count(), 0u);
    engine::log::ScopedCapture capture;
    // The refused start returns 0 and logs one line, which the capture opened just before picks
    // up.
    EXPECT_EQ(ticker.StartCoroutine(ticker.Tick()), 0u);
    EXPECT_EQ(capture.Lines().size(), 1u);
}

}  // namespace
