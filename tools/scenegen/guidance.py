"""What tells a new player what to do in a level, besides the hints: the controls card of a first
start, the beacon at the step's destination, the counts beside the drag tasks, the glow and map
mark of a refill object while a meter wants it, the hint bar kept out of sight under the reward
and level-end panels, and the minimap that a tap shows larger. The level rig carries what every
level shares (`rig_objects`), and each level scene adds its own (`add_to_level`); the pause menu's
way back to the card is `controls_button`.
"""
import menus
from dsl import FULL, button, center, clip, group, image, obj, part, rect, swing, text

GUIDE = "Guidance"  # in the level rig
LEVEL_GUIDE = "LevelGuidance"  # a level's own
CANVAS = "GuidanceCanvas"
CARD = CANVAS + "/ControlsCardPanel"
BEACONS = 3  # destinations shown at once (a step may blink a few props together)

CARD_DARK = [0.12, 0.1, 0.16, 0.86]
GOLD = [1.0, 0.82, 0.32, 1]
CREAM = [1, 0.93, 0.82, 1]

KEYS_LINES = [
    ("Walk", "W A S D or the arrow keys"),
    ("Look", "hold the right mouse button and move"),
    ("Use", "E or Enter, on what the dot rests on"),
    ("Jump, pause", "Space, Esc"),
    ("Drag, rub", "the left mouse button"),
    ("Gamepad", "sticks walk and look, A jumps, X uses"),
]
TOUCH_LINES = [
    ("Walk", "the stick, lower left"),
    ("Look", "swipe anywhere else"),
    ("Use", "the hand button (aim with the dot)"),
    ("Jump", "the round button beside it"),
    ("Drag, rub", "with one finger"),
    ("Map", "tap it to see it larger"),
]

# The counted drag tasks: task object, drop counter, how many it waits for, what is counted.
COUNTS = {
    1: [("potatoDragDropTask", "basket", 6, "Potatoes"), ("tomatoDragDropTask", "basket", 6, "Tomatoes")],
    2: [("mangoDragDropTask", "basket", 6, "Mangoes")],
    5: [("shoeClothDragDropTask", "cloth", 4, "Clothes"), ("shoeClothDragDropTask", "shoe", 4, "Shoes"),
        ("eggDragDropTask", "basket", 6, "Eggs")],
    6: [("eggDragDropTask", "basket", 6, "Eggs")],
}

# What each meter's low indicator says refills it (the bottle, the sandwich, the pacifier).
REFILL_HINTS = {
    "waterLowLevelIndicator": "Drink: the bottle on the dining table",
    "foodLowLevelIndicator": "Eat: the sandwich on the dining table",
    "babyFoodLowIndicator": "The baby: its pacifier on the baby's room table",
}
# The refill objects that glow and show on the map while the meters put them out.
REFILLS = [("waterInBottle", [0.35, 0.65, 0.98, 1], 0.34), ("Sandwich", [0.98, 0.62, 0.3, 1], 0.36),
           ("Pacifier", [0.95, 0.5, 0.7, 1], 0.22)]

LEVEL6_CAPTION = "Free play: the story is complete. Put the eggs in their rack as you like."


def _unlit(o, transparent=True):
    o["components"][0]["unlit"] = True
    if transparent:
        o["components"][0]["transparent"] = True
    return o


# --- the controls card ---------------------------------------------------------------------------

def _card_page(name, lines, footer):
    rows = []
    for i, (what, how) in enumerate(lines):
        y = 78 - i * 36
        rows.append(text(f"{name}What{i}", rect([0, 0.5], [0, 0.5], [0, 0.5], [28, y], [170, 34]), what, 22,
                         "MiddleLeft", GOLD, True))
        rows.append(text(f"{name}How{i}", rect([0, 0.5], [0, 0.5], [0, 0.5], [200, y], [420, 34]), how, 22,
                         "MiddleLeft", CREAM))
    rows.append(text(name + "Footer", rect([0, 0], [1, 0], [0.5, 0], [0, 14], [0, 32]), footer, 20,
                     color=[0.85, 0.8, 0.9, 1]))
    return obj(name, comps=[FULL], children=rows, active=False)


def controls_card():
    """The card, hidden: the ControlsCard shows it on a first start, with the page of the
    controls the player has. Lets every touch through (a tap on it still plays)."""
    return image("ControlsCardPanel", center([0, 30], [660, 330]), CARD_DARK, 22, active=False, raycast=False,
                 children=[
        text("ControlsCardTitle", rect([0, 1], [1, 1], [0.5, 1], [0, -12], [0, 44]), "How to play", 32,
             color=[1, 1, 1, 1], bold=True),
        _card_page("KeysControls", KEYS_LINES, "Walk, look or press a key to begin"),
        _card_page("TouchControls", TOUCH_LINES, "Touch the screen to begin")])


def controls_button():
    """The pause menu's way back to the card: below its own buttons, out of their way."""
    return button("ControlsButton", rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 24], [260, 60]), "Controls",
                  "ControlsCard.ShowAgain", [0.45, 0.45, 0.6, 0.95], target=GUIDE, label_size=24,
                  calls=[{"target": GUIDE, "call": "ControlsCard.ShowAgain"},
                         {"target": "ButtonAudioManager", "call": "ButtonAudioManager.PlayButtonSound"}])


# --- the beacon ----------------------------------------------------------------------------------

def beacon(n):
    """A soft gold column over a ring on the floor, the ring breathing and a drop bobbing above."""
    ring = _unlit(part("BeaconRing", "Torus", (0, 0.05, 0), (1.3, 0.08, 1.3), [1.0, 0.78, 0.2, 0.9]))
    column = _unlit(part("BeaconColumn", "Cylinder", (0, 0.95, 0), (0.6, 1.9, 0.6), [1.0, 0.84, 0.35, 0.34]))
    drop = _unlit(part("BeaconDrop", "Sphere", (0, 2.05, 0), (0.3, 0.4, 0.3), [1.0, 0.72, 0.15, 1]), transparent=False)
    tracks = [swing("BeaconRing", "scale", (1.3, 0.267, 1.3), (1.7, 0.267, 1.7), 1.6),
              swing("BeaconDrop", "scale", (0.3, 0.4, 0.3), (0.38, 0.5, 0.38), 0.8)]
    return group(f"StepBeacon{n}", active=False, children=[ring, column, drop],
                 comps=[{"type": "Animator", "clips": [clip("Pulse", tracks)]}])


def _points(objects, prefix):
    """Paths of the destination points: the trigger volumes with a tag that start inactive."""
    out = []
    for o in objects:
        path = prefix + o["name"]
        comps = o.get("components", [])
        if o.get("active") is False and o.get("tag") and any(
                c["type"] == "BoxCollider" and c.get("isTrigger") for c in comps):
            out.append(path)
        out += _points(o.get("children", []), path + "/")
    return out


def _babies(objects, prefix):
    """Paths of every baby figure: the objects with a BabyHead among their children."""
    out = []
    for o in objects:
        path = prefix + o["name"]
        if any(c["name"] == "BabyHead" for c in o.get("children", [])):
            out.append(path)
        out += _babies(o.get("children", []), path + "/")
    return out


def baby_skin(baby):
    """Every skin part of one baby in the current baby skin (the nose a shade darker)."""
    return {"type": "BabySkinWearer", "pageObject": "StorePages",
            "skinParts": [f"{baby}/BabyHead", f"{baby}/BabyHandL", f"{baby}/BabyHandR"],
            "shadedParts": [f"{baby}/BabyFace/BabyNose"]}


# --- the counts, the refills ------------------------------------------------------------------------

def count_panel(i, caption):
    name = f"TaskCount{i}"
    # Under the meters, on the left: the task views keep their basket and boxes to the right.
    return image(name, rect([0, 1], [0, 1], [0, 1], [16, -190 - i * 118], [210, 104]), CARD_DARK, 18,
                 active=False, raycast=False, children=[
        text(name + "Caption", rect([0, 1], [1, 1], [0.5, 1], [0, -6], [0, 30]), caption, 22, color=GOLD, bold=True),
        text(name + "Text", rect([0, 0], [1, 0], [0.5, 0], [0, 8], [0, 60]), "0 / 0", 46, bold=True)])


def refill_marks(name, colour, size):
    glow_colour = colour[:3] + [0.35]
    glow = group(name + "Glow", active=False, children=[
        _unlit(part(name + "GlowHalo", "Sphere", (0, 0, 0), (size, size, size), glow_colour))],
        comps=[{"type": "Animator", "clips": [clip("Glow", [swing(name + "GlowHalo", "scale", (size,) * 3,
                                                                   (size * 1.3,) * 3, 1.4)])]}])
    # High over the walls, where only the map's camera sees it.
    on_map = group(name + "MapMark", active=False, children=[
        part(name + "MapDisc", "Sphere", (0, 3.3, 0), (1.0, 0.2, 1.0), colour)])
    return glow, on_map


# --- the level rig and one level scene ------------------------------------------------------------

def rig_objects():
    """What every level shares, in the level rig: the card, the beacons (each level names its
    points), the hint bar kept out of sight under the panels and the minimap a tap shows larger.
    Paths are from the scene root."""
    comps = [
        {"type": "ControlsCard", "card": CARD, "keysControls": CARD + "/KeysControls",
         "touchControls": CARD + "/TouchControls"},
        {"type": "DestinationBeacon", "points": [], "beacons": [f"{GUIDE}/StepBeacon{n}" for n in range(BEACONS)]},
        {"type": "HiddenUnderPanels", "hidden": "Canvas/HintPanel",
         "panels": ["Canvas/RewardPanel", "Canvas/levelEndPanel"]},
        {"type": "MinimapZoom", "mapCam": "MinimapCamera", "tapArea": CANVAS + "/MinimapTapArea"},
    ]
    from level_rig import MAP_VIEWPORT  # here: level_rig imports this module
    x, y, w, h = MAP_VIEWPORT
    # The tap area first: the level's panels on this canvas (the review dialog) lie over it.
    tap = button("MinimapTapArea", rect([x, y], [x + w, y + h], [0.5, 0.5], [0, 0], [0, 0]), "",
                 "MinimapZoom.Toggle", [0, 0, 0, 0], target=GUIDE)
    canvas = obj(CANVAS, comps=[{"type": "Canvas", "sortOrder": 1}, {"type": "RectTransform"}],
                 children=[tap, controls_card()])
    return [obj(GUIDE, comps=comps, children=[beacon(n) for n in range(BEACONS)]), canvas]


def add_to_level(objects, level_index, paths, prefab_objects, prefab_name, level_tree):
    """What differs per level, added to its root `objects` (the LevelRig include's overrides and
    the level's own `LevelGuidance`): the beacon's points, the counts of its drag tasks, the
    refill objects' marks, every baby's skin, level 6's caption and, from level 2 on, the review
    prompt. `paths` maps object names to their paths, `level_tree` is the level with its
    includes expanded."""
    def one(name):
        found = paths.get(name, [])
        if len(found) != 1:
            raise SystemExit(f"scenegen: guidance needs one object named {name!r}, the level has {found}")
        return found[0]

    own = [o for o in level_tree if "prefab" not in o]  # the level's objects beside the prefab
    overrides = next(o for o in objects if o.get("include") == "LevelRig")["overrides"]
    overrides[f"{GUIDE}:DestinationBeacon"] = {"points": _points(prefab_objects, prefab_name + "/") + _points(own, "")}
    comps = [baby_skin(b) for b in _babies(prefab_objects, prefab_name + "/") + _babies(own, "")]
    ui = []
    for i, (task, counter, total, caption) in enumerate(COUNTS.get(level_index, [])):
        ui.append(count_panel(i, caption))
        comps.append({"type": "DragTaskCount", "task": one(task), "shown": f"{CANVAS}/TaskCount{i}",
                      "countText": f"{CANVAS}/TaskCount{i}/TaskCount{i}Text", "counter": counter, "total": total})
    children = []
    for name, colour, size in REFILLS:
        if name not in paths:
            continue
        glow, on_map = refill_marks(name, colour, size)
        children += [glow, on_map]
        comps.append({"type": "FollowWhileShown", "target": one(name),
                      "marks": [f"{LEVEL_GUIDE}/{glow['name']}", f"{LEVEL_GUIDE}/{on_map['name']}"]})
    if level_index == 6:
        ui.append(image("FreePlayCaption", rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -14], [880, 58]), CARD_DARK, 18,
                        raycast=False, children=[text("FreePlayText", FULL, LEVEL6_CAPTION, 24, color=CREAM)]))
    review = []
    if level_index >= 2:
        review, panel = menus.review_prompt(CANVAS)
        ui.append(panel)
    if ui:
        overrides[CANVAS] = {"children": ui}
    objects += [obj(LEVEL_GUIDE, comps=comps, children=children)] + review


def low_hint(indicator):
    """The words beside a meter's low indicator: what refills it."""
    return image(indicator + "Hint", rect([1, 0.5], [1, 0.5], [0, 0.5], [8, 0], [460, 30]), CARD_DARK, 12,
                 raycast=False, children=[text(indicator + "HintText", rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-20, 0]),
                                               REFILL_HINTS[indicator], 20, "MiddleLeft", CREAM, True)])
