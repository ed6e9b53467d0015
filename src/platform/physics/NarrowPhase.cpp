#include "platform/physics/NarrowPhase.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {
namespace {

constexpr float kTiny = 1e-12f;

// Closest points of segments [p1, q1] and [p2, q2].
void ClosestOnSegments(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2, Vec3& c1, Vec3& c2) {
    Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.f, t = 0.f;
    if (a <= kTiny && e <= kTiny) {
        // Both are points.
    } else if (a <= kTiny) {
        t = std::clamp(f / e, 0.f, 1.f);
    } else {
        float c = glm::dot(d1, r);
        if (e <= kTiny) {
            s = std::clamp(-c / a, 0.f, 1.f);
        } else {
            float b = glm::dot(d1, d2);
            float denom = a * e - b * b;
            // Parallel segments: any point of the first will do; take its start.
            s = denom > 1e-9f * a * e ? std::clamp((b * f - c * e) / denom, 0.f, 1.f) : 0.f;
            t = (b * s + f) / e;
            if (t < 0.f) {
                t = 0.f;
                s = std::clamp(-c / a, 0.f, 1.f);
            } else if (t > 1.f) {
                t = 1.f;
                s = std::clamp((b - c) / a, 0.f, 1.f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

// A direction to part shapes whose cores touch: from centre to centre, else straight up.
Vec3 FallbackNormal(Vec3 from, Vec3 to) {
    Vec3 d = to - from;
    float len = glm::length(d);
    return len > 1e-6f ? d / len : kUp;
}

Separation RoundRound(const PlacedShape& a, const PlacedShape& b) {
    Vec3 ca, cb;
    ClosestOnSegments(a.coreA, a.coreB, b.coreA, b.coreB, ca, cb);
    Vec3 d = cb - ca;
    float len = glm::length(d);
    Vec3 n = len > 1e-6f ? d / len : FallbackNormal(a.center, b.center);
    return {n, len - a.radius - b.radius};
}

float DistanceSqToBox(Vec3 p, Vec3 h) {
    Vec3 out = glm::max(glm::abs(p) - h, Vec3(0.f));
    return glm::dot(out, out);
}

// Parameter t in [0, 1] of the point of segment a + d t nearest to the box [-h, h], found
// exactly: between the places where the segment crosses a face plane the squared distance is
// a single quadratic.
float NearestSegmentParamToBox(Vec3 a, Vec3 d, Vec3 h) {
    float ts[8];
    int n = 0;
    ts[n++] = 0.f;
    ts[n++] = 1.f;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) <= kTiny) continue;
        for (float side : {-1.f, 1.f}) {
            float t = (side * h[i] - a[i]) / d[i];
            if (t > 0.f && t < 1.f) ts[n++] = t;
        }
    }
    for (int i = 1; i < n; ++i)  // at most eight values: insertion sort
        for (int k = i; k > 0 && ts[k] < ts[k - 1]; --k)
            std::swap(ts[k], ts[k - 1]);
    float bestT = 0.f, best = DistanceSqToBox(a, h);
    for (int k = 0; k + 1 < n; ++k) {
        float t0 = ts[k], t1 = ts[k + 1];
        Vec3 mid = a + d * (0.5f * (t0 + t1));
        float num = 0.f, den = 0.f;
        for (int i = 0; i < 3; ++i) {
            float face = mid[i] > h[i] ? h[i] : (mid[i] < -h[i] ? -h[i] : 0.f);
            if (face == 0.f) continue;
            num += d[i] * (a[i] - face);
            den += d[i] * d[i];
        }
        float t = den > kTiny ? std::clamp(-num / den, t0, t1) : t0;
        for (float cand : {t, t1}) {
            float dist = DistanceSqToBox(a + d * cand, h);
            if (dist < best) {
                best = dist;
                bestT = cand;
            }
        }
    }
    return bestT;
}

// Round shape `r` against box `box`; the normal points from the box to the round shape.
Separation BoxRound(const PlacedShape& box, const PlacedShape& r) {
    glm::mat3 toLocal = glm::transpose(box.axes);
    Vec3 a = toLocal * (r.coreA - box.center);
    Vec3 b = toLocal * (r.coreB - box.center);
    Vec3 d = b - a;
    const Vec3 h = box.halfExtents;

    float t = NearestSegmentParamToBox(a, d, h);
    Vec3 q = a + d * t;
    Vec3 onBox = glm::clamp(q, -h, h);
    Vec3 gap = q - onBox;
    float dist = glm::length(gap);
    if (dist > 1e-6f) return {box.axes * (gap / dist), dist - r.radius};

    // The core reaches into the box: the axis of least overlap among the box's faces and the
    // crossings of its edges with the core.
    Vec3 axes[6] = {kRight, kUp, kForward};
    int count = 3;
    float dlen = glm::length(d);
    if (dlen > 1e-6f) {
        Vec3 dn = d / dlen;
        for (int i = 0; i < 3; ++i) {
            Vec3 c = glm::cross(axes[i], dn);
            float len = glm::length(c);
            if (len > 1e-4f) axes[count++] = c / len;
        }
    }
    float bestSep = -INFINITY;
    Vec3 bestN = kUp;
    for (int i = 0; i < count; ++i) {
        Vec3 L = axes[i];
        float pa = glm::dot(a, L), pb = glm::dot(b, L);
        float lo = std::min(pa, pb), hi = std::max(pa, pb);
        float rb = glm::dot(h, glm::abs(L));
        float plus = lo - rb, minus = -hi - rb;
        float sep = std::max(plus, minus);
        // Face axes win near-ties: their normals are the ones a resting shape expects.
        float tolerance = i < 3 ? 0.f : 1e-4f;
        if (sep > bestSep + tolerance) {
            bestSep = sep;
            bestN = plus >= minus ? L : -L;
        }
    }
    return {box.axes * bestN, bestSep - r.radius};
}

Separation BoxBox(const PlacedShape& a, const PlacedShape& b, float enough) {
    Vec3 t = b.center - a.center;
    glm::mat3 toA = glm::transpose(a.axes), toB = glm::transpose(b.axes);
    float bestSep = -INFINITY;
    Vec3 bestAxis = kUp;
    // Returns true once the boxes are known to be far enough apart.
    auto consider = [&](Vec3 axis, float tolerance) {
        float ra = glm::dot(a.halfExtents, glm::abs(toA * axis));
        float rb = glm::dot(b.halfExtents, glm::abs(toB * axis));
        float sep = std::abs(glm::dot(t, axis)) - ra - rb;
        if (sep > bestSep + tolerance) {
            bestSep = sep;
            bestAxis = axis;
        }
        return bestSep >= enough;
    };
    auto result = [&] {
        Vec3 n = glm::dot(t, bestAxis) < 0.f ? -bestAxis : bestAxis;
        return Separation{n, bestSep};
    };
    for (int i = 0; i < 3; ++i)
        if (consider(a.axes[i], 0.f)) return result();
    for (int i = 0; i < 3; ++i)
        if (consider(b.axes[i], 1e-5f)) return result();
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            Vec3 c = glm::cross(a.axes[i], b.axes[j]);
            float len = glm::length(c);
            if (len > 1e-4f && consider(c / len, 1e-4f)) return result();
        }
    }
    return result();
}

}  // namespace

Separation ComputeSeparation(const PlacedShape& a, const PlacedShape& b, float enough) {
    if (a.IsBox() && b.IsBox()) return BoxBox(a, b, enough);
    if (a.IsBox()) return BoxRound(a, b);
    if (b.IsBox()) {
        Separation s = BoxRound(b, a);
        return {-s.normal, s.distance};
    }
    return RoundRound(a, b);
}

}  // namespace engine::physics
