// The level-2 and level-3 scenes as shipped: the props the chores highlight carry their
// renderer and collider on themselves, start as the chores expect, and the plates in the fridge
// and the microwave are reached by the view only with the door open.

#include <gtest/gtest.h>

#include "levels/Level01.h"
#include "platform/runtime/PhysicsBridge.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Renderer.h"
#include "player/RigidbodyFirstPersonController.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;
using P = game::RigidbodyFirstPersonController;

class Level23SceneTest : public testing_support::GameFixture {
protected:
    void StartQuiet(const std::string& scene) {
        StartShipped(scene);
        // This has to follow the start, since the Level object is looked up in the scene that was
        // just started.
        Get<game::Level01>("Level").levelIndex = 0;  // no script: the test looks undisturbed
        RunFrames(1);
    }
    /// The first thing a ray from `from` towards `name` meets.
    std::string FirstHit(Vec3 from, const std::string& name) {
        // The ray aims at the object's position and reaches 10 units. Anything with a collider in
        // between is returned in its place, which is how a closed door shows up; if nothing is met
        // the name is empty, and the comparison fails without a null being followed.
        const Vec3 to = Object(name).transform().position();
        auto hit = engine_->Physics().Raycast(from, glm::normalize(to - from), 10.f);
        return hit ? hit->gameObject().name : "";
    }
    // Stands in for looking at a thing and pressing the action button by writing the controller's
    // static fields, then runs a frame for the game to react. It takes the name the view reports,
    // such as FRIDGE, not the object's name, Fridge.
    void PressOn(const std::string& viewName) {
        P::raycastHitObjectName = viewName;
        P::isActionStart = true;
        RunFrames(1);
    }
};

TEST_F(Level23SceneTest, HighlightedPropsCarryTheirOwnRendererAndCollider) {
    struct Case {
        const char* scene;
        std::vector<const char*> props;
    };
    for (const Case& c : {Case{"FullPrototypeLevel02_Medical",
                               {"FaceWash", "Perfume", "FishPlateInFridge", "OvenPlate",
                                "FishPlateInOven", "DiningTableTrayPoint"}},
                          Case{"FullPrototypeLevel03",
                               {"CDonTable", "DVD_Player", "CDinDVD", "Remote", "SofaSeatPoint",
                                "Mobile", "BasinTap"}}}) {
        StartQuiet(c.scene);
        for (const char* name : c.props) {
            GameObject& o = Object(name);
            EXPECT_NE(o.GetComponent<Renderer>(), nullptr) << c.scene << " " << name;
            EXPECT_NE(o.GetComponent<Collider>(), nullptr) << c.scene << " " << name;
        }
        // Drops this scene's engine before the next pass starts another one; references to its
        // objects must not be kept beyond this point.
        engine_.reset();
    }
}

TEST_F(Level23SceneTest, ThePlatesAreReachedOnlyThroughAnOpenDoor) {
    StartQuiet("FullPrototypeLevel02_Medical");
    struct Case {
        const char* plate;
        const char* door;
        const char* viewName;
        Vec3 eye;
    };
    // Each eye point has to have the closed door on the straight line to the plate, or the first
    // check below fails.
    for (const Case& c : {Case{"FishPlateInFridge", "Fridge", "FRIDGE", {15.2f, 1.5f, 6.0f}},
                          Case{"OvenPlate", "Microwave", "MICROWAVE", {12.5f, 1.45f, 6.6f}}}) {
        // With the level's steps held still, the test turns the plate's collider on itself. A ray
        // cannot meet a disabled collider, so the check with the open door would fail without
        // this.
        Get<Collider>(c.plate).SetEnabled(true);
        RunFrames(1);
        EXPECT_EQ(FirstHit(c.eye, c.plate), c.door) << "closed";
        PressOn(c.viewName);
        // Together with the frame in PressOn, the door gets three frames to clear the ray's path.
        RunFrames(2);
        EXPECT_EQ(FirstHit(c.eye, c.plate), c.plate) << "open";
    }
}

TEST_F(Level23SceneTest, TheChoreObjectsStartAsTheChoresExpect) {
    StartQuiet("FullPrototypeLevel03");
    for (const char* hidden :
         {"cdOnHand", "dvdRemoteOnHand", "SofaSeatPoint", "tvVideo", "mobileOnhand",
          "MobileTapPoint", "mobileMusicPlayPanel", "tvCleaningTask", "commodeCleaningTask"})
        EXPECT_FALSE(Object(hidden).activeSelf()) << hidden;
    // For these the collider is checked and not the active flag: a prop whose collider is off
    // cannot be hit by the view's ray, even if it is on display.
    for (const char* off : {"DVD_Player", "CDinDVD", "Remote", "Mobile"})
        EXPECT_FALSE(Get<Collider>(off).enabled()) << off << " is not due yet";
}

}  // namespace
