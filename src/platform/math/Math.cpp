/*
 * Builds rotations, takes them apart again, and adds a projection matrix and a few vector checks.
 * AngleAxis is the base: EulerDegrees multiplies three of its results, and ToEulerDegrees undoes
 * that product by reading angles off the matrix entries. A zero-length axis or direction gives the
 * identity, or an angle of 0, instead of a division by zero.
 */
#include "platform/math/Math.h"

#include <cmath>

#include "platform/math/Elementary.h"

namespace engine {

Quat AngleAxis(float degrees, Vec3 axis) {
    float len = glm::length(axis);
    if (len <= 0.f) return Quat(1.f, 0.f, 0.f, 0.f);
    const float half = glm::radians(degrees) * 0.5f;
    return Quat(math::Cos(half), axis / len * math::Sin(half));
}

Quat EulerDegrees(Vec3 d) {
    // Applied z first, then x, then y: q = qy * qx * qz.
    return AngleAxis(d.y, kUp) * AngleAxis(d.x, kRight) * AngleAxis(d.z, kForward);
}

Vec3 ToEulerDegrees(Quat q) {
    Mat4 m = glm::toMat4(glm::normalize(q));
    // m = Ry * Rx * Rz; column-major: m[col][row].
    float sx = -m[2][1];
    sx = glm::clamp(sx, -1.f, 1.f);
    float x = math::Asin(sx);
    float y, z;
    // Near x = 90 or -90 degrees cos x vanishes from both arguments of these formulas, and y and z
    // turn about the same line. The whole turn then goes to y, with z set to 0.
    if (std::abs(sx) < 0.9999f) {
        y = math::Atan2(m[2][0], m[2][2]);
        z = math::Atan2(m[0][1], m[1][1]);
    } else {
        y = math::Atan2(-m[0][2], m[0][0]);
        z = 0.f;
    }
    auto wrap = [](float rad) {
        float deg = glm::degrees(rad);
        deg = std::fmod(deg, 360.f);
        if (deg < 0.f) deg += 360.f;
        return deg;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    float len = glm::length(forward);
    if (len <= 1e-6f) return Quat(1.f, 0.f, 0.f, 0.f);
    Vec3 f = forward / len;
    Vec3 r = glm::cross(up, f);
    // Looking straight along `up` leaves no right vector. kForward replaces `up` then, and kRight
    // is taken when the view runs along kForward too.
    if (glm::length(r) < 1e-6f) r = glm::cross(kForward, f);
    if (glm::length(r) < 1e-6f) r = kRight;
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f);
    return glm::normalize(glm::quat_cast(basis));
}

float AngleDegrees(Vec3 a, Vec3 b) {
    float la = glm::length(a), lb = glm::length(b);
    if (la <= 0.f || lb <= 0.f) return 0.f;
    // Rounding can push the quotient just past 1, outside the domain of the arc cosine.
    float c = glm::clamp(glm::dot(a, b) / (la * lb), -1.f, 1.f);
    return glm::degrees(math::Acos(c));
}

Mat4 Perspective(float fovYRadians, float aspect, float nearClip, float farClip) {
    const float tanHalf = math::Tan(fovYRadians / 2.f);
    Mat4 m(0.f);
    m[0][0] = 1.f / (aspect * tanHalf);
    m[1][1] = 1.f / tanHalf;
    m[2][2] = (farClip + nearClip) / (farClip - nearClip);
    // Clip w becomes the view z. With near 1 and far 3, m[2][2] is 2 and m[3][2] is -3, so depth
    // runs from (2 - 3) / 1 = -1 to (6 - 3) / 3 = 1.
    m[2][3] = 1.f;
    m[3][2] = -(2.f * farClip * nearClip) / (farClip - nearClip);
    return m;
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool IsFinite(Quat q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace engine
