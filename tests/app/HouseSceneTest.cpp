// The level-1 scene as shipped: every object the level controller reaches exists with the name,
// tag, start state, renderer and collider it relies on (docs/level1-objects.md); the controller's
// fields point at them; each destination point raises its flag when the player walks in; the view
// ray names each usable prop from where the player would stand; the doors swing into the rooms.

#include <gtest/gtest.h>

#include <functional>

#include "app/run/ScriptDriver.h"
#include "levels/Level01.h"
#include "platform/paint/ChannelCounter.h"
#include "platform/paint/RubToClean.h"
#include "platform/runtime/PhysicsBridge.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Rigidbody.h"
#include "platform/ui/UIGraphic.h"
#include "player/DetectObject.h"
#include "player/DoorController.h"
#include "player/DropSensors.h"
#include "player/MoveObect.h"
#include "player/RigidbodyFirstPersonController.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;
using game::Level01;
using P = game::RigidbodyFirstPersonController;

// Loads the shipped level 1 scene anew for each test, so a test may switch objects, move the
// player and stop the script without tidying the scene up. The helpers place and steer the player;
// most tests call QuietLevel first, because the running script would answer a raised flag or a
// pressed prop by changing the very objects under test.
class HouseSceneTest : public testing_support::GameFixture {
protected:
    // The base SetUp has to come first, since the scene is started on what it prepares. A fatal
    // failure here makes GoogleTest skip the test body, so the tests can use ActiveScene without
    // checking it for null.
    void SetUp() override {
        GameFixture::SetUp();
        StartShipped("FullPrototypeLevel01");
        ASSERT_NE(engine_->ActiveScene(), nullptr);
    }
    Level01& Level() { return Get<Level01>("Level"); }
    /// Objects with this exact name in the loaded scene.
    int Count(const std::string& name) const {
        // Goes through the scene's whole object list and adds 1 for each exact, case-sensitive
        // match. Case matters: "coffeeMachine" and "CoffeeMachine" are two different objects in
        // this scene.
        int n = 0;
        for (const auto& o : engine_->ActiveScene()->objects())
            n += o->name == name;
        return n;
    }
    /// Stops the level script, so that tests can walk and look without the steps reacting.
    void QuietLevel() { Level().levelIndex = 0; }
    // The transform and the physics body each hold a position, so both are set; moving just one
    // would leave them disagreeing at the next physics step. The velocity is cleared so that
    // motion from an earlier place does not push her away from the new one.
    void PlacePlayer(Vec3 at) {
        P& player = Get<P>("MomCharacterController");
        player.transform().SetPosition(at);
        auto* body = player.gameObject().GetComponent<Rigidbody>();
        body->SetVelocity(Vec3(0.f));
        engine_->Physics().Teleport(*body, at);
    }
    // The driver lives just for this call, so this helper suits actions that are done at once,
    // such as a teleport or an aim. An action spread over frames, such as a drag, needs a driver
    // that is kept and given BeforeFrame each frame, as in the vegetable test.
    std::string Apply(game::ScriptAction action) {
        game::ScriptDriver driver(*engine_);
        return driver.Apply({0, std::move(action), 0});
    }
};

// Says where a row's component sits. Nowhere is a real check for colliders: neither the object nor
// anything under it may have one. In the renderer column it is not usable, since it yields no
// holder and the row would fail; there, use Unchecked for "do not look".
enum class Where { Self, FirstChild, Nowhere, Unchecked };
// Read just for rows whose collider is at Self or FirstChild; elsewhere None fills the column. On
// a row that is looked at, None would act like On: not a trigger, and enabled.
enum class Col { Off, On, Trigger, None };

// One expected object. The active column is the object's own switch as the scene starts, not
// whether it can be seen, so a piece inside a hidden task can still be listed as true.
struct Row {
    const char* name;
    const char* tag;
    bool active;
    Where collider;
    Col state;
    Where renderer;
};

// The table of docs/level1-objects.md.
const Row kObjects[] = {
    // core UI and rig
    {"direcionalText", "Untagged", true, Where::Unchecked, Col::None, Where::Unchecked},
    {"dialoguePanel", "Untagged", false, Where::Unchecked, Col::None, Where::Unchecked},
    {"nameText", "Untagged", true, Where::Unchecked, Col::None, Where::Unchecked},
    {"dialogueText", "Untagged", true, Where::Unchecked, Col::None, Where::Unchecked},
    {"RewardPanel", "Untagged", false, Where::Unchecked, Col::None, Where::Unchecked},
    {"button20", "Untagged", true, Where::Unchecked, Col::None, Where::Unchecked},
    {"rewardBonusBtn", "Untagged", true, Where::Unchecked, Col::None, Where::Unchecked},
    {"gemsAnimation", "Untagged", false, Where::Unchecked, Col::None, Where::Unchecked},
    {"totalScoreTxt", "Untagged", true, Where::Unchecked, Col::None, Where::Unchecked},
    {"levelEndPanel", "Untagged", false, Where::Unchecked, Col::None, Where::Unchecked},
    {"pausePanel", "Untagged", false, Where::Unchecked, Col::None, Where::Unchecked},
    {"checkInternetConnectionPanel", "Untagged", false, Where::Unchecked, Col::None,
     Where::Unchecked},
    {"checkInternetConnectionPanelPlayer", "Untagged", false, Where::Unchecked, Col::None,
     Where::Unchecked},
    {"MomCharacterController", "Untagged", true, Where::Self, Col::On, Where::Unchecked},
    {"mapObjectPoint", "Untagged", true, Where::Nowhere, Col::None, Where::Unchecked},
    // destination points
    {"nearBedRoomPoint", "NearBedPoint", false, Where::Self, Col::Trigger, Where::Unchecked},
    {"kitchenPoint", "KitchenPoint", false, Where::Self, Col::Trigger, Where::Unchecked},
    {"fridgeCleaningPoint", "FridgeCleaningPoint", false, Where::Self, Col::Trigger,
     Where::Unchecked},
    {"kidsRoomPoint", "KidsRoomPoint", false, Where::Self, Col::Trigger, Where::Unchecked},
    {"kidsRoomSonPoint", "KidsRoomSonPoint", false, Where::Self, Col::Trigger, Where::Unchecked},
    // arrows: no collider anywhere (it would stop the view ray)
    {"directionArrowBedRoom", "Untagged", false, Where::Nowhere, Col::None, Where::Unchecked},
    {"directionArrowBathroom", "Untagged", false, Where::Nowhere, Col::None, Where::Unchecked},
    {"directionArrowKitchen", "Untagged", false, Where::Nowhere, Col::None, Where::Unchecked},
    {"directionArrowKidsRoom", "Untagged", false, Where::Nowhere, Col::None, Where::Unchecked},
    // characters and scenes
    {"talkCameraBedroom", "Untagged", false, Where::Nowhere, Col::None, Where::Unchecked},
    {"motherConversatonCharacterBed", "Untagged", false, Where::Nowhere, Col::None,
     Where::Unchecked},
    {"fatherConversatonCharacterBed", "Untagged", true, Where::Nowhere, Col::None,
     Where::Unchecked},
    {"idleGirlKids", "Untagged", false, Where::Nowhere, Col::None, Where::Unchecked},
    {"idleBoyKids", "Untagged", false, Where::Nowhere, Col::None, Where::Unchecked},
    {"momDaughterAnimTask", "Untagged", false, Where::Nowhere, Col::None, Where::Unchecked},
    {"momSonAnimTask", "Untagged", false, Where::Nowhere, Col::None, Where::Unchecked},
    // timed chores
    {"ToothPaste", "Untagged", true, Where::Self, Col::Off, Where::Self},
    {"BasinTap", "Untagged", true, Where::Self, Col::Off, Where::Self},
    {"Carrot", "Untagged", true, Where::Self, Col::Off, Where::Self},
    {"motherBrushTeethTask", "Untagged", false, Where::Nowhere, Col::None, Where::Unchecked},
    {"handWashAnimTask", "Untagged", false, Where::Nowhere, Col::None, Where::Unchecked},
    {"vegetableCuttingAnimTask", "Untagged", false, Where::Nowhere, Col::None, Where::Unchecked},
    // drag and rub tasks
    {"potatoDragDropTask", "Untagged", false, Where::Unchecked, Col::None, Where::Unchecked},
    {"tomatoDragDropTask", "Untagged", false, Where::Unchecked, Col::None, Where::Unchecked},
    {"fridgeCleaningTask", "Untagged", false, Where::Unchecked, Col::None, Where::Unchecked},
    // toast
    {"breadOnPlate", "Untagged", true, Where::Unchecked, Col::None, Where::Unchecked},
    {"Bread", "RaycastHitObject", true, Where::Self, Col::On, Where::Self},
    {"Toaster", "RaycastHitObject", true, Where::Self, Col::On, Where::Self},
    {"breadInHand", "Untagged", false, Where::Nowhere, Col::None, Where::Unchecked},
    {"breadsOnToaster", "Untagged", false, Where::Unchecked, Col::None, Where::Unchecked},
    {"ToasterBread1", "Untagged", true, Where::Self, Col::Off, Where::Self},
    {"ToasterBread2", "Untagged", true, Where::Self, Col::Off, Where::Self},
    {"breadOnPlate1", "Untagged", false, Where::Unchecked, Col::None, Where::Unchecked},
    {"breadOnPlate2", "Untagged", false, Where::Self, Col::On, Where::Unchecked},
    // coffee
    {"KattleOnTable", "Untagged", true, Where::Self, Col::Off, Where::FirstChild},
    {"coffeeMachine", "Untagged", true, Where::FirstChild, Col::Off, Where::FirstChild},
    {"CoffeeMachine", "Untagged", true, Where::Self, Col::Off, Where::Self},
    {"SugarPot", "Untagged", true, Where::Self, Col::Off, Where::FirstChild},
    {"CoffeePot", "Untagged", true, Where::Self, Col::Off, Where::FirstChild},
    {"MilkContainer", "Untagged", true, Where::Self, Col::Off, Where::Self},
    {"KattleOnCoffeeMachine", "Untagged", false, Where::Self, Col::Off, Where::FirstChild},
    {"coffeeCup", "Untagged", true, Where::FirstChild, Col::Off, Where::FirstChild},
    {"Cup", "Untagged", true, Where::Self, Col::Off, Where::Self},
    {"kattleOnHand", "Untagged", false, Where::Nowhere, Col::None, Where::Unchecked},
    {"kattleOnCup", "Untagged", false, Where::Nowhere, Col::None, Where::Unchecked},
    {"sugarPotOnCoffeeMachine", "Untagged", false, Where::Nowhere, Col::None, Where::Unchecked},
    {"coffeePotOnCoffeeMachine", "Untagged", false, Where::Nowhere, Col::None, Where::Unchecked},
    {"milkContainerOnCoffeeMachine", "Untagged", false, Where::Nowhere, Col::None,
     Where::Unchecked},
    {"coffeeMakingLight", "Untagged", false, Where::Nowhere, Col::None, Where::Unchecked},
    {"coffeeTexture", "Untagged", false, Where::Nowhere, Col::None, Where::Unchecked},
    // breakfast on the tray
    {"cupKitchen", "Untagged", true, Where::Unchecked, Col::None, Where::Unchecked},
    {"cupOnHand", "Untagged", false, Where::Nowhere, Col::None, Where::Unchecked},
    {"plateOnHand", "Untagged", false, Where::Nowhere, Col::None, Where::Unchecked},
    {"trayOnHand", "Untagged", false, Where::Nowhere, Col::None, Where::Unchecked},
    {"CupPointOnTray", "Untagged", false, Where::Self, Col::On, Where::Self},
    {"PlatePointOnTray", "Untagged", false, Where::Self, Col::On, Where::Self},
    {"DiningTableTrayPoint", "Untagged", false, Where::Self, Col::On, Where::Self},
    {"cupOnTray", "Untagged", false, Where::Unchecked, Col::None, Where::Unchecked},
    {"plateOnTray", "Untagged", false, Where::Unchecked, Col::None, Where::Unchecked},
    {"BreadPlate", "Untagged", true, Where::Self, Col::Off, Where::Self},
    {"tray", "Untagged", true, Where::Self, Col::Off, Where::Self},
    {"diningTray", "Untagged", false, Where::Unchecked, Col::None, Where::Unchecked},
    {"FatherSittlingIdleCharacter", "Untagged", false, Where::Nowhere, Col::None, Where::Unchecked},
    // needs meters
    {"waterLowLevelIndicator", "Untagged", false, Where::Unchecked, Col::None, Where::Unchecked},
    {"foodLowLevelIndicator", "Untagged", false, Where::Unchecked, Col::None, Where::Unchecked},
    {"Drinkable", "RaycastHitObject", true, Where::Self, Col::On, Where::Self},
    {"waterInBottle", "Untagged", false, Where::Nowhere, Col::None, Where::Unchecked},
    {"Sandwich", "RaycastHitObject", false, Where::Self, Col::On, Where::Self},
    // doors
    {"BedRoom", "RaycastHitObject", true, Where::Self, Col::On, Where::Unchecked},
    {"BathRoom", "RaycastHitObject", true, Where::Self, Col::On, Where::Unchecked},
    {"KidsRoom", "RaycastHitObject", true, Where::Self, Col::On, Where::Unchecked},
    {"BabyRoom", "RaycastHitObject", true, Where::Self, Col::On, Where::Unchecked},
    {"StudyRoom", "RaycastHitObject", true, Where::Self, Col::On, Where::Unchecked},
    {"Fridge", "RaycastHitObject", true, Where::Self, Col::On, Where::Unchecked},
    {"Microwave", "RaycastHitObject", true, Where::Self, Col::On, Where::Unchecked},
};

// Counts the object itself as well as everything under it, and stops at the first collider found.
// Disabled colliders and switched-off children count too, because a step could switch them on
// later and they would then stop the view ray.
bool HasColliderBelow(GameObject& o) {
    if (o.GetComponent<Collider>()) return true;
    for (GameObject* c : o.children()) {
        if (HasColliderBelow(*c)) return true;
    }
    return false;
}

// A new object that the level script relies on needs a row in the table above; the loop then
// checks its name, tag, switch, collider and renderer in that order.
TEST_F(HouseSceneTest, EveryObjectTheLevelReachesHasItsNameTagStartStateRendererAndCollider) {
    for (const Row& row : kObjects) {
        SCOPED_TRACE(row.name);
        // Checked before the object is fetched, because with two objects of one name the lookup
        // could hand back the wrong one. Being an ASSERT, it ends the whole test at the first
        // missing or doubled name, while the EXPECT checks below go on to the next row.
        ASSERT_EQ(Count(row.name), 1) << "exactly one object carries the name";
        GameObject& o = Object(row.name);
        EXPECT_EQ(o.tag, row.tag);
        EXPECT_EQ(o.activeSelf(), row.active);
        // Calling front on an empty list is undefined, so an object without children gives null
        // here.
        GameObject* first = o.children().empty() ? nullptr : o.children().front();
        // Turns a column value into the object to look at. Nowhere and Unchecked both give null,
        // and so does FirstChild on an object without children.
        auto at = [&](Where w) {
            return w == Where::Self ? &o : w == Where::FirstChild ? first : nullptr;
        };
        if (row.collider == Where::Nowhere) {
            EXPECT_FALSE(HasColliderBelow(o));
        }
        if (GameObject* holder = at(row.collider)) {
            const Collider* c = holder->GetComponent<Collider>();
            ASSERT_NE(c, nullptr) << "collider on " << holder->name;
            // Two checks read one column. Trigger, as on kitchenPoint, means a trigger that is
            // enabled; On means solid and enabled; Off, as on ToothPaste, means solid and disabled
            // until its step comes.
            EXPECT_EQ(c->isTrigger, row.state == Col::Trigger);
            EXPECT_EQ(c->enabled(), row.state != Col::Off);
        } else if (row.collider == Where::FirstChild) {
            // Reached when a row asks for the first child and there is none. Without this branch
            // the null holder would skip the collider check and the row would pass.
            ADD_FAILURE() << "no first child to carry the collider";
        }
        if (row.renderer != Where::Unchecked) {
            // Must be non-null here: Self always is, and FirstChild is when the object has a
            // child. The ASSERT keeps the next line from following a null pointer.
            GameObject* holder = at(row.renderer);
            ASSERT_NE(holder, nullptr);
            EXPECT_NE(holder->GetComponent<Renderer>(), nullptr) << "renderer on " << holder->name;
        }
    }
}

TEST_F(HouseSceneTest, TheLevelControllerRunsLevelOneWithEveryFieldOnItsObject) {
    // The controller's fields are of different types, some pointing to a GameObject and some to a
    // component on one. This turns either into the object, so that they can be compared alike. The
    // choice is made at compile time, because a GameObject needs no such step. A null component
    // pointer stays null and then fails the comparison.
    auto owner = [](auto* p) -> GameObject* {
        if constexpr (std::is_same_v<std::remove_cv_t<std::remove_pointer_t<decltype(p)>>,
                                     GameObject>)
            return p;
        else
            return p ? &p->gameObject() : nullptr;
    };
    // One field to check: its name for the failure message, a getter, and the object it must point
    // to. The getters are held as std::function because the fields have different pointer types
    // and could not share one member pointer type.
    struct Wire {
        const char* field;
        std::function<GameObject*(Level01&)> get;
        const char* name;
    };
// Writes the field name once and uses it both as text and as the member access, so the message
// cannot drift from the field that is checked. The object name is given separately because it
// sometimes differs, as with platekitchen, which points to BreadPlate. The lambda copies owner, so
// it does not depend on the local staying alive.
#define WIRE(field, name)                                             \
    {                                                                 \
#field, [owner](Level01 & l) { return owner(l.field); }, name \
    }
    // A field added to the controller is not picked up by itself; it needs a line here. An unset
    // field then shows up as null against a real object.
    const Wire wires[] = {
        WIRE(direcionalText, "direcionalText"),
        WIRE(nameText, "nameText"),
        WIRE(dialogueText, "dialogueText"),
        WIRE(dialoguePanel, "dialoguePanel"),
        WIRE(RewardPanel, "RewardPanel"),
        WIRE(button20, "button20"),
        WIRE(rewardBonusBtn, "rewardBonusBtn"),
        WIRE(gemsAnimation, "gemsAnimation"),
        WIRE(totalScoreTxt, "totalScoreTxt"),
        WIRE(levelEndPanel, "levelEndPanel"),
        WIRE(pausePanel, "pausePanel"),
        WIRE(checkInternetConnectionPanel, "checkInternetConnectionPanel"),
        WIRE(checkInternetConnectionPanelPlayer, "checkInternetConnectionPanelPlayer"),
        WIRE(MomCharacterController, "MomCharacterController"),
        WIRE(mapObjectPoint, "mapObjectPoint"),
        WIRE(nearBedRoomPoint, "nearBedRoomPoint"),
        WIRE(kitchenPoint, "kitchenPoint"),
        WIRE(fridgeCleaningPoint, "fridgeCleaningPoint"),
        WIRE(kidsRoomPoint, "kidsRoomPoint"),
        WIRE(kidsRoomSonPoint, "kidsRoomSonPoint"),
        WIRE(directionArrowBedRoom, "directionArrowBedRoom"),
        WIRE(directionArrowBathroom, "directionArrowBathroom"),
        WIRE(directionArrowKitchen, "directionArrowKitchen"),
        WIRE(directionArrowKidsRoom, "directionArrowKidsRoom"),
        WIRE(talkCameraBedroom, "talkCameraBedroom"),
        WIRE(motherConversatonCharacterBed, "motherConversatonCharacterBed"),
        WIRE(fatherConversatonCharacterBed, "fatherConversatonCharacterBed"),
        WIRE(potatoDragDropTask, "potatoDragDropTask"),
        WIRE(tomatoDragDropTask, "tomatoDragDropTask"),
        WIRE(fridgeCleaningTask, "fridgeCleaningTask"),
        WIRE(idleBoyKids, "idleBoyKids"),
        WIRE(idleGirlKids, "idleGirlKids"),
        WIRE(momDaughterAnimTask, "momDaughterAnimTask"),
        WIRE(momSonAnimTask, "momSonAnimTask"),
        WIRE(motherBrushTeethTask, "motherBrushTeethTask"),
        WIRE(handWashAnimTask, "handWashAnimTask"),
        WIRE(vegetableCuttingAnimTask, "vegetableCuttingAnimTask"),
        WIRE(toothPaste, "ToothPaste"),
        WIRE(basinTap, "BasinTap"),
        WIRE(carrotVegetable, "Carrot"),
        WIRE(breadRenderer1, "Bread"),
        WIRE(toasterRenderer, "Toaster"),
        WIRE(breadOnPlate, "breadOnPlate"),
        WIRE(breadInHand, "breadInHand"),
        WIRE(breadsOnToaster, "breadsOnToaster"),
        WIRE(breadsOnToaster1, "ToasterBread1"),
        WIRE(breadsOnToaster2, "ToasterBread2"),
        WIRE(breadOnPlate1, "breadOnPlate1"),
        WIRE(breadOnPlate2, "breadOnPlate2"),
        WIRE(kattleOnTable, "KattleOnTable"),
        WIRE(kattleOnHand, "kattleOnHand"),
        WIRE(kattleOnCoffeeMachine, "KattleOnCoffeeMachine"),
        WIRE(kattleOnCup, "kattleOnCup"),
        WIRE(coffeeMachine, "coffeeMachine"),
        WIRE(coffeeMakingLight, "coffeeMakingLight"),
        WIRE(sugarPotOnTable, "SugarPot"),
        WIRE(sugarPotOnCoffeeMachine, "sugarPotOnCoffeeMachine"),
        WIRE(coffeePotOnTable, "CoffeePot"),
        WIRE(coffeePotOnCoffeeMachine, "coffeePotOnCoffeeMachine"),
        WIRE(milkContainerOnTable, "MilkContainer"),
        WIRE(milkContainerOnCoffeeMachine, "milkContainerOnCoffeeMachine"),
        WIRE(coffeeCup, "coffeeCup"),
        WIRE(coffeeTexture, "coffeeTexture"),
        WIRE(cupKitchen, "cupKitchen"),
        WIRE(cupOnHand, "cupOnHand"),
        WIRE(cupPointOnTray, "CupPointOnTray"),
        WIRE(cupOnTray, "cupOnTray"),
        WIRE(platekitchen, "BreadPlate"),
        WIRE(plateOnHand, "plateOnHand"),
        WIRE(platePointOnTray, "PlatePointOnTray"),
        WIRE(plateOnTray, "plateOnTray"),
        WIRE(trayKitchen, "tray"),
        WIRE(trayOnHand, "trayOnHand"),
        WIRE(diningTableTrayPoint, "DiningTableTrayPoint"),
        WIRE(diningTray, "diningTray"),
        WIRE(FatherSittlingIdleCharacter, "FatherSittlingIdleCharacter"),
        WIRE(waterLevelSlider, "waterLevelSlider"),
        WIRE(foodLevelSlider, "foodLevelSlider"),
        WIRE(waterLowLevelIndicator, "waterLowLevelIndicator"),
        WIRE(foodLowLevelIndicator, "foodLowLevelIndicator"),
        WIRE(waterBottleTable, "Drinkable"),
        WIRE(waterInBottle, "waterInBottle"),
        WIRE(foodOnTable, "Sandwich"),
    };
#undef WIRE
    Level01& level = Level();
    // The scene's controller must be set to run level 1. This test therefore does not call
    // QuietLevel, which would set the index to 0.
    EXPECT_EQ(level.levelIndex, 1);
    for (const Wire& w : wires) {
        // Compares addresses and not names, so a field that points to the right kind of object in
        // the wrong place still fails.
        EXPECT_EQ(w.get(level), &Object(w.name)) << w.field;
    }
}

TEST_F(HouseSceneTest, EachDestinationPointRaisesItsFlagWhenThePlayerWalksIn) {
    // The script would take a raised flag as an arrival and move on to its next step, which could
    // switch the points or lower the flag before it is read.
    QuietLevel();
    RunFrames(2);
    // The flags are statics of the player class, so they are paired with the points by address.
    // Each point is told from the others by its tag, which the table above checks.
    const std::pair<const char*, bool*> points[] = {
        {"nearBedRoomPoint", &P::isNearBedPoint},           {"kitchenPoint", &P::isKitchen},
        {"fridgeCleaningPoint", &P::isFridgeCleaningPoint}, {"kidsRoomPoint", &P::isKidsroom},
        {"kidsRoomSonPoint", &P::isKidsroomSonPoint},
    };
    for (const auto& [name, flag] : points) {
        SCOPED_TRACE(name);
        // The points are hidden when the scene starts, and the script, which is stopped here,
        // would be what brings them out.
        Object(name).SetActive(true);
        // Read after the point is shown and before she is there. It proves that showing the point
        // does not raise the flag, and that none of the points visited earlier raised this one by
        // mistake.
        EXPECT_FALSE(*flag);
        ASSERT_EQ(Apply(game::ScriptTeleport{name}), "");
        // The trigger is noticed by the physics step, not by the teleport itself, so a few frames
        // have to pass before the flag can be read.
        RunFrames(3);
        EXPECT_TRUE(*flag);
    }
}

// Each prop is taken through the same steps: make it reachable, stand the player before it, aim,
// let one frame cast the ray, then read the two names the ray leaves behind.
TEST_F(HouseSceneTest, TheViewRayNamesEachUsablePropFromWhereThePlayerStands) {
    QuietLevel();
    struct Look {
        const char* object;
        Vec3 standAt;       // the player's body
        const char* upper;  // raycastHitObjectName, or nullptr for " "
        const char* hide;   // an object in front that the step has hidden by then
    };
    // The kitchen props stand along one counter, so they share the height and the z and differ
    // just in x: atCounter(10.6f) is (10.6, 0.95, 6.3).
    const Vec3 counter(0.f, 0.95f, 6.3f);
    auto atCounter = [&](float x) { return Vec3(x, counter.y, counter.z); };
    // Props tagged RaycastHitObject give their name in capitals, such as "BREAD"; the untagged
    // ones give a single space and are told apart by detectObjectName. The order of rows matters,
    // because what a row shows or hides stays that way for the rows after it: the tray has to come
    // before the two markers standing on it.
    const Look looks[] = {
        {"ToothPaste", {-8.4f, 0.95f, -12.6f}, nullptr, nullptr},
        {"BasinTap", {-8.4f, 0.95f, -12.6f}, nullptr, nullptr},
        {"Carrot", atCounter(10.6f), nullptr, nullptr},
        {"Bread", atCounter(4.3f), "BREAD", nullptr},
        {"Toaster", atCounter(5.2f), "TOASTER", nullptr},
        {"ToasterBread1", atCounter(5.2f), nullptr, nullptr},
        {"ToasterBread2", atCounter(5.2f), nullptr, "ToasterBread1"},
        {"KattleOnTable", atCounter(6.0f), nullptr, nullptr},
        {"SugarPot", atCounter(6.45f), nullptr, nullptr},
        {"CoffeePot", atCounter(6.8f), nullptr, nullptr},
        {"MilkContainer", atCounter(7.2f), nullptr, nullptr},
        {"CoffeeMachine", atCounter(7.0f), nullptr, nullptr},
        {"KattleOnCoffeeMachine", atCounter(7.0f), nullptr, nullptr},
        {"Cup", atCounter(7.7f), nullptr, nullptr},
        {"tray", atCounter(8.8f), nullptr, nullptr},  // before the markers that stand on it appear
        {"CupPointOnTray", atCounter(8.7f), nullptr, nullptr},
        {"PlatePointOnTray", atCounter(8.9f), nullptr, nullptr},
        {"BreadPlate", atCounter(4.3f), nullptr, "breadOnPlate"},
        {"Drinkable", {-0.4f, 0.95f, 0.5f}, "DRINKABLE", nullptr},
        {"Sandwich", {-0.8f, 0.95f, 0.5f}, "SANDWICH", nullptr},
        {"DiningTableTrayPoint", {-1.5f, 0.95f, 0.3f}, nullptr, nullptr},
        {"Fridge", {15.3f, 0.95f, 5.6f}, "FRIDGE", nullptr},
        {"Microwave", {12.5f, 0.95f, 6.2f}, "MICROWAVE", nullptr},
        {"BedRoom", {-16.6f, 0.95f, -8.0f}, "BEDROOM", nullptr},
        {"BathRoom", {-10.5f, 0.95f, -8.0f}, "BATHROOM", nullptr},
        {"KidsRoom", {-2.0f, 0.95f, -8.0f}, "KIDSROOM", nullptr},
        {"BabyRoom", {6.5f, 0.95f, -8.0f}, "BABYROOM", nullptr},
        {"StudyRoom", {13.0f, 0.95f, -8.0f}, "STUDYROOM", nullptr},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.object);
        // Make the prop reachable as its step would: shown, with its collider on.
        GameObject& prop = Object(look.object);
        // Climbs from the prop up to its root, because an object that is switched on under a
        // switched-off parent is still out of the scene. ToasterBread1, for one, is on by its own
        // switch but sits in the hidden breadsOnToaster.
        for (GameObject* o = &prop; o; o = o->parent())
            o->SetActive(true);
        // Several props, such as BasinTap and Carrot, start with their collider off, and the ray
        // would pass straight through them. Props without a collider of their own are left as they
        // are.
        if (auto* c = prop.GetComponent<Collider>()) c->SetEnabled(true);
        if (look.hide) Object(look.hide).SetActive(false);
        // She is placed before the aim, since the direction to the prop depends on where she
        // stands. Two frames let the body come to rest there, so that the view does not shift
        // after aiming.
        PlacePlayer(look.standAt);
        RunFrames(2);
        ASSERT_EQ(Apply(game::ScriptAim{look.object}), "");
        // The aim just turns the view; the names are set when the next frame casts the ray.
        RunFrames(1);
        EXPECT_EQ(game::DetectObject::detectObjectName, std::string(look.object));
        // With nothing to name, the player's static holds one space, not an empty string and not
        // the missing value it has after a reset.
        EXPECT_EQ(P::raycastHitObjectName, std::string(look.upper ? look.upper : " "));
        EXPECT_TRUE(Object("ActionButton").activeSelf())
            << "every usable prop offers the action button";
    }
}

TEST_F(HouseSceneTest, RoomDoorsSwingIntoTheirRoomsAndTheBedroomDoorStartsOpen) {
    QuietLevel();
    // Each door's panel centre (its collider's centre) before and after one press.
    const char* doors[] = {"BedRoom", "BathRoom", "KidsRoom", "BabyRoom", "StudyRoom"};
    for (const char* name : doors) {
        SCOPED_TRACE(name);
        GameObject& door = Object(name);
        // The door's own position is its hinge, which does not move when the door turns. The
        // centre of its collider does, so that is what tells open from closed.
        const Vec3 hinge = door.transform().position();
        // She stands in the corridor, 2 units before the doorway at z -10, and 0.6 to the side of
        // the hinge so that she faces the panel and not its edge.
        PlacePlayer({hinge.x + 0.6f, 0.95f, -8.0f});
        RunFrames(2);
        ASSERT_EQ(Apply(game::ScriptAim{name}), "");
        RunFrames(1);
        const Vec3 before = game::ObjectCenter(door);
        // This is the call behind the action button. It acts on what the view ray last named, so
        // the aim and one frame have to come before it.
        Get<P>("MomCharacterController").StartAction();
        RunFrames(1);
        const Vec3 after = game::ObjectCenter(door);
        // One press toggles the door. The bedroom door starts open, so for it the press closes and
        // the earlier centre is the open one; for the other four it is the other way round.
        const bool startsOpen = std::string(name) == "BedRoom";
        const Vec3 open = startsOpen ? before : after;
        const Vec3 closed = startsOpen ? after : before;
        // The two positions are a quarter turn apart. For a panel 1.2 wide, the closed centre lies
        // 0.6 from the hinge along x at z -10, and the open centre lies at the hinge's x and z
        // -10.6. A door swinging the wrong way would end at -9.4 and fail the check for the open
        // one.
        EXPECT_NEAR(closed.z, -10.f, 0.05f) << "closed, the panel fills the doorway";
        EXPECT_GT(std::abs(closed.x - hinge.x), 0.5f);
        EXPECT_LT(open.z, -10.5f) << "open, it stands inside the room, not in the corridor";
        EXPECT_NEAR(open.x, hinge.x, 0.05f);
    }
}

TEST_F(HouseSceneTest, TheFridgeDoorOpensOutwardsAndCarriesTheRubbingTask) {
    // The fridge opens towards the player, the other way from the room doors, and stays open for
    // the second half of the test, which looks at the dirt on the door in its opened position.
    QuietLevel();
    GameObject& door = Object("Fridge");
    PlacePlayer({15.3f, 0.95f, 5.6f});
    RunFrames(2);
    ASSERT_EQ(Apply(game::ScriptAim{"Fridge"}), "");
    RunFrames(1);
    // Taken after the aim and before the press, since there is no later moment in this test at
    // which the door is shut.
    const Vec3 closed = game::ObjectCenter(door);
    Get<P>("MomCharacterController").StartAction();
    RunFrames(1);
    const Vec3 open = game::ObjectCenter(door);
    EXPECT_LT(open.z, closed.z - 0.3f) << "the door swings towards the kitchen";
    // A turn about a vertical axis leaves the height of the centre unchanged. A hinge laid the
    // wrong way would tip the door, and the centre would rise or sink.
    EXPECT_NEAR(open.y, closed.y, 0.01f) << "about a vertical axis";

    // The dirt and its camera hang on the door, so the task shows the door wherever it stands.
    GameObject& task = Object("fridgeCleaningTask");
    task.SetActive(true);
    RunFrames(1);
    // The rubbing and the counter that measures it must sit on the same object, which is why both
    // are looked up on FridgeDirt.
    auto* dirt = Object("FridgeDirt").GetComponent<RubToClean>();
    ASSERT_NE(dirt, nullptr);
    EXPECT_NE(Object("FridgeDirt").GetComponent<ChannelCounter>(), nullptr);
    ASSERT_NE(dirt->cam, nullptr);
    // The rubbing has to use the task's own camera: a touch turned into a ray through the player's
    // camera would land somewhere else than the picture on the screen shows.
    EXPECT_EQ(&dirt->cam->gameObject(), &Object("FridgeCam"));
    const Vec3 toDirt = glm::normalize(Object("FridgeDirt").transform().position() -
                                       dirt->cam->transform().position());
    // Both vectors have length 1, so the dot product is the cosine of the angle between them. More
    // than 0.95 means that the dirt lies within about 18 degrees of the middle of the camera's
    // view.
    EXPECT_GT(glm::dot(toDirt, dirt->cam->transform().forward()), 0.95f);
}

TEST_F(HouseSceneTest, TaskScenesBringTheirOwnCamerasAndTheDragTasksTheirVegetables) {
    // These scenes are still switched off here, so the checks are on how they are built, not on
    // what happens when they run. A new task scene with a camera belongs in this list.
    const char* scenes[] = {
        "talkCameraBedroom",        "motherBrushTeethTask", "handWashAnimTask",
        "vegetableCuttingAnimTask", "momDaughterAnimTask",  "momSonAnimTask",
        "fridgeCleaningTask",       "potatoDragDropTask",   "tomatoDragDropTask"};
    const float playerDepth = Object("MainCamera").GetComponent<Camera>()->depth;
    for (const char* name : scenes) {
        SCOPED_TRACE(name);
        auto* cam = Object(name).GetComponentInChildren<Camera>();
        ASSERT_NE(cam, nullptr);
        // The greater depth puts the task's picture over the player's, and the full viewport of 0,
        // 0, 1, 1 leaves no strip of the player's view beside it.
        EXPECT_GT(cam->depth, playerDepth);
        EXPECT_EQ(cam->viewport, Vec4(0, 0, 1, 1));
    }
    for (const char* task : {"potatoDragDropTask", "tomatoDragDropTask"}) {
        SCOPED_TRACE(task);
        GameObject& t = Object(task);
        auto* drag = t.GetComponentInChildren<game::MoveObect>();
        ASSERT_NE(drag, nullptr);
        // Has to be the same tag that the vegetables carry, as counted below; with another tag the
        // drag would find nothing to pick up.
        EXPECT_EQ(drag->draggingTag, "MovingObject");
        ASSERT_NE(drag->cam, nullptr);
        EXPECT_EQ(drag->cam, t.GetComponentInChildren<Camera>())
            << "drags through the task's own camera";
        int items = 0;
        for (GameObject* c : t.children()) {
            // Looks at direct children and skips the camera, the basket and other pieces of the
            // task. Each vegetable needs a body to be moved and to fall, and a collider to be
            // picked up and to reach the sensor.
            if (c->tag != "MovingObject") continue;
            ++items;
            EXPECT_NE(c->GetComponent<Rigidbody>(), nullptr);
            EXPECT_NE(c->GetComponent<Collider>(), nullptr);
        }
        // Six is the total that the count beside the task shows, so with fewer vegetables the task
        // could not be finished. More are allowed.
        EXPECT_GE(items, 6);
    }
    EXPECT_EQ(Object("BasketSensorVolume").GetComponent<game::BasketSensor>() != nullptr, true);
}

// The player drags through the task's camera while the rig is hidden; a straight drag from each
// vegetable to the mark above the basket must land it there and count it once.
TEST_F(HouseSceneTest, SixVegetablesDraggedThroughTheTaskCameraCountSix) {
    QuietLevel();
    for (const char* task : {"potatoDragDropTask", "tomatoDragDropTask"}) {
        SCOPED_TRACE(task);
        // Both tasks count in the same static, so without this the tomatoes would start from the 6
        // that the potatoes left.
        game::BasketSensor::objectCounterInBasket = 0;
        Object("MomCharacterController").SetActive(false);
        Object(task).SetActive(true);
        // Kept for the whole task, because a drag goes on over many frames and its progress lives
        // in the driver.
        game::ScriptDriver driver(*engine_);
        // Steps the game as a scripted run does: first clear what covers the input, then let the
        // driver feed the frame, then run it. The overlay is checked on each frame because it can
        // come up in the middle of a drag and would swallow the rest of it.
        auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) {
                // The app-open ad comes after 15 s and owns the input until the player closes it.
                if (engine_->Ads().Overlay()) engine_->Ads().PressClose();
                driver.BeforeFrame();
                RunFrames(1);
            }
        };
        frames(20);  // the vegetables settle on the island
        ASSERT_NE(driver.ViewCamera(), nullptr);
        // The driver turns object positions into touches through this camera. If it took another
        // one, the touches would miss the vegetables, so this is settled before the first drag.
        EXPECT_EQ(driver.ViewCamera(), Object(task).GetComponentInChildren<Camera>());
        // The vegetables are numbered from 1, so the drags go to Potato1 up to Potato6, and then
        // to Tomato1 up to Tomato6.
        const std::string item = std::string(task) == "potatoDragDropTask" ? "Potato" : "Tomato";
        for (int i = 1; i <= 6; ++i) {
            ASSERT_EQ(
                driver.Apply({0, game::ScriptDrag{item + std::to_string(i), "BasketTop", 1.f}, 0}),
                "");
            // Long enough for the drag to end and for the released vegetable to drop from the mark
            // above the basket into the sensor before the count is read.
            frames(66);
            // Read after each drag and not just at the end, so that a vegetable counted twice
            // cannot make up for one that missed: after the third drag the count must be 3, no
            // more and no less.
            EXPECT_EQ(game::BasketSensor::objectCounterInBasket, i) << item << i;
        }
        // Puts this task's camera away again, so that the next round's check on the view camera
        // finds the one of its own task.
        Object(task).SetActive(false);
    }
}

TEST_F(HouseSceneTest, TheHusbandLiesAtHisFixedPlaceWithHisAnimatorOff) {
    GameObject& husband = Object("fatherConversatonCharacterBed");
    const Vec3 at = husband.transform().position();
    // The distance covers the three axes at once, with a tolerance just wide enough for float
    // rounding.
    EXPECT_NEAR(glm::distance(at, Vec3(-17.96f, 0.26f, -19.59f)), 0.f, 1e-4f);
    auto* anim = husband.GetComponent<Animator>();
    ASSERT_NE(anim, nullptr);
    EXPECT_FALSE(anim->enabled());
    // Switched on (as the talks do), he stirs; switched off, he lies as before.
    const Quat rest = Object("fatherConversatonCharacterBed").transform().rotation();
    // Found by its full path, which also fixes where the body part sits under the husband. The
    // upper body is watched because the animation turns it while the husband himself stays put.
    GameObject* upper =
        engine_->ActiveScene()->Find("House/Bedroom/fatherConversatonCharacterBed/Body/Upper");
    ASSERT_NE(upper, nullptr);
    const Quat lying = upper->transform().localRotation();
    anim->SetEnabled(true);
    RunSeconds(0.5);
    // Multiplying by the inverse of the lying pose leaves just the turn made since then, and its
    // angle is 0 when nothing moved. 0.2 radians is about 11 degrees, clearly more than rounding.
    EXPECT_GT(glm::angle(upper->transform().localRotation() * glm::inverse(lying)), 0.2f);
    anim->SetEnabled(false);
    // No frame is run after the switch-off, so the animator has to put the pose back at once, as
    // it is disabled, and not at its next update.
    EXPECT_NEAR(glm::angle(upper->transform().localRotation() * glm::inverse(lying)), 0.f, 1e-4f);
    // His root must not have turned either: the animation may move the parts of the body, but his
    // place on the bed is fixed by the scene.
    EXPECT_NEAR(glm::angle(husband.transform().rotation() * glm::inverse(rest)), 0.f, 1e-4f);
}

}  // namespace

namespace {

// The baked light: what a table top, a seat or a counter hangs over is darker than what is
// open to the room; lamps shine and big floors are lit by the room.
TEST_F(HouseSceneTest, PiecesUnderAnOverhangAreBakedDarkerThanOpenOnes) {
    // Reads the darkening stored with the renderer: 0 means fully open to the room, and larger
    // values mean darker. It follows the renderer without a check, so a name passed in has to
    // belong to an object that has one.
    auto occlusion = [&](const char* name) {
        return Object(name).GetComponent<Renderer>()->occlusion;
    };
    EXPECT_GT(occlusion("DiningTableLeg0"), 0.2f);
    EXPECT_GT(occlusion("DiningChairSWLeg0"), 0.2f);
    // Compared exactly, because a piece that is open, shining or a big floor must get no darkening
    // at all, not just a little.
    EXPECT_EQ(occlusion("DiningTableTop"), 0.f);
    EXPECT_EQ(occlusion("KitchenFloor"), 0.f);
    EXPECT_EQ(occlusion("FloorLampShade"), 0.f) << "a lamp shines";
    // Compared with the table leg instead of a fixed number, so the strength of the bake can be
    // tuned as long as the cabinet stays the lighter of the two.
    EXPECT_LT(occlusion("CounterBase"), occlusion("DiningTableLeg0"))
        << "a tall cabinet's front stays open to the room";
}

}  // namespace
