#pragma once
// Finds the bot's way through the scene: straight to the goal when nothing solid stands
// between, otherwise along the scene's waypoints (objects named "Waypoint...", linked where one
// can see the next and, between floors, where the ground climbs along the line), and steers the
// player toward the next point with the look and movement axes, as a thumb on the screen would.

#include <optional>
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace engine {
class Engine;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace game {

class Navigator {
public:
    explicit Navigator(engine::Engine& engine) : engine_(engine) {}

    /// The points to walk through from `from` to `to` (the last one is `to`); empty when no way
    /// is known.
    /// `stopShort`: the walker only needs to come this close to `to` (a thing on a counter).
    std::vector<engine::Vec3> Route(engine::Vec3 from, engine::Vec3 to,
                                    const engine::Rigidbody* self, float stopShort = 0.f);
    /// True when a walker can go straight from a to b, stopping `stopShort` before b.
    bool Clear(engine::Vec3 a, engine::Vec3 b, const engine::Rigidbody* self,
               float stopShort = 0.f) const;
    /// A door the view ray names and the action button opens.
    static bool IsDoor(const engine::GameObject& object);
    /// A view name (upper case, as the view ray publishes it) of such a door.
    static bool IsDoorName(const std::string& viewName);
    /// Forgets the waypoint graph (a new scene).
    void Reset() { built_ = false; }

private:
    void Build(const engine::Rigidbody* self);
    /// True when the ground under the straight line from a to b (body centres on different
    /// levels) climbs with it all the way, as on a staircase.
    bool GroundAlong(engine::Vec3 a, engine::Vec3 b, const engine::Rigidbody* self) const;
    /// From a place no waypoint can be seen from: a short step out, then the route on.
    std::vector<engine::Vec3> Escape(engine::Vec3 from, engine::Vec3 to,
                                     const engine::Rigidbody* self, float stopShort);

    engine::Engine& engine_;
    bool built_ = false;
    bool escaping_ = false;  // Escape asks Route again, which must not escape a second time
    std::vector<engine::Vec3> points_;
    std::vector<std::vector<int>> links_;
};

}  // namespace game
