"""Soft dark patches on the floor under the furniture, so that a bed, a cupboard or a sofa
stands on the floor instead of floating over it, also where no shadow map is drawn (the
default look on a software rasteriser).

`ground(rooms)` looks at every piece of furniture (a child of a room's group) whose lowest part
rests on the floor, and lays under its footprint two thin see-through patches, a wider faint
one and a darker core, just above the rugs. They have no collider, cast no shadow, and are
tagged `ContactShadow`, so that the grey-box look leaves them out. Pieces that move (with a
rigid body, a tag, or hidden until a step shows them) get none.
"""
import occlusion

TAG = "ContactShadow"
ON_FLOOR = 0.06      # metres: a piece whose bottom is this low stands on the floor
TOP = 0.016          # metres: the patches lie just above the rugs (0.012)
MARGIN = 0.07        # metres: how far the faint patch reaches past the footprint
SKIP = ("Wall", "Floor", "Rug", "Mat", "Runner", "Door", "Window", "Ceiling", "Point", "Arrow", "Light", "Ground",
        "Lintel", "Stair")


def _moves(o):
    if o.get("tag") or o.get("active") is False:
        return True
    if any(c.get("type") in ("Rigidbody", "Animator") for c in o.get("components", [])):
        return True
    return any(_moves(c) for c in o.get("children", []))


def _box(o, parent):
    pieces = []
    occlusion._pieces([o], parent, True, pieces)
    solid = [(lo, hi) for _, lo, hi, s in pieces if s]
    if not solid:
        return None
    lo = [min(b[0][i] for b in solid) for i in range(3)]
    hi = [max(b[1][i] for b in solid) for i in range(3)]
    return lo, hi


def _patch(name, x, z, w, d, y, alpha):
    return {"name": name, "tag": TAG, "position": [round(x, 3), round(y, 4), round(z, 3)],
            "scale": [round(w, 3), 0.002, round(d, 3)],
            "components": [{"type": "Renderer", "mesh": "Box", "color": [0.08, 0.06, 0.05, alpha],
                            "transparent": True}]}


def ground(rooms, floor_y=0.0, name="ContactShadows"):
    """A group of patches under the furniture of `rooms` (top-level groups), at the origin."""
    out = []
    for room in rooms:
        for piece in room.get("children", []):
            if any(word in piece["name"] for word in SKIP) or _moves(piece):
                continue
            box = _box(piece, occlusion._matrix(room))
            if box is None:
                continue
            lo, hi = box
            w, d, h = hi[0] - lo[0], hi[2] - lo[2], hi[1] - lo[1]
            if lo[1] - floor_y > ON_FLOOR or h < 0.15 or not 0.03 <= w * d <= 8 or max(w, d) > 4.5:
                continue
            x, z = (lo[0] + hi[0]) / 2, (lo[2] + hi[2]) / 2
            # Tall, open pieces (a table on legs) darken the floor less than a closed cupboard.
            core = 0.2 if h < 1.2 else 0.24
            out.append(_patch(piece["name"] + "Shadow", x, z, w + 2 * MARGIN, d + 2 * MARGIN, floor_y + TOP, 0.12))
            out.append(_patch(piece["name"] + "ShadowCore", x, z, w * 0.92, d * 0.92, floor_y + TOP + 0.001, core))
    return {"name": name, "children": out}
