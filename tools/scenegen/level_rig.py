"""What every level scene has, the prefab `LevelRig` that it includes: the player rig with its
controls and carried things, the minimap, the managers, the canvas and the store; and the Level01
fields that every level wires (the core, the needs meters, the baby). A level module
(level01.py, level02.py, ...) adds its own wiring and UI and calls `level_objects`."""
import figures as fig
import guidance
import hands
import includes
import menus
import store
from dsl import (FULL, animator, box, button, camera, center, clip, group, icon, image, obj, part, rect, text,
                 track)
from house import BREAD, TOAST, WHITE, LIGHT_WOOD

PLAYER_START = (-8.0, 0.85, -8.0)  # in the corridor, facing west towards the bedroom; standing:
# the capsule (1.7 high) rests on the floor at y 0
RIG = "MomCharacterController"
EYE = RIG + "/MainCamera"

# Level01 field -> the object it references (by name; paths are looked up in the built tree).
# Objects that the game compares by name carry that name; the others are named after the field.
# These are wired in every level of the house; each level module adds its own.
CORE_OBJECTS = {
    # core
    "direcionalText": "direcionalText", "nameText": "nameText", "dialogueText": "dialogueText",
    "dialoguePanel": "dialoguePanel", "RewardPanel": "RewardPanel", "button20": "button20",
    "rewardBonusBtn": "rewardBonusBtn", "gemsAnimation": "gemsAnimation", "totalScoreTxt": "totalScoreTxt",
    "levelEndPanel": "levelEndPanel", "pausePanel": "pausePanel",
    "checkInternetConnectionPanel": "checkInternetConnectionPanel",
    "checkInternetConnectionPanelPlayer": "checkInternetConnectionPanelPlayer",
    "MomCharacterController": RIG, "mapObjectPoint": "mapObjectPoint",
    # needs meters and the baby (levels that do not run them leave them be)
    "waterLevelSlider": "waterLevelSlider", "foodLevelSlider": "foodLevelSlider",
    "babyFoodLevelSlider": "babyFoodLevelSlider", "waterLowLevelIndicator": "waterLowLevelIndicator",
    "foodLowLevelIndicator": "foodLowLevelIndicator", "babyFoodLowIndicator": "babyFoodLowIndicator",
    "waterBottleTable": "Drinkable", "waterInBottle": "waterInBottle", "foodOnTable": "Sandwich",
    "babyAnimator": "BabyOnCradle", "babyCollider": "BabyCollider", "pacifierOnTable": "Pacifier",
    "pacifierOnHand": "pacifierOnHand", "pacifierInMouth": "pacifierInMouth", "babyCradle": "Cradle",
    "babyOnHand": "babyOnHand", "BabyOnCradle": "BabyOnCradle",
}


# --- the player rig ----------------------------------------------------------------------

def hand_items(extra=()):
    """What the mother carries, in the lower right of the view; no colliders (they would stop the
    view ray). `extra`: a level's own carried things."""
    at = (0.26, -0.28, 0.55)
    kettle = group("kattleOnHand", at, active=False, children=[
        part("HandKettleBody", "Cylinder", (0, 0, 0), (0.15, 0.18, 0.15), [0.35, 0.3, 0.28, 0.9]),
        box("HandKettleHandle", (0.09, 0.01, 0), (0.03, 0.12, 0.03), [0.1, 0.1, 0.12, 1])])
    bread = group("breadInHand", at, active=False, children=[box("HandBread", (0, 0, 0), (0.22, 0.1, 0.13), BREAD)])
    cup = group("cupOnHand", at, active=False, children=[
        part("HandCup", "Cylinder", (0, 0, 0), (0.09, 0.1, 0.09), WHITE),
        part("HandCoffee", "Cylinder", (0, 0.046, 0), (0.076, 0.008, 0.076), [0.35, 0.2, 0.1, 1])])
    plate = group("plateOnHand", at, active=False, children=[
        part("HandPlate", "Cylinder", (0, 0, 0), (0.26, 0.02, 0.26), WHITE),
        box("HandToastA", (-0.03, 0.015, 0), (0.12, 0.015, 0.12), TOAST),
        box("HandToastB", (0.04, 0.03, 0.01), (0.12, 0.015, 0.12), TOAST)])
    tray = group("trayOnHand", (0, -0.32, 0.62), active=False, children=[
        part("HandTray", "RoundedBox", (0, 0, 0), (0.5, 0.02, 0.36), [0.3, 0.58, 0.68, 1]),
        part("HandTrayCup", "Cylinder", (-0.12, 0.06, 0), (0.09, 0.1, 0.09), WHITE),
        part("HandTrayPlate", "Cylinder", (0.1, 0.02, 0), (0.26, 0.02, 0.26), WHITE),
        box("HandTrayToast", (0.1, 0.04, 0), (0.12, 0.015, 0.12), TOAST)])
    pacifier = group("pacifierOnHand", at, active=False, children=[
        part("HandPacifier", "Sphere", (0, 0, 0), (0.08, 0.06, 0.08), [0.4, 0.75, 0.95, 1])])
    baby = group("babyOnHand", (0, -0.42, 0.6), active=False, children=[fig.baby("HeldBaby", (0, 0, 0), rot=(0, 90, 0))])
    fish = group("fishPlateOnHand", at, active=False, children=[
        part("HandFishPlate", "Cylinder", (0, 0, 0), (0.26, 0.02, 0.26), WHITE),
        part("fishOnHandPlate", "Sphere", (0, 0.03, 0), (0.2, 0.05, 0.09), [0.85, 0.55, 0.45, 1])])
    disc = group("cdOnHand", at, active=False, children=[
        part("HandDisc", "Cylinder", (0, 0, 0), (0.14, 0.01, 0.14), [0.75, 0.9, 0.98, 1], rot=(60, 0, 0))])
    remote = group("dvdRemoteOnHand", at, active=False, children=[
        box("HandRemote", (0, 0, 0), (0.06, 0.03, 0.18), [0.1, 0.1, 0.12, 1])])
    phone = group("mobileOnhand", at, active=False, children=[
        box("HandPhone", (0, 0.02, 0), (0.08, 0.15, 0.012), [0.2, 0.22, 0.3, 1], rot=(-20, 0, 0)),
        box("HandPhoneScreen", (0, 0.02, -0.007), (0.068, 0.13, 0.002), [0.4, 0.7, 0.95, 1], rot=(-20, 0, 0))])
    return group("HandItems", children=hands.held_in_hands([kettle, bread, cup, plate, tray, pacifier, baby, fish,
                                                             disc, remote, phone] + list(extra), EYE + "/Hand"))


def player_controls():
    """The player's own controls on a canvas of the rig: hidden with the rig whenever the player is
    frozen (a chore, a talk, the reward panel), so a finger then reaches the chore instead (the
    rubbing, the dragging)."""
    controls = [
        # Under everything else: a finger anywhere that no control takes turns the view.
        image("LookPad", FULL, [0, 0, 0, 0], extra=[{"type": "LookPad", "viewCamera": EYE,
                                                     "ignoreTags": ["MovingObject", "MovingCloth", "MovingShoe"]}]),
        obj("MovementStick", comps=[rect([0, 0], [0, 0], [0.5, 0.5], [150, 150], [200, 200]),
                                    {"type": "Image", "color": [1, 1, 1, 0.22], "cornerRadius": 100},
                                    {"type": "MovementStick"}],
            children=[image("MovementStickKnob", center([0, 0], [84, 84]), [1, 1, 1, 0.5], 42, raycast=False)]),
        obj("JumpButton", comps=[rect([1, 0], [1, 0], [1, 0], [-210, 40], [100, 100]),
                                 {"type": "Image", "color": [1, 1, 1, 0.3], "cornerRadius": 50}, {"type": "JumpButton"}],
            children=[icon("JumpIcon", rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-40, -40]), "Jump")]),
        text("objectNameText", rect([0.5, 0.5], [0.5, 0.5], [0.5, 1], [0, -40], [500, 40]), " ", 24),
        image("Crosshair", center([0, 0], [8, 8]), [1, 1, 1, 0.8], 4, raycast=False),
        menus.with_click(button("ActionButton", rect([1, 0], [1, 0], [1, 0], [-40, 150], [150, 150]), "",
                                "RigidbodyFirstPersonController.StartAction", [0.95, 0.55, 0.35, 0.95], target=RIG,
                                active=False, icon_shape="Use")),
    ]
    return obj("PlayerControls", comps=[{"type": "Canvas", "sortOrder": -1}, {"type": "RectTransform"}],
               children=controls)


def player_rig(start=(PLAYER_START, (0, -90, 0)), carried=()):
    cam = EYE
    eye = obj("MainCamera", (0, 0.6, 0), comps=[
        {"type": "Camera", "fieldOfView": 60, "depth": 0, "nearClip": 0.05},
        {"type": "DetectObject", "fpsCam": cam, "objectNameText": RIG + "/PlayerControls/objectNameText",
         "ActionButton": RIG + "/PlayerControls/ActionButton"},
        {"type": "MoveObect", "draggingTag": "MovingObject", "cam": cam},
        {"type": "MoveObect", "draggingTag": "MovingCloth", "cam": cam},
        {"type": "MoveObect", "draggingTag": "MovingShoe", "cam": cam}],
        children=[hands.first_person_hands(), hand_items(carried)])
    marker = group("PlayerMapMarker", (0, 2.6, 0), [
        part("PlayerMapDot", "Cylinder", (0, 0, 0), (0.9, 0.05, 0.9), [0.2, 0.55, 1.0, 1]),
        box("PlayerMapNose", (0, 0, 0.6), (0.3, 0.05, 0.5), [0.2, 0.55, 1.0, 1])])
    return obj(RIG, start[0], start[1], None, [
        {"type": "CapsuleCollider", "radius": 0.35, "height": 1.7},
        {"type": "Rigidbody", "mass": 10},
        {"type": "RigidbodyFirstPersonController", "cam": cam, "handMoveAnim": cam + "/Hand"}],
        [eye, marker, player_controls()])


# --- minimap ---------------------------------------------------------------------------------

MAP_VIEWPORT = [0.79, 0.57, 0.2, 0.31]


HOUSE_MAP = ((-5.0, 50.0, -9.0), 41)  # where the map's camera hangs, and its field of view


def minimap(view=HOUSE_MAP):
    cam = obj("MinimapCamera", view[0], (90, 0, 0), None, [
        {"type": "Camera", "fieldOfView": view[1], "depth": 1, "viewport": MAP_VIEWPORT, "farClip": 80,
         "background": [0.55, 0.72, 0.42, 1]},
        {"type": "Minimap", "mapCam": "MinimapCamera"}])
    # The marker the steps move (MapPointSet); its disc floats above the walls, where only the
    # map sees it.
    point = obj("mapObjectPoint", (-15.9, 1.0, -19.6), children=[
        part("MapMarker", "Sphere", (0, 3.2, 0), (1.2, 0.2, 1.2), [1.0, 0.35, 0.3, 1])])
    return [cam, point]


# --- UI ----------------------------------------------------------------------------------------

DARK = [0.12, 0.1, 0.14, 0.72]
ORANGE = [0.95, 0.55, 0.35, 1]
GREEN = [0.4, 0.7, 0.45, 1]


def meter(name, shape, y, fill, indicator, active=None):
    bar = obj(name, active=active, comps=[
        rect([0, 1], [0, 1], [0, 1], [96, y], [170, 24]),
        {"type": "Bar", "value": 1, "minValue": 0, "maxValue": 1, "fillColor": fill,
         "color": [0.15, 0.12, 0.16, 0.65], "raycastTarget": False}],
        children=[image(name + "Badge", rect([0, 0.5], [0, 0.5], [1, 0.5], [-8, 0], [34, 34]), [1, 1, 1, 0.92], 17,
                        raycast=False, children=[icon(name + "Icon", rect([0, 0], [1, 1], [0.5, 0.5], [0, 0],
                                                                            [-8, -8]), shape, fill)])])
    low = image(indicator, rect([0, 1], [0, 1], [0, 1], [272, y + 3], [30, 30]), [0.9, 0.2, 0.2, 0.95], 15,
                active=False, raycast=False, children=[text(indicator + "Mark", FULL, "!", 22, bold=True),
                                                       guidance.low_hint(indicator)])
    return [bar, low]


def gems():
    """Three cut gems that swell, then fly up to the score in the corner, one after the other,
    while a reward is collected (UI clips)."""
    colours = [[0.3, 0.8, 0.98, 1], [0.45, 0.92, 0.5, 1], [0.98, 0.45, 0.6, 1]]
    children, tracks = [], []
    # From the panel's middle to the score panel in the top right corner (reference pixels).
    to_score = (520, 330)
    for i, (x, colour) in enumerate(zip((-70, 0, 70), colours)):
        name = "Gem" + "ABC"[i]
        children.append(icon(name, center([x, -20], [64, 64]), "Gem", colour))
        delay = i * 0.18
        tracks.append(track(name, "anchoredPosition",
                            [(0, (0, 0)), (0.35 + delay, (0, 8)), (1.1 + delay, (to_score[0] - x, to_score[1])),
                             (1.8, (to_score[0] - x, to_score[1]))]))
        tracks.append(track(name, "sizeDelta", [(0, (0, 0)), (0.35 + delay, (16, 16)), (1.1 + delay, (-30, -30)),
                                                (1.8, (-30, -30))]))
    return image("gemsAnimation", center([0, 40], [220, 120]), [1, 1, 1, 0], active=False, raycast=False,
                 extra=[animator([clip("Rise", tracks)])], children=children)


def reward_show():
    """The reward itself in the panel's middle: a big gem and the amount a collect gives."""
    return obj("RewardShow", comps=[center([0, -5], [300, 120])], children=[
        icon("RewardGem", center([-70, 0], [104, 104]), "Gem", [0.3, 0.8, 0.98, 1]),
        text("RewardAmount", center([60, 0], [150, 100]), "20", 72, "MiddleLeft", [0.5, 0.25, 0.15, 1], True)])


def canvas():
    """The main canvas as every level has it; a level adds its meters and panels after the HUD
    and sets the level-end panel's words (overrides)."""
    # The map's frame is drawn round the map's own view by the renderer, so it goes with the map.
    hint = image("HintPanel", rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -14], [880, 58]), DARK, 18,
                 children=[text("direcionalText", FULL, "", 28)], raycast=False)
    hint["components"][1]["hideWhenTextEmpty"] = True
    hud = [
        hint,
        image("ScorePanel", rect([1, 1], [1, 1], [1, 1], [-16, -14], [170, 58]), [0.98, 0.78, 0.3, 0.96], 18,
              children=[icon("ScoreGem", rect([0, 0.5], [0, 0.5], [0, 0.5], [10, 0], [40, 40]), "Gem",
                             [0.3, 0.8, 0.98, 1]),
                        text("totalScoreTxt", rect([0, 0], [1, 1], [0.5, 0.5], [18, 0], [-40, 0]), "0", 30,
                             color=[0.25, 0.15, 0.05, 1], bold=True)], raycast=False),
        button("PauseButton", rect([0, 1], [0, 1], [0, 1], [16, -14], [64, 58]), "", "Level01.PauseGame",
               [0.35, 0.55, 0.75, 0.95], icon_shape="Pause"),
    ]
    dialogue = image("dialoguePanel", rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 24], [900, 170]),
                     [0.98, 0.95, 0.88, 0.96], 18, active=False, children=[
        text("nameText", rect([0, 1], [1, 1], [0, 1], [24, -10], [-48, 40]), "", 26, "MiddleLeft",
             [0.55, 0.25, 0.2, 1], True),
        text("dialogueText", rect([0, 0], [1, 1], [0.5, 0.5], [0, -14], [-48, -70]), "", 24, "UpperLeft",
             [0.2, 0.18, 0.2, 1]),
        menus.with_click(button("DialogueNextButton", rect([1, 0], [1, 0], [1, 0], [-16, 14], [130, 50]), "Next",
                                "Level01.ButtonCunter"))])
    reward = image("RewardPanel", center([0, 0], [560, 380]), [0.99, 0.93, 0.8, 1], 18, active=False, children=[
        text("RewardTitle", rect([0, 1], [1, 1], [0.5, 1], [0, -20], [0, 60]), "Well done!", 40,
             color=[0.5, 0.25, 0.15, 1], bold=True),
        text("RewardSubtitle", rect([0, 1], [1, 1], [0.5, 1], [0, -78], [0, 36]), "Collect your reward", 24,
             color=[0.45, 0.3, 0.2, 1]),
        reward_show(),
        gems(),
        menus.with_click(button("button20", rect([0.5, 0], [0.5, 0], [0.5, 0], [-130, 30], [230, 70]), "Collect 20",
                                "Level01.CollectScore20")),
        menus.with_click(button("rewardBonusBtn", rect([0.5, 0], [0.5, 0], [0.5, 0], [130, 30], [230, 70]),
                                "Watch ad: 40", "Level01.CollectAdScore40", GREEN))])
    level_end = menus.level_end_panel("")
    pause = image("pausePanel", FULL, [0.08, 0.08, 0.12, 0.75], 0, active=False, children=[
        text("PauseTitle", center([0, 120], [600, 80]), "Paused", 52, bold=True),
        button("ResumeButton", center([0, 30], [300, 80]), "Resume", "Level01.ResumeGame", GREEN, icon_shape="Resume"),
        store.store_button(-60),
        button("HomeButton", center([0, -150], [300, 80]), "Home", "Level01.HomeMenu", icon_shape="Home"),
        guidance.controls_button()])
    offline = [
        image("checkInternetConnectionPanel", rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -84], [520, 50]),
              [0.75, 0.2, 0.2, 0.9], 18, active=False, raycast=False,
              children=[text("NoConnectionText", FULL, "No internet connection", 24)]),
        image("checkInternetConnectionPanelPlayer", rect([0, 0], [0, 0], [0, 0], [16, 270], [260, 44]),
              [0.75, 0.2, 0.2, 0.9], 18, active=False, raycast=False,
              children=[text("NoConnectionPlayerText", FULL, "Offline", 22)]),
    ]
    return obj("Canvas", comps=[{"type": "Canvas"}, {"type": "RectTransform"}],
               children=hud + [dialogue, reward, level_end, pause] + offline + [menus.loading_panel()])


def managers():
    return [
        obj("GameAdManager", comps=[{"type": "GameAdManager"}]),
    ] + menus.sound_players() + [
        obj("FrameRate", comps=[{"type": "TargetFPS"}]),
        menus.next_menu(),
    ]


STORE_COVERS = ["Canvas", RIG + "/PlayerControls", guidance.CANVAS]  # what the open store hides


def prefab():
    """assets/prefabs/LevelRig.json: what every level scene includes at its root, as the house
    has it: the player rig, the minimap, the managers, the canvas (without the needs meters and a
    level's own panels), the guidance every level shares and the store. Its references are paths from the scene root, where it is
    included: the buttons call the level's `Level`."""
    objects = [player_rig()] + minimap() + managers() + [canvas()] + guidance.rig_objects()
    paths = includes.index_paths(objects)
    return {"objects": objects + [{"include": "Store", "overrides": store.rig_overrides(paths, STORE_COVERS)}]}


def meters():
    """The needs meters of a level that runs them (the level table says which do)."""
    return (meter("waterLevelSlider", "Water", -86, [0.35, 0.65, 0.98, 1], "waterLowLevelIndicator") +
            meter("foodLevelSlider", "Food", -120, [0.98, 0.62, 0.3, 1], "foodLowLevelIndicator") +
            meter("babyFoodLevelSlider", "Baby", -154, [0.95, 0.5, 0.7, 1], "babyFoodLowIndicator", active=False))


def level_objects(level_index, wiring, end_text, extra_ui=(), overrides=None, place=None):
    """A level scene's root objects: its prefab (the house or the clinic), the rig included with
    the level's own changes, and the `Level` with the Level01 component; `wiring` is the Level01
    component's field -> path map, `extra_ui` the level's own panels on the canvas (after the
    meters, before the conversation panel), `overrides` its changes to the house. `place`, for a
    level away from the house: the prefab's name, the player's start (position, rotation), the
    map's view, whether the needs meters show, and extra carried things."""
    place = place or {}
    level = obj("Level", comps=[dict({"type": "Level01", "levelIndex": level_index}, **wiring)])
    prefab_name = place.get("prefab", "House")
    house = {"name": prefab_name, "prefab": prefab_name}
    if overrides:
        house["overrides"] = overrides
    rig = {}
    if "start" in place:
        pos, rot = place["start"]
        rig[RIG] = {"position": list(pos), "rotation": list(rot)}
    if place.get("carried"):
        rig[RIG + "/MainCamera/HandItems"] = {"children": list(place["carried"])}
    if "map" in place:
        at, fov = place["map"]
        rig["MinimapCamera"] = {"position": list(at)}
        rig["MinimapCamera:Camera"] = {"fieldOfView": fov}
    ui = (meters() if place.get("meters", True) else []) + list(extra_ui)
    if ui:
        rig["Canvas"] = {"children": ui, "childrenBefore": "dialoguePanel"}
    rig["Canvas/levelEndPanel/LevelEndSubtitle:Text"] = {"text": end_text}
    return [house, {"include": "LevelRig", "overrides": rig}, level]


def add_store_wearers(objects, paths):
    """Dresses the level's own wearers in the store's looks (the include's overrides)."""
    rig = next(o for o in objects if o.get("include") == "LevelRig")
    rig["overrides"].update(store.baby_overrides(paths))
