#include "platform/physics/ShapeCast.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {
namespace {

constexpr float kTiny = 1e-12f;

// Entry distance of a ray into a sphere; the origin is outside it.
std::optional<float> RaySphere(Vec3 o, Vec3 u, Vec3 c, float r, float maxT) {
    Vec3 m = o - c;
    float b = glm::dot(m, u);
    float cc = glm::dot(m, m) - r * r;
    if (cc > 0.f && b > 0.f) return std::nullopt;
    float disc = b * b - cc;
    if (disc < 0.f) return std::nullopt;
    float t = std::max(0.f, -b - std::sqrt(disc));
    if (t > maxT) return std::nullopt;
    return t;
}

// Entry distance of a ray into the capsule around segment [a, b]; the origin is outside it.
std::optional<float> RayCapsule(Vec3 o, Vec3 u, Vec3 a, Vec3 b, float r, float maxT) {
    std::optional<float> best = RaySphere(o, u, a, r, maxT);
    if (auto t = RaySphere(o, u, b, r, maxT); t && (!best || *t < *best)) best = t;
    Vec3 axis = b - a;
    float len = glm::length(axis);
    if (len <= 1e-6f) return best;
    axis /= len;
    Vec3 m = o - a;
    Vec3 up = u - axis * glm::dot(u, axis);
    Vec3 mp = m - axis * glm::dot(m, axis);
    float qa = glm::dot(up, up);
    if (qa <= kTiny) return best;  // running along the axis: only the caps can be met
    float qb = glm::dot(mp, up);
    float qc = glm::dot(mp, mp) - r * r;
    float disc = qb * qb - qa * qc;
    if (disc < 0.f) return best;
    float t = std::max(0.f, (-qb - std::sqrt(disc)) / qa);
    float along = glm::dot(m + u * t, axis);
    if (t <= maxT && along >= 0.f && along <= len && (!best || t < *best)) best = t;
    return best;
}

CastHit RoundHit(Vec3 o, Vec3 u, float t, Vec3 a, Vec3 b, float castRadius) {
    Vec3 centre = o + u * t;
    Vec3 core = ClosestOnSegment(a, b, centre);
    Vec3 d = centre - core;
    float len = glm::length(d);
    Vec3 n = len > 1e-6f ? d / len : -u;
    return {t, centre - n * castRadius, n};
}

// Ray against the box [-e, e] in its own frame: entry distance and the entry axis (sign
// included) in `normal`.
std::optional<float> RaySlab(Vec3 o, Vec3 u, Vec3 e, float maxT, Vec3& normal) {
    float enter = 0.f, exit = maxT;
    int axis = -1;
    float side = 0.f;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(u[i]) <= kTiny) {
            if (o[i] < -e[i] || o[i] > e[i]) return std::nullopt;
            continue;
        }
        float inv = 1.f / u[i];
        float t1 = (-e[i] - o[i]) * inv, t2 = (e[i] - o[i]) * inv;
        float s = -1.f;
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1.f;
        }
        if (t1 > enter) {
            enter = t1;
            axis = i;
            side = s;
        }
        exit = std::min(exit, t2);
        if (enter > exit) return std::nullopt;
    }
    normal = Vec3(0.f);
    if (axis >= 0) normal[axis] = side;
    return enter;
}

std::optional<CastHit> CastBox(const PlacedShape& box, Vec3 origin, Vec3 dir, float r, float maxT) {
    glm::mat3 toLocal = glm::transpose(box.axes);
    Vec3 o = toLocal * (origin - box.center);
    Vec3 u = toLocal * dir;
    const Vec3 h = box.halfExtents;
    Vec3 n;
    auto enter = RaySlab(o, u, h + Vec3(r), maxT, n);
    if (!enter) return std::nullopt;
    Vec3 p = o + u * *enter;
    int outside = 0;
    for (int i = 0; i < 3; ++i)
        outside += std::abs(p[i]) > h[i] ? 1 : 0;
    if (outside <= 1) {
        if (n == Vec3(0.f)) {
            // Starting on the surface: the face the origin lies on.
            int axis = 0;
            for (int i = 1; i < 3; ++i)
                if (std::abs(p[i]) - h[i] > std::abs(p[axis]) - h[axis]) axis = i;
            n[axis] = p[axis] < 0.f ? -1.f : 1.f;
        }
        return CastHit{*enter, box.center + box.axes * (p - n * r), box.axes * n};
    }
    // The entry point lies beyond an edge or corner of the inner box: the rounded surface
    // there is made of the capsules around the edges that meet at the nearest corner.
    Vec3 corner{p.x > 0.f ? h.x : -h.x, p.y > 0.f ? h.y : -h.y, p.z > 0.f ? h.z : -h.z};
    std::optional<float> best;
    Vec3 bestA, bestB;
    for (int k = 0; k < 3; ++k) {
        Vec3 other = corner;
        other[k] = -other[k];
        if (auto t = RayCapsule(o, u, corner, other, r, maxT); t && (!best || *t < *best)) {
            best = t;
            bestA = corner;
            bestB = other;
        }
    }
    if (!best) return std::nullopt;
    CastHit local = RoundHit(o, u, *best, bestA, bestB, r);
    return CastHit{local.distance, box.center + box.axes * local.point, box.axes * local.normal};
}

}  // namespace

std::optional<CastHit> CastSphere(const PlacedShape& shape, Vec3 origin, Vec3 direction,
                                  float radius, float maxDistance) {
    if (SignedDistance(shape, origin) < radius) return std::nullopt;
    if (shape.IsBox()) return CastBox(shape, origin, direction, radius, maxDistance);
    float r = shape.radius + radius;
    auto t = RayCapsule(origin, direction, shape.coreA, shape.coreB, r, maxDistance);
    if (!t) return std::nullopt;
    return RoundHit(origin, direction, *t, shape.coreA, shape.coreB, radius);
}

}  // namespace engine::physics
