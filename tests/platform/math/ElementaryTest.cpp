/*
 * Compares the engine's math functions with the C library's, and its matrix and quaternion helpers
 * with GLM's. One test sweeps ordinary inputs through ExpectClose, which allows a few units in the
 * last place. The others compare exactly where the answer is a representable number, or check
 * signed zeros, infinities and NaN, where a tolerance has no meaning.
 */
#include "platform/math/Elementary.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/math/Math.h"

namespace {

using namespace engine;

constexpr double kInf = std::numeric_limits<double>::infinity();

/// Within `ulps` units in the last place of the C library's result.
void ExpectClose(double ours, double libc, const char* what, double x, double ulps = 4.0) {
    // The gap from |libc| up to the next double. At 1.0 it is 2^-52, so the default of 4 allows
    // about 8.9e-16. An infinite libc would make the gap inf - inf, which is NaN, and the check
    // would fail even for equal values.
    const double ulp = std::nextafter(std::abs(libc), kInf) - std::abs(libc);
    EXPECT_NEAR(ours, libc, ulps * ulp) << what << "(" << x << ")";
}

TEST(Elementary, MatchesTheCLibraryAcrossTheRangesTheGameUses) {
    for (double x = -40.0; x <= 40.0; x += 0.0137) {
        ExpectClose(math::Sin(x), std::sin(x), "sin", x);
        ExpectClose(math::Cos(x), std::cos(x), "cos", x);
        // Near a pole of the tangent a tiny error in the angle becomes a large relative error in
        // the result, so points with |cos x| up to 1e-3 are left out.
        if (std::abs(std::cos(x)) > 1e-3) ExpectClose(math::Tan(x), std::tan(x), "tan", x);
        ExpectClose(math::Atan(x), std::atan(x), "atan", x);
        ExpectClose(math::Exp(x), std::exp(x), "exp", x);
        ExpectClose(math::Exp2(x), std::exp2(x), "exp2", x);
        // Keeps the argument above zero, where the logarithm is finite and a fractional power is
        // real.
        const double positive = std::abs(x) + 1e-9;
        ExpectClose(math::Log(positive), std::log(positive), "log", positive);
        ExpectClose(math::Log2(positive), std::log2(positive), "log2", positive);
        // pow goes through exp(y ln x): the error grows with |y ln x| (here up to ~55).
        ExpectClose(math::Pow(positive, 0.37 * x), std::pow(positive, 0.37 * x), "pow", x, 64.0);
        for (double y : {-3.0, -0.5, 0.0, 1e-7, 2.0, 7.5}) {
            ExpectClose(math::Atan2(y, x), std::atan2(y, x), "atan2 over x", x);
            ExpectClose(math::Atan2(x, y), std::atan2(x, y), "atan2 over y", x);
        }
    }
    // The steps stop near 0.99988, so 1.0 itself is not reached here; Acos(1.0) is checked with
    // the exact values.
    for (double x = -1.0; x <= 1.0; x += 0.00173) {
        ExpectClose(math::Asin(x), std::asin(x), "asin", x);
        ExpectClose(math::Acos(x), std::acos(x), "acos", x);
    }
    for (double x : {1e-300, 1e-20, 3e5, 1e300})
        ExpectClose(math::Log(x), std::log(x), "log", x);
}

TEST(Elementary, ExactWhereTheAnswerIsExact) {
    EXPECT_EQ(math::Sin(0.0), 0.0);
    EXPECT_EQ(math::Cos(0.0), 1.0);
    EXPECT_EQ(math::Exp(0.0), 1.0);
    EXPECT_EQ(math::Log(1.0), 0.0);
    EXPECT_EQ(math::Acos(1.0), 0.0);
    // ldexp gives 2^k without rounding: for k = -3, Log2(0.125) must be exactly -3 and Exp2(-3)
    // exactly 0.125.
    for (int k = -20; k <= 20; ++k) {
        EXPECT_EQ(math::Log2(std::ldexp(1.0, k)), k);
        EXPECT_EQ(math::Exp2(static_cast<double>(k)), std::ldexp(1.0, k));
        EXPECT_EQ(math::Pow(2.0, static_cast<double>(k)), std::ldexp(1.0, k));
    }
    // ln(-3) is not real, so the sign has to come from the exponent being an odd whole number.
    EXPECT_EQ(math::Pow(-3.0, 3.0), -27.0);
    EXPECT_EQ(math::Pow(10.0, 5.0), 100000.0);
}

TEST(Elementary, EdgesFollowTheCLibrary) {
    struct Case {
        const char* what;
        double ours, libc;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"atan2(+0,-0)", math::Atan2(0.0, -0.0), std::atan2(0.0, -0.0)},
        {"atan2(-0,-0)", math::Atan2(-0.0, -0.0), std::atan2(-0.0, -0.0)},
        {"atan2(-0,+0)", math::Atan2(-0.0, 0.0), std::atan2(-0.0, 0.0)},
        {"atan2(-0,-1)", math::Atan2(-0.0, -1.0), std::atan2(-0.0, -1.0)},
        {"atan2(1,0)", math::Atan2(1.0, 0.0), std::atan2(1.0, 0.0)},
        {"atan2(inf,-inf)", math::Atan2(kInf, -kInf), std::atan2(kInf, -kInf)},
        {"atan2(-inf,inf)", math::Atan2(-kInf, kInf), std::atan2(-kInf, kInf)},
        {"atan(inf)", math::Atan(kInf), std::atan(kInf)},
        {"exp(-inf)", math::Exp(-kInf), std::exp(-kInf)},
        {"exp(1000)", math::Exp(1000.0), std::exp(1000.0)},
        {"log(0)", math::Log(0.0), std::log(0.0)},
        {"log(inf)", math::Log(kInf), std::log(kInf)},
        {"pow(0,-1)", math::Pow(0.0, -1.0), std::pow(0.0, -1.0)},
        {"pow(-0,-1)", math::Pow(-0.0, -1.0), std::pow(-0.0, -1.0)},
        {"pow(-0,3)", math::Pow(-0.0, 3.0), std::pow(-0.0, 3.0)},
        {"pow(0.5,inf)", math::Pow(0.5, kInf), std::pow(0.5, kInf)},
        {"pow(2,-inf)", math::Pow(2.0, -kInf), std::pow(2.0, -kInf)},
        {"pow(-1,inf)", math::Pow(-1.0, kInf), std::pow(-1.0, kInf)},
        {"pow(-inf,3)", math::Pow(-kInf, 3.0), std::pow(-kInf, 3.0)},
        {"pow(-inf,-2)", math::Pow(-kInf, -2.0), std::pow(-kInf, -2.0)},
        {"pow(nan,0)", math::Pow(nan, 0.0), std::pow(nan, 0.0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.ours, c.libc) << c.what;
        // +0 and -0 compare equal, so the line above cannot tell atan2(-0,+0) = -0 from +0; the
        // sign bit can.
        EXPECT_EQ(std::signbit(c.ours), std::signbit(c.libc)) << c.what;
    }
    // NaN equals nothing, itself included, so these results cannot go in the table above.
    for (double bad : {math::Sin(kInf), math::Cos(nan), math::Asin(1.5), math::Acos(-1.01),
                       math::Log(-1.0), math::Pow(-2.0, 0.5), math::Atan2(nan, 1.0)})
        EXPECT_TRUE(std::isnan(bad));
}

TEST(Elementary, PerspectiveAndAngleAxisAgreeWithGlm) {
    const Mat4 ours = Perspective(glm::radians(60.f), 16.f / 9.f, 0.05f, 100.f);
    const Mat4 theirs = glm::perspective(glm::radians(60.f), 16.f / 9.f, 0.05f, 100.f);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            EXPECT_NEAR(ours[c][r], theirs[c][r], 1e-5f * std::max(1.f, std::abs(theirs[c][r])));
    // AngleAxis gets degrees and an axis that is not of unit length; GLM needs both converted
    // first.
    const Quat q = AngleAxis(73.f, Vec3(1.f, 2.f, -0.5f));
    const Quat g = glm::angleAxis(glm::radians(73.f), glm::normalize(Vec3(1.f, 2.f, -0.5f)));
    // For unit quaternions a dot product of 1 means the same rotation with the same sign; -1 would
    // be the same rotation negated, and fails here.
    EXPECT_NEAR(glm::dot(q, g), 1.f, 1e-6f);
}

}  // namespace
