#include "level/DestinationBeacon.h"

#include "level/StepDestinations.h"
#include "platform/scene/GameObject.h"
#include "platform/time/GameTime.h"

namespace game {

namespace {

void AddApart(std::vector<engine::Vec3>& to, engine::Vec3 p) {
    for (const engine::Vec3& q : to) {
        const float dx = q.x - p.x, dz = q.z - p.z;
        if (dx * dx + dz * dz < 0.25f) return;  // within half a metre: the same destination
    }
    to.push_back(p);
}

}  // namespace

void DestinationBeacon::Start() {
    for (engine::GameObject* b : beacons)
        if (b) b->SetActive(false);
}

void DestinationBeacon::Update() {
    std::vector<engine::Vec3> where;
    for (engine::GameObject* p : points)
        if (p && p->activeInHierarchy())
            AddApart(where, p->transform().position() - engine::Vec3(0.f, pointDrop, 0.f));
    for (const engine::Vec3& p : StepDestinations::Recent(Time().frameCount()))
        AddApart(where, p);
    for (std::size_t i = 0; i < beacons.size(); ++i) {
        engine::GameObject* b = beacons[i];
        if (!b) continue;
        const bool on = i < where.size();
        if (on) b->transform().SetPosition(where[i]);
        if (b->activeSelf() != on) b->SetActive(on);
    }
}

void DestinationBeacon::Describe(engine::TypeBuilder<DestinationBeacon>& type) {
    using T = DestinationBeacon;
    type.Field("points", &T::points)
        .Field("beacons", &T::beacons)
        .Field("pointDrop", &T::pointDrop)
        .Validate([](const T& b) {
            return b.pointDrop >= 0.f ? std::string() : std::string("pointDrop must be 0 or more");
        });
}

}  // namespace game
