/*
 * Builds a whole test scene as JSON text and opens the controller's private routines to tests.
 * Small builders each return one object or component, and Level1SceneJson nests them into a single
 * list of objects. While it does so it fills a second JSON object, the wiring, which maps the
 * controller's field names to object paths and finally becomes the Level01 component itself. Names
 * therefore matter twice: a renamed object must keep its path in the wiring and its name in the
 * tests that look it up.
 */
#pragma once
// A small level-1 scene for tests: the controller's UI, every object the level-1 script and its
// chores reach (named and built as docs/level1-objects.md asks), a fridge surface to rub with
// its own camera, and the needs meters. The player rig is a bare object, so tests raise the
// player's flags themselves.

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "levels/Level01.h"
#include "platform/scene/GameObject.h"
#include "player/RigidbodyFirstPersonController.h"

namespace game {

/// Calls Level01's private chores and script for tests.
struct Level01TestAccess {
    // These forwarders compile only while Level01 names this struct as a friend, so a private
    // method that is renamed there has to be renamed here too.
    static void BabyManagement(Level01& l) { l.BabyManagement(); }
    static void keepBabyOnCradle(Level01& l) { l.keepBabyOnCradle(); }
    static void CleaningCalculations(Level01& l) { l.CleaningCalculations(); }
    // Calls the routine on the level and hands the result to the level's own StartCoroutine, so it
    // advances with the frames a test runs, as it would when the script starts it.
    static void Start(Level01& l, engine::Routine (Level01::*routine)()) {
        l.StartCoroutine((l.*routine)());
    }
    using RoutineFn = engine::Routine (Level01::*)();
    // Tests can't name a private member themselves, so they fetch its pointer here and pass it on,
    // as in Start(level, BrushTeeth()).
    static RoutineFn BrushTeeth() { return &Level01::BrushTeethWaiting; }
    static RoutineFn HandWash() { return &Level01::HandWashWaiting; }
    static RoutineFn VegetableCut() { return &Level01::VegetableCutWaiting; }
    static RoutineFn Treadmill() { return &Level01::TreadmillRunWaiting; }
    static RoutineFn Shower() { return &Level01::ShowerCompleteWaiting; }
    static RoutineFn FaceWash() { return &Level01::FaceWashingWaiting; }
    static RoutineFn Perfume() { return &Level01::ApplyPerfumeWaiting; }
};

}  // namespace game

namespace testing_support {

using Json = nlohmann::json;

// The base of the other object builders: an active object with no components or children unless
// told otherwise. The active flag is the second argument here, but the third in Prop.
inline Json Obj(const std::string& name, bool active = true, Json components = Json::array(),
                Json children = Json::array()) {
    // Callers write {} for "no components", which arrives as a JSON null. It is turned into an
    // empty array so that the scene always holds a list under this key.
    if (components.is_null()) components = Json::array();
    Json o = {{"name", name}, {"active", active}, {"components", std::move(components)}};
    // The key is left out for a childless object, which keeps the scene text short.
    if (!children.empty()) o["children"] = std::move(children);
    return o;
}
inline Json RendererC() {
    return {{"type", "Renderer"}};
}
// Size 0.2 each way, with the enabled state left to the caller, since many props begin with their
// collider off and a test checks when it comes on.
inline Json BoxC(bool enabled) {
    return {{"type", "BoxCollider"}, {"enabled", enabled}, {"size", {0.2, 0.2, 0.2}}};
}
/// A prop with its renderer and a solid collider on itself.
/// Props stand well away from the fridge camera's view.
inline Json Away(Json o) {
    // Replaces any position set before. It is meant for top-level objects: on a child the 10
    // metres count from its parent. Props moved here share one point, which works because
    // Level1Fixture names what the player looks at and casts no ray.
    o["position"] = {0, -10, 0};
    return o;
}
// The first flag is the collider and the second the object, so Prop("breadOnPlate1", true, false)
// is a hidden prop that can be hit as soon as it is shown.
inline Json Prop(const std::string& name, bool colliderOn = false, bool active = true) {
    return Away(Obj(name, active, Json::array({RendererC(), BoxC(colliderOn)})));
}
/// A prop whose renderer (and optionally collider) sit on its first child.
inline Json PropWithChild(const std::string& name, const std::string& child, bool colliderOnChild,
                          bool active = true) {
    // Exactly one collider is made, on the parent or on the child, and it starts disabled in both
    // cases. A test that asks for its state must use the name of the object that carries it.
    Json own = colliderOnChild ? Json::array() : Json::array({BoxC(false)});
    Json kid =
        Obj(child, true,
            colliderOnChild ? Json::array({RendererC(), BoxC(false)}) : Json::array({RendererC()}));
    return Away(Obj(name, active, own, Json::array({kid})));
}
// A destination point: a hidden trigger that is recognised by its tag. Tag and name are separate
// arguments because they differ, as with nearBedRoomPoint and its tag NearBedPoint.
inline Json Point(const std::string& name, const std::string& tag) {
    // The third brace makes this a list with one component. With one pair fewer, the type and
    // isTrigger pairs would become the list's elements.
    Json o = Away(Obj(name, false, Json::array({{{"type", "BoxCollider"}, {"isTrigger", true}}})));
    o["tag"] = tag;
    return o;
}
inline Json UiObj(const std::string& name, bool active = true, Json extra = Json::array(),
                  Json children = Json::array()) {
    // The RectTransform comes first and the extra components follow it.
    Json comps = Json::array({{{"type", "RectTransform"}}});
    // Also accepts {} for `extra`: that is a JSON null, and a loop over it runs zero times.
    for (auto& c : extra)
        comps.push_back(c);
    return Obj(name, active, comps, std::move(children));
}
inline Json TextC() {
    return {{"type", "Text"}};
}

/// A rubbing task at x = `x`: its camera at the task's origin looking along +z at a dirty quad
/// 2 m away.
inline Json RubTask(const std::string& name, const std::string& cam, float x) {
    // The camera has no position of its own, so it sits at the task's origin and moves with the
    // task.
    Json camera = Obj(cam, true, Json::array({{{"type", "Camera"}, {"depth", 5}}}));
    // The camera path starts at the top of the scene, for example "ovenCleaningTask/OvenCam", so
    // the task has to stay a top-level object.
    Json dirt =
        Obj(name + "Dirt", true,
            Json::array({{{"type", "Renderer"}, {"mesh", "Quad"}},
                         {{"type", "BoxCollider"}, {"size", {1, 1, 0.02}}},
                         {{"type", "RubToClean"}, {"cam", name + "/" + cam}, {"resolution", 64}},
                         {{"type", "ChannelCounter"}}}));
    dirt["position"] = {0, 0, 2};
    // The box of size 1 becomes 1.2 m wide, 0.6 to each side. Level1Fixture strokes from -0.75 to
    // 0.75, so its rubs run over the edges and leave no dirty border.
    dirt["scale"] = {1.2, 1.2, 1};
    // Starts hidden, so that its camera doesn't draw or take part in rubbing before the chore
    // shows the task.
    Json task = Obj(name, false, {}, Json::array({camera, dirt}));
    // Callers space the tasks 100 m apart along x, with the fridge at 0, so that no camera has
    // another task's dirt close in front of it.
    task["position"] = {x, 0, 0};
    return task;
}

/// The test scene of levels 1 to 6: every object their scripts and chores reach. `levelIndex`
/// selects the script (1 to 6) or none (0).
inline std::string Level1SceneJson(int levelIndex = 1) {
    // Two results grow side by side: the list of scene objects, and the wiring that tells the
    // controller where each of its fields points.
    Json objects = Json::array();
    Json wiring = {{"type", "Level01"}, {"levelIndex", levelIndex}};
    // Wires `field` to the object at `path` (which is also added to the scene when `object`).
    auto add = [&](const std::string& field, Json object, const std::string& path = "") {
        // Without a path the object's own name is used, so the field toothPaste points to
        // "ToothPaste". The name has to be read before the next line moves the object away.
        wiring[field] = path.empty() ? object["name"].get<std::string>() : path;
        objects.push_back(std::move(object));
    };
    // For objects that are already in the scene as somebody's child: adding them again would put a
    // second copy at the top level.
    auto wire = [&](const std::string& field, const std::string& path) { wiring[field] = path; };

    // Pushed directly and not through add, because no controller field refers to it. The spy
    // counts ad requests in place of a real ad manager.
    objects.push_back(Obj("GameAdManager", true, Json::array({{{"type", "AdCallsSpy"}}})));
    // The field and the object have different names; tests ask for the sleeping or waking player
    // as "Player".
    add("MomCharacterController", Obj("Player"));
    add("mapObjectPoint", Obj("mapObjectPoint"));

    // The controller's UI.
    Json ui = Json::array();
    // The odd spelling is shared by the object, the wiring below and Level1Fixture::Hint, so it
    // can only be changed in all of them together.
    ui.push_back(UiObj("direcionalText", true, Json::array({TextC()})));
    ui.push_back(UiObj("totalScoreTxt", true, Json::array({TextC()})));
    // The buttons are active inside a hidden panel. Their own active flags are thus true from the
    // start, and a test can see a press turn them off.
    ui.push_back(UiObj(
        "RewardPanel", false, {},
        Json::array({UiObj("button20"), UiObj("rewardBonusBtn"), UiObj("gemsAnimation", false)})));
    ui.push_back(UiObj("pausePanel", false));
    ui.push_back(UiObj("levelEndPanel", false));
    ui.push_back(UiObj("dialoguePanel", false, {},
                       Json::array({UiObj("nameText", true, Json::array({TextC()})),
                                    UiObj("dialogueText", true, Json::array({TextC()}))})));
    ui.push_back(UiObj("checkInternetConnectionPanel", false));
    ui.push_back(UiObj("checkInternetConnectionPanelPlayer", false));
    // The meters' bars and their low-level signs all begin hidden, so a test that finds one shown
    // knows that the controller did it.
    ui.push_back(UiObj("waterLevelSlider", false, Json::array({{{"type", "Bar"}}})));
    ui.push_back(UiObj("foodLevelSlider", false, Json::array({{{"type", "Bar"}}})));
    ui.push_back(UiObj("babyFoodLevelSlider", false, Json::array({{{"type", "Bar"}}})));
    ui.push_back(UiObj("waterLowLevelIndicator", false));
    ui.push_back(UiObj("foodLowLevelIndicator", false));
    ui.push_back(UiObj("babyFoodLowIndicator", false));
    // The list `ui` is copied into the parent here, so anything added to it after this line would
    // not reach the scene.
    objects.push_back(
        Obj("UI", true, Json::array({{{"type", "Canvas"}}, {{"type", "RectTransform"}}}), ui));
    // Direct children of the UI object whose names equal their fields, so the path can be put
    // together from the name alone.
    for (const char* f :
         {"direcionalText", "totalScoreTxt", "RewardPanel", "pausePanel", "levelEndPanel",
          "dialoguePanel", "checkInternetConnectionPanel", "checkInternetConnectionPanelPlayer",
          "waterLevelSlider", "foodLevelSlider", "babyFoodLevelSlider", "waterLowLevelIndicator",
          "foodLowLevelIndicator", "babyFoodLowIndicator"})
        wire(f, std::string("UI/") + f);
    // Objects nested deeper need the whole path, with the panel between the UI object and the
    // child.
    wire("button20", "UI/RewardPanel/button20");
    wire("rewardBonusBtn", "UI/RewardPanel/rewardBonusBtn");
    wire("gemsAnimation", "UI/RewardPanel/gemsAnimation");
    wire("nameText", "UI/dialoguePanel/nameText");
    wire("dialogueText", "UI/dialoguePanel/dialogueText");

    // Destination points, arrows, the bedroom, the kids.
    add("nearBedRoomPoint", Point("nearBedRoomPoint", "NearBedPoint"));
    add("kitchenPoint", Point("kitchenPoint", "KitchenPoint"));
    add("fridgeCleaningPoint", Point("fridgeCleaningPoint", "FridgeCleaningPoint"));
    add("kidsRoomPoint", Point("kidsRoomPoint", "KidsRoomPoint"));
    add("kidsRoomSonPoint", Point("kidsRoomSonPoint", "KidsRoomSonPoint"));
    // Bare hidden objects are enough here: the script only has to switch them on and off, and each
    // is named after its field.
    for (const char* f :
         {"directionArrowBedRoom", "directionArrowBathroom", "directionArrowKitchen",
          "directionArrowKidsRoom", "talkCameraBedroom", "motherConversatonCharacterBed",
          "idleBoyKids", "idleGirlKids", "momDaughterAnimTask", "momSonAnimTask",
          "potatoDragDropTask", "tomatoDragDropTask", "motherBrushTeethTask", "handWashAnimTask",
          "vegetableCuttingAnimTask", "treadmillTask", "showerAnimTask", "facewashTask",
          "motherPerfumeTask"})
        add(f, Obj(f, false));
    // The father is in view from the start with his Animator off, while the mother's conversation
    // character in the loop above starts hidden.
    Json father = Obj("fatherConversatonCharacterBed", true,
                      Json::array({{{"type", "Animator"}, {"enabled", false}}}));
    father["position"] = {0, 0, 0};
    add("fatherConversatonCharacterBed", father);

    // Props of the timed chores.
    add("toothPaste", Prop("ToothPaste"));
    add("basinTap", Prop("BasinTap"));
    add("carrotVegetable", Prop("Carrot"));
    add("facewash", Prop("FaceWash"));
    add("perfume", Prop("Perfume"));

    // Toast.
    {
        Json bread = Obj("Bread", true, Json::array({RendererC(), BoxC(true)}));
        // The tag sits on the child that has the renderer and the collider, not on the plate
        // around it. Tagged objects are used through Level1Fixture::UseTagged, by their upper-case
        // name.
        bread["tag"] = "RaycastHitObject";
        add("breadOnPlate", Away(Obj("breadOnPlate", true, {}, Json::array({bread}))));
        wire("breadRenderer1", "breadOnPlate/Bread");
        Json toaster = Obj("Toaster", true, Json::array({RendererC(), BoxC(true)}));
        toaster["tag"] = "RaycastHitObject";
        add("toasterRenderer", Away(toaster));
        add("breadInHand", Obj("breadInHand", false));
        // The parent stays at the origin and only the breads are moved down, each by its own
        // position, so they still end up out of the fridge camera's view.
        add("breadsOnToaster", Obj("breadsOnToaster", false, {},
                                   Json::array({Prop("ToasterBread1"), Prop("ToasterBread2")})));
        wire("breadsOnToaster1", "breadsOnToaster/ToasterBread1");
        wire("breadsOnToaster2", "breadsOnToaster/ToasterBread2");
        // Hidden with the collider already on, so showing the bread is enough to make it usable.
        add("breadOnPlate1", Prop("breadOnPlate1", true, false));
        add("breadOnPlate2", Prop("breadOnPlate2", true, false));
    }
    // Coffee.
    add("kattleOnTable", PropWithChild("KattleOnTable", "kettleBody", false));
    // The parent and its child differ only in the first letter's case. The collider and the
    // renderer are on the child, "CoffeeMachine", so the capital matters in look-ups.
    add("coffeeMachine", PropWithChild("coffeeMachine", "CoffeeMachine", true));
    add("sugarPotOnTable", PropWithChild("SugarPot", "sugarBody", false));
    add("coffeePotOnTable", PropWithChild("CoffeePot", "coffeeBody", false));
    add("milkContainerOnTable", Prop("MilkContainer"));
    // Both flags are false: the collider goes on the parent, and the kettle stays hidden until it
    // is fitted to the machine.
    add("kattleOnCoffeeMachine",
        PropWithChild("KattleOnCoffeeMachine", "fittedBody", false, false));
    add("coffeeCup", PropWithChild("coffeeCup", "Cup", true));
    for (const char* f :
         {"kattleOnHand", "kattleOnCup", "sugarPotOnCoffeeMachine", "coffeePotOnCoffeeMachine",
          "milkContainerOnCoffeeMachine", "coffeeMakingLight", "coffeeTexture"})
        add(f, Obj(f, false));
    // Breakfast on the tray.
    add("cupKitchen", Obj("cupKitchen"));
    for (const char* f : {"cupOnHand", "cupOnTray", "plateOnHand", "plateOnTray", "trayOnHand",
                          "diningTray", "FatherSittlingIdleCharacter"})
        add(f, Obj(f, false));
    add("cupPointOnTray", Prop("CupPointOnTray", true, false));
    add("platePointOnTray", Prop("PlatePointOnTray", true, false));
    add("diningTableTrayPoint", Prop("DiningTableTrayPoint", true, false));
    // The object's name has nothing in common with its field; tests use "BreadPlate".
    add("platekitchen", Prop("BreadPlate"));
    add("trayKitchen", Prop("tray"));

    // The fridge: a camera at the origin looking along +z at a quad 2 m away.
    {
        // Much like RubTask, but it must stay at the scene's origin: RubTheFridge gives its
        // corners as fixed world points around (0, 0, 2), while RubRowByRow measures from the
        // camera and works for a task placed anywhere.
        Json cam = Obj("FridgeCam", true, Json::array({{{"type", "Camera"}, {"depth", 5}}}));
        Json dirt = Obj("FridgeDirt", true,
                        Json::array({{{"type", "Renderer"}, {"mesh", "Quad"}},
                                     {{"type", "BoxCollider"}, {"size", {1, 1, 0.02}}},
                                     {{"type", "RubToClean"},
                                      {"cam", "fridgeCleaningTask/FridgeCam"},
                                      {"resolution", 64}},
                                     {{"type", "ChannelCounter"}}}));
        dirt["position"] = {0, 0, 2};
        dirt["scale"] = {1.2, 1.2, 1};
        add("fridgeCleaningTask", Obj("fridgeCleaningTask", false, {}, Json::array({cam, dirt})));
    }

    // Level 2: the mangoes, the treadmill and shower points, the warm food, the oven.
    add("mangoDragDropTask", Obj("mangoDragDropTask", false));
    add("treadmillPoint", Point("treadmillPoint", "TreadmillPoint"));
    add("bathPoint", Point("bathPoint", "BathPoint"));
    add("ovenCleaningPoint", Point("ovenCleaningPoint", "OvenCleaningPoint"));
    add("ovenCleaningTask", RubTask("ovenCleaningTask", "OvenCam", 100));
    // The RotateObject component is present but disabled, so the plate stands still until the
    // component is switched on.
    add("ovenPlate",
        Away(Obj("OvenPlate", true,
                 Json::array(
                     {RendererC(), BoxC(false), {{"type", "RotateObject"}, {"enabled", false}}}))));
    add("ovenLight", Obj("ovenLight", false));
    add("fishPlateInFridge", Prop("FishPlateInFridge"));
    // Hidden and with its collider off, unlike the fish in the fridge, which is in view from the
    // start. So only one of the two plates shows at first.
    add("fishPlateInOven", Prop("FishPlateInOven", false, false));
    add("fishOnHandPlate", Obj("fishOnHandPlate", true, Json::array({RendererC()})));
    add("fishPlateOnHand", Obj("fishPlateOnHand", false));
    add("fishPlateOnDiningTable", Obj("fishPlateOnDiningTable", false));
    add("pizzaPlateInFridge", Prop("PizzaPlateInFridge"));
    add("pizzaPlateInOven", Prop("PizzaPlateInOven", false, false));
    add("sofaTablePoint", Prop("SofaTableServePoint", true, false));
    for (const char* f : {"pizzaPlateOnHand", "pizzaPlateSofaTable", "fatherIdleCharacterSofa"})
        add(f, Obj(f, false));
    // Level 3: the film, the television and the commode, the phone.
    add("cdOnTable", Prop("CDonTable"));
    add("DVDPlayer", Prop("DVD_Player"));
    {
        Json tray = Obj("dvdTray", true, {}, Json::array({Prop("CDinDVD")}));
        // Set by hand to the same place Away uses. The disc inside has its own offset of -10 as a
        // Prop, so it stands at -20 in the scene.
        tray["position"] = {0, -10, 0};
        add("dvdTray", tray);
        wire("cdInDVD", "dvdTray/CDinDVD");
    }
    add("dvdRemote", Prop("Remote"));
    // Hidden and with its collider off, so both must be switched on before the seat can be used.
    add("sofaSeatPointWatchingTv", Prop("SofaSeatPoint", false, false));
    for (const char* f :
         {"cdOnHand", "dvdRemoteOnHand", "tvVideo", "mobileOnhand", "mobileMusicPlayPanel"})
        add(f, Obj(f, false));
    add("tvCleaningPoint", Point("tvCleaningPoint", "TVcleaningPoint"));
    add("tvCleaningTask", RubTask("tvCleaningTask", "TvCam", 200));
    add("commodeCleanPoint", Point("commodeCleanPoint", "CommodeCleaningPoint"));
    add("commodeCleaningTask", RubTask("commodeCleaningTask", "CommodeCam", 300));
    add("mobileOnTable", Prop("Mobile"));
    add("MobileTapPoint", Point("MobileTapPoint", "MobileTapPoint"));
    // Level 4: the clinic.
    {
        Json entrance = Obj("FPSPlayerPos");
        // Away from the origin on every axis, so a test can tell a player moved to this spot from
        // one left at the default position.
        entrance["position"] = {3, 0.85, -4};
        add("FPSPlayerPos", entrance);
    }
    add("medicalReceptionPoint", Point("medicalReceptionPoint", "ReceptionPoint"));
    add("medicalDoctorPoint", Point("medicalDoctorPoint", "DoctorPoint"));
    add("medicalDoorPoint", Point("medicalDoorPoint", "MedicalDoorPoint"));
    for (const char* f : {"momReceptionConversation", "momDoctorConversation", "appoinmentOnHand",
                          "appoinmentOnDoctor"})
        add(f, Obj(f, false));
    add("appoinmentOnReception", Prop("DoctorAppoinmentOnReception", true, false));

    // Level 5: the photo frame, the shoes and clothes, the eggs.
    add("photoFrameCleaningPoint", Point("photoFrameCleaningPoint", "PhotoFramecleaningPoint"));
    // The last of the rubbing tasks; a further one needs an x of its own, such as 500.
    add("photoFrameCleaningTask", RubTask("photoFrameCleaningTask", "PhotoFrameCam", 400));
    add("shoeClothArrangePoint", Point("shoeClothArrangePoint", "ShoeClothArrangePoint"));
    add("shoeClothDragDropTask", Obj("shoeClothDragDropTask", false));
    add("eggDragDropTask", Obj("eggDragDropTask", false));

    // Needs meters.
    for (auto [f, n] :
         std::vector<std::pair<std::string, std::string>>{{"waterBottleTable", "Drinkable"},
                                                          {"waterInBottle", "waterInBottle"},
                                                          {"foodOnTable", "Sandwich"}})
        add(f, Obj(n, f == "waterBottleTable"));
    // Baby care.
    add("babyAnimator", Obj("Baby", true, Json::array({{{"type", "Animator"}}})));
    // A separate prop with its collider off, so the baby can't be picked by a look until that
    // collider is enabled.
    add("babyCollider", Prop("BabyCollider"));
    // The pacifier exists three times, and one copy shows at a time. It begins in the baby's
    // mouth, so this copy and the one in the hand start hidden.
    add("pacifierOnTable", Prop("Pacifier", true, false));
    add("pacifierOnHand", Obj("pacifierOnHand", false));
    add("pacifierInMouth", Obj("pacifierInMouth"));
    add("babyCradle", Prop("Cradle"));
    add("babyOnHand", Obj("babyOnHand", false));
    // The baby likewise begins as the "Baby" object, with the copies in the hand and on the cradle
    // hidden.
    add("BabyOnCradle", Obj("BabyOnCradle", false));

    // Comes after all the add and wire calls because the wiring is copied into the component here;
    // a field wired later would be lost.
    objects.push_back(Obj("Level", true, Json::array({wiring})));
    // Returned as text, since Start takes a scene in the same form as a handwritten one.
    return Json{{"objects", objects}}.dump();
}

}  // namespace testing_support
