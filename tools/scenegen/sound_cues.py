"""The sounds scene objects make, added to the built trees by name.

A chore's effect object (the water from the tap, the treadmill's belt) carries a looping sound
effect that plays while the object is shown; a thing that appears in the mother's hand or in its
place carries a one-shot that sounds as it appears. Every cue is an AudioSource marked `effect`:
the game starts it under its sound rule (heard only while the music plays, held under an ad or
the pause menu), and a positional one is heard from where its object stands. The clips are
synthesised by the game (src/platform/music/EffectSynth.cpp); nothing here is a recording.

Floors say what they are made of (FloorSurface) so the mother's steps (Footsteps, on her rig)
sound like wood, tiles or a rug.
"""

LOOP, ONCE = True, False

# Volumes keep every effect under the music (which plays at 0.5, about -27 dBFS of loudness):
# the steady loops some 6 dB below it, the short one-shots peaking a little under its peaks.


def cue(clip, loop=ONCE, volume=0.7, positional=True, end=None):
    c = {"type": "AudioSource", "clip": clip, "loop": loop, "volume": volume, "playOnAwake": True,
         "effect": True, "positional": positional}
    if end:
        c["endClip"] = end
    return c


PICK_UP = ["breadInHand", "kattleOnHand", "cupOnHand", "plateOnHand", "trayOnHand", "fishPlateOnHand",
           "pizzaPlateOnHand", "pacifierOnHand", "babyOnHand", "cdOnHand", "dvdRemoteOnHand", "mobileOnhand"]
PUT_DOWN = ["breadsOnToaster", "KattleOnCoffeeMachine", "sugarPotOnCoffeeMachine", "coffeePotOnCoffeeMachine",
            "milkContainerOnCoffeeMachine", "kattleOnCup", "breadOnPlate1", "breadOnPlate2", "cupOnTray",
            "plateOnTray", "diningTray", "FishPlateInOven", "fishPlateOnDiningTable", "PizzaPlateInOven",
            "pizzaPlateSofaTable", "pacifierInMouth", "BabyOnCradle"]

CUES = {
    # The timed chores, by the effect objects that show them.
    "BrushFoamEffect": [cue("brushing", LOOP, 0.4)],
    "TapWaterEffect": [cue("tap_water", LOOP, 0.35)],
    "FaceWashWaterEffect": [cue("face_wash", LOOP, 0.55)],
    "ShowerRainEffect": [cue("shower", LOOP, 0.25)],
    "PerfumeMistEffect": [cue("perfume_spray", LOOP, 0.55)],
    "TreadmillBeltEffect": [cue("treadmill", LOOP, 0.35)],
    "CarrotSliceEffect": [cue("chop", LOOP, 0.6)],
    # The machines.
    "ToastJumpEffect": [cue("toaster_pop")],
    "coffeeMakingLight": [cue("coffee_machine", LOOP, 0.35)],
    "CoffeePourEffect": [cue("coffee_pour", LOOP, 0.45)],
    "ovenLight": [cue("microwave_hum", LOOP, 0.3, end="microwave_ding"), cue("oven_fan", LOOP, 0.3)],
    "ovenCleaningTask": [cue("oven_door", end="oven_door")],
    "fridgeCleaningTask": [cue("fridge_open", end="fridge_close")],
    "commodeCleaningTask": [cue("put_down", volume=0.5, end="toilet_flush")],
    "mobileMusicPlayPanel": [cue("phone", volume=0.6, positional=False)],
    # The reward and the level's end, on the screen.
    "gemsAnimation": [cue("gems", volume=0.6, positional=False)],
    "levelEndPanel": [cue("level_end", volume=0.7, positional=False)],
}
CUES.update({name: [cue("pick_up", volume=0.6)] for name in PICK_UP})
CUES.update({name: [cue("put_down", volume=0.6)] for name in PUT_DOWN})

# Floors by name: the tiled rooms, the rugs and mats; every other floor is boards.
TILED = {"BathRoomFloor", "KitchenFloor", "ClinicGroundFloor"}
RUG_ENDINGS = ("Rug", "Mat", "Runner")


def floor_kind(o):
    """What an object's floor is made of, or None when it is no floor: a flat box to walk on,
    a room's floor (some metres wide) or a rug or mat lying on one."""
    name = o["name"]
    box = any(c.get("type") == "Renderer" and c.get("mesh") == "Box" for c in o.get("components", []))
    sx, sy, sz = o.get("scale", (1, 1, 1))
    if not box or sy > 0.25 or min(sx, sz) < 0.5:
        return None
    if name.endswith(RUG_ENDINGS):
        return "rug"
    if min(sx, sz) < 2:
        return None
    if name in TILED or name.startswith("FirstFloorSlab"):
        return "tiles"
    if name.endswith("Floor"):
        return "wood"
    return None


def _walk(objects):
    """Every object of a tree, also those a prefab's overrides add (an include has no name)."""
    for o in objects:
        if "name" in o:
            yield o
        yield from _walk(o.get("children", []))
        for changes in o.get("overrides", {}).values():
            if isinstance(changes, dict):
                yield from _walk(changes.get("children", []))


def add_to(objects):
    """Adds the cues, floors and footsteps to a tree of object dicts, in place; returns it."""
    for o in _walk(objects):
        comps = o.setdefault("components", [])
        types = {c.get("type") for c in comps}
        # After the object's own sources (the phone's music player keeps its lullaby first).
        clips = {c.get("clip") for c in comps if c.get("type") == "AudioSource"}
        comps.extend(dict(c) for c in CUES.get(o["name"], []) if c["clip"] not in clips)
        kind = floor_kind(o)
        if kind and "FloorSurface" not in types:
            comps.append({"type": "FloorSurface", "kind": kind})
        if "RigidbodyFirstPersonController" in types and "Footsteps" not in types:
            comps.append({"type": "Footsteps"})
        if not comps:
            del o["components"]
    return objects
