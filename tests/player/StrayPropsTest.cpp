// Loose things of a drag task that end up where no finger can reach them come back: an egg let
// go past the island's west end drops out of the task's view and returns to where it lay; a
// shoe left lying on its box's rim, inside the lid's volume, goes on into the box and counts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/run/ScriptDriver.h"
#include "platform/runtime/PhysicsBridge.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Rigidbody.h"
#include "player/DropSensors.h"
#include "player/MoveObect.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;

class StrayPropsTest : public testing_support::GameFixture {
protected:
    void TearDown() override {
        game::MoveObect::onDragEvent = nullptr;
        GameFixture::TearDown();
    }
    void Listen() {
        game::MoveObect::onDragEvent = [this](const GameObject& o, const char* doing) {
            events_.push_back(o.name + " " + doing);
        };
    }
    void Frames(game::ScriptDriver& driver, int n) {
        for (int i = 0; i < n; ++i) {
            driver.BeforeFrame();
            RunFrames(1);
        }
    }
    std::vector<std::string> events_;
};

TEST_F(StrayPropsTest, AnEggDroppedOffTheIslandComesBackToWhereItLay) {
    StartShipped("FullPrototypeLevel06");  // the egg task runs from the first frame
    Listen();
    game::ScriptDriver driver(*engine_);
    RunFrames(10);
    GameObject& egg = Object("Egg1");
    const Vec3 home = egg.transform().position();
    // Carried over the island's west end and let go there, a metre past the edge.
    Camera* cam = driver.ViewCamera();
    ASSERT_NE(cam, nullptr);
    driver.DragTo(
        egg, *cam, [] { return std::optional<Vec3>(Vec3(5.2f, 1.0f, 4.0f)); }, 1.f);
    float lowest = home.y;
    for (int i = 0; i < 150; ++i) {
        Frames(driver, 1);
        lowest = std::min(lowest, egg.transform().position().y);
    }
    EXPECT_LT(lowest, home.y - 0.4f) << "the egg fell off the island";
    EXPECT_LT(glm::length(egg.transform().position() - home), 0.05f)
        << "back where it lay, at " << egg.transform().position().x << ", "
        << egg.transform().position().y << ", " << egg.transform().position().z;
    EXPECT_NE(std::find(events_.begin(), events_.end(), "Egg1 grab"), events_.end());
    EXPECT_NE(std::find(events_.begin(), events_.end(), "Egg1 release"), events_.end());
    EXPECT_NE(std::find(events_.begin(), events_.end(), "Egg1 return"), events_.end());
}

TEST_F(StrayPropsTest, AShoeLeftOnItsBoxRimGoesInAndCountsOnce) {
    StartShipped("FullPrototypeLevel05_Medical");
    RunFrames(5);
    Object("shoeClothDragDropTask").SetActive(true);
    RunFrames(5);
    // Across the rim of the box's east wall, its middle over the opening: inside the lid's
    // volume, held up by the wall.
    GameObject& lid = Object("ShoeBoxLid");
    GameObject& shoe = Object("Shoe1");
    const Vec3 rim = lid.transform().position() + Vec3(0.19f, -0.11f, 0.f);
    shoe.transform().SetPosition(rim);
    auto& body = Get<Rigidbody>("Shoe1");
    body.SetVelocity(Vec3(0.f));
    engine_->Physics().Teleport(body, rim);
    RunSeconds(3);
    EXPECT_FALSE(shoe.activeSelf()) << "gone into the box, at " << shoe.transform().position().x
                                    << ", " << shoe.transform().position().y;
    EXPECT_EQ(game::BoxTopSensor1::shoeCounter, 1);
    RunSeconds(2);
    EXPECT_EQ(game::BoxTopSensor1::shoeCounter, 1) << "counted once";
}

}  // namespace
