#!/usr/bin/env python3
# Writes assets/scenes/Sandbox.json, the test room: python3 tools/make_sandbox.py > assets/scenes/Sandbox.json
import json
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "scenegen"))
import dialogue_box  # noqa: E402
import figures  # noqa: E402
def obj(name, pos=None, rot=None, scale=None, comps=None, children=None, tag=None, active=None):
    o = {"name": name}
    if tag: o["tag"] = tag
    if active is not None: o["active"] = active
    if pos: o["position"] = pos
    if rot: o["rotation"] = rot
    if scale: o["scale"] = scale
    if comps: o["components"] = comps
    if children: o["children"] = children
    return o
def box(name, pos, size, color, rot=None, tag=None, solid=True, mesh="Box", extra=None):
    comps = [{"type": "Renderer", "mesh": mesh, "color": color}]
    if solid: comps.append({"type": "BoxCollider", "size": [1, 1, 1]})
    if extra: comps += extra
    return obj(name, pos, rot, size, comps, tag=tag)
def trigger(name, pos, size):
    return obj(name, pos, None, None, [{"type": "BoxCollider", "size": size, "isTrigger": True}], tag=name)
def rect(amin, amax, pivot, pos, size):
    return {"type": "RectTransform", "anchorMin": amin, "anchorMax": amax, "pivot": pivot,
            "anchoredPosition": pos, "sizeDelta": size}
def text(name, r, t, size=28, align="MiddleCenter", color=[1,1,1,1], bold=False):
    return obj(name, comps=[r, {"type": "Text", "text": t, "fontSize": size, "alignment": align, "color": color, "bold": bold}])
def button(name, r, label, call, color=[0.95, 0.55, 0.35, 1], target="Level", arg=None, active=None, labelSize=26,
           click=False):
    b = {"target": target, "call": call}
    if arg is not None: b["arg"] = arg
    calls = [b]
    # Operations that play no sound of their own click through the button-sound player.
    if click: calls.append({"target": "ButtonAudioManager", "call": "ButtonAudioManager.PlayButtonSound"})
    return obj(name, active=active, comps=[r, {"type": "Image", "color": color, "cornerRadius": 14},
               {"type": "Button", "onClick": calls}],
               children=[text(name + "Label", rect([0,0],[1,1],[0.5,0.5],[0,0],[0,0]), label, labelSize, bold=True)])
def panel(name, r, color, children, active=None, radius=18):
    return obj(name, active=active, comps=[r, {"type": "Image", "color": color, "cornerRadius": radius}], children=children)
full = rect([0,0],[1,1],[0.5,0.5],[0,0],[0,0])
center = lambda pos, size: rect([0.5,0.5],[0.5,0.5],[0.5,0.5],pos,size)

wall = [0.93, 0.88, 0.80, 1]
floorc = [0.72, 0.58, 0.43, 1]
wood = [0.55, 0.38, 0.25, 1]
objects = []
# Room shell
objects.append(box("Floor", [0, -0.1, 0], [20, 0.2, 20], floorc))
objects.append(box("WallNorth", [0, 1.5, 10], [20, 3, 0.2], wall))
objects.append(box("WallSouth", [0, 1.5, -10], [20, 3, 0.2], wall))
objects.append(box("WallEast", [10, 1.5, 0], [0.2, 3, 20], wall))
objects.append(box("WallWest", [-10, 1.5, 0], [0.2, 3, 20], [0.86, 0.9, 0.84, 1]))
# Ramp (20 degrees) in the east half
objects.append(box("Ramp", [7, 0.6, 3], [2.5, 0.2, 4], [0.6, 0.65, 0.7, 1], rot=[-20, 0, 0]))
# Stairs to a landing in the north-west corner; the steps carry one invisible ramp collider.
steps = []
for i in range(6):
    h = 0.2 * (i + 1)
    steps.append(box("Step%d" % (i + 1), [-7, h / 2, 3 + i * 0.4], [2, h, 0.4], [0.75, 0.6, 0.45, 1], solid=False))
objects += steps
objects.append(obj("StairRamp", [-7, 0.6, 4.1], [-26.6, 0, 0], None, [{"type": "BoxCollider", "size": [2, 0.1, 2.7]}]))
objects.append(box("Landing", [-7, 0.6, 7.9], [2.8, 1.2, 4], [0.75, 0.6, 0.45, 1]))
# Table with usable things
objects.append(box("Table", [0, 0.4, 0], [2, 0.8, 1], wood))
objects.append(box("ToothPaste", [0.3, 0.85, 0], [0.25, 0.08, 0.08], [0.3, 0.6, 0.95, 1]))
objects.append(obj("Drinkable", [-0.5, 0.95, 0], None, [0.12, 0.15, 0.12],
                   [{"type": "Renderer", "mesh": "Cylinder", "color": [0.55, 0.8, 1, 0.85], "transparent": True},
                    {"type": "BoxCollider", "size": [2, 2, 2]}], tag="RaycastHitObject"))
objects.append(box("Sandwich", [0.8, 0.84, 0.2], [0.3, 0.08, 0.2], [0.95, 0.8, 0.45, 1], tag="RaycastHitObject"))
# The bathroom door: a hinge pivot whose collider sits beside it.
objects.append(obj("DoorFrame", [4, 0, 6], None, None, children=[
    box("DoorPostLeft", [-0.1, 1.1, 0], [0.2, 2.2, 0.2], wood),
    box("DoorPostRight", [1.3, 1.1, 0], [0.2, 2.2, 0.2], wood),
    box("DoorLintel", [0.6, 2.3, 0], [1.6, 0.2, 0.2], wood)]))
objects.append(obj("BathRoom", [4, 0, 6], None, None,
                   [{"type": "BoxCollider", "center": [0.6, 1.05, 0], "size": [1.2, 2.1, 0.08]}],
                   tag="RaycastHitObject",
                   children=[box("BathRoomPanel", [0.6, 1.05, 0], [1.2, 2.1, 0.08], [0.85, 0.7, 0.55, 1], solid=False)]))
objects.append(obj("Doors", comps=[{"type": "DoorController", "bathRoomDoor": "BathRoom"}]))
# Basket and potatoes
def container(name, pos, size, color, sensor, children=None):
    w, h, d = size
    t = 0.05
    parts = [box(name + "Bottom", [0, t / 2, 0], [w, t, d], color),
             box(name + "SideA", [0, h / 2, d / 2], [w, h, t], color),
             box(name + "SideB", [0, h / 2, -d / 2], [w, h, t], color),
             box(name + "SideC", [w / 2, h / 2, 0], [t, h, d], color),
             box(name + "SideD", [-w / 2, h / 2, 0], [t, h, d], color)]
    parts.append(sensor)
    if children: parts += children
    return obj(name, pos, children=parts)
objects.append(container("Basket", [3.1, 0, -2], [1.4, 0.45, 1.2], [0.8, 0.6, 0.3, 1],
                         obj("BasketSensorVolume", [0, 0.225, 0], comps=[{"type": "BoxCollider", "size": [1.3, 0.45, 1.1], "isTrigger": True}, {"type": "BasketSensor"}])))
for i in range(6):
    objects.append(obj("Potato%d" % (i + 1), [1.0 + (i % 3) * 0.35, 0.13, -2.0 - (i // 3) * 0.35], None, [0.26, 0.22, 0.24],
                       [{"type": "Renderer", "mesh": "Sphere", "color": [0.76, 0.6, 0.36, 1]},
                        {"type": "SphereCollider", "radius": 0.5, "friction": 0.05},
                        {"type": "Rigidbody", "mass": 0.2, "drag": 5}], tag="MovingObject"))
def boxWithLid(name, pos, color, sensorType, prefix, tag, items, itemColor):
    lidName = prefix + "BoxCap"
    sensor = obj(name + "Lid", [0, 0.5, 0], comps=[{"type": "BoxCollider", "size": [0.8, 0.2, 0.6], "isTrigger": True},
                 dict({"type": sensorType}, **{prefix + "BoxCapOpenPos": name + "/" + prefix + "BoxCapOpenPos",
                                               prefix + "BoxCapClosePos": name + "/" + prefix + "BoxCapClosePos",
                                               prefix + "BoxCap": name + "/" + lidName})])
    extra = [obj(prefix + "BoxCapOpenPos", [0, 0.9, -0.45]), obj(prefix + "BoxCapClosePos", [0, 0.52, 0]),
             box(lidName, [0, 0.52, 0], [0.95, 0.04, 0.75], [c * 0.8 for c in color[:3]] + [1], solid=False)]
    objects.append(container(name, pos, [0.9, 0.5, 0.7], color, sensor, extra))
    for i in range(4):
        objects.append(obj("%s%d" % (items, i + 1), [pos[0] - 0.6 + i * 0.4, 0.1, pos[2] - 1.2], None, [0.25, 0.15, 0.25],
                           [{"type": "Renderer", "mesh": "Box", "color": itemColor},
                            {"type": "BoxCollider", "size": [1, 1, 1]},
                            {"type": "Rigidbody", "mass": 0.2, "drag": 5}], tag=tag))
boxWithLid("ClothBox", [-3, 0, -2], [0.6, 0.75, 0.9, 1], "BoxTopSensor", "Cloth", "MovingCloth", "Cloth", [0.9, 0.4, 0.5, 1])
boxWithLid("ShoeBox", [-5, 0, -2], [0.85, 0.75, 0.6, 1], "BoxTopSensor1", "Shoe", "MovingShoe", "Shoe", [0.35, 0.3, 0.3, 1])
objects.append(obj("BasketTop", [3.1, 1.2, -2]))  # where a finger lets go over the basket
objects.append(obj("BasketViewPoint", [2.0, 0.9, -4.6]))  # a place to stand and drag from
objects.append(obj("BasketViewTarget", [2.1, 0.3, -2.1]))
objects.append(obj("ClothBoxTop", [-3, 0.9, -2]))
# A place to stand from which the nearest cloth and the box top are equally far in view.
objects.append(obj("ClothViewPoint", [-0.7, 0.9, -2.26]))
objects.append(obj("ClothViewTarget", [-2.7, 0.49, -2.6]))
objects.append(obj("ShoeBoxTop", [-5, 0.9, -2]))
# Waypoints the autoplay bot walks between where it cannot go straight (on the floor).
waypoints = [(-2.2, -2.2), (2.2, -1.2), (2.2, 1.5), (-2.2, 1.5), (-6, -6), (6, -6), (6, 6), (-4.5, 6), (-7, 1.5), (-7, 7.9)]
objects.append(obj("Waypoints", children=[obj("Waypoint%d" % (i + 1), [x, 1.2 if (x, z) == (-7, 7.9) else 0, z]) for i, (x, z) in enumerate(waypoints)]))
# A dirty mirror on the west wall to rub clean.
objects.append(obj("DirtyMirror", [-9.86, 1.5, -6], None, [0.04, 0.9, 1.3], tag="Rubbable", comps=
                   [{"type": "Renderer", "mesh": "Box", "color": [0.8, 0.88, 0.95, 1]},
                    {"type": "BoxCollider", "size": [1, 1, 1]},
                    {"type": "RubToClean", "cam": "MomCharacterController/MainCamera"},
                    {"type": "ChannelCounter", "threshold": 0.5}]))
objects.append(obj("MirrorViewPoint", [-8.4, 0.9, -6]))
# A neighbour by the east wall who has a few words for the mother: the talk button shows while
# she stands near, and the dialogue box types the lines.
NEIGHBOUR_AT = (8.5, 0, -2.5)
objects.append(figures.person("Neighbour", dict(figures.FATHER, shirt=[0.55, 0.75, 0.55, 1], hair=[0.8, 0.8, 0.82, 1],
                                                   dress=[0.45, 0.55, 0.75, 1]),
                              pos=NEIGHBOUR_AT, rot=(0, -90, 0), skirt=True, clips=figures.breathe_clips()))
neighbourTalk, neighbourButton = dialogue_box.talk_trigger("Neighbour", "NeighbourDialogue", "Aunt Mia", [
    "Hello, dear! How are you feeling today?",
    "Remember to drink some water and put your feet up now and then.",
    "Come and chat whenever you like. I'll be right here."], radius=2.5, at=NEIGHBOUR_AT)
objects.append(neighbourTalk)
objects.append(obj("NeighbourViewPoint", [6.9, 0.9, -2.5]))  # where to stand to talk with her
# Location volumes
objects.append(trigger("KitchenPoint", [6, 1, -6], [2, 2, 2]))
objects.append(trigger("NearBedPoint", [-6, 1, -6], [2, 2, 2]))
objects.append(trigger("BedRoomPoint", [-6, 1, 0], [2, 2, 2]))
objects.append(trigger("StairPoint", [-7, 2, 7.9], [2.6, 1.6, 3.6]))
# The player
# It starts in the south-west corner, looking into the room past the boxes, standing on the floor
# (the capsule is 1.7 high).
objects.append(obj("MomCharacterController", [-9, 0.85, -9], [0, 20, 0], None,
    [{"type": "CapsuleCollider", "radius": 0.35, "height": 1.7},
     {"type": "Rigidbody", "mass": 10},
     {"type": "RigidbodyFirstPersonController", "cam": "MomCharacterController/MainCamera"}],
    children=[obj("MainCamera", [0, 0.6, 0], comps=[{"type": "Camera", "fieldOfView": 60, "depth": 0},
        {"type": "DetectObject", "fpsCam": "MomCharacterController/MainCamera", "objectNameText": "Canvas/objectNameText",
         "ActionButton": "Canvas/ActionButton"},
        {"type": "MoveObect", "draggingTag": "MovingObject", "cam": "MomCharacterController/MainCamera"},
        {"type": "MoveObect", "draggingTag": "MovingCloth", "cam": "MomCharacterController/MainCamera"},
        {"type": "MoveObect", "draggingTag": "MovingShoe", "cam": "MomCharacterController/MainCamera"}]),
    # The player on the map: a disc with a pointer, above the walls.
    # Tagged MapOnly: the map cameras alone draw it.
    obj("MapMarker", [0, 2.4, 0], None, [1.3, 0.02, 1.3],
        [{"type": "Renderer", "mesh": "Cylinder", "color": [0.95, 0.3, 0.25, 1]}], tag="MapOnly"),
    obj("MapMarkerPointer", [0, 2.4, 0.8], None, [0.45, 0.04, 0.9],
        [{"type": "Renderer", "mesh": "Box", "color": [0.95, 0.3, 0.25, 1]}], tag="MapOnly")]))
# The map in the upper right corner: a camera high above the room looking straight down, its
# picture mirrored left to right by the Minimap behaviour.
objects.append(obj("MapCamera", [0, 22, 0], [90, 0, 0], None,
    [{"type": "Camera", "fieldOfView": 58, "depth": 1, "nearClip": 1, "farClip": 40,
      "viewport": [0.8, 0.56, 0.18, 0.32], "background": [0.2, 0.17, 0.15, 1]},
     {"type": "Minimap", "mapCam": "MapCamera"}]))
# Managers
objects.append(obj("GameAdManager", comps=[{"type": "GameAdManager"}]))
objects.append(obj("AudioManager", comps=[{"type": "AudioSource", "clip": "music", "loop": True, "volume": 0.5, "playOnAwake": True},
    {"type": "AudioManager"}]))
objects.append(obj("ButtonAudioManager", comps=[{"type": "AudioSource", "clip": "click"},
    {"type": "ButtonAudioManager"}]))
# The level controller
objects.append(obj("Level", comps=[{"type": "Level01", "levelIndex": 0,
    "direcionalText": "Canvas/HintPanel/direcionalText",
    "nameText": "Canvas/dialoguePanel/nameText", "dialogueText": "Canvas/dialoguePanel/dialogueText",
    "dialoguePanel": "Canvas/dialoguePanel", "RewardPanel": "Canvas/RewardPanel",
    "button20": "Canvas/RewardPanel/button20", "rewardBonusBtn": "Canvas/RewardPanel/rewardBonusBtn",
    "gemsAnimation": "Canvas/RewardPanel/gemsAnimation", "totalScoreTxt": "Canvas/ScorePanel/totalScoreTxt",
    "levelEndPanel": "Canvas/levelEndPanel", "pausePanel": "Canvas/pausePanel",
    "checkInternetConnectionPanel": "Canvas/checkInternetConnectionPanel",
    "checkInternetConnectionPanelPlayer": "Canvas/checkInternetConnectionPanelPlayer",
    "MomCharacterController": "MomCharacterController"}]))
# UI
dark = [0.12, 0.1, 0.14, 0.72]
controls = [
    # Under everything else: a finger anywhere that no control takes turns the view.
    obj("LookPad", comps=[full, {"type": "Image", "color": [0, 0, 0, 0]}, {"type": "LookPad",
        "viewCamera": "MomCharacterController/MainCamera", "ignoreTags": ["MovingObject", "MovingCloth", "MovingShoe", "Rubbable"]}]),
    obj("MovementStick", comps=[rect([0,0],[0,0],[0.5,0.5],[150,150],[200,200]),
        {"type": "Image", "color": [1, 1, 1, 0.22], "cornerRadius": 100}, {"type": "MovementStick"}],
        children=[obj("MovementStickKnob", comps=[center([0,0],[84,84]),
            {"type": "Image", "color": [1, 1, 1, 0.5], "cornerRadius": 42, "raycastTarget": False}])]),
    obj("JumpButton", comps=[rect([1,0],[1,0],[1,0],[-210,40],[100,100]),
        {"type": "Image", "color": [1, 1, 1, 0.3], "cornerRadius": 50}, {"type": "JumpButton"}],
        children=[text("JumpLabel", full, "JUMP", 20, bold=True)]),
]
ui = controls + [
    panel("HintPanel", rect([0.5,1],[0.5,1],[0.5,1],[0,-14],[880,58]), dark, [
        text("direcionalText", full, "Welcome to the test room.", 28)]),
    panel("ScorePanel", rect([1,1],[1,1],[1,1],[-16,-14],[170,58]), [0.98, 0.78, 0.3, 0.92], [
        text("totalScoreTxt", full, "0", 30, color=[0.25, 0.15, 0.05, 1], bold=True)]),
    button("PauseButton", rect([0,1],[0,1],[0,1],[16,-14],[64,58]), "II", "Level01.PauseGame", [0.35, 0.55, 0.75, 0.95]),
    text("objectNameText", rect([0.5,0.5],[0.5,0.5],[0.5,1],[0,-40],[500,40]), " ", 24),
    button("ActionButton", rect([1,0],[1,0],[1,0],[-40,150],[150,150]), "USE",
           "RigidbodyFirstPersonController.StartAction", [0.95, 0.55, 0.35, 0.95], target="MomCharacterController", active=False,
           click=True),
    panel("dialoguePanel", rect([0.5,0],[0.5,0],[0.5,0],[0,24],[900,170]), [0.98, 0.95, 0.88, 0.96], [
        text("nameText", rect([0,1],[1,1],[0,1],[24,-10],[-48,40]), "", 26, "MiddleLeft", [0.55, 0.25, 0.2, 1], True),
        text("dialogueText", rect([0,0],[1,1],[0.5,0.5],[0,-14],[-48,-70]), "", 24, "UpperLeft", [0.2, 0.18, 0.2, 1]),
        button("DialogueNextButton", rect([1,0],[1,0],[1,0],[-16,14],[130,50]), "Next", "Level01.ButtonCunter", click=True)], active=False),
    neighbourButton,
    dialogue_box.dialogue_box(),
    panel("RewardPanel", center([0,0],[560,360]), [0.99, 0.93, 0.8, 0.98], [
        text("RewardTitle", rect([0,1],[1,1],[0.5,1],[0,-20],[0,60]), "Well done!", 40, color=[0.5, 0.25, 0.15, 1], bold=True),
        obj("gemsAnimation", active=False, comps=[center([0,30],[120,120]), {"type": "Image", "color": [0.3, 0.8, 0.95, 1], "cornerRadius": 60}]),
        button("button20", rect([0.5,0],[0.5,0],[0.5,0],[-130,30],[230,70]), "Collect 20", "Level01.CollectScore20", click=True),
        button("rewardBonusBtn", rect([0.5,0],[0.5,0],[0.5,0],[130,30],[230,70]), "Watch ad: 40", "Level01.CollectAdScore40", [0.4, 0.7, 0.45, 1], click=True)],
        active=False),
    panel("levelEndPanel", full, [0.1, 0.08, 0.12, 0.8], [
        text("LevelEndTitle", center([0,60],[800,80]), "Level complete!", 48, bold=True)], active=False, radius=0),
    panel("pausePanel", full, [0.08, 0.08, 0.12, 0.75], [
        text("PauseTitle", center([0,120],[600,80]), "Paused", 52, bold=True),
        button("ResumeButton", center([0,10],[300,80]), "Resume", "Level01.ResumeGame", [0.4, 0.7, 0.45, 1]),
        button("HomeButton", center([0,-90],[300,80]), "Home", "Level01.HomeMenu")], active=False, radius=0),
    panel("checkInternetConnectionPanel", rect([0.5,1],[0.5,1],[0.5,1],[0,-84],[520,50]), [0.75, 0.2, 0.2, 0.9], [
        text("NoConnectionText", full, "No internet connection", 24)], active=False),
    panel("checkInternetConnectionPanelPlayer", rect([0,0],[0,0],[0,0],[16,16],[260,44]), [0.75, 0.2, 0.2, 0.9], [
        text("NoConnectionPlayerText", full, "Offline", 22)], active=False),
]
objects.append(obj("Canvas", comps=[{"type": "Canvas"}, {"type": "RectTransform"}], children=ui))
print("// The test room: every interaction of the player in one room, and the level's UI.")
print(json.dumps({"objects": objects}, indent=1))
