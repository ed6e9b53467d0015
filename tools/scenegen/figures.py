"""People of primitives: the mother, the father, Petra, Leo and the baby, standing, seated,
lying or sitting up in bed, with the clips that animate their chores.

A figure's root sits at its feet (lying: at its feet on the mattress, head towards -z) and faces
+z. Animated parts: "Body/Upper" (turns at the hips), "Body/Upper/Head", "Body/Upper/ArmL",
"Body/Upper/ArmR" (shoulder pivots; an arm hangs along -y), and anything given in `hand_items`
(hung at the right hand).
"""
from dsl import animator, box, clip, group, obj, part, swing, track

SKIN = [0.96, 0.78, 0.64, 1]
SKIN_DARK = [0.86, 0.66, 0.5, 1]

MOTHER = {"shirt": [0.93, 0.42, 0.5, 1], "legs": [0.36, 0.3, 0.45, 1], "hair": [0.35, 0.2, 0.12, 1],
          "skin": SKIN, "dress": [0.93, 0.42, 0.5, 1]}
FATHER = {"shirt": [0.3, 0.5, 0.75, 1], "legs": [0.25, 0.27, 0.33, 1], "hair": [0.18, 0.12, 0.08, 1],
          "skin": SKIN_DARK}
PETRA = {"shirt": [0.98, 0.75, 0.3, 1], "legs": [0.55, 0.35, 0.6, 1], "hair": [0.75, 0.5, 0.2, 1],
         "skin": SKIN, "dress": [0.98, 0.75, 0.3, 1]}
LEO = {"shirt": [0.4, 0.72, 0.45, 1], "legs": [0.3, 0.38, 0.6, 1], "hair": [0.25, 0.16, 0.1, 1],
       "skin": SKIN}
PYJAMA_FATHER = dict(FATHER, shirt=[0.55, 0.65, 0.8, 1])


def _arm(name, x, s, colour, skin, items=None):
    limb = part(name + "Limb", "Capsule", (0, -0.3 * s, 0), (0.1 * s, 0.62 * s, 0.1 * s), colour)
    hand = part(name + "Hand", "Sphere", (0, -0.63 * s, 0), (0.09 * s, 0.09 * s, 0.09 * s), skin)
    return group(name, (x, 0.52 * s, 0), [limb, hand] + (items or []))


def _upper(p, s, pregnant, hand_items, rest_rot=None):
    head = group("Head", (0, 0.62 * s, 0), [
        part("HeadBall", "Sphere", (0, 0.12 * s, 0), (0.26 * s,) * 3, p["skin"]),
        part("Hair", "Sphere", (0, 0.17 * s, -0.03 * s), (0.28 * s, 0.22 * s, 0.28 * s), p["hair"]),
        part("EyeL", "Sphere", (-0.05 * s, 0.14 * s, 0.115 * s), (0.035 * s,) * 3, [0.15, 0.1, 0.1, 1]),
        part("EyeR", "Sphere", (0.05 * s, 0.14 * s, 0.115 * s), (0.035 * s,) * 3, [0.15, 0.1, 0.1, 1]),
        part("Mouth", "Box", (0, 0.07 * s, 0.12 * s), (0.07 * s, 0.015 * s, 0.01 * s), [0.75, 0.3, 0.3, 1])])
    parts = [
        part("Torso", "Capsule", (0, 0.28 * s, 0), (0.38 * s, 0.68 * s, 0.26 * s), p["shirt"]),
        part("Neck", "Cylinder", (0, 0.6 * s, 0), (0.1 * s, 0.12 * s, 0.1 * s), p["skin"]),
        head,
        _arm("ArmL", -0.25 * s, s, p["shirt"], p["skin"]),
        _arm("ArmR", 0.25 * s, s, p["shirt"], p["skin"], hand_items),
    ]
    if pregnant:
        parts.insert(1, part("Belly", "Sphere", (0, 0.12 * s, 0.13 * s), (0.34 * s, 0.34 * s, 0.3 * s), p["shirt"]))
    return group("Upper", (0, 0.9 * s, 0), parts, rot=rest_rot)


def _legs(p, s, seated):
    if not seated:
        return [part("LegL", "Capsule", (-0.1 * s, 0.46 * s, 0), (0.15 * s, 0.92 * s, 0.15 * s), p["legs"]),
                part("LegR", "Capsule", (0.1 * s, 0.46 * s, 0), (0.15 * s, 0.92 * s, 0.15 * s), p["legs"])]
    # Thighs forward along +z at seat height, shins down to the floor.
    out = []
    for side, x in (("L", -0.1), ("R", 0.1)):
        out.append(part("Thigh" + side, "Capsule", (x * s, 0.47 * s, 0.2 * s), (0.16 * s, 0.46 * s, 0.16 * s),
                        p["legs"], rot=(90, 0, 0)))
        out.append(part("Shin" + side, "Capsule", (x * s, 0.24 * s, 0.42 * s), (0.14 * s, 0.48 * s, 0.14 * s),
                        p["legs"]))
    return out


def person(name, p, pose="stand", s=1.0, pregnant=False, skirt=False, hand_items=None, clips=None,
           parameters=None, animator_on=True, pos=(0, 0, 0), rot=None, active=None, upper_rest=None,
           lie_height=None):
    """pose: "stand", "sit" (on a chair, seat at 0.47 s), "lie" (on its back, head towards -z)
    or "sitbed" (lying legs, upper body sitting up). A lying figure's back rests `lie_height`
    above its root (default 0.12 s - 0.13 s: about the root)."""
    seated = pose == "sit"
    body = _legs(p, s, seated)
    if skirt and not seated:
        body.append(part("Skirt", "Cylinder", (0, 0.72 * s, 0), (0.44 * s, 0.46 * s, 0.36 * s), p["dress"]))
    rest = upper_rest
    if pose == "sitbed" and rest is None:
        rest = (80, 0, 0)
    upper = _upper(p, s, pregnant, hand_items, rest)
    if seated:
        upper["position"] = [0, round(0.47 * s, 4), 0]
    body.append(upper)
    body_rot = (-90, 0, 0) if pose in ("lie", "sitbed") else None
    body_pos = (0, lie_height if lie_height is not None else 0.12 * s, 0) if pose in ("lie", "sitbed") else (0, 0, 0)
    comps = [animator(clips, parameters, animator_on)] if clips else None
    return obj(name, pos, rot, None, comps, [group("Body", body_pos, body, rot=body_rot)], active=active)


def baby(name, pos, rot=None, active=None, comps=None, children=None):
    """A swaddled baby lying on its back, head towards -z."""
    parts = [
        part("Swaddle", "Capsule", (0, 0.09, -0.2), (0.2, 0.46, 0.16), [0.98, 0.88, 0.92, 1], rot=(90, 0, 0)),
        part("BabyHead", "Sphere", (0, 0.1, -0.5), (0.16, 0.15, 0.16), SKIN),
        part("BabyCap", "Sphere", (0, 0.14, -0.53), (0.17, 0.12, 0.17), [0.7, 0.85, 0.98, 1]),
    ]
    return obj(name, pos, rot, None, comps, parts + (children or []), active=active)


# --- clips -----------------------------------------------------------------------------------

def brush_teeth_clips():
    return [clip("Brush", [swing("Body/Upper/ArmR", "rotation", (-108, -32, 0), (-116, -18, 0), 0.5),
                           swing("Body/Upper/Head", "rotation", (0, 0, 0), (4, 0, 0), 1.0)])]


def hand_wash_clips():
    return [clip("Wash", [swing("Body/Upper/ArmL", "rotation", (-62, 22, 0), (-68, 8, 0), 0.6),
                          swing("Body/Upper/ArmR", "rotation", (-68, -8, 0), (-62, -22, 0), 0.6),
                          track("Body/Upper/Head", "rotation", [(0, (18, 0, 0))])])]


def cutting_clips():
    return [clip("Cut", [swing("Body/Upper/ArmR", "rotation", (-52, -14, 0), (-74, -14, 0), 0.45),
                         track("Body/Upper/ArmL", "rotation", [(0, (-58, 18, 0))]),
                         track("Body/Upper/Head", "rotation", [(0, (22, 0, 0))])])]


def talk_clips(arm="ArmR", period=2.4):
    return [clip("Talk", [swing("Body/Upper/" + arm, "rotation", (-18, 0, 8), (-48, 0, 22), period),
                          swing("Body/Upper/Head", "rotation", (0, 0, 0), (7, 0, 0), period * 0.66)])]


def stir_in_bed_clips():
    """The husband half sits up and stretches while he talks (the rest pose lies flat)."""
    return [clip("Stir", [swing("Body/Upper", "rotation", (18, 0, 0), (34, 0, 0), 3.0),
                          swing("Body/Upper/ArmR", "rotation", (-150, 0, 0), (-170, 0, 10), 3.0),
                          swing("Body/Upper/Head", "rotation", (0, 0, 0), (0, 12, 0), 2.0)])]


def kid_wake_clips(period=2.0):
    """A child sitting up in bed, stretching and rubbing an eye."""
    return [clip("Wake", [swing("Body/Upper/ArmL", "rotation", (-160, 0, -10), (-175, 0, -20), period),
                          swing("Body/Upper/ArmR", "rotation", (-100, -20, 0), (-120, -30, 0), period * 0.5),
                          swing("Body/Upper/Head", "rotation", (0, -6, 0), (5, 6, 0), period)])]


def breathe_clips(target="Body/Upper"):
    """Slow breathing of a sleeper."""
    return [clip("Breathe", [swing(target, "scale", (1, 1, 1), (1.03, 1, 1.06), 3.2)])]
