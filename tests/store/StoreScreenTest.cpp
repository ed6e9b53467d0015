// The store in the shipped scenes: opened over the paused level, its preview turns, its score
// display reads the saved score, and the level's wearers put on what was bought before.

#include <gtest/gtest.h>

#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Renderer.h"
#include "platform/time/GameTime.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGraphic.h"
#include "shared/PrefKeys.h"
#include "store/StoreManageBabyPacifier.h"
#include "store/StoreManageBabySkin.h"
#include "store/StoreManageFpsHand.h"
#include "store/StoreManageHandRing.h"
#include "store/StoreScreen.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;
namespace keys = game::keys;

class StoreScreenTest : public testing_support::GameFixture {
protected:
    // Clicking goes straight to the button component, so the check that it is shown has to be made
    // here. The frame afterwards lets the game react before the test reads anything; a failed
    // check leaves this helper, not the test.
    void Click(const std::string& name) {
        ASSERT_TRUE(Object(name).activeInHierarchy()) << name << " is not shown";
        Get<UIButton>(name).Click();
        RunFrames(1);
    }
    float Yaw(const std::string& name) {
        return ToEulerDegrees(Object(name).transform().rotation()).y;
    }
};

TEST_F(StoreScreenTest, ThePauseMenuOpensTheStoreWhosePreviewTurnsWhileTheGameStandsStill) {
    StartShipped("FullPrototypeLevel01");
    // 460 is what the display must show, and after a ring for 200 the score must be 260.
    engine_->Prefs().SetInt(keys::kTotalScore, 460);
    RunFrames(5);
    EXPECT_FALSE(Object("storePanel").activeInHierarchy());
    EXPECT_FALSE(Object("StorePreviewCamera").activeInHierarchy());
    Click("PauseButton");
    Click("StoreButton");
    EXPECT_EQ(engine_->Time().timeScale(), 0.f);
    EXPECT_TRUE(Object("storePanel").activeInHierarchy());
    EXPECT_TRUE(Object("StorePreviewCamera").activeInHierarchy());
    EXPECT_FALSE(Object("Canvas").activeSelf()) << "the level's HUD would draw over the preview";
    EXPECT_EQ(Get<UIText>("storeScoreTxt").text(), "460");
    // Thirty frames pass with the time scale at 0, so a turn driven by scaled time would stay at
    // the same yaw.
    const float before = Yaw("StorePreviewHand");
    RunSeconds(1.0);
    EXPECT_GT(std::abs(Yaw("StorePreviewHand") - before), 20.f);

    // The baby tab shows the baby on the stage instead of the hand.
    Click("BabyTab");
    EXPECT_TRUE(Object("StorePreviewBaby").activeSelf());
    EXPECT_FALSE(Object("StorePreviewHand").activeSelf());
    EXPECT_TRUE(Object("BabyPanel").activeSelf());
    EXPECT_FALSE(Object("SkinPanel").activeSelf());

    // Buying the cheapest ring: the score display follows the saved score.
    Click("RingTab");
    Click("RingSwatch1");
    EXPECT_EQ(Get<UIText>("RingPriceTxt").text(), "UNLOCK 200 ");
    // The price tag stays while the ring is merely previewed; it goes with the purchase below.
    EXPECT_TRUE(Object("RingSwatch1Price").activeSelf());
    Click("RingUnlockButton");
    EXPECT_EQ(engine_->Prefs().GetInt(keys::kTotalScore), 260);
    EXPECT_EQ(Get<UIText>("storeScoreTxt").text(), "260");
    // The swatch drops its price once owned, and takes the tick from the free one once worn.
    EXPECT_FALSE(Object("RingSwatch1Price").activeSelf());
    // A purchase does not put the ring on, so the tick stays with swatch 0 until swatch 1 is
    // clicked again.
    EXPECT_TRUE(Object("RingSwatch0Worn").activeSelf());
    Click("RingSwatch1");
    EXPECT_TRUE(Object("RingSwatch1Worn").activeSelf());
    EXPECT_FALSE(Object("RingSwatch0Worn").activeSelf());

    // The store lies over the pause menu, so closing it must not restart time.
    Click("StoreCloseButton");
    EXPECT_FALSE(Object("storePanel").activeInHierarchy());
    EXPECT_TRUE(Object("pausePanel").activeInHierarchy()) << "closing goes back to the pause menu";
    EXPECT_EQ(engine_->Time().timeScale(), 0.f);
}

TEST_F(StoreScreenTest, ALevelStartsWithItsWearersInTheCurrentVariants) {
    // This first start is there to make the engine and its prefs. The selections are written
    // afterwards, so the level has to be loaded again for the pages to start with them.
    StartShipped("FullPrototypeLevel01");
    auto& prefs = engine_->Prefs();
    // The hand gets no selection, so the skin checks below expect look 0.
    prefs.SetInt(keys::kRing.selection, 4);
    prefs.SetInt(keys::kBabySkin.selection, 2);
    prefs.SetInt(keys::kPacifier.selection, 3);
    prefs.SetInt(keys::kWatch.selection, 2);
    ASSERT_EQ(engine_->LoadScene("FullPrototypeLevel01"), "");
    RunFrames(2);
    // The null pointer is never dereferenced; it carries the page type so that P can be deduced.
    // The pages share the one object StorePages.
    auto page = [&]<class P>(P*) -> P& { return *Object("StorePages").GetComponent<P>(); };
    auto& ring = page(static_cast<game::StoreManageHandRing*>(nullptr));
    auto& baby = page(static_cast<game::StoreManageBabySkin*>(nullptr));
    auto& pacifier = page(static_cast<game::StoreManageBabyPacifier*>(nullptr));
    auto colour = [](GameObject* o) { return o->GetComponent<Renderer>()->color; };
    EXPECT_EQ(colour(ring.playerRing), ring.ringMatLists[4].color);
    EXPECT_EQ(colour(ring.storeRingObject), ring.ringMatLists[4].color);
    EXPECT_EQ(colour(baby.gameBabySkin), baby.babyMatLists[2].color);
    // Pins the wiring in the shipped scene: the object recoloured must be the baby in the nursery
    // and not the preview on the stage.
    EXPECT_EQ(baby.gameBabySkin->Path(), "House/Nursery/BabyOnCradle/BabyHead");
    for (GameObject* o : {pacifier.playerPacifier, pacifier.inGamePacifier, pacifier.babyPacifier})
        EXPECT_EQ(colour(o), pacifier.pacifierMatLists[3].color) << o->Path();
    // The skin look covers every part of both hands, and nothing the hands wear.
    auto& skin = page(static_cast<game::StoreManageFpsHand*>(nullptr));
    EXPECT_EQ(colour(&Object("HandRightIndexFinger")), skin.handMatLists[0].color);
    EXPECT_NE(colour(ring.playerRing), skin.handMatLists[0].color);
    // Exactly one model may be active, so the other three are checked as well.
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(Object("playerWatch" + std::to_string(n)).activeSelf(), n == 2) << n;
}

TEST_F(StoreScreenTest, TheStoreSceneOpensAtOnceAndItsBackButtonGoesToTheMainMenu) {
    StartShipped("Store");
    RunFrames(2);
    EXPECT_TRUE(Object("storePanel").activeInHierarchy());
    EXPECT_TRUE(Object("StorePreviewCamera").activeInHierarchy());
    Get<UIButton>("StoreCloseButton").Click();
    RunFrames(2);
    // The last scene in the list is asked for, after two frames in which the change can take
    // place.
    EXPECT_EQ(engine_->Scenes().back()->name(), "MainMenu");
}

}  // namespace
