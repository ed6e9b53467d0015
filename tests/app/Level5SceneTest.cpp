// Level 5's props in the shipped house, through the physics: what a finger carries through a
// task's own camera lands in its container and counts there, once.

#include <gtest/gtest.h>

#include "app/run/ScriptDriver.h"
#include "levels/Level01.h"
#include "player/DropSensors.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;

class Level5SceneTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartShipped("FullPrototypeLevel05_Medical");
        ASSERT_NE(engine_->ActiveScene(), nullptr);
        Get<game::Level01>("Level").levelIndex = 0;  // the steps stay still
        Object("MomCharacterController").SetActive(false);
    }
    /// Shows `task` and carries each of `items` to `to` through its camera, one after another.
    void Carry(const std::string& task, const std::vector<std::string>& items,
               const std::string& to, const std::function<void(int)>& afterEach) {
        Object(task).SetActive(true);
        game::ScriptDriver driver(*engine_);
        auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) {
                // The app-open ad comes after 15 s and owns the input until the player closes it.
                if (engine_->Ads().Overlay()) engine_->Ads().PressClose();
                driver.BeforeFrame();
                RunFrames(1);
            }
        };
        frames(20);  // everything settles
        for (std::size_t i = 0; i < items.size(); ++i) {
            ASSERT_EQ(driver.Apply({0, game::ScriptDrag{items[i], to, 1.f}, 0}), "") << items[i];
            frames(66);
            afterEach(static_cast<int>(i) + 1);
        }
    }
};

TEST_F(Level5SceneTest, SixEggsCarriedToTheRackCountSix) {
    Carry("eggDragDropTask", {"Egg1", "Egg2", "Egg3", "Egg4", "Egg5", "Egg6"}, "EggHolderTop",
          [](int n) { EXPECT_EQ(game::BasketSensor::objectCounterInBasket, n); });
}

TEST_F(Level5SceneTest, ClothesAndShoesVanishIntoTheirBoxesAndCount) {
    Carry("shoeClothDragDropTask", {"Cloth1", "Cloth2", "Cloth3", "Cloth4"}, "ClothBoxTop",
          [](int n) { EXPECT_EQ(game::BoxTopSensor::clothCounter, n); });
    Carry("shoeClothDragDropTask", {"Shoe1", "Shoe2", "Shoe3", "Shoe4"}, "ShoeBoxTop",
          [](int n) { EXPECT_EQ(game::BoxTopSensor1::shoeCounter, n); });
    for (const char* item : {"Cloth1", "Cloth4", "Shoe1", "Shoe4"})
        EXPECT_FALSE(Object(item).activeSelf()) << item << " is in its box";
    EXPECT_EQ(game::BoxTopSensor::clothCounter, 4) << "no shoe in the cloth box";
}

}  // namespace
