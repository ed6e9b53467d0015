/*
 * Each frame gathers the places the step points at, the active destination points first and then
 * those noted in StepDestinations, and lays one beacon on each. The list is built anew in every
 * Update, so a beacon goes out once its place is no longer listed.
 */
#include "level/DestinationBeacon.h"

#include "level/StepDestinations.h"
#include "platform/scene/GameObject.h"
#include "platform/time/GameTime.h"

namespace game {

namespace {

struct Destination {
    engine::Vec3 at;
    float scale;
};

// The first entry at a spot wins: points are added before props, so a point keeps its scale of 1
// over a prop noted there. Height is ignored.
void AddApart(std::vector<Destination>& to, engine::Vec3 p, float scale) {
    for (const Destination& q : to) {
        const float dx = q.at.x - p.x, dz = q.at.z - p.z;
        if (dx * dx + dz * dz < 0.25f) return;  // within half a metre: the same destination
    }
    to.push_back({p, scale});
}

}  // namespace

void DestinationBeacon::Start() {
    for (engine::GameObject* b : beacons)
        if (b) b->SetActive(false);
}

void DestinationBeacon::Update() {
    std::vector<Destination> where;
    for (engine::GameObject* p : points)
        if (p && p->activeInHierarchy())
            AddApart(where, p->transform().position() - engine::Vec3(0.f, pointDrop, 0.f), 1.f);
    for (const engine::Vec3& p : StepDestinations::Recent(Time().frameCount()))
        AddApart(where, p, propScale);
    // Places beyond the number of beacons go unmarked, and a null beacon still uses up the place
    // at its index.
    for (std::size_t i = 0; i < beacons.size(); ++i) {
        engine::GameObject* b = beacons[i];
        if (!b) continue;
        const bool on = i < where.size();
        if (on) {
            b->transform().SetPosition(where[i].at);
            b->transform().SetLocalScale(engine::Vec3(where[i].scale));
        }
        if (b->activeSelf() != on) b->SetActive(on);
    }
}

void DestinationBeacon::Describe(engine::TypeBuilder<DestinationBeacon>& type) {
    using T = DestinationBeacon;
    type.Field("points", &T::points)
        .Field("beacons", &T::beacons)
        .Field("pointDrop", &T::pointDrop)
        .Field("propScale", &T::propScale)
        .Validate([](const T& b) {
            // Negated so that NaN is refused as well.
            if (!(b.propScale > 0.f)) return std::string("propScale must be above 0");
            return b.pointDrop >= 0.f ? std::string() : std::string("pointDrop must be 0 or more");
        })
        .Statics(&StepDestinations::Reset);
}

}  // namespace game
