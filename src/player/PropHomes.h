#pragma once
// Brings the loose things of a drag task back where a player can reach them. Each thing the
// task holds (the objects with its drag tag beside the task's camera) has a home: where it lay
// when the task began. A thing that comes to rest where a finger on the task's view could not
// grab it - off the screen, hidden behind furniture, fallen off the counter out of sight, below
// the floor - goes back home; one that comes to rest inside a box lid's counting volume without
// passing through is moved on into its box, so that it leaves the volume and the lid counts it
// once. What lies in a basket's counting volume is where it belongs and stays.

#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/WeakRef.h"

namespace engine {
class Camera;
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class PropHomes {
public:
    /// Physics steps a thing must lie still before it counts as at rest (half a second).
    static constexpr int kRestSteps = 25;

    /// One physics step: `task` is the task's object (the homes are its things of `tag`), `cam`
    /// its view, `held` what a finger holds now. Calls `returned` for each thing sent home.
    void Step(engine::Engine& engine, engine::GameObject& task, const std::string& tag,
              const engine::Camera* cam, const engine::GameObject* held,
              void (*returned)(const engine::GameObject&));

private:
    struct Home {
        engine::WeakRef<engine::GameObject> thing;
        engine::Vec3 position;
        engine::Quat rotation;
        int still = 0;
    };
    void Gather(engine::GameObject& task, const std::string& tag);

    bool gathered_ = false;
    std::vector<Home> homes_;
};

}  // namespace game
