"""The house's props for the mother's morning and the day at home: the mangoes, the treadmill,
the shower, the face wash and the perfume with their chore scenes; the fish plate, the hollow
fridge and microwave with turntable and light; the disc, the DVD tray, the remote, the couch
seat and the film on the television; the commode; the phone. Every chore scene brings its own
camera (depth 2); every rubbing task its own dirt layer and camera.

`add_to(objects)` puts them into the house prefab's object list; the few that belong inside an
existing piece of furniture (the fridge's and the microwave's insides, the oven's dirt on its
door) are hung into it there.
"""
import chore_effects as fx
import figures as fig
import materials as mat
from dsl import (animator, box, box_collider, camera, clip, group, obj, part, renderer, solid_box, swing,
                 track, trigger)
from house import BLACK, CHROME, GHOST, LIGHT_WOOD, MATERIAL_BY_COLOUR, MATERIAL_BY_NAME, WHITE, cyl_scale, inner

COUNTER_TOP = 0.9
MANGO = [0.98, 0.68, 0.18, 1]
FISH = [0.85, 0.55, 0.45, 1]
WATER = [0.6, 0.85, 1.0, 0.55]
TURNTABLE = [0.85, 0.9, 0.95, 0.9]


def find(objects, name):
    for o in objects:
        if o["name"] == name:
            return o
        found = find(o.get("children", []), name)
        if found:
            return found
    return None


def _mother(name, clips, pos, rot, hand_items=None, pose="stand"):
    return fig.person(name, fig.MOTHER, pose=pose, pregnant=True, skirt=pose == "stand", hand_items=hand_items,
                      clips=clips, pos=pos, rot=rot)


def _rub_task(name, cam_name, cam_pos, target, dirt_name, dirt_pos, dirt_rot, dirt_scale, dirt_color, path):
    """A rubbing task: its camera and a dirty quad that the finger cleans."""
    return group(name, active=False, children=[
        camera(cam_name, cam_pos, target, fov=55),
        obj(dirt_name, dirt_pos, dirt_rot, dirt_scale, [
            renderer("Quad", [1, 1, 1, 1]),
            box_collider((1, 1, 0.02)),
            {"type": "RubToClean", "cam": path + "/" + name + "/" + cam_name, "resolution": 128,
             "dirtColor": dirt_color, "brushRadius": 0.16, "brushStrength": 0.9},
            {"type": "ChannelCounter", "threshold": 0.5}])])


# --- kitchen: mangoes, the fridge plate, the microwave -----------------------------------------

def mango_task():
    """Seven mangoes on the island for the basket, with the task's own camera and drag."""
    items = []
    for i in range(7):
        x = 7.0 + (i % 4) * 0.3
        z = 3.8 + (i // 4) * 0.32
        items.append(obj(f"Mango{i + 1}", (x, COUNTER_TOP + 0.08, z), (0, 0, 20), (0.16, 0.12, 0.12),
                         [renderer("Sphere", MANGO), {"type": "SphereCollider", "radius": 0.5},
                          {"type": "Rigidbody", "mass": 0.2, "drag": 5}], tag="MovingObject"))
    cam = camera("MangoTaskCamera", (8.3, 2.35, 2.3), (8.45, COUNTER_TOP, 4.0), fov=55, extra=[
        {"type": "MoveObect", "draggingTag": "MovingObject", "cam": "KitchenChores/mangoDragDropTask/MangoTaskCamera"}])
    return group("mangoDragDropTask", active=False, children=[cam] + items)


def fish_plate(name, pos, active=None, collider=True, hot=False):
    """The fish on its plate; a `hot` one (warmed in the oven) steams."""
    plate = cyl_scale(0.26, 0.02)
    comps = [renderer("Cylinder", WHITE)] + ([box_collider((1, 6, 1), enabled=False)] if collider else [])
    children = [inner(name + "Fish", "Sphere", plate, (0, 0.03, 0), (0.2, 0.05, 0.09), FISH)]
    if hot:
        children.append(fx.unscaled(name + "SteamHolder", (0, 0.05, 0), plate, fx.steam(name + "SteamEffect", (0, 0, 0))))
    return obj(name, pos, None, plate, comps, children, active=active)


def fridge_inside():
    """The fridge made hollow: walls, a shelf and the fish plate on it, reached with the door
    open. Replaces the solid body."""
    x, z = 15.3, 7.5
    wall = [0.93, 0.94, 0.95, 1]
    return [
        solid_box("FridgeBack", (x, 0.95, 7.875), (0.9, 1.9, 0.05), wall),
        solid_box("FridgeSideW", (14.875, 0.95, z), (0.05, 1.9, 0.8), wall),
        solid_box("FridgeSideE", (15.725, 0.95, z), (0.05, 1.9, 0.8), wall),
        solid_box("FridgeTop", (x, 1.875, z), (0.9, 0.05, 0.8), wall),
        solid_box("FridgeBottom", (x, 0.05, z), (0.9, 0.1, 0.8), wall),
        solid_box("FridgeShelf", (x, 0.9, 7.5), (0.8, 0.03, 0.7), [0.8, 0.9, 0.98, 0.8], transparent=True),
        box("FridgeLight", (x, 1.83, 7.7), (0.3, 0.02, 0.1), [1.0, 0.98, 0.85, 1]),
        box("FridgeMilk", (15.55, 1.05, 7.65), (0.1, 0.27, 0.1), WHITE),
        fish_plate("FishPlateInFridge", (15.25, 0.925, 7.4)),
    ]


def microwave_inside():
    """The microwave made hollow behind its door, with the turntable, the light and the plate.
    Replaces the solid body."""
    y0, y1 = COUNTER_TOP, COUNTER_TOP + 0.34
    body = [0.9, 0.9, 0.92, 1]
    turntable = cyl_scale(0.36, 0.02)
    return [
        solid_box("MicrowaveFloor", (12.49, y0 + 0.01, 7.55), (0.48, 0.02, 0.5), body),
        solid_box("MicrowaveRoof", (12.49, y1 - 0.01, 7.55), (0.48, 0.02, 0.5), body),
        solid_box("MicrowaveBack", (12.49, y0 + 0.17, 7.79), (0.48, 0.34, 0.02), body),
        solid_box("MicrowaveSide", (12.26, y0 + 0.17, 7.55), (0.02, 0.34, 0.5), body),
        solid_box("MicrowaveControlBlock", (12.84, y0 + 0.17, 7.55), (0.22, 0.34, 0.5), body),
        part("MicrowaveCavity", "Box", (12.49, y0 + 0.17, 7.78), (0.44, 0.3, 0.005), [0.75, 0.72, 0.6, 1]),
        # The turntable spins while the food heats; the plate stands on it and turns with it.
        obj("OvenPlate", (12.49, y0 + 0.03, 7.55), None, turntable,
            [renderer("Cylinder", TURNTABLE), box_collider((1, 4, 1), enabled=False),
             {"type": "RotateObject", "_rotationSpeed": 90, "enabled": False}],
            [dict(fish_plate("FishPlateInOven", (0, 0, 0), active=False, hot=True), position=[0, 2.0, 0],
                  scale=[round(0.26 / 0.36, 4), 1.0, round(0.26 / 0.36, 4)])]),
        part("ovenLight", "Sphere", (12.49, y1 - 0.04, 7.6), (0.1, 0.04, 0.1), [1.0, 0.9, 0.5, 1], active=False),
    ]


def oven_cleaning_task():
    """The microwave door's dirt, hung in the door so it moves with it."""
    return _rub_task("ovenCleaningTask", "OvenCam", (0.24, 0.3, -0.85), (0.24, 0.15, 0.0), "OvenDirt",
                     (0.24, 0.15, -0.045), None, (0.46, 0.28, 1), [0.36, 0.26, 0.16, 1],
                     "Kitchen/MicrowaveUnit/Microwave")


def kitchen_chores():
    dining = (-1.5, 0.76, 1.75)
    return group("KitchenChores", children=[
        mango_task(),
        fish_plate("fishPlateOnDiningTable", (dining[0], dining[1] + 0.01, dining[2]), active=False,
                   collider=False, hot=True),
        trigger("ovenCleaningPoint", "OvenCleaningPoint", (12.5, 1, 6.4), (1.4, 2, 1.2)),
    ])


# --- corridor, bathroom and bedroom: the mother's own chores ---------------------------------------

def treadmill_clips():
    legs = [swing("Body/LegL", "rotation", (28, 0, 0), (-28, 0, 0), 0.7),
            swing("Body/LegR", "rotation", (-28, 0, 0), (28, 0, 0), 0.7),
            swing("Body/Upper/ArmL", "rotation", (-30, 0, 0), (25, 0, 0), 0.7),
            swing("Body/Upper/ArmR", "rotation", (25, 0, 0), (-30, 0, 0), 0.7),
            swing("Body", "position", (0, 0, 0), (0, 0.04, 0), 0.35)]
    return [clip("Walk", legs)]


def shower_clips():
    return [clip("Shower", [swing("Body/Upper/ArmL", "rotation", (-160, 0, -20), (-170, 0, -5), 0.8),
                            swing("Body/Upper/ArmR", "rotation", (-170, 0, 5), (-160, 0, 20), 0.8),
                            swing("Body/Upper/Head", "rotation", (-8, 0, 0), (-14, 0, 0), 1.6)])]


def face_wash_clips():
    return [clip("FaceWash", [swing("Body/Upper/ArmL", "rotation", (-125, 20, 0), (-140, 10, 0), 0.5),
                              swing("Body/Upper/ArmR", "rotation", (-140, -10, 0), (-125, -20, 0), 0.5),
                              track("Body/Upper/Head", "rotation", [(0, (14, 0, 0))])])]


def perfume_clips():
    return [clip("Perfume", [swing("Body/Upper/ArmR", "rotation", (-120, -30, 0), (-135, -45, 0), 1.2),
                             swing("Body/Upper/Head", "rotation", (0, 10, 0), (0, -10, 0), 2.4)])]


def mothers_chores():
    treadmill = group("treadmillTask", active=False, children=[
        _mother("MotherOnTreadmill", treadmill_clips(), (-24.0, 0.21, -7.6), (0, -90, 0)),
        box("TreadmillBeltMoving", (-24.2, 0.225, -7.6), (1.7, 0.01, 0.6), [0.2, 0.2, 0.24, 1]),
        fx.belt("TreadmillBeltEffect", (-24.2, 0.233, -7.6), 1.6, 0.56, [0.32, 0.32, 0.36, 1]),
        camera("TreadmillCamera", (-21.6, 1.8, -6.7), (-24.2, 1.0, -7.7))])
    shower = group("showerAnimTask", active=False, children=[
        _mother("MotherShowering", shower_clips(), (-12.9, 0.1, -24.9), (0, 90, 0)),
        fx.shower_rain("ShowerRainEffect", (-13.3, 2.15, -24.95), 2.05),
        fx.steam("ShowerSteamEffect", (-13.0, 1.9, -24.9), rise=0.6, size=0.2, period=3.0),
        camera("ShowerCamera", (-10.2, 1.9, -21.8), (-12.9, 1.1, -24.9))])
    basin_pos, basin_rot = (-8.05, 0, -12.6), (0, 90, 0)
    face_wash = group("facewashTask", active=False, children=[
        _mother("MotherWashingFace", face_wash_clips(), basin_pos, basin_rot,
                hand_items=[fx.foam("FaceFoamEffect", (0, -0.68, 0.02), size=0.05, spread=0.035)]),
        fx.tap_water("FaceWashWaterEffect", (-7.28, 1.1, -12.6), 0.2),
        camera("FaceWashCamera", (-9.8, 1.85, -11.2), (-7.7, 1.45, -12.6))])
    bottle = part("HeldPerfume", "Box", (0, -0.66, 0.05), (0.05, 0.1, 0.05), [0.7, 0.45, 0.85, 0.9])
    perfume = group("motherPerfumeTask", active=False, children=[
        _mother("MotherWithPerfume", perfume_clips(), (-22.3, 0, -24.7), (0, 180, 0), hand_items=[bottle, fx.mist("PerfumeMistEffect", (0, -0.6, 0.08))]),
        camera("PerfumeCamera", (-20.6, 1.8, -22.4), (-22.3, 1.3, -24.9))])
    return group("MothersChores", children=[
        treadmill, shower, face_wash, perfume,
        trigger("treadmillPoint", "TreadmillPoint", (-22.4, 1, -8.0), (1.2, 2, 3.6)),
        trigger("bathPoint", "BathPoint", (-12.2, 1, -22.9), (1.8, 2, 1.4)),
        part("FaceWash", "Box", (-7.25, 0.93, -12.25), (0.06, 0.18, 0.06), [0.55, 0.85, 0.7, 1], solid=True,
             collider_on=False),
        part("Perfume", "Box", (-22.1, 0.97, -25.5), (0.07, 0.14, 0.07), [0.7, 0.45, 0.85, 1], solid=True,
             collider_on=False),
    ])


def commode_chores():
    """The commode's dirt on its seat, seen from above."""
    task = _rub_task("commodeCleaningTask", "CommodeCam", (-8.3, 1.45, -17.0), (-7.6, 0.48, -17.0),
                     "CommodeDirt", (-7.6, 0.485, -17.0), (90, 0, 0), (0.44, 0.5, 1), [0.5, 0.42, 0.25, 1],
                     "BathroomChores")
    return group("BathroomChores", children=[
        task, trigger("commodeCleanPoint", "CommodeCleaningPoint", (-8.6, 1, -17.0), (1.2, 2, 1.6))])


# --- living room: the disc, the DVD tray, the remote, the couch and the film -------------------

def film():
    """The film on the television: a savanna with an elephant walking across and a bird flying
    over, our own; the watching mother's view from the couch, and its sound."""
    sky, grass = [0.55, 0.8, 0.98, 1], [0.55, 0.78, 0.3, 1]
    grey = [0.6, 0.6, 0.65, 1]
    elephant = group("FilmElephant", (-0.55, -0.12, -0.02), [
        part("ElephantBody", "Sphere", (0, 0, 0), (0.36, 0.22, 0.01), grey),
        part("ElephantHead", "Sphere", (0.2, 0.06, -0.002), (0.16, 0.16, 0.01), grey),
        part("ElephantEar", "Sphere", (0.16, 0.06, -0.004), (0.09, 0.12, 0.01), [0.55, 0.55, 0.6, 1]),
        part("ElephantTrunk", "Box", (0.3, -0.04, -0.002), (0.04, 0.16, 0.01), grey, rot=(0, 0, 15)),
        box("ElephantLegA", (-0.1, -0.13, 0), (0.05, 0.1, 0.01), grey),
        box("ElephantLegB", (0.1, -0.13, 0), (0.05, 0.1, 0.01), grey)])
    bird = group("FilmBird", (0.65, 0.28, -0.02), [
        box("BirdWingL", (-0.04, 0, 0), (0.08, 0.015, 0.01), BLACK, rot=(0, 0, 20)),
        box("BirdWingR", (0.04, 0, 0), (0.08, 0.015, 0.01), BLACK, rot=(0, 0, -20))])
    clips = [clip("Film", [
        track("FilmElephant", "position", [(0, (0, 0, 0)), (9, (1.1, 0, 0))]),
        swing("FilmElephant/ElephantTrunk", "rotation", (0, 0, 5), (0, 0, 30), 1.2),
        swing("FilmElephant", "rotation", (0, 0, -2), (0, 0, 2), 0.6),
        track("FilmBird", "position", [(0, (0, 0, 0)), (4.5, (-0.65, 0.05, 0)), (9, (-1.3, -0.04, 0))]),
        swing("FilmBird", "scale", (1, 1, 1), (1, 0.3, 1), 0.4),
        swing("FilmSun", "scale", (1, 1, 1), (1.1, 1.1, 1), 2.0)])]
    # Just before the television's glass (its screen box ends at -25.63), so none of it sinks in.
    screen = obj("FilmScreen", (-25.6, 1.35, 1.0), (0, -90, 0), None, [animator(clips)], [
        obj("FilmSky", (0, 0.12, 0), None, (1.55, 0.61, 1), [renderer("Quad", sky)]),
        obj("FilmGrass", (0, -0.305, -0.001), None, (1.55, 0.24, 1), [renderer("Quad", grass)]),
        part("FilmSun", "Sphere", (0.55, 0.27, -0.01), (0.14, 0.14, 0.01), [1.0, 0.88, 0.35, 1]),
        part("FilmTree", "Sphere", (-0.5, 0.0, -0.01), (0.22, 0.2, 0.01), [0.3, 0.6, 0.3, 1]),
        box("FilmTrunk", (-0.5, -0.16, -0.012), (0.04, 0.16, 0.01), [0.45, 0.3, 0.2, 1]),
        elephant, bird])
    return group("tvVideo", active=False, comps=[
        {"type": "AudioSource", "clip": "lullaby", "loop": True, "volume": 0.8, "playOnAwake": True}], children=[
        screen,
        _mother("MotherWatchingTv", [clip("Watch", [swing("Body/Upper/Head", "rotation", (0, -4, 0), (0, 4, 0), 3)])],
                (-19.75, 0, 1.0), (0, -90, 0), pose="sit"),
        # Her own view from the couch, from just before her eyes: her head stays out of it.
        camera("TvWatchCamera", (-20.0, 1.38, 1.0), (-25.6, 1.3, 0.97), fov=42)])


def living_room_chores():
    tray = group("dvdTray", (-25.4, 0.64, 0.3), [
        box("DvdTrayBase", (0, 0, 0), (0.28, 0.015, 0.3), [0.3, 0.3, 0.33, 1]),
        obj("CDinDVD", (0, 0.012, 0), None, cyl_scale(0.16, 0.006),
            [renderer("Cylinder", [0.85, 0.85, 0.92, 1]), box_collider((1, 12, 1), enabled=False)])])
    disc = obj("CDonTable", (-22.15, 0.425, 0.6), None, cyl_scale(0.14, 0.01),
               [renderer("Cylinder", [0.75, 0.9, 0.98, 1]), box_collider((1, 8, 1), enabled=False)])
    tv_task = _rub_task("tvCleaningTask", "TvCam", (-24.3, 1.35, 1.0), (-25.7, 1.35, 1.0), "TvDirt",
                        (-25.63, 1.35, 1.0), (0, -90, 0), (1.55, 0.85, 1), [0.55, 0.5, 0.42, 1], "LivingRoomChores")
    return group("LivingRoomChores", children=[
        tray, disc, film(), tv_task,
        box("DvdSlot", (-25.4, 0.645, 0.465), (0.3, 0.02, 0.01), BLACK),
        solid_box("SofaSeatPoint", (-19.75, 0.6, 1.0), (0.6, 0.08, 0.8), GHOST, active=False, transparent=True),
        trigger("tvCleaningPoint", "TVcleaningPoint", (-24.4, 1, 1.0), (1.2, 2, 1.6)),
    ])


def bedroom_chores():
    phone = obj("Mobile", (-16.58, 0.557, -21.2), None, (0.07, 0.012, 0.13),
                [renderer("Box", [0.2, 0.22, 0.3, 1]), box_collider((1, 4, 1), enabled=False)],
                [obj("MobileScreen", (0, 0.55, 0), None, (0.85, 0.1, 0.88), [renderer("Box", [0.4, 0.7, 0.95, 1])])])
    return group("BedroomChores", children=[
        phone, trigger("MobileTapPoint", "MobileTapPoint", (-16.3, 1, -20.2), (1.4, 2, 2.0))])


def add_to(objects):
    """Adds the props to the house's object list, hollowing the fridge and the microwave."""
    def dressed(pieces):
        return mat.dress(pieces, MATERIAL_BY_NAME, MATERIAL_BY_COLOUR)

    fridge = find(objects, "FridgeUnit")
    fridge["children"] = [c for c in fridge["children"] if c["name"] not in ("FridgeBody", "FridgeInside")]
    fridge["children"] += dressed(fridge_inside())
    microwave = find(objects, "MicrowaveUnit")
    microwave["children"] = [c for c in microwave["children"] if c["name"] != "MicrowaveBody"]
    microwave["children"] += dressed(microwave_inside())
    door = find(objects, "Microwave")
    door.setdefault("children", []).append(oven_cleaning_task())
    objects += dressed([kitchen_chores(), mothers_chores(), commode_chores(), living_room_chores(), bedroom_chores()])
    # Round the coffee table: from the television to the couch.
    find(objects, "Waypoints")["children"] += [
        obj("Waypoint" + name, pos) for name, pos in (("LivingTv", (-24.4, 0, 1.0)), ("LivingSouth", (-22.4, 0, -1.2)),
                                                      ("LivingNorth", (-22.4, 0, 3.3)), ("LivingGap", (-21.0, 0, 1.0)))]
    return objects
