#include <gtest/gtest.h>

#include "platform/window/TouchTracker.h"

namespace window = engine::window;
using window::TouchPhase;

namespace {

// Events between frames, then the phases each frame should report for finger 0.
struct Step {
    const char* events;  // d = down, m = move, u = up, c = cancel (at x = step index)
    std::vector<TouchPhase> expect;
};

std::vector<TouchPhase> PlayStep(window::TouchTracker& t, const Step& s, float x) {
    for (const char* e = s.events; *e; ++e) {
        switch (*e) {
            case 'd':
                t.Down(0, {x, 0});
                break;
            case 'm':
                t.Move(0, {x + 1.f, 0});
                break;
            case 'u':
                t.Up(0, {x, 0});
                break;
            case 'c':
                t.Cancel(0);
                break;
        }
    }
    std::vector<window::Touch> out;
    t.Collect(out);
    std::vector<TouchPhase> phases;
    for (const auto& touch : out)
        phases.push_back(touch.phase);
    return phases;
}

TEST(TouchTracker, ReportsOnePhasePerFrame) {
    using P = TouchPhase;
    const std::vector<std::vector<Step>> scripts = {
        // press, hold still, drag, release
        {{"d", {P::Began}}, {"", {P::Stationary}}, {"m", {P::Moved}}, {"u", {P::Ended}}, {"", {}}},
        // a tap inside one frame is still seen: Began, then Ended
        {{"du", {P::Began}}, {"", {P::Ended}}, {"", {}}},
        // release and press again inside one frame: the old finger ends, the new one begins next
        {{"d", {P::Began}}, {"ud", {P::Ended}}, {"", {P::Began}}, {"", {P::Stationary}}},
        // the system takes the finger away
        {{"d", {P::Began}}, {"c", {P::Canceled}}, {"", {}}},
        // moves and ups without a down are ignored
        {{"mu", {}}, {"", {}}},
    };
    for (std::size_t s = 0; s < scripts.size(); ++s) {
        window::TouchTracker tracker;
        for (std::size_t i = 0; i < scripts[s].size(); ++i) {
            EXPECT_EQ(PlayStep(tracker, scripts[s][i], static_cast<float>(i)), scripts[s][i].expect)
                << "script " << s << " frame " << i;
        }
    }
}

TEST(TouchTracker, TracksSeveralFingersWithDeltas) {
    window::TouchTracker t;
    t.Down(0, {10, 10});
    t.Down(1, {100, 50});
    std::vector<window::Touch> out;
    t.Collect(out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].id, 1);
    EXPECT_EQ(t.ActiveCount(), 2);
    t.Move(1, {110, 45});
    t.Move(1, {120, 40});
    t.Up(0, {12, 10});
    t.Collect(out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].phase, TouchPhase::Ended);
    EXPECT_EQ(out[0].delta, glm::vec2(2, 0));
    EXPECT_EQ(out[1].phase, TouchPhase::Moved);
    EXPECT_EQ(out[1].delta, glm::vec2(20, -10));  // the sum of both moves
    t.CancelAll();
    t.Collect(out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].phase, TouchPhase::Canceled);
    EXPECT_EQ(t.ActiveCount(), 0);
}

}  // namespace
