// Destroying a scene object: it is hidden at once and goes with its children when the frame is
// over; references to it read empty, and the physics world no longer has its colliders while
// the rest of the scene keeps theirs.

#include <gtest/gtest.h>

#include "platform/runtime/PhysicsBridge.h"
#include "platform/scene/WeakRef.h"
#include "support/GameFixture.h"

namespace {

class DestroyObject : public testing_support::GameFixture {};

TEST_F(DestroyObject, TheObjectGoesAtTheFrameEndWithItsChildrenAndItsColliders) {
    engine::Engine& e = Start(R"({"objects": [
      {"name": "Wall", "position": [0, 0, 5], "components": [{"type": "BoxCollider"}],
       "children": [{"name": "Poster", "position": [0, 0, -0.6]}]},
      {"name": "FarWall", "position": [0, 0, 9], "components": [{"type": "BoxCollider"}]}]})");
    RunFrames(1);
    const auto hit = [&] {
        auto h = e.Physics().Raycast({0, 0, 0}, {0, 0, 1}, 20.f);
        return h ? h->gameObject().name : std::string("nothing");
    };
    ASSERT_EQ(hit(), "Wall");
    engine::GameObject& wall = Object("Wall");
    engine::WeakRef<engine::GameObject> wallRef(&wall);
    engine::WeakRef<engine::GameObject> posterRef(&Object("Poster"));

    e.Destroy(wall);
    EXPECT_FALSE(wall.activeSelf()) << "hidden at once";
    ASSERT_TRUE(wallRef) << "freed only when the frame is over";
    RunFrames(1);
    EXPECT_FALSE(wallRef);
    EXPECT_FALSE(posterRef);
    EXPECT_EQ(e.ActiveScene()->FindByName("Poster"), nullptr);
    EXPECT_EQ(hit(), "FarWall") << "the other colliders stay in the world";
}

}  // namespace
