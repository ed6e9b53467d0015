#include "app/bot/Navigator.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <queue>
#include <string>
#include <vector>

#include "platform/math/Elementary.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/PhysicsBridge.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Rigidbody.h"

namespace game {

using namespace engine;

namespace {
constexpr float kCenterHeight = 0.85f;  // a walker's body centre above its feet
constexpr float kHalfWidth = 0.3f;      // a walker's half width: three rays side by side
constexpr float kOneFloor = 0.4f;       // ends further apart in height are on different levels
constexpr float kSurfaceSlack = 0.6f;   // how far the ground may leave the straight line
constexpr float kSurfaceStep = 0.35f;   // metres between the ground probes along a climb
// a gap in the ground this long does not stop a walker
constexpr float kGapSpanned = 0.75f;
constexpr float kPi = 3.14159265f;
}  // namespace

bool Navigator::IsDoorName(const std::string& viewName) {
    static const char* const kDoors[] = {"BATHROOM", "KIDSROOM", "STUDYROOM", "BABYROOM",
                                         "BEDROOM",  "FRIDGE",   "MICROWAVE", "DOCTOR_ROOM"};
    return std::find(std::begin(kDoors), std::end(kDoors), viewName) != std::end(kDoors);
}

bool Navigator::IsDoor(const GameObject& object) {
    if (object.tag != "RaycastHitObject") return false;
    std::string upper = object.name;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return IsDoorName(upper);
}

bool Navigator::GroundAlong(Vec3 a, Vec3 b, const Rigidbody* self) const {
    // Along a climb (the stairs), the ground under the line from one end to the other must
    // follow it; a floor far below or above is another storey, not a way. A short gap (between
    // a ramp's end and a landing) is one the walker's capsule spans.
    const float run = glm::length(Vec3(b.x - a.x, 0.f, b.z - a.z));
    const int probes = static_cast<int>(run / kSurfaceStep);
    int missed = 0;
    for (int i = 1; i <= probes; ++i) {
        const float t = static_cast<float>(i) * kSurfaceStep / run;
        if (t >= 1.f) break;
        const Vec3 centre = a + (b - a) * t;
        const float feet = centre.y - kCenterHeight;
        auto hit = engine_.Physics().Raycast(centre, -kUp, kCenterHeight + kSurfaceSlack, self);
        const bool underfoot = hit && std::abs(hit->point.y - feet) <= kSurfaceSlack;
        missed = underfoot ? 0 : missed + 1;
        if (static_cast<float>(missed) * kSurfaceStep > kGapSpanned) return false;
    }
    return true;
}

bool Navigator::Clear(Vec3 a, Vec3 b, const Rigidbody* self, float stopShort) const {
    if (std::abs(a.y - b.y) > kOneFloor && !GroundAlong(a, b, self)) return false;
    // a and b are body centres (feet + kCenterHeight); the way is checked at knee and chest
    // height above the lower of the two floors, three rays wide.
    Vec3 d = b - a;
    d.y = 0.f;
    const float full = glm::length(d);
    if (full < 1e-3f) return true;
    const Vec3 dir = d / full;
    const Vec3 side = glm::cross(kUp, dir) * kHalfWidth;
    const float ground = std::min(a.y, b.y) - kCenterHeight;
    // Walk rays at knee and chest height up to where the walker stops; when it stops short of
    // a thing (on a counter), a chest-height ray on to just before it, so no wall stands between.
    struct Probe {
        float height;
        float length;
    };
    std::vector<Probe> probes;
    if (full - stopShort > 1e-3f) probes = {{0.3f, full - stopShort}, {1.0f, full - stopShort}};
    if (stopShort > 0.f && full > 0.25f) probes.push_back({1.0f, full - 0.25f});
    for (const Probe& probe : probes) {
        for (float sgn : {-1.f, 0.f, 1.f}) {
            Vec3 origin = a + side * sgn;
            origin.y = ground + probe.height;
            // Loose things the walker pushes aside do not block the way, and doors open: the
            // ray goes on past them, to the wall that may stand behind.
            float left = probe.length;
            for (int pass = 0; pass < 8 && left > 0.f; ++pass) {
                auto hit = engine_.Physics().Raycast(origin, dir, left, self);
                if (!hit) break;
                const Rigidbody* body = hit->collider->attachedRigidbody();
                const bool passable = (body && !body->isKinematic) || IsDoor(hit->gameObject());
                if (!passable && hit->normal.y <= 0.7f) return false;  // a wall, not a ramp
                if (!passable) break;  // a ramp or stairs to walk up
                constexpr float kPast = 0.05f;
                origin = hit->point + dir * kPast;
                left -= hit->distance + kPast;
            }
        }
    }
    return true;
}

void Navigator::Build(const Rigidbody* self) {
    points_.clear();
    links_.clear();
    for (const Scene* s : engine_.Scenes()) {
        for (const auto& o : s->objects()) {
            if (o->name.rfind("Waypoint", 0) == 0 && o->activeInHierarchy()) {
                Vec3 p = o->transform().position();  // on the floor
                p.y += kCenterHeight;
                points_.push_back(p);
            }
        }
    }
    links_.assign(points_.size(), {});
    for (std::size_t i = 0; i < points_.size(); ++i) {
        for (std::size_t j = i + 1; j < points_.size(); ++j) {
            if (Clear(points_[i], points_[j], self)) {
                links_[i].push_back(static_cast<int>(j));
                links_[j].push_back(static_cast<int>(i));
            }
        }
    }
    built_ = true;
}

std::vector<Vec3> Navigator::Route(Vec3 from, Vec3 to, const Rigidbody* self, float stopShort) {
    const Vec3 fromW = from, toW = to;
    if (Clear(fromW, toW, self, stopShort)) return {to};
    if (!built_) Build(self);
    // Dijkstra over the waypoints, entering from every point the walker can see.
    const std::size_t n = points_.size();
    std::vector<float> dist(n, std::numeric_limits<float>::infinity());
    std::vector<int> prev(n, -1);
    using Item = std::pair<float, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    for (std::size_t i = 0; i < n; ++i) {
        if (Clear(fromW, points_[i], self)) {
            dist[i] = glm::distance(fromW, points_[i]);
            open.push({dist[i], static_cast<int>(i)});
        }
    }
    if (open.empty()) return Escape(from, to, self, stopShort);
    int best = -1;
    float bestTotal = std::numeric_limits<float>::infinity();
    while (!open.empty()) {
        auto [d, i] = open.top();
        open.pop();
        if (d > dist[static_cast<std::size_t>(i)]) continue;
        const Vec3& p = points_[static_cast<std::size_t>(i)];
        if (d + glm::distance(p, toW) < bestTotal && Clear(p, toW, self, stopShort)) {
            bestTotal = d + glm::distance(p, toW);
            best = i;
        }
        for (int j : links_[static_cast<std::size_t>(i)]) {
            float nd = d + glm::distance(p, points_[static_cast<std::size_t>(j)]);
            if (nd < dist[static_cast<std::size_t>(j)]) {
                dist[static_cast<std::size_t>(j)] = nd;
                prev[static_cast<std::size_t>(j)] = i;
                open.push({nd, j});
            }
        }
    }
    if (best < 0) {
        // Nothing in sight of the goal: get as near to it as the waypoints go.
        float nearest = std::numeric_limits<float>::infinity();
        for (std::size_t i = 0; i < n; ++i) {
            const float d = glm::distance(points_[i], toW);
            if (std::isfinite(dist[i]) && d < nearest) {
                nearest = d;
                best = static_cast<int>(i);
            }
        }
        // Only worth it if that waypoint is nearer the goal than the walker already is.
        if (best < 0 || nearest >= glm::distance(fromW, toW)) return {};
    }
    std::vector<Vec3> route{to};
    for (int i = best; i >= 0; i = prev[static_cast<std::size_t>(i)])
        route.push_back(points_[static_cast<std::size_t>(i)]);
    std::reverse(route.begin(), route.end());
    return route;
}

std::vector<Vec3> Navigator::Escape(Vec3 from, Vec3 to, const Rigidbody* self, float stopShort) {
    // Out of sight of every waypoint (a corner behind a counter, a nook between furniture):
    // a short step, in the first of sixteen directions and three lengths that leads somewhere
    // a waypoint or the goal can be seen from, then the way on from there.
    if (escaping_) return {};
    escaping_ = true;
    std::vector<Vec3> route;
    for (float length : {0.75f, 1.5f, 2.5f}) {
        for (int k = 0; k < 16 && route.empty(); ++k) {
            const float turn = static_cast<float>(k) * (2.f * kPi / 16.f);
            const Vec3 step = from + Vec3(math::Sin(turn), 0.f, math::Cos(turn)) * length;
            if (!Clear(from, step, self) || !GroundAlong(from, step, self)) continue;
            std::vector<Vec3> on = Route(step, to, self, stopShort);
            if (on.empty()) continue;
            route.push_back(step);
            route.insert(route.end(), on.begin(), on.end());
        }
        if (!route.empty()) break;
    }
    escaping_ = false;
    return route;
}

}  // namespace game
