// The player's blackboard: every trigger tag raises its flag and writes its line; scene start
// clears all 33 flags but keeps the view name.

#include <gtest/gtest.h>

#include <set>

#include "platform/log/Log.h"
#include "platform/scene/Collider.h"
#include "player/LocationFlags.h"
#include "player/RigidbodyFirstPersonController.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;
using P = game::RigidbodyFirstPersonController;

// Checks the player's static flags against the tables the game code supplies, so a new row is
// covered without a change here. One test retags a single trigger volume for each row and calls
// OnTriggerEnter directly; the other raises the flags first and lets the scene start clear them.
class LocationFlagsTest : public testing_support::GameFixture {};

TEST_F(LocationFlagsTest, EachTaggedVolumeRaisesItsFlagAndLogsItsLine) {
    Start(
        R"({"objects": [{"name": "Player", "components": [{"type": "RigidbodyFirstPersonController"}]},
                          {"name": "Volume", "components": [{"type": "BoxCollider", "isTrigger": true}]}]})");
    auto& player = Get<P>("Player");
    auto& volume = Get<BoxCollider>("Volume");
    for (const game::LocationTag& row : game::LocationTags()) {
        // The flags are static and outlive each row; without this the previous row's flag would be
        // counted too.
        P::ClearFlags();
        Object("Volume").tag = std::string(row.tag);
        // A fresh capture for each row keeps the expected count of two free of earlier lines.
        log::ScopedCapture capture;
        player.OnTriggerEnter(volume);
        player.OnTriggerEnter(volume);  // a second entry is harmless and logs again
        EXPECT_TRUE(*row.flag) << row.tag;
        if (row.logLine.empty())
            EXPECT_TRUE(capture.Lines().empty()) << row.tag;
        else
            EXPECT_EQ(capture.Count(row.logLine), 2) << row.tag;
        int raised = 0;
        for (bool* f : game::ClearedFlags())
            raised += *f;
        // A sum of one also proves that the row's flag is in the list that gets cleared.
        EXPECT_EQ(raised, 1) << row.tag << " raised another flag too";
    }
    P::ClearFlags();
    Object("Volume").tag = "Untagged";
    player.OnTriggerEnter(volume);
    for (bool* f : game::ClearedFlags())
        EXPECT_FALSE(*f);
}

TEST_F(LocationFlagsTest, SceneStartClearsAllFlagsAndKeepsTheViewName) {
    // Raised before Start, so a flag that is down afterwards was cleared by the scene start.
    for (bool* f : game::ClearedFlags())
        *f = true;
    P::raycastHitObjectName = "FRIDGE";
    Start(
        R"({"objects": [{"name": "Player", "components": [{"type": "RigidbodyFirstPersonController"}]}]})");
    for (const auto& f : game::NamedFlags())
        EXPECT_FALSE(*f.flag) << f.name;
    EXPECT_EQ(P::raycastHitObjectName, "FRIDGE");
    Get<P>("Player").StartAction();
    EXPECT_TRUE(P::isActionStart);
}

}  // namespace

namespace {

// The tables are made from one list: every flag appears once by name and once in the clearing,
// and every tag row raises one of them, under a tag no other row uses.
TEST(LocationFlagTables, EveryFlagIsNamedOnceClearedOnceAndEachTagRaisesANamedFlag) {
    std::set<std::string_view> names;
    std::set<bool*> named;
    for (const game::NamedFlag& f : game::NamedFlags()) {
        EXPECT_NE(f.flag, nullptr) << f.name;
        EXPECT_TRUE(names.insert(f.name).second) << f.name << " named twice";
        EXPECT_TRUE(named.insert(f.flag).second) << f.name << " shares its flag";
    }
    EXPECT_EQ(names.size(), 33u);
    const auto& cleared = game::ClearedFlags();
    EXPECT_EQ(std::set<bool*>(cleared.begin(), cleared.end()), named);
    EXPECT_TRUE(named.contains(&P::isActionStart));
    EXPECT_TRUE(named.contains(&P::isSomethingOnHand));
    std::set<std::string_view> tags;
    for (const game::LocationTag& row : game::LocationTags()) {
        EXPECT_TRUE(named.contains(row.flag)) << row.tag;
        EXPECT_TRUE(tags.insert(row.tag).second) << row.tag << " listed twice";
    }
    EXPECT_EQ(tags.size(), 29u);
}

}  // namespace
