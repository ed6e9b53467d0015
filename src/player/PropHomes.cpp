/*
 * Counts the physics steps each thing has lain still and, at the limit, decides whether it stays,
 * moves on into a box or returns to its starting pose. The first Step records the things and their
 * poses, and later ones walk that list. The checks run in a fixed order: lid volume, basket
 * volume, distance from home, then a ray from the camera.
 */
#include "player/PropHomes.h"

#include <cmath>
#include <limits>

#include "platform/runtime/Engine.h"
#include "platform/runtime/PhysicsBridge.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Rigidbody.h"
#include "player/DropSensors.h"

namespace game {

using namespace engine;

namespace {

constexpr float kStillSpeed = 0.05f;  // metres per second: lying, not rolling
// In metres. A thing this near its home is left alone, so one whose home is itself out of reach is
// not sent back again and again.
constexpr float kAtHome = 0.01f;

Vec3 Center(const GameObject& o) {
    if (const Collider* c = o.GetComponent<Collider>())
        return Vec3(o.transform().WorldMatrix() * Vec4(c->center, 1.f));
    return o.transform().position();
}

/// `p` in the box volume's own frame, or nothing when it lies outside.
bool Inside(const BoxCollider& box, Vec3 p) {
    // Undoing the whole world matrix removes scale as well as rotation, so the size is compared
    // unscaled: with size 2 and scale 3, a point 2.9 m from the centre comes to about 0.97 and is
    // inside the half size of 1.
    const Vec3 local =
        Vec3(glm::inverse(box.gameObject().transform().WorldMatrix()) * Vec4(p, 1.f)) - box.center;
    const Vec3 h = box.size * 0.5f;
    return std::abs(local.x) <= h.x && std::abs(local.y) <= h.y && std::abs(local.z) <= h.z;
}

template <class Sensor>
const BoxCollider* VolumeHolding(const Engine& engine, Vec3 p) {
    for (const Scene* s : engine.Scenes()) {
        for (Sensor* sensor : s->FindComponents<Sensor>()) {
            if (!sensor->enabled() || !sensor->gameObject().activeInHierarchy()) continue;
            const auto* box = sensor->gameObject().template GetComponent<BoxCollider>();
            if (box && box->enabled() && Inside(*box, p)) return box;
        }
    }
    return nullptr;
}

// Walks up the parents from the object hit, so a ray that strikes a child's collider still counts
// as striking the thing.
bool IsOrHolds(const GameObject& thing, const GameObject& hit) {
    for (const GameObject* o = &hit; o; o = o->parent()) {
        if (o == &thing) return true;
    }
    return false;
}

/// A finger on the thing's point of the view would grab it: it is on screen, in front, and the
/// first solid thing along the touch's ray.
bool WithinReach(Engine& engine, const Camera& cam, const GameObject& thing) {
    const Vec3 sp = cam.WorldToScreenPoint(Center(thing));
    const Vec4 px = cam.PixelRect();
    if (!(sp.z > 0.f && sp.x >= px.x && sp.y >= px.y && sp.x <= px.x + px.z && sp.y <= px.y + px.w))
        return false;
    const Ray ray = cam.ScreenPointToRay(Vec2(sp));
    auto hit =
        engine.Physics().Raycast(ray.origin, ray.direction, std::numeric_limits<float>::infinity());
    // A ray that hits nothing counts as out of reach.
    return hit && IsOrHolds(thing, hit->gameObject());
}

}  // namespace

// Walks the whole tree below the task with a stack of its own. The task object itself is not
// tested, and the children of a match are still searched.
void PropHomes::Gather(GameObject& task, const std::string& tag) {
    gathered_ = true;
    std::vector<GameObject*> open = task.children();
    while (!open.empty()) {
        GameObject* o = open.back();
        open.pop_back();
        if (o->tag == tag && o->GetComponent<Rigidbody>())
            homes_.push_back(
                {WeakRef<GameObject>(o), o->transform().position(), o->transform().rotation(), 0});
        for (GameObject* child : o->children())
            open.push_back(child);
    }
}

void PropHomes::Step(Engine& engine, GameObject& task, const std::string& tag, const Camera* cam,
                     const GameObject* held, void (*returned)(const GameObject&)) {
    // Comes before the camera check, so the homes are the poses at the first Step even if the view
    // is not active yet.
    if (!gathered_) Gather(task, tag);
    if (!cam || !cam->gameObject().activeInHierarchy()) return;
    for (Home& home : homes_) {
        GameObject* thing = home.thing.Get();
        auto* body = thing ? thing->GetComponent<Rigidbody>() : nullptr;
        // Gone into its box, held by a finger (no gravity while carried), or still moving.
        if (!body || !thing->activeInHierarchy() || thing == held || !body->useGravity ||
            (glm::length(body->velocity()) > kStillSpeed && !body->IsSleeping())) {
            home.still = 0;
            continue;
        }
        // The 25th still step in a row gets past this line. The count then restarts, so a thing
        // left where it is gets judged again 25 steps later.
        if (++home.still < kRestSteps) continue;
        home.still = 0;
        const Vec3 at = Center(*thing);
        // Resting on a box's rim inside its lid's volume: on into the box, through the lid.
        const BoxCollider* lid = tag == "MovingCloth"  ? VolumeHolding<BoxTopSensor>(engine, at)
                                 : tag == "MovingShoe" ? VolumeHolding<BoxTopSensor1>(engine, at)
                                                       : nullptr;
        if (lid) {
            const Transform& t = lid->gameObject().transform();
            // Measured in the lid's own frame: a volume 0.4 high gives 0.2 + 0.2 = 0.4 below its
            // centre, which is 0.2 under its lower face.
            const float below = lid->size.y * 0.5f + 0.2f;
            const Vec3 into = Vec3(t.WorldMatrix() * Vec4(lid->center - kUp * below, 1.f));
            thing->transform().SetPosition(into);
            body->SetVelocity(Vec3(0.f));
            engine.Physics().Teleport(*body, into);
            continue;
        }
        if (tag == "MovingObject" && VolumeHolding<BasketSensor>(engine, at)) continue;
        if (glm::length(thing->transform().position() - home.position) < kAtHome) continue;
        if (WithinReach(engine, *cam, *thing)) continue;
        thing->transform().SetPosition(home.position);
        thing->transform().SetRotation(home.rotation);
        body->SetVelocity(Vec3(0.f));
        engine.Physics().Teleport(*body, home.position);
        if (returned) returned(*thing);
    }
}

}  // namespace game
