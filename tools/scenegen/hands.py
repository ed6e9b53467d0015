"""The mother's own forearms and hands in the first-person view, with what she wears on them (a
ring on the left ring finger, a watch on the left wrist, a bracelet on the right), and the same
hand for the store's preview.

A hand is built in its wrist's frame: +z along the fingers, +y the back of the hand, the forearm
running back and down along -z. Skin parts and what is worn are kept in separate groups that
take the same pose, because a store look goes to every renderer below its wearer: the skin
look must not reach the ring.
"""
import math

from dsl import animator, clip, group, part, track
import figures as fig

SKIN = fig.SKIN
SLEEVE = fig.MOTHER["shirt"]  # her own top, as the family sees her in the talks and chores
# Little, ring, middle and index finger across the back of a left hand (x; mirrored for the right).
FINGERS = (("Little", 0.032, 0.05), ("Ring", 0.011, 0.062), ("Middle", -0.011, 0.066), ("Index", -0.032, 0.06))
FOREARM_PITCH = 72  # the forearm rises 18 degrees towards the wrist

# The wrists' rest places in the eye camera's frame: the hands rest in the lower corners of the
# view, the right one where carried things are held.
WRISTS = {"Left": ((-0.22, -0.235, 0.5), (-12, 16, 0)), "Right": ((0.22, -0.245, 0.5), (-12, -16, 0))}


def finger_x(side, x):
    """x of a finger for `side` -1 (left hand) or +1 (right hand)."""
    return side * x


def skin_parts(prefix, side, skin=SKIN):
    """Forearm, palm, thumb and four fingers of one hand."""
    parts = [
        part(prefix + "Forearm", "Capsule", (0, -0.05, -0.16), (0.078, 0.34, 0.07), skin, rot=(FOREARM_PITCH, 0, 0)),
        part(prefix + "Palm", "Sphere", (0, -0.002, 0.045), (0.092, 0.042, 0.11), skin),
        part(prefix + "Thumb", "Capsule", (side * -0.052, -0.01, 0.06), (0.024, 0.06, 0.024), skin,
             rot=(90, side * 35, 0)),
    ]
    for name, x, length in FINGERS:
        parts.append(part(prefix + name + "Finger", "Capsule", (finger_x(side, x), -0.006, 0.1 + length / 2),
                          (0.02, length, 0.019), skin, rot=(96, 0, 0)))
    return parts


def sleeve(name):
    """The end of her sleeve round the back of the forearm, with a turned-back cuff. Kept out of
    the skin group, so that a hand skin does not recolour it."""
    return group(name, children=[
        part(name + "Arm", "Capsule", (0, -0.069, -0.217), (0.1, 0.24, 0.094), SLEEVE, rot=(FOREARM_PITCH, 0, 0)),
        part(name + "Cuff", "Cylinder", (0, -0.037, -0.118), (0.106, 0.03, 0.1), [0.98, 0.9, 0.9, 1],
             rot=(FOREARM_PITCH, 0, 0))])


def ring(name, side, active=None):
    """A band round the base of the ring finger."""
    x = finger_x(side, FINGERS[1][1])
    return part(name, "Cylinder", (x, -0.006, 0.112), (0.027, 0.012, 0.026), [0.85, 0.7, 0.3, 1], rot=(96, 0, 0),
                active=active)


def bracelet(name):
    return part(name, "Cylinder", (0, -0.01, -0.035), (0.094, 0.022, 0.086), [0.85, 0.7, 0.3, 1],
                rot=(FOREARM_PITCH, 0, 0))


# The four watch models: (band colour, face shape, face colour, face size).
WATCHES = (
    ("Classic", [0.78, 0.78, 0.8, 1], "Cylinder", [0.97, 0.97, 0.93, 1], 0.042),
    ("Golden", [0.86, 0.7, 0.3, 1], "Cylinder", [0.95, 0.85, 0.55, 1], 0.048),
    ("Sport", [0.12, 0.12, 0.14, 1], "Box", [0.25, 0.8, 0.45, 1], 0.044),
    ("Smart", [0.2, 0.22, 0.3, 1], "Box", [0.2, 0.35, 0.75, 1], 0.05),
)


def watch_models(prefix):
    """The four watch models round a left wrist, each a group hidden until its page shows it."""
    models = []
    for i, (_, band, shape, face, size) in enumerate(WATCHES):
        models.append(group(prefix + str(i), active=False, children=[
            part(prefix + str(i) + "Band", "Cylinder", (0, -0.01, -0.07), (0.092, 0.02, 0.084), band,
                 rot=(FOREARM_PITCH, 0, 0)),
            part(prefix + str(i) + "Face", shape, (0, 0.032, -0.062), (size, 0.012, size), face,
                 rot=(-18, 0, 0))]))
    return models


# --- the first-person hands ------------------------------------------------------------------

def _arm_tracks(side_name, prop, keys):
    """The same keys for a hand's skin and for what it wears."""
    return [track("playerHand/Hand" + side_name, prop, keys), track("Hand" + side_name + "Gear", prop, keys)]


# --- holding what she carries ----------------------------------------------------------------

HANDS = "Hand"  # the hands' animator, below the eye camera
# The holding poses: a clip parameter each, and for each hand the offset of its wrist from rest
# and its turn after the rest rotation. "grip": the right hand turned palm in round a cup, a
# kettle's handle or a remote; "plate": the right hand palm up under a plate; "tray": both hands
# at the tray's short ends, palms in against them, the fingers over the rim; "cradle": both hands
# palm up under the baby.
POSES = {
    "grip": ("isGripping", {"Right": ((-0.03, 0.03, 0.04), (0, 0, -80))}),
    "plate": ("isHoldingPlate", {"Right": ((-0.05, 0.04, 0.06), (8, 0, -165))}),
    "tray": ("isHoldingTray", {"Left": ((-0.04, 0.02, 0.09), (0, 14, 78)),
                               "Right": ((0.04, 0.03, 0.09), (0, -14, -78))}),
    "cradle": ("isCradling", {"Left": ((0.05, -0.04, 0.08), (0, 20, -160)),
                              "Right": ((-0.05, -0.03, 0.08), (0, -20, 160))}),
}
# Which pose each carried thing takes (the others grip); where it sits, given in the holding
# hand's frame (x across the back of the hand, y out of its back, z along the fingers).
HELD = {"trayOnHand": "tray", "babyOnHand": "cradle", "plateOnHand": "plate", "fishPlateOnHand": "plate",
        "pizzaPlateOnHand": "plate"}
GRIP_AT = {"grip": (0.0, -0.075, 0.06), "plate": (0.0, -0.03, 0.09)}


def _rotation(rx, ry, rz):
    """3x3 rows of Euler degrees applied z, then x, then y (as the scenes turn things)."""
    cx, sx, cy, sy, cz, sz = (f(math.radians(a)) for a in (rx, ry, rz) for f in (math.cos, math.sin))
    z = [[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]]
    x = [[1, 0, 0], [0, cx, -sx], [0, sx, cx]]
    y = [[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]]
    return _mult(y, _mult(x, z))


def _apply(m, v):
    return tuple(sum(m[i][k] * v[k] for k in range(3)) for i in range(3))


def _mult(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def held_pose_wrist(side, pose):
    """Where the wrist of `side` is, and its rotation matrix, while holding in `pose`."""
    (pos, rest_rot), (off, turn) = WRISTS[side], POSES[pose][1][side]
    return tuple(p + o for p, o in zip(pos, off)), _mult(_rotation(*rest_rot), _rotation(*turn))


def held_position(pose):
    """Where a carried thing's group sits in the eye's frame, so that the posed hands hold it."""
    if pose == "cradle":
        # The baby lies across both palms, its head (the far end from its root) on the left one.
        return (0.19, -0.29, 0.68)
    if pose == "tray":
        left, right = held_pose_wrist("Left", pose)[0], held_pose_wrist("Right", pose)[0]
        mid = [(a + b) / 2 for a, b in zip(left, right)]
        # Between the palms, a little along the fingers, the rim level with the fingers.
        return tuple(round(v, 4) for v in (mid[0], mid[1] + 0.03, mid[2] + 0.06))
    wrist, m = held_pose_wrist("Right", pose)
    off = _apply(m, GRIP_AT[pose])
    return tuple(round(w + o, 4) for w, o in zip(wrist, off))


def held_in_hands(items, hands_path):
    """The carried things, each placed in its holding pose and switching the hands (the animator
    at `hands_path`) into it while it is shown (a HandPose)."""
    out = []
    for item in items:
        pose = HELD.get(item["name"], "grip")
        item = dict(item, position=list(held_position(pose)))
        if pose == "cradle":  # seen this close, a life-size baby would fill the view
            item["scale"] = [0.75, 0.75, 0.75]
        item["components"] = list(item.get("components", [])) + [
            {"type": "HandPose", "hands": hands_path, "parameter": POSES[pose][0]}]
        out.append(item)
    return out


def _holding_clips():
    clips = []
    for pose, (parameter, sides) in POSES.items():
        tracks = []
        for side, (off, turn) in sides.items():
            tracks += _arm_tracks(side, "position", [(0, (0, 0, 0)), (0.25, off)])
            tracks += _arm_tracks(side, "rotation", [(0, (0, 0, 0)), (0.25, turn)])
        clips.append(clip("Hold" + pose.capitalize(), tracks, parameter=parameter, loop=False))
    return clips


def hand_clips():
    """Idle breathing always; itching (stroking the belly) when standing with empty hands;
    drinking raises the right hand with the bottle; eating brings the sandwich up bite by bite.
    The bottle and the sandwich wait a metre below the hand until their clip brings them up."""
    rest = (0, 0, 0)
    breathe = []
    for side in ("Left", "Right"):
        for t in _arm_tracks(side, "position", [(0, rest), (1.6, (0, 0.006, 0)), (3.2, rest)]):
            breathe.append(t)
    rub_a, rub_b = (0.07, -0.1, -0.06), (0.1, -0.11, -0.05)
    itch = _arm_tracks("Left", "position", [(0, rest), (3.0, rest), (3.6, rub_a), (4.0, rub_b), (4.4, rub_a),
                                            (4.8, rub_b), (5.2, rub_a), (5.8, rest), (6.0, rest)])
    itch += _arm_tracks("Left", "rotation", [(0, rest), (3.0, rest), (3.6, (0, 0, 25)), (5.2, (0, 0, 25)), (5.8, rest)])
    # Drinking and eating bring the right hand in to the mouth, just below the eye: close, low
    # and in the middle of the view, the bottle tipped up towards the face.
    lift = (-0.2, 0.03, -0.24)
    drink = _arm_tracks("Right", "position", [(0, rest), (0.5, lift)])
    drink += _arm_tracks("Right", "rotation", [(0, rest), (0.5, (40, 0, -8)), (1.5, (55, 0, -12))])
    drink.append(track("HandRightGear/HeldBottle", "position", [(0, (0, 1, 0))]))
    bite_a, bite_b = (-0.18, 0.07, -0.24), (-0.19, 0.09, -0.29)
    eat = _arm_tracks("Right", "position", [(0, rest), (0.4, bite_a), (0.8, bite_b), (1.2, bite_a), (1.6, bite_b),
                                            (2.0, bite_a), (2.4, rest)])
    eat.append(track("HandRightGear/HeldSandwich", "position", [(0, (0, 1, 0))]))
    return [clip("Breathe", breathe), clip("Itch", itch, parameter="isItching"),
            clip("Drink", drink, parameter="isDrinking", loop=False),
            clip("Eat", eat, parameter="isEating")] + _holding_clips()


def first_person_hands():
    """The player controller's handMoveAnim, a child of the eye camera."""
    skin = []
    gear = []
    for side_name, side in (("Left", -1), ("Right", 1)):
        pos, rot = WRISTS[side_name]
        skin.append(group("Hand" + side_name, pos, skin_parts("Hand" + side_name, side), rot=rot))
        worn = [sleeve("Sleeve" + side_name)]
        if side < 0:
            worn += [ring("playerRing", side), group("playerWatch", children=watch_models("playerWatch"))]
        else:
            worn += [bracelet("playerBracelet"),
                    part("HeldBottle", "Cylinder", (0.0, -0.95, 0.05), (0.075, 0.22, 0.075), [0.55, 0.8, 1.0, 0.8],
                         transparent=True),
                    part("HeldSandwich", "Box", (0.0, -0.96, 0.08), (0.15, 0.06, 0.12), [0.93, 0.78, 0.5, 1])]
        gear.append(group("Hand" + side_name + "Gear", pos, worn, rot=rot))
    params = {"isDrinking": False, "isEating": False, "isItching": False}
    params.update({parameter: False for parameter, _ in POSES.values()})
    return group(HANDS, comps=[animator(hand_clips(), params)],
                 children=[group("playerHand", children=skin)] + gear)


# --- the store's preview hand ----------------------------------------------------------------

def preview_hand(name, pos):
    """A left hand standing up on the store's turntable, wearing ring, bracelet and watch."""
    return group(name, pos, rot=(-70, 0, 0), children=[
        group("storeHandObject", children=skin_parts("StoreHand", -1)),
        sleeve("StoreHandSleeve"),
        ring("storeRingObject", -1),
        bracelet("storeBraceletObject"),
        group("StoreWatchModels", children=watch_models("StoreWatch"))])
