"""The family and the people they meet, built from our own body parts: the mother, the father,
Petra, Leo, the baby, the receptionist and the doctor, standing, seated, lying or sitting up in
bed, with the clips that animate them.

A figure's root sits at its feet (lying: at its feet on the mattress, head towards -z) and faces
+z. Animated parts: "Body/LegL", "Body/LegR" (hip pivots, standing), "Body/Upper" (turns at the
hips), "Body/Upper/Head" (the neck pivot; clips nod and sway it), "Body/Upper/Head/Look" (the face,
turned toward someone by a HeadTurn; no clip touches it), "Body/Upper/ArmL", "Body/Upper/ArmR"
(shoulder pivots; an arm hangs along -y), "Body/Upper/ArmL/ElbowL", "Body/Upper/ArmR/ElbowR"
(the elbows, 0.3 s below the shoulders), the face's "EyeL", "EyeR" and "Mouth", and anything
given in `hand_items` (hung at the right hand, 0.63 s below the shoulder).

Parts use the coarse meshes (LowSphere, LowCapsule), so that a figure costs about 1300 triangles.
"""
from dsl import animator, clip, group, obj, part, swing, track

SKIN = [0.96, 0.78, 0.64, 1]
SKIN_DARK = [0.86, 0.66, 0.5, 1]
EYES = [0.16, 0.11, 0.1, 1]
LIPS = [0.78, 0.38, 0.38, 1]
SHOES = [0.25, 0.2, 0.18, 1]

# A palette: shirt, legs (trousers or tights), hair, skin; optional: dress (the skirt), shoes,
# sleeves ("long" or "short"), hair_style ("short", "long", "bun", "pigtails"), coat (a long
# coat's colour over the shirt), and what marks who someone is: lips (a colour: a woman's
# painted lips), earrings, glasses, stethoscope, headset, badge (a name badge's colour).
MOTHER = {"shirt": [0.93, 0.42, 0.5, 1], "legs": [0.36, 0.3, 0.45, 1], "hair": [0.35, 0.2, 0.12, 1],
          "skin": SKIN, "dress": [0.93, 0.42, 0.5, 1], "hair_style": "long", "shoes": [0.55, 0.3, 0.35, 1]}
FATHER = {"shirt": [0.3, 0.5, 0.75, 1], "legs": [0.25, 0.27, 0.33, 1], "hair": [0.18, 0.12, 0.08, 1],
          "skin": SKIN_DARK}
PETRA = {"shirt": [0.98, 0.75, 0.3, 1], "legs": [0.55, 0.35, 0.6, 1], "hair": [0.75, 0.5, 0.2, 1],
         "skin": SKIN, "dress": [0.98, 0.75, 0.3, 1], "hair_style": "pigtails", "sleeves": "short",
         "shoes": [0.85, 0.3, 0.4, 1]}
LEO = {"shirt": [0.4, 0.72, 0.45, 1], "legs": [0.3, 0.38, 0.6, 1], "hair": [0.25, 0.16, 0.1, 1],
       "skin": SKIN, "sleeves": "short", "shoes": [0.3, 0.35, 0.6, 1]}
PYJAMA_FATHER = dict(FATHER, shirt=[0.55, 0.65, 0.8, 1], legs=[0.55, 0.65, 0.8, 1])
PYJAMA_PETRA = dict(PETRA, shirt=[0.98, 0.8, 0.88, 1], legs=[0.98, 0.8, 0.88, 1])
PYJAMA_LEO = dict(LEO, shirt=[0.7, 0.82, 0.98, 1], legs=[0.7, 0.82, 0.98, 1])
RECEPTIONIST = {"shirt": [0.3, 0.68, 0.7, 1], "legs": [0.2, 0.3, 0.38, 1], "hair": [0.12, 0.09, 0.08, 1],
                "skin": [0.78, 0.58, 0.44, 1], "dress": [0.2, 0.3, 0.38, 1], "hair_style": "bun"}
DOCTOR = {"shirt": [0.55, 0.75, 0.9, 1], "legs": [0.25, 0.28, 0.36, 1], "hair": [0.55, 0.35, 0.2, 1],
          "skin": SKIN, "coat": [0.97, 0.97, 0.97, 1], "hair_style": "long"}

# The clip parameter that a SpeakingCharacter turns on while the character's line is shown.
TALKING = "isTalking"
FACE = "Body/Upper/Head/Look"
SHUT = 0.12  # an eye's height while shut, of its open height


def _c(v):
    return tuple(round(x, 4) for x in v)


def _scaled(v, s):
    return _c(x * s for x in v)


ELBOW = 0.3  # metres below the shoulder, for a figure of scale 1


def _arm(name, x, s, p, items=None):
    """The upper arm from the shoulder pivot, and below it the elbow's pivot ("Elbow" + the arm's
    side letter) with the forearm, the hand and `items` (given below the shoulder, as for a
    straight arm), so that a clip can bend the arm: a hand brought to the mouth."""
    sleeve_colour = p.get("coat", p["shirt"])
    short = p.get("sleeves") == "short" and "coat" not in p
    e = ELBOW
    if short:  # a short sleeve over the upper arm, the forearm bare
        upper = [part(name + "Sleeve", "LowCapsule", _scaled((0, -0.15, 0), s), _scaled((0.115, 0.32, 0.115), s),
                      sleeve_colour)]
        lower = [part(name + "Forearm", "LowCapsule", _scaled((0, -0.41 + e, 0.01), s),
                      _scaled((0.085, 0.36, 0.085), s), p["skin"])]
    else:
        upper = [part(name + "Sleeve", "LowCapsule", _scaled((0, -0.15, 0.005), s), _scaled((0.11, 0.38, 0.11), s),
                      sleeve_colour)]
        lower = [part(name + "SleeveLower", "LowCapsule", _scaled((0, -0.43 + e, 0.005), s),
                      _scaled((0.105, 0.34, 0.105), s), sleeve_colour)]
    lower.append(part(name + "Hand", "LowCapsule", _scaled((0, -0.63 + e, 0.015), s), _scaled((0.085, 0.13, 0.065), s),
                      p["skin"]))
    for item in items or []:
        at = item.get("position", [0, 0, 0])
        lower.append(dict(item, position=[at[0], round(at[1] + e * s, 4), at[2]]))
    elbow = group("Elbow" + name[-1], _scaled((0, -e, 0), s), lower)
    return group(name, _scaled((x, 0.5, 0), s), upper + [elbow])


def _hair(p, s):
    hair = p["hair"]
    style = p.get("hair_style", "short")
    out = [part("Hair", "LowSphere", _scaled((0, 0.165, -0.02), s), _scaled((0.27, 0.22, 0.27), s), hair)]
    if style == "long":
        out.append(part("HairBack", "LowCapsule", _scaled((0, 0.06, -0.075), s), _scaled((0.27, 0.34, 0.15), s), hair))
    elif style == "bun":
        out.append(part("HairBun", "LowSphere", _scaled((0, 0.22, -0.12), s), _scaled((0.12, 0.12, 0.12), s), hair))
    elif style == "pigtails":
        for side, x in (("L", -0.15), ("R", 0.15)):
            out.append(part("Pigtail" + side, "LowSphere", _scaled((x, 0.1, -0.04), s), _scaled((0.09, 0.14, 0.09), s),
                            hair))
    return out


def _face(p, s, look=None, asleep=False):
    """The head's visible parts in the Look pivot at the neck: the face looks along +z."""
    parts = [part("HeadBall", "LowSphere", _scaled((0, 0.12, 0.005), s), _scaled((0.24, 0.27, 0.25), s), p["skin"])]
    parts += _hair(p, s)
    for side, x in (("L", -0.05), ("R", 0.05)):
        parts.append(part("Eye" + side, "LowSphere", _scaled((x, 0.135, 0.118), s),
                          _scaled((0.04, 0.045 * (SHUT if asleep else 1), 0.02), s), EYES))
        parts.append(part("Brow" + side, "Box", _scaled((x, 0.182, 0.116), s), _scaled((0.05, 0.012, 0.012), s),
                          p["hair"], rot=(0, 0, 8 if side == "L" else -8)))
    lips = p.get("lips")
    parts.append(part("Mouth", "Box", _scaled((0, 0.055, 0.113), s),
                      _scaled((0.065, 0.02, 0.014) if lips else (0.06, 0.014, 0.012), s), lips or LIPS))
    parts += _face_marks(p, s)
    comps = None
    if look is not None:
        head_turn = {"type": "HeadTurn", "maxYaw": 65, "maxPitch": 30}
        if look != "player":
            head_turn["target"] = look
        comps = [head_turn]
    return group("Look", children=parts, comps=comps)


GOLD = [0.9, 0.75, 0.3, 1]
STEEL = [0.62, 0.65, 0.7, 1]
TUBE = [0.16, 0.18, 0.22, 1]


def _face_marks(p, s):
    """Earrings, glasses and a headset, on the face's pivot."""
    out = []
    if p.get("earrings"):
        for side, x in (("L", -0.122), ("R", 0.122)):
            out.append(part("Earring" + side, "LowSphere", _scaled((x, 0.08, 0.0), s),
                            _scaled((0.025, 0.035, 0.025), s), GOLD))
    if p.get("glasses"):
        for side, x in (("L", -0.05), ("R", 0.05)):
            out.append(part("Glasses" + side, "Torus", _scaled((x, 0.135, 0.125), s), _scaled((0.075, 0.012, 0.06), s),
                            [0.3, 0.22, 0.2, 1], rot=(90, 0, 0)))
        out.append(part("GlassesBridge", "Box", _scaled((0, 0.14, 0.127), s), _scaled((0.03, 0.008, 0.008), s),
                        [0.3, 0.22, 0.2, 1]))
    if p.get("headset"):
        out += [part("HeadsetBand", "Torus", _scaled((0, 0.16, 0.0), s), _scaled((0.29, 0.025, 0.27), s), TUBE,
                     rot=(90, 0, 0)),
                part("HeadsetEar", "Cylinder", _scaled((0.125, 0.11, 0.0), s), _scaled((0.07, 0.02, 0.07), s), TUBE,
                     rot=(0, 0, 90)),
                part("HeadsetMic", "Box", _scaled((0.09, 0.06, 0.085), s), _scaled((0.012, 0.012, 0.13), s), TUBE,
                     rot=(0, -38, 0)),
                part("HeadsetMicTip", "LowSphere", _scaled((0.045, 0.058, 0.135), s), _scaled((0.03, 0.03, 0.03), s),
                     TUBE)]
    return out


def _chest_marks(p, s):
    """A stethoscope round the neck and a name badge, on the upper body."""
    out = []
    if p.get("stethoscope"):
        out += [part("StethoscopeNeck", "Torus", _scaled((0, 0.56, 0.02), s), _scaled((0.2, 0.03, 0.2), s), TUBE,
                     rot=(-25, 0, 0)),
                part("StethoscopeTubeL", "LowCapsule", _scaled((-0.075, 0.42, 0.125), s),
                     _scaled((0.022, 0.26, 0.022), s), TUBE, rot=(-14, 0, -6)),
                part("StethoscopeTubeR", "LowCapsule", _scaled((0.075, 0.44, 0.125), s),
                     _scaled((0.022, 0.22, 0.022), s), TUBE, rot=(-14, 0, 6)),
                part("StethoscopeChestPiece", "Cylinder", _scaled((-0.085, 0.29, 0.145), s),
                     _scaled((0.065, 0.012, 0.065), s), STEEL, rot=(80, 0, 0))]
    if p.get("badge"):
        out.append(part("NameBadge", "Box", _scaled((0.1, 0.4, 0.135), s), _scaled((0.08, 0.045, 0.01), s), p["badge"]))
    return out


def _upper(p, s, pregnant, hand_items, rest_rot=None, look=None, asleep=False):
    head = group("Head", _scaled((0, 0.62, 0), s), [_face(p, s, look, asleep)])
    parts = [
        part("Torso", "LowCapsule", _scaled((0, 0.28, 0), s), _scaled((0.38, 0.66, 0.25), s), p["shirt"]),
        part("Neck", "LowCapsule", _scaled((0, 0.6, 0), s), _scaled((0.09, 0.1, 0.09), s), p["skin"]),
        head,
        _arm("ArmL", -0.235, s, p),
        _arm("ArmR", 0.235, s, p, hand_items),
    ]
    if "coat" in p:
        parts.insert(1, part("Coat", "LowCapsule", _scaled((0, 0.22, -0.005), s), _scaled((0.41, 0.8, 0.27), s),
                             p["coat"]))
        parts.insert(2, part("CoatTail", "Cone", _scaled((0, -0.18, 0), s), _scaled((0.44, 0.5, 0.3), s), p["coat"]))
    parts += _chest_marks(p, s)
    if pregnant:
        # The bump grows out of the dress: a wide, soft swell sunk half into the torso, over a
        # fuller waist, so body and bump read as one shape.
        dress = p.get("dress", p["shirt"])
        parts.insert(1, part("Belly", "LowSphere", _scaled((0, 0.08, 0.085), s), _scaled((0.37, 0.4, 0.32), s), dress))
        parts.insert(2, part("BellyWaist", "LowSphere", _scaled((0, 0.2, 0.04), s), _scaled((0.39, 0.36, 0.28), s),
                             dress))
    return group("Upper", _scaled((0, 0.9, 0), s), parts, rot=rest_rot)


def _legs(p, s, seated, barefoot=False):
    shoes = p.get("shoes", SHOES)
    if not seated:
        out = []
        for side, x in (("L", -0.095), ("R", 0.095)):
            leg = [part("Leg" + side + "Trouser", "LowCapsule", _scaled((0, -0.42, 0), s),
                        _scaled((0.15, 0.86, 0.15), s), p["legs"])]
            if not barefoot:
                leg.append(part("Leg" + side + "Shoe", "Box", _scaled((0, -0.845, 0.035), s),
                                _scaled((0.12, 0.07, 0.24), s), shoes))
            out.append(group("Leg" + side, _scaled((x, 0.88, 0), s), leg))
        return out
    # Thighs forward along +z at seat height, shins down to the floor.
    out = []
    for side, x in (("L", -0.1), ("R", 0.1)):
        out.append(part("Thigh" + side, "LowCapsule", _scaled((x, 0.47, 0.2), s), _scaled((0.16, 0.46, 0.16), s),
                        p["legs"], rot=(90, 0, 0)))
        out.append(part("Shin" + side, "LowCapsule", _scaled((x, 0.25, 0.42), s), _scaled((0.14, 0.46, 0.14), s),
                        p["legs"]))
        out.append(part("Shoe" + side, "Box", _scaled((x, 0.035, 0.46), s), _scaled((0.12, 0.07, 0.24), s),
                        shoes))
    return out


def person(name, p, pose="stand", s=1.0, pregnant=False, skirt=False, hand_items=None, clips=None,
           parameters=None, animator_on=True, pos=(0, 0, 0), rot=None, active=None, upper_rest=None,
           lie_height=None, look=None, speaker=None, breathe=True, asleep=False):
    """pose: "stand", "sit" (on a chair, seat at 0.47 s), "lie" (on its back, head towards -z)
    or "sitbed" (lying legs, upper body sitting up). A lying figure's back rests `lie_height`
    above its root (default 0.12 s - 0.13 s: about the root).

    `look`: the path of whom the head turns to (a HeadTurn on "Body/Upper/Head/Look"), "player"
    for the view the player sees, None for no turning. `speaker`: the name the dialogue box gives
    the character; its talking clip (`talking_clips`) then plays while its line is shown.
    `breathe`: a slow breathing clip, always on. `asleep`: the eyes shut at rest (a clip opens
    them: `get_up_clips`)."""
    seated = pose == "sit"
    body = _legs(p, s, seated, barefoot=pose in ("lie", "sitbed"))
    if skirt and not seated:
        body.append(part("Skirt", "Cone", _scaled((0, 0.7, 0), s), _scaled((0.5, 0.44, 0.42), s),
                         p.get("dress", p["shirt"])))
    rest = upper_rest
    if pose == "sitbed" and rest is None:
        rest = (80, 0, 0)
    upper = _upper(p, s, pregnant, hand_items, rest, look, asleep)
    if seated:
        upper["position"] = [0, round(0.47 * s, 4), 0]
    body.append(upper)
    body_rot = (-90, 0, 0) if pose in ("lie", "sitbed") else None
    body_pos = (0, lie_height if lie_height is not None else 0.12 * s, 0) if pose in ("lie", "sitbed") else (0, 0, 0)
    all_clips = list(clips or [])
    params = dict(parameters or {})
    if breathe and not any(c["name"] == "Breathe" for c in all_clips):
        all_clips += breathe_clips(blink=not asleep)
    if speaker:
        busy = {t["target"] for c in all_clips for t in c["tracks"]}
        free = [a for a in ("ArmR", "ArmL") if "Body/Upper/" + a not in busy]
        all_clips += talking_clips(arm=free[0] if free else None)
        params.setdefault(TALKING, False)
    comps = [animator(all_clips, params or None, animator_on)] if all_clips else []
    if speaker:
        comps.append({"type": "SpeakingCharacter", "speaker": speaker, "parameter": TALKING})
    return obj(name, pos, rot, None, comps or None, [group("Body", body_pos, body, rot=body_rot)], active=active)


def head_path(figure_path):
    """The path of a figure's face pivot, for another figure's `look`."""
    return figure_path + "/" + FACE


def receptionist(name, pos, rot=None, look="player", speaker="Receptionist", clips=None, **kw):
    """The clinic's receptionist behind her counter: teal uniform, hair in a bun."""
    return person(name, RECEPTIONIST, skirt=True, clips=clips, pos=pos, rot=rot, look=look, speaker=speaker, **kw)


def doctor(name, pos, rot=None, pose="sit", look="player", speaker="Doctor", clips=None, **kw):
    """The clinic's doctor in a white coat, seated at her desk unless `pose` says otherwise."""
    return person(name, DOCTOR, pose=pose, clips=clips, pos=pos, rot=rot, look=look, speaker=speaker, **kw)


def baby(name, pos, rot=None, active=None, comps=None, children=None):
    """A swaddled baby lying on its back, head towards -z. The head and both hands are its skin
    (a level's BabySkinWearer dresses them, and the nose a shade darker, in the current baby
    skin); the face beside the head shares its pivot, so a clip turns both (`baby_fuss_tracks`)."""
    # A baby reads by its big round head and face: the head is large for the body, the face
    # (shut eyes, rosy cheeks, a small mouth) turned up out of a blanket folded back round it.
    swaddle = [0.98, 0.88, 0.92, 1]
    fold = [1.0, 0.96, 0.97, 1]
    parts = [
        part("Swaddle", "LowCapsule", (0, 0.09, -0.18), (0.2, 0.4, 0.16), swaddle, rot=(90, 0, 0)),
        part("SwaddleFold", "Torus", (0, 0.11, -0.42), (0.23, 0.06, 0.21), fold, rot=(90, 0, 0)),
        part("BabyHandL", "LowSphere", (-0.055, 0.175, -0.33), (0.05, 0.045, 0.05), SKIN),
        part("BabyHandR", "LowSphere", (0.055, 0.175, -0.33), (0.05, 0.045, 0.05), SKIN),
        part("BabyHead", "LowSphere", (0, 0.11, -0.5), (0.19, 0.18, 0.2), SKIN),
        group("BabyFace", (0, 0.11, -0.5), [
            part("BabyCap", "LowSphere", (0, 0.03, -0.045), (0.2, 0.14, 0.17), [0.7, 0.85, 0.98, 1]),
            part("BabyEyeL", "Box", (-0.035, 0.085, 0.03), (0.032, 0.008, 0.012), EYES),
            part("BabyEyeR", "Box", (0.035, 0.085, 0.03), (0.032, 0.008, 0.012), EYES),
            part("BabyCheekL", "LowSphere", (-0.055, 0.07, 0.045), (0.04, 0.02, 0.035), [0.98, 0.6, 0.6, 1]),
            part("BabyCheekR", "LowSphere", (0.055, 0.07, 0.045), (0.04, 0.02, 0.035), [0.98, 0.6, 0.6, 1]),
            part("BabyNose", "LowSphere", (0, 0.092, 0.055), (0.022, 0.02, 0.022), SKIN_DARK),
            part("BabyMouth", "Box", (0, 0.082, 0.085), (0.028, 0.008, 0.01), LIPS)]),
    ]
    return obj(name, pos, rot, None, comps, parts + (children or []), active=active)


def baby_fuss_tracks(period=0.8):
    """The baby turning its head from side to side (its face and cap with it)."""
    return [swing(t, "rotation", (0, -12, 0), (0, 12, 0), period) for t in ("BabyHead", "BabyFace")]


# --- clips -----------------------------------------------------------------------------------

def breathe_clips(target="Body/Upper", blink=False):
    """Slow breathing: the chest rises and falls; `blink`: the eyes blink once a breath."""
    tracks = [swing(target, "scale", (1, 1, 1), (1.02, 1.01, 1.05), 3.2)]
    if blink:
        keys = [(0, (1, 1, 1)), (2.9, (1, 1, 1)), (3.0, (1, 0.1, 1)), (3.1, (1, 1, 1))]
        tracks += [track(FACE + "/EyeL", "scale", keys), track(FACE + "/EyeR", "scale", keys)]
    return [clip("Breathe", tracks)]


def sleep_clips():
    """A sleeper: deep, slow breaths, eyes shut, the head rolled a little aside."""
    shut = (1, 0.12, 1)
    return [clip("Breathe", [swing("Body/Upper", "scale", (1, 1, 1), (1.03, 1, 1.07), 4.0),
                             track(FACE + "/EyeL", "scale", [(0, shut)]),
                             track(FACE + "/EyeR", "scale", [(0, shut)]),
                             swing("Body/Upper/Head", "rotation", (0, 14, 0), (2, 16, 0), 4.0)])]


def talking_clips(period=0.5, arm="ArmR"):
    """While the character's line is shown: the mouth opens and closes, the head nods a little
    and a hand gestures (`arm`, "ArmR" or "ArmL"; None: no gesture)."""
    tracks = []
    if arm:
        side = 1 if arm == "ArmR" else -1
        tracks.append(swing("Body/Upper/" + arm, "rotation", (-10, 0, 6 * side), (-38, 0, 18 * side), period * 5))
    return [clip("Speak", tracks + [
        track(FACE + "/Mouth", "scale", [(0, (1, 1, 1)), (period * 0.3, (0.8, 3.2, 1)), (period * 0.55, (1, 1.4, 1)),
                                          (period * 0.8, (0.85, 2.6, 1)), (period, (1, 1, 1))]),
        swing("Body/Upper/Head", "rotation", (0, 0, 0), (5, 0, 2), period * 4)], parameter=TALKING)]


def talk_clips(arm="ArmR", period=2.4):
    """A standing talker's gesture, always on (the mother in a conversation scene)."""
    return [clip("Talk", [swing("Body/Upper/" + arm, "rotation", (-18, 0, 8), (-48, 0, 22), period),
                          swing("Body/Upper/Head", "rotation", (0, 0, 0), (7, 0, 0), period * 0.66)])]


def get_up_clips(sit_angle=34, seconds=1.2):
    """The husband waking (built `asleep`): he opens his eyes, props himself up and stretches an
    arm while he talks (the rest pose lies flat, asleep)."""
    up = (sit_angle, 0, 0)
    shut, woken = (1, 1, 1), (1, round(1 / SHUT, 3), 1)
    return [clip("GetUp", [track("Body/Upper", "rotation", [(0, (0, 0, 0)), (seconds, up)])], loop=False),
            clip("Stretch", [swing("Body/Upper/ArmL", "rotation", (-150, 0, 0), (-170, 0, -10), 3.0),
                             track(FACE + "/EyeL", "scale", [(0, shut), (0.15, woken)]),
                             track(FACE + "/EyeR", "scale", [(0, shut), (0.15, woken)])])]


def stir_in_bed_clips():
    """The husband half sits up and stretches while he talks (the rest pose lies flat)."""
    return get_up_clips()


def kid_wake_clips(period=2.0):
    """A child getting up: from lying flat it sits up in bed, then stretches and rubs an eye."""
    rise = 1.2
    return [clip("GetUp", [track("Body/Upper", "rotation", [(0, (-80, 0, 0)), (rise, (0, 0, 0))])], loop=False),
            clip("Wake", [swing("Body/Upper/ArmL", "rotation", (-160, 0, -10), (-175, 0, -20), period),
                          swing("Body/Upper/Head", "rotation", (0, -6, 0), (5, 6, 0), period)])]


def brush_teeth_clips():
    """The right arm bent up so that the brush is at her mouth, scrubbing side to side."""
    return [clip("Brush", [swing("Body/Upper/ArmR", "rotation", (-70, 15, -20), (-67, 11, -20), 0.5),
                           swing("Body/Upper/ArmR/ElbowR", "rotation", (-130, 0, -46), (-130, 0, -34), 0.25),
                           swing("Body/Upper/Head", "rotation", (0, 0, 0), (4, 0, 0), 1.0)])]


def hand_wash_clips():
    return [clip("Wash", [swing("Body/Upper/ArmL", "rotation", (-62, 22, 0), (-68, 8, 0), 0.6),
                          swing("Body/Upper/ArmR", "rotation", (-68, -8, 0), (-62, -22, 0), 0.6),
                          track("Body/Upper/Head", "rotation", [(0, (18, 0, 0))])])]


def cutting_clips():
    return [clip("Cut", [swing("Body/Upper/ArmR", "rotation", (-52, -14, 0), (-74, -14, 0), 0.45),
                         track("Body/Upper/ArmL", "rotation", [(0, (-58, 18, 0))]),
                         track("Body/Upper/Head", "rotation", [(0, (22, 0, 0))])])]
