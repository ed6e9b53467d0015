"""Small builders for scene JSON: objects, primitives, colliders, UI rectangles, clips.

Every builder returns plain dicts in the format of docs/scene-format.md. Positions are metres,
rotations Euler degrees (applied z, then x, then y), colours RGBA.
"""
import math


def obj(name, pos=None, rot=None, scale=None, comps=None, children=None, tag=None, active=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if active is not None:
        o["active"] = active
    if pos is not None:
        o["position"] = [round(v, 4) for v in pos]
    if rot is not None and any(rot):
        o["rotation"] = [round(v, 3) for v in rot]
    if scale is not None:
        o["scale"] = [round(v, 4) for v in scale]
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def renderer(mesh, color, transparent=False):
    """A mesh in a material colour. Only a transparent (see-through) material blends by its alpha."""
    r = {"type": "Renderer", "mesh": mesh, "color": color}
    if transparent:
        r["transparent"] = True
    return r


def box_collider(size=(1, 1, 1), center=None, trigger=False, enabled=True):
    c = {"type": "BoxCollider", "size": [round(v, 4) for v in size]}
    if center is not None:
        c["center"] = [round(v, 4) for v in center]
    if trigger:
        c["isTrigger"] = True
    if not enabled:
        c["enabled"] = False
    return c


def part(name, mesh, pos, size, color, rot=None, solid=False, collider_on=True, tag=None, active=None,
         transparent=False, material=None):
    """A visual leaf: a primitive scaled to `size`. Cylinder, Capsule and LowCapsule take (diameter,
    height, diameter); their meshes are 2 high, so the scale's y is half the height. The shaped meshes
    (RoundedBox, Cone, Cup, Bowl, Bottle, Arrow) fill 1 x 1 x 1; a Torus is 0.3 thick."""
    scale = mesh_scale(mesh, size)
    comps = [renderer(mesh, color, transparent)]
    if material:
        comps[0]["material"] = material
    if solid:
        comps.append(box_collider(enabled=collider_on))
    return obj(name, pos, rot, scale, comps, tag=tag, active=active)


def mesh_scale(mesh, size):
    """The object scale that gives a primitive the size (metres) asked for."""
    scale = list(size)
    if mesh in ("Cylinder", "Capsule", "LowCapsule"):
        scale[1] = size[1] / 2.0
    elif mesh == "Torus":
        scale[1] = size[1] / 0.3
    return scale


def rbox(name, pos, size, color, **kw):
    """A box with rounded edges: cushions, mattresses, appliances."""
    return part(name, "RoundedBox", pos, size, color, **kw)


def box(name, pos, size, color, **kw):
    return part(name, "Box", pos, size, color, **kw)


def solid_box(name, pos, size, color, **kw):
    return part(name, "Box", pos, size, color, solid=True, **kw)


def group(name, pos=(0, 0, 0), children=None, rot=None, active=None, comps=None, tag=None):
    return obj(name, pos, rot, None, comps, children, tag=tag, active=active)


def trigger(name, tag, pos, size):
    """A destination point: inactive, a trigger volume whose tag raises a location flag."""
    return obj(name, pos, comps=[box_collider(size, trigger=True)], tag=tag, active=False)


def look_at(eye, target):
    """Rotation (Euler degrees) that points +z from `eye` at `target`."""
    dx, dy, dz = (target[i] - eye[i] for i in range(3))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = math.degrees(math.atan2(-dy, math.hypot(dx, dz)))
    return [round(pitch, 3), round(yaw, 3), 0]


def camera(name, eye, target, depth=2, fov=55, active=None, extra=None):
    comps = [{"type": "Camera", "fieldOfView": fov, "depth": depth}]
    if extra:
        comps += extra
    return obj(name, eye, look_at(eye, target), None, comps, active=active)


# --- animation clips (see src/platform/scene/Animator.h) --------------------------------------

def track(target, prop, keys):
    return {"target": target, "property": prop, "keys": [[round(t, 3), [round(v, 3) for v in val]] for t, val in keys]}


def clip(name, tracks, parameter="always", loop=True, speed=None, rewind=False):
    """With `rewind`, a clip whose parameter goes false plays back to its start before it lets go."""
    c = {"name": name, "parameter": parameter, "tracks": tracks}
    if not loop:
        c["loop"] = False
    if rewind:
        c["rewind"] = True
    if speed is not None:
        c["speed"] = speed
    return c


def swing(target, prop, a, b, period, phase_keys=None):
    """A smooth back-and-forth between values a and b over `period` seconds (five keys)."""
    mid = [(x + y) / 2 for x, y in zip(a, b)]
    return track(target, prop, [(0, a), (period * 0.25, mid), (period * 0.5, b), (period * 0.75, mid), (period, a)])


def animator(clips, parameters=None, enabled=True):
    a = {"type": "Animator", "clips": clips}
    if parameters:
        a["parameters"] = parameters
    if not enabled:
        a["enabled"] = False
    return a


# --- UI -----------------------------------------------------------------------------------

def rect(amin, amax, pivot, pos, size):
    return {"type": "RectTransform", "anchorMin": amin, "anchorMax": amax, "pivot": pivot,
            "anchoredPosition": pos, "sizeDelta": size}


FULL = rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])


def center(pos, size):
    return rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], pos, size)


def text(name, r, t, size=28, align="MiddleCenter", color=(1, 1, 1, 1), bold=False, active=None):
    return obj(name, active=active, comps=[r, {"type": "Text", "text": t, "fontSize": size, "alignment": align,
                                               "color": list(color), "bold": bold}])


def image(name, r, color, radius=None, children=None, active=None, extra=None, raycast=None):
    img = {"type": "Image", "color": list(color)}
    if radius is not None:
        img["cornerRadius"] = radius
    if raycast is not None:
        img["raycastTarget"] = raycast
    comps = [r, img] + (extra or [])
    return obj(name, comps=comps, children=children, active=active)


def icon(name, r, shape, color=(1, 1, 1, 1), active=None):
    """One of the game's drawn icons (Pause, Resume, Home, Use, Jump, Water, Food, Baby, Gem,
    SoundOn, SoundOff) in a rectangle; it lets touches through to what lies below."""
    return obj(name, active=active, comps=[r, {"type": "Image", "color": list(color), "icon": shape,
                                               "raycastTarget": False}])


def button(name, r, label, call, color=(0.95, 0.55, 0.35, 1), target="Level", arg=None, active=None, label_size=26,
           calls=None, icon_shape=None):
    """A rounded button with a label; with `icon_shape` an icon shows too (alone when the label is
    empty, otherwise to the left of it)."""
    bindings = calls or [{"target": target, "call": call}]
    if arg is not None:
        bindings[0]["arg"] = arg
    children = [text(name + "Label", FULL, label, label_size, bold=True)]
    if icon_shape and label:
        children = [text(name + "Label", rect([0, 0], [1, 1], [0.5, 0.5], [22, 0], [-44, 0]), label, label_size,
                         bold=True),
                    icon(name + "Icon", rect([0, 0.5], [0, 0.5], [0, 0.5], [18, 0], [40, 40]), icon_shape)]
    elif icon_shape:
        children = [icon(name + "Icon", rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-18, -18]), icon_shape)]
    return image(name, r, color, 14, active=active, extra=[{"type": "Button", "onClick": bindings}],
                 children=children)
