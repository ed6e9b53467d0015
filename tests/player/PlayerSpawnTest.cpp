// Every shipped scene with a player puts the rig standing on the floor: it neither drops nor
// rises in the first moments, when nothing is pressed.

#include <gtest/gtest.h>

#include "player/RigidbodyFirstPersonController.h"
#include "support/GameFixture.h"

namespace {

using P = game::RigidbodyFirstPersonController;

class PlayerSpawn : public testing_support::GameFixture,
                    public ::testing::WithParamInterface<const char*> {};

TEST_P(PlayerSpawn, StandsOnTheFloorFromTheFirstFrame) {
    engine::Engine& e = StartShipped(GetParam());
    P* player = e.ActiveScene()->FindComponent<P>();
    ASSERT_NE(player, nullptr);
    const float startY = player->transform().position().y;
    RunSeconds(0.5);
    EXPECT_NEAR(player->transform().position().y, startY, 0.005f);
    EXPECT_TRUE(player->Grounded());
}

INSTANTIATE_TEST_SUITE_P(ShippedScenes, PlayerSpawn,
                         ::testing::Values("Sandbox", "FullPrototypeLevel01"));

}  // namespace
