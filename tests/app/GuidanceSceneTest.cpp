// What guides a new player, in the shipped level scenes: the controls card of a first start, the
// beacon at the step's destination, the counts beside the drag tasks, the store's shortfall and
// preview outline, the hint bar under the panels, and the baby skin on every baby.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/run/ScriptDriver.h"
#include "level/ControlsCard.h"
#include "level/DragTaskCount.h"
#include "levels/Level01.h"
#include "menus/LevelMenu.h"
#include "menus/MainMenu.h"
#include "platform/device/TouchScreen.h"
#include "platform/input/Input.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIGraphic.h"
#include "player/DropSensors.h"
#include "player/RigidbodyFirstPersonController.h"
#include "store/StoreManageBabySkin.h"
#include "store/StoreManageHandRing.h"
#include "store/StoreScreen.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;
using P = game::RigidbodyFirstPersonController;

// The baby skin test walks this list, so a level scene that is not named here goes unchecked
// there.
const char* const kLevels[] = {"FullPrototypeLevel01",         "FullPrototypeLevel02_Medical",
                               "FullPrototypeLevel03",         "FullPrototypeLevel04",
                               "FullPrototypeLevel05_Medical", "FullPrototypeLevel06"};

// Each test opens a shipped scene with Open, changes one thing (a pref, a static, an object's
// switch, an input), runs a few frames so the components can react, and then reads the result from
// objects found by name.
class GuidanceSceneTest : public testing_support::GameFixture {
protected:
    // The touch screen override is set through a free function and not on the engine, so dropping
    // the engine would not undo it. Without this reset, a later test in the same process would
    // still be told it has a touch screen.
    void TearDown() override {
        engine::SetTouchScreenOverride(std::nullopt);
        GameFixture::TearDown();
    }
    /// The shipped scene, with `seed` written into the prefs before it loads.
    Engine& Open(const std::string& scene,
                 const std::function<void(PreferenceStore&)>& seed = nullptr,
                 Vec2 screen = {1280.f, 720.f}) {
        EngineConfig config;
        config.screenSize = screen;
        config.assetsDir = std::filesystem::path(HL_SOURCE_DIR) / "assets";
        // A second Open in the same test replaces the engine, and the old one is destroyed with
        // its scene. References taken earlier through Object or Get must not be used after that.
        engine_ = std::make_unique<Engine>(std::move(config), game::RegisterGameTypes);
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns a reference.
        EXPECT_EQ(engine_->Init(), "");
        // The prefs are reached through the engine, so it must exist first; the seed must also run
        // before LoadScene, so that components reading a pref as they start already find it.
        if (seed) seed(engine_->Prefs());
        EXPECT_EQ(engine_->LoadScene(scene), "");
        return *engine_;
    }
    // Visits the object first and then its children, depth first. Nothing here looks at the active
    // switch, so hidden objects are visited too.
    void Each(GameObject* o, const std::function<void(GameObject&)>& f) {
        f(*o);
        for (GameObject* c : o->children())
            Each(c, f);
    }
    // Collects every match and not just one, because a level holds several babies whose parts
    // share the same names. An unknown name gives an empty list, so a caller that loops over the
    // result should also check how many it got.
    std::vector<GameObject*> Named(const std::string& name) {
        std::vector<GameObject*> out;
        for (GameObject* root : engine_->ActiveScene()->roots())
            Each(root, [&](GameObject& o) {
                if (o.name == name) out.push_back(&o);
            });
        return out;
    }
    /// A real tap on the named UI element, as a player's finger gives it.
    void Tap(const std::string& name) {
        // BeforeFrame goes ahead of each frame so that the driver can feed its part of the tap
        // into that frame's input. The driver has to live through the three frames, hence no
        // temporary. A failed ASSERT here leaves this helper but not the test that called it.
        game::ScriptDriver driver(*engine_);
        ASSERT_EQ(driver.Apply({0, game::ScriptTap{name}, 0}), "") << name;
        for (int i = 0; i < 3; ++i) {
            driver.BeforeFrame();
            RunFrames(1);
        }
    }
    // Asks for the whole chain of parents, so an object that is switched on under a hidden panel
    // counts as not shown. Tests that care about the object's own switch use activeSelf instead.
    bool Shown(const std::string& name) { return Object(name).activeInHierarchy(); }
    std::string TextOf(const std::string& name) { return Get<UIText>(name).text(); }
    // Distance on the floor plane, with height left out: a beacon on the floor is level with a
    // point whose centre is a metre higher. An offset of (3, 1, 4) gives 5.
    float Apart(GameObject& a, GameObject& b) {
        const Vec3 d = a.transform().position() - b.transform().position();
        return std::sqrt(d.x * d.x + d.z * d.z);
    }
};

// --- the controls card ------------------------------------------------------------------------

TEST_F(GuidanceSceneTest, TheCardShowsOnAFreshSaveAndTheFirstWalkPutsItAwayForGood) {
    Open("FullPrototypeLevel01");
    RunFrames(3);
    ASSERT_TRUE(Shown("ControlsCardPanel"));
    EXPECT_TRUE(Shown("KeysControls")) << "the window has keys";
    EXPECT_FALSE(Shown("TouchControls"));
    // The key must not be written just because the card was shown; it appears when the card is put
    // away, as checked after the first walk.
    EXPECT_FALSE(engine_->Prefs().HasKey("ControlsCardSeen"));

    engine_->Input().SetAxis("keys", "Vertical", 1.f);
    RunFrames(1);
    EXPECT_FALSE(Shown("ControlsCardPanel"));
    EXPECT_EQ(engine_->Prefs().GetInt("ControlsCardSeen"), 1);
    // An axis stays at the value its source last set. Left at 1, it would keep her walking in the
    // next scene, and the card's state there would no longer depend on the saved key alone.
    engine_->Input().ReleaseSource("keys");

    // Seen: a later level start shows it no more; the pause menu's button shows it again,
    // until the next tap (here, the one on Resume).
    ASSERT_EQ(engine_->LoadScene("FullPrototypeLevel02_Medical"), "");
    RunFrames(3);
    EXPECT_FALSE(Shown("ControlsCardPanel"));
    // Works although the key is already 1, so the key blocks the automatic showing and not this
    // one.
    Get<game::ControlsCard>("Guidance").ShowAgain();
    RunFrames(3);
    EXPECT_TRUE(Shown("ControlsCardPanel"));
    // The screen is 1280 by 720, so this touch is at its centre, away from a particular button.
    // Its Began phase alone is enough to put the card away.
    engine_->Input().QueueTouch({0, TouchPhase::Began, {640.f, 360.f}});
    RunFrames(1);
    EXPECT_FALSE(Shown("ControlsCardPanel"));
}

TEST_F(GuidanceSceneTest, OnATouchScreenTheCardShowsTheTouchControls) {
    // Set before the scene loads, so that the card meets the touch screen from its first frame.
    // TearDown takes the override off again.
    engine::SetTouchScreenOverride(true);
    Open("FullPrototypeLevel01");
    RunFrames(2);
    EXPECT_TRUE(Shown("TouchControls"));
    EXPECT_FALSE(Shown("KeysControls"));
}

// --- the beacon --------------------------------------------------------------------------------

TEST_F(GuidanceSceneTest, TheBeaconStandsAtTheStepsPointAndGoesWhenThePlayerArrives) {
    Open("FullPrototypeLevel01");
    RunFrames(3);
    ASSERT_TRUE(Shown("StepBeacon0"));
    EXPECT_LT(Apart(Object("StepBeacon0"), Object("nearBedRoomPoint")), 0.01f);
    EXPECT_FALSE(Shown("StepBeacon1")) << "one destination, one beacon";
    EXPECT_EQ(Object("StepBeacon0").transform().localScale().x, 1.f) << "full size at a point";
    // Down on the floor the point stands on (its centre is a metre up).
    EXPECT_NEAR(Object("StepBeacon0").transform().position().y,
                Object("nearBedRoomPoint").transform().position().y - 1.f, 1e-4f);

    // Raises the flag directly instead of walking her into the trigger; HouseSceneTest covers the
    // walk.
    P::isNearBedPoint = true;  // she walks into the bedroom: the talk begins
    RunFrames(3);
    EXPECT_FALSE(Shown("StepBeacon0"));
}

TEST_F(GuidanceSceneTest, TheBeaconFindsTheBlinkingPropWithNoPointOut) {
    // Level 5 starts by blinking the cradle (and moving the map marker onto it).
    Open("FullPrototypeLevel05_Medical");
    RunFrames(3);
    ASSERT_TRUE(Shown("StepBeacon0"));
    EXPECT_LT(Apart(Object("StepBeacon0"), Object("Cradle")), 0.01f);
    // Scale tells the two kinds of beacon apart: exactly 1 at a destination point, as the test
    // before checks, and under half of that around a prop.
    EXPECT_LT(Object("StepBeacon0").transform().localScale().x, 0.5f)
        << "a small ring round a prop";
    auto& level = Get<game::Level01>("Level");
    level.levelIndex = 0;  // the script stops: nothing blinks any more
    RunFrames(3);
    EXPECT_FALSE(Shown("StepBeacon0"));
}

// --- the counts --------------------------------------------------------------------------------

TEST_F(GuidanceSceneTest, TheCountShowsBesideTheTaskWhileItIsOut) {
    Open("FullPrototypeLevel01");
    // With the level script stopped, no step switches a task on or off, so the tasks that are out
    // are just the ones this test shows.
    Get<game::Level01>("Level").levelIndex = 0;
    RunFrames(2);
    EXPECT_FALSE(Shown("TaskCount0"));
    Object("potatoDragDropTask").SetActive(true);
    // Written straight into the static that the sensor counts in, so the label is tested without
    // dragging anything: 3 against a total of 6 must read "3 / 6".
    game::BasketSensor::objectCounterInBasket = 3;
    RunFrames(1);
    EXPECT_TRUE(Shown("TaskCount0"));
    EXPECT_EQ(TextOf("TaskCount0Text"), "3 / 6");
    EXPECT_EQ(TextOf("TaskCount0Caption"), "Potatoes");
    EXPECT_FALSE(Shown("TaskCount1")) << "the tomatoes are not out";
}

// Format clamps the count to the range from 0 to the total before writing it: 9 of 6 becomes "6 /
// 6" and -2 of 4 becomes "0 / 4". The total is written as given.
TEST(DragTaskCountFormat, KeepsTheCountBetweenNoneAndAll) {
    EXPECT_EQ(game::DragTaskCount::Format(0, 6), "0 / 6");
    EXPECT_EQ(game::DragTaskCount::Format(9, 6), "6 / 6");
    EXPECT_EQ(game::DragTaskCount::Format(-2, 4), "0 / 4");
}

// --- the refills ---------------------------------------------------------------------------------

TEST_F(GuidanceSceneTest, ARefillObjectGlowsAndShowsOnTheMapWhileTheMeterPutsItOut) {
    // A level of 20 is low enough to put the bottle out and 534 high enough to take it away again.
    // The test does not pin the limit between them.
    Open("FullPrototypeLevel01", [](PreferenceStore& p) { p.SetFloat("WaterLevel", 20.f); });
    RunFrames(2);
    ASSERT_TRUE(Shown("waterInBottle"));
    EXPECT_TRUE(Shown("waterInBottleGlow"));
    EXPECT_TRUE(Shown("waterInBottleMapMark"));
    EXPECT_LT(Apart(Object("waterInBottleGlow"), Object("waterInBottle")), 0.01f);
    EXPECT_TRUE(Shown("waterLowLevelIndicator"));
    EXPECT_EQ(TextOf("waterLowLevelIndicatorHintText"), "Drink: the bottle on the dining table");
    EXPECT_FALSE(Shown("SandwichGlow")) << "the food meter is full";

    // Changed while the scene is running, so this also shows that the meter follows the pref frame
    // by frame and does not read it just once at load.
    engine_->Prefs().SetFloat("WaterLevel", 534.f);  // drunk
    RunFrames(2);
    EXPECT_FALSE(Shown("waterInBottleGlow"));
    EXPECT_FALSE(Shown("waterInBottleMapMark"));
}

// --- the hint bar, the minimap -------------------------------------------------------------------

TEST_F(GuidanceSceneTest, TheHintBarHidesUnderTheRewardPanelAndKeepsItsText) {
    Open("FullPrototypeLevel01");
    RunFrames(2);
    ASSERT_TRUE(Shown("HintPanel"));
    // Copied before the panel covers the bar, so that the comparison below catches a bar that
    // hides by clearing its text.
    const std::string hint = TextOf("direcionalText");
    Object("RewardPanel").SetActive(true);
    RunFrames(1);
    EXPECT_FALSE(Shown("HintPanel"));
    EXPECT_EQ(TextOf("direcionalText"), hint);
    Object("RewardPanel").SetActive(false);
    RunFrames(1);
    EXPECT_TRUE(Shown("HintPanel"));
}

TEST_F(GuidanceSceneTest, ATapOnTheMinimapShowsItTwiceAsLargeAndASecondSmallAgain) {
    Open("FullPrototypeLevel01");
    RunFrames(2);
    auto& cam = Get<Camera>("MinimapCamera");
    // A copy and not a reference, because the camera's own viewport changes with the tap and would
    // otherwise be compared with itself.
    const Vec4 small = cam.viewport;
    Tap("MinimapTapArea");
    EXPECT_NEAR(cam.viewport.z, small.z * 2.f, 1e-4f);
    // The right edge, x plus width, must stay put, so the map grows to the left. With x 0.75 and
    // width 0.2, the larger map would have width 0.4 and x 0.55, and both end at 0.95.
    EXPECT_NEAR(cam.viewport.x + cam.viewport.z, small.x + small.z, 1e-4f)
        << "grown from its right";
    Tap("MinimapTapArea");
    EXPECT_NEAR(cam.viewport.z, small.z, 1e-4f);
}

// --- the store -----------------------------------------------------------------------------------

TEST_F(GuidanceSceneTest, AnUnlockTheScoreCannotPayLooksDisabledAndSaysWhatIsMissing) {
    Open("FullPrototypeLevel01", [](PreferenceStore& p) { p.SetInt("total_score", 40); });
    RunFrames(2);
    Get<game::StoreScreen>("StoreScreen").OpenStore();
    Get<game::StoreScreen>("StoreScreen").ShowTab(1);  // the ring
    auto& ring = Get<game::StoreManageHandRing>("StorePages");
    auto& face = Get<UIImage>("RingUnlockButton");
    // The colour is copied while the button still has its normal look; face is a reference and
    // shows the later changes.
    const Color green = face.color;
    // Choosing ring 2 just previews it. Its price is 240 and the score is 40, so 240 - 40 = 200 is
    // what the missing label must say.
    ring.RingMat02();
    RunFrames(1);
    ASSERT_TRUE(Object("RingUnlockButton").activeSelf()) << "the button stays shown";
    EXPECT_EQ(TextOf("RingPriceTxt"), "UNLOCK 240 ") << "the label is the page's";
    EXPECT_NE(face.color, green);
    EXPECT_TRUE(Shown("RingMissing"));
    EXPECT_EQ(TextOf("RingMissingText"), "200 more needed");
    EXPECT_TRUE(Object("RingSwatch2Outline").activeSelf()) << "the previewed swatch";
    EXPECT_FALSE(Object("RingSwatch0Outline").activeSelf());
    // Called directly, past the disabled look, to show that the page checks the price itself: the
    // score stays 40 and does not go to -200.
    ring.UnlockBtn();
    EXPECT_EQ(engine_->Prefs().GetInt("total_score"), 40) << "a press still does nothing";

    // The edge case of the comparison: with 240 - 240 = 0 missing, the ring counts as affordable,
    // so the check must be "at least the price" and not "more than the price".
    engine_->Prefs().SetInt("total_score", 240);  // exactly the price: it can be bought
    RunFrames(1);
    EXPECT_EQ(face.color, green);
    EXPECT_FALSE(Shown("RingMissing"));
}

// --- the menus -----------------------------------------------------------------------------------

TEST_F(GuidanceSceneTest, TheLoadingOverlayNamesWhereItGoesAndTheMusicButtonWhatItDoes) {
    Open("MainMenu");
    RunFrames(2);
    Get<game::MainMenu>("MainMenu").SettinPanelActive();
    EXPECT_EQ(TextOf("MusicButtonLabel"), "Music: on");
    Get<game::MainMenu>("MainMenu").PlayMusic();
    RunFrames(1);
    EXPECT_EQ(TextOf("MusicButtonLabel"), "Music: off");
    Get<game::MainMenu>("MainMenu").GotoStore();
    RunFrames(1);
    EXPECT_EQ(TextOf("LoadingSubtitle"), "Opening the store");

    // This replaces the engine, so the main menu objects used above are gone from here on. The
    // pref for level 2 is seeded before the menu loads.
    Open("LevelMenu", [](PreferenceStore& p) { p.SetInt("Level02Value", 1); });
    RunFrames(2);
    Get<game::LevelMenu>("LevelMenu").PlayLevel(2);
    RunFrames(1);
    EXPECT_EQ(TextOf("LoadingSubtitle"), "Level 2: the mother's morning");
}

TEST_F(GuidanceSceneTest, TheTitleFitsEveryLandscapeScreenFromAPhoneToALargeOne) {
    // The shapes matter more than the sizes: width over height goes from about 2.22 (800 by 360)
    // down to 1.33 (1024 by 768), the narrowest, where a layout scaled by width and one scaled by
    // height differ most.
    for (const Vec2 screen : {Vec2{800.f, 360.f}, Vec2{1280.f, 720.f}, Vec2{2400.f, 1080.f},
                              Vec2{2532.f, 1170.f}, Vec2{1024.f, 768.f}}) {
        SCOPED_TRACE(std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
        Open("FirstScene", nullptr, screen);
        RunFrames(1);
        const ScreenRect title = Get<RectTransform>("Title").Rect();
        const ScreenRect subtitle = Get<RectTransform>("Subtitle").Rect();
        const ScreenRect roof = Get<RectTransform>("HousePictureRoof3").Rect();
        const ScreenRect chimney = Get<RectTransform>("HousePictureChimney").Rect();
        const ScreenRect house = Get<RectTransform>("HousePictureWalls").Rect();
        const ScreenRect tap = Get<RectTransform>("TapHint").Rect();
        // Rects have y at their lower edge and grow upwards, so y + h is the top. The 1 pixel of
        // slack allows for rounding in the scaled layout.
        EXPECT_GE(title.y, subtitle.y + subtitle.h - 1.f) << "the title above its subtitle";
        // The higher of roof and chimney decides, since either one could run into the subtitle.
        EXPECT_LE(std::max(roof.y + roof.h, chimney.y + chimney.h), subtitle.y + 1.f)
            << "the roof below the subtitle";
        EXPECT_GE(house.y, tap.y + tap.h) << "the house above \"Tap to start\"";
        EXPECT_GE(tap.y, 0.f);
        EXPECT_LE(title.y + title.h, screen.y + 1.f);
    }
}

// --- the baby skin -------------------------------------------------------------------------------

TEST_F(GuidanceSceneTest, EveryPartOfEveryBabyInEveryLevelWearsTheCurrentSkin) {
    for (const char* scene : kLevels) {
        SCOPED_TRACE(scene);
        Open(scene, [](PreferenceStore& p) {
            p.SetInt("BabySkinMaterial03", 1);
            p.SetInt("CurrentBabySkinMatValue", 3);
        });
        RunFrames(2);
        auto& page = Get<game::StoreManageBabySkin>("StorePages");
        // Checks the named skin parts of the babies against the page's own colour for skin v, so
        // the test holds no colours of its own. It returns the number of parts seen, because with
        // no matching object the loops would pass without checking anything.
        auto wears = [&](int v) {
            const Color look = page.babyMatLists[static_cast<std::size_t>(v)].color;
            std::size_t parts = 0;
            for (const char* name : {"BabyHead", "BabyHandL", "BabyHandR"})
                for (GameObject* o : Named(name)) {
                    ++parts;
                    EXPECT_EQ(o->GetComponent<Renderer>()->color, look)
                        << o->name << " of " << o->parent()->name << ", skin " << v;
                }
            // The nose is the skin at 0.82 of its brightness, so a channel of 0.5 becomes 0.41.
            // Going through Vec3 leaves alpha out, which is not darkened. The comparison is exact,
            // so the game has to use the same factor.
            for (GameObject* nose : Named("BabyNose"))
                EXPECT_EQ(Vec3(nose->GetComponent<Renderer>()->color), Vec3(look) * 0.82f);
            return parts;
        };
        const std::size_t parts = wears(3);
        EXPECT_GE(parts, 6u) << "at least two babies of three skin parts";
        // Changes the skin in the running scene, after the seeded one was checked at load, so both
        // ways of putting a skin on are covered. The part count was checked just above and is not
        // needed again.
        page.BabyMat00();  // the free skin, put on from the store
        RunFrames(1);
        wears(0);
    }
}

}  // namespace
