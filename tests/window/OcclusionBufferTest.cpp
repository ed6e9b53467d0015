#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/OcclusionBuffer.h"

namespace render = engine::render;

namespace {

glm::mat4 Box(glm::vec3 center, glm::vec3 size, float turn = 0.f) {
    return glm::scale(glm::rotate(glm::translate(glm::mat4(1.f), center), turn, {0, 1, 0}), size);
}

struct View {
    glm::vec3 eye;
    glm::mat4 viewProjection;
};

View LookFrom(glm::vec3 eye, glm::vec3 target, bool mirrored = false) {
    glm::mat4 projection = glm::perspectiveLH_NO(glm::radians(60.f), 16.f / 9.f, 0.05f, 60.f);
    if (mirrored) projection = projection * glm::scale(glm::mat4(1.f), glm::vec3(-1, 1, 1));
    return {eye, projection * glm::lookAtLH(eye, target, glm::vec3(0, 1, 0))};
}

render::OcclusionBuffer Buffer(const View& v, std::initializer_list<glm::mat4> boxes) {
    render::OcclusionBuffer b;
    b.Begin(v.viewProjection, v.eye, {1280.f, 720.f});
    for (const glm::mat4& box : boxes)
        b.AddBox(box);
    return b;
}

// A wall 4 m wide and 3 m high, 5 m ahead of the eye.
const glm::mat4 kWall = Box({0, 1.5f, 5}, {4, 3, 0.1f});

TEST(OcclusionBuffer, HidesOnlyWhatLiesWhollyBehindAWall) {
    for (bool mirrored : {false, true}) {
        const render::OcclusionBuffer b =
            Buffer(LookFrom({0, 1.5f, 0}, {0, 1.5f, 1}, mirrored), {kWall});
        EXPECT_GT(b.CoveredPixels(), 0);
        struct Case {
            glm::vec3 center;
            float radius;
            bool hidden;
        };
        const Case cases[] = {
            {{0, 1.5f, 8}, 0.5f, true},      // straight behind
            {{1.5f, 1, 6}, 0.3f, true},      // behind, near one end
            {{0, 1.5f, 3}, 0.5f, false},     // in front
            {{0, 1.5f, 5.2f}, 0.3f, false},  // touching the wall's back, reaching through it
            {{3.5f, 1.5f, 8}, 0.5f, false},  // peeks past the end
            {{6, 1.5f, 8}, 0.5f, false},     // beside it
            {{0, 4, 8}, 0.5f, false},        // over the top
            {{0, 1.5f, -2}, 0.5f, false},    // behind the eye
        };
        for (const Case& c : cases) {
            EXPECT_EQ(b.IsHidden(c.center, c.radius), c.hidden)
                << "at " << c.center.x << "," << c.center.y << "," << c.center.z
                << (mirrored ? " mirrored" : "");
        }
    }
}

// Long and flat pieces are measured face by face: the share of their pixels behind the wall.
TEST(OcclusionBuffer, TellsHowMuchOfABoxIsHidden) {
    const View v = LookFrom({0, 1.5f, 0}, {0, 1.5f, 1});
    const render::OcclusionBuffer b = Buffer(v, {kWall});
    EXPECT_EQ(b.HiddenShare(Box({0, 1.5f, 9}, {3, 2, 0.1f})), 1.f) << "a wall behind it";
    const float peeking = b.HiddenShare(Box({3, 1.5f, 9}, {6, 2, 0.1f}));
    EXPECT_GT(peeking, 0.2f);
    EXPECT_LT(peeking, 1.f);
    EXPECT_EQ(b.HiddenShare(Box({0, 1.5f, 3}, {1, 1, 1})), 0.f) << "in front";
    EXPECT_EQ(b.HiddenShare(Box({0, 1.5f, 0}, {8, 8, 30})), 0.f) << "around the eye";
}

// A corridor's side wall runs past the eye and behind it: the near plane cuts it, yet the part
// ahead still hides the room beyond.
TEST(OcclusionBuffer, AWallReachingBehindTheEyeStillHides) {
    const glm::mat4 sideWall = Box({1, 1.5f, 2}, {0.1f, 3, 12});
    const View v = LookFrom({0, 1.5f, 0}, {1, 1.5f, 3});
    const render::OcclusionBuffer b = Buffer(v, {sideWall});
    EXPECT_TRUE(b.IsHidden({3, 1.5f, 4}, 0.5f)) << "the room behind the wall";
    EXPECT_FALSE(b.IsHidden({0, 1.5f, 4}, 0.3f)) << "the corridor ahead";
}

// From inside a box (or with the near plane through it) its faces are not drawn from within:
// nothing may count as hidden by it.
TEST(OcclusionBuffer, ABoxAroundTheEyeHidesNothing) {
    const View v = LookFrom({0, 1.5f, 0}, {0, 1.5f, 1});
    EXPECT_FALSE(Buffer(v, {Box({0, 1.5f, 0}, {6, 6, 6})}).IsHidden({0, 1.5f, 8}, 0.3f));
    // The eye just outside the back of a box, closer than the near plane: GL cuts it open.
    EXPECT_FALSE(Buffer(v, {Box({0, 1.5f, 1.02f}, {2, 2, 2})}).IsHidden({0, 1.5f, 6}, 0.3f));
    EXPECT_EQ(Buffer(v, {Box({0, 1.5f, 0}, {6, 6, 6})}).CoveredPixels(), 0);
}

// Slab test of the sight line from the eye `a` to `b` against the unit box under `world`: it
// blocks when the line enters the box beyond the near plane (a box around the eye, or cut open
// by the near plane, shows nothing from within).
bool SegmentHitsBox(const glm::mat4& world, glm::vec3 a, glm::vec3 b) {
    const glm::mat4 inv = glm::inverse(world);
    const glm::vec3 la = inv * glm::vec4(a, 1.f), lb = inv * glm::vec4(b, 1.f);
    float t0 = 0.f, t1 = 1.f;
    for (int k = 0; k < 3; ++k) {
        const float d = lb[k] - la[k];
        if (std::abs(d) < 1e-9f) {
            if (std::abs(la[k]) > 0.5f) return false;
            continue;
        }
        float ta = (-0.5f - la[k]) / d, tb = (0.5f - la[k]) / d;
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta), t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    return t0 * glm::length(b - a) > 0.05f;
}

// Houses made at random: every sphere the buffer calls hidden must be hidden for real. Rays
// from the eye to points all over each such sphere must meet a box on the way.
TEST(OcclusionBuffer, WhatItHidesIsHiddenForRealInRandomRooms) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    int hiddenSeen = 0;
    for (int room = 0; room < 40; ++room) {
        const glm::vec3 eye{u(rng) * 4 - 2, 1.2f + u(rng), u(rng) * 2 - 1};
        const View v =
            LookFrom(eye, eye + glm::vec3(u(rng) - 0.5f, u(rng) * 0.4f - 0.2f, 1.f), room % 2 == 1);
        std::vector<glm::mat4> boxes;
        for (int i = 0; i < 12; ++i) {
            const glm::vec3 size{0.1f + u(rng) * 4, 0.5f + u(rng) * 2.5f, 0.1f + u(rng) * 1.5f};
            boxes.push_back(
                Box({u(rng) * 12 - 6, u(rng) * 2, 1.5f + u(rng) * 10}, size, u(rng) * 3.14f));
        }
        render::OcclusionBuffer b;
        b.Begin(v.viewProjection, eye, {1280.f, 720.f});
        for (const glm::mat4& box : boxes)
            b.AddBox(box);
        // Boxes called wholly hidden: their corners and face centres are out of sight.
        for (int s = 0; s < 40; ++s) {
            const glm::mat4 box =
                Box({u(rng) * 16 - 8, u(rng) * 3, 2.f + u(rng) * 14},
                    {0.1f + u(rng) * 3, 0.1f + u(rng), 0.1f + u(rng) * 3}, u(rng) * 3.14f);
            if (b.HiddenShare(box) < 1.f) continue;
            ++hiddenSeen;
            for (int k = 0; k < 64; ++k) {
                const glm::vec3 local{u(rng) - 0.5f, u(rng) - 0.5f, u(rng) - 0.5f};
                const glm::vec3 p = box * glm::vec4(local, 1.f);
                const glm::vec4 clip = v.viewProjection * glm::vec4(p, 1.f);
                if (glm::any(glm::greaterThan(glm::abs(glm::vec3(clip)), glm::vec3(clip.w))))
                    continue;
                const bool blocked = std::any_of(boxes.begin(), boxes.end(), [&](const auto& o) {
                    return SegmentHitsBox(o, eye, p);
                });
                ASSERT_TRUE(blocked) << "room " << room << " box " << s << " point " << k;
            }
        }
        for (int s = 0; s < 200; ++s) {
            const glm::vec3 c{u(rng) * 16 - 8, u(rng) * 3, 2.f + u(rng) * 14};
            const float r = 0.05f + u(rng) * 0.5f;
            if (!b.IsHidden(c, r)) continue;
            ++hiddenSeen;
            for (int k = 0; k < 64; ++k) {
                // A point on or in the sphere, towards the eye's side first.
                glm::vec3 dir = glm::normalize(
                    glm::vec3(u(rng) - 0.5f, u(rng) - 0.5f, u(rng) - 0.5f) + glm::vec3(1e-4f));
                if (k < 32 && glm::dot(dir, eye - c) < 0.f) dir = -dir;
                const glm::vec3 p = c + dir * r * (k % 4 == 0 ? 0.5f : 1.f);
                const glm::vec4 clip = v.viewProjection * glm::vec4(p, 1.f);
                if (glm::any(glm::greaterThan(glm::abs(glm::vec3(clip)), glm::vec3(clip.w))))
                    continue;  // off the screen: nothing to see there
                const bool blocked = std::any_of(boxes.begin(), boxes.end(), [&](const auto& box) {
                    return SegmentHitsBox(box, eye, p);
                });
                ASSERT_TRUE(blocked) << "room " << room << " sphere " << s << " point " << k;
            }
        }
    }
    EXPECT_GT(hiddenSeen, 200) << "the rooms hide enough to make the check count";
}

}  // namespace
