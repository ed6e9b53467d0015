"""Baked ambient occlusion for the house: how much of a room's sky light and lamps each piece
misses because something hangs over it (a table top over its legs and the rug, a counter top
over its cabinet, a seat over the chair's legs).

`bake(objects)` works on world boxes: it walks the tree composing each object's position,
rotation (Euler degrees, applied z, then x, then y) and scale, and gives every Renderer a box
around its mesh. A piece is covered where, straight above points of its footprint, another
solid piece begins above the piece's own top (a real overhang), or where a piece that holds it
entirely in its footprint lies on it. The covered share of the footprint becomes the
renderer's `occlusion`, softened for tall pieces whose sides stay open to the room.
"""
import math

# Local half extents of the meshes (see platform/render/RenderFrame.h).
HALF = {"Cylinder": (0.5, 1.0, 0.5), "Capsule": (0.5, 1.0, 0.5), "LowCapsule": (0.5, 1.0, 0.5),
        "Quad": (0.5, 0.5, 0.0), "Plane": (5.0, 0.0, 5.0), "Torus": (0.5, 0.15, 0.5)}
CEILING = 2.95  # metres: anything above hangs from the ceiling and is no overhang
CELL = 0.5      # metres: the grid that finds the pieces above a point
SHADING_AREA = 0.04  # square metres: smaller pieces above (a knob, a lid) shade nothing


def _matrix(o):
    """Local 4x4 (rows) of an object: translate * Ry * Rx * Rz * scale."""
    px, py, pz = o.get("position", (0, 0, 0))
    rx, ry, rz = (math.radians(a) for a in o.get("rotation", (0, 0, 0)))
    sx, sy, sz = o.get("scale", (1, 1, 1))
    cx, sxr, cy, syr, cz, szr = math.cos(rx), math.sin(rx), math.cos(ry), math.sin(ry), math.cos(rz), math.sin(rz)
    rz_m = [[cz, -szr, 0], [szr, cz, 0], [0, 0, 1]]
    rx_m = [[1, 0, 0], [0, cx, -sxr], [0, sxr, cx]]
    ry_m = [[cy, 0, syr], [0, 1, 0], [-syr, 0, cy]]

    def mul(a, b):
        return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]
    r = mul(ry_m, mul(rx_m, rz_m))
    return [[r[0][0] * sx, r[0][1] * sy, r[0][2] * sz, px],
            [r[1][0] * sx, r[1][1] * sy, r[1][2] * sz, py],
            [r[2][0] * sx, r[2][1] * sy, r[2][2] * sz, pz]]


def _compose(parent, local):
    out = []
    for i in range(3):
        row = [sum(parent[i][k] * local[k][j] for k in range(3)) for j in range(3)]
        row.append(sum(parent[i][k] * local[k][3] for k in range(3)) + parent[i][3])
        out.append(row)
    return out


def _world_box(m, mesh):
    hx, hy, hz = HALF.get(mesh, (0.5, 0.5, 0.5))
    lo, hi = [1e9] * 3, [-1e9] * 3
    for dx in (-hx, hx):
        for dy in (-hy, hy):
            for dz in (-hz, hz):
                for i in range(3):
                    v = m[i][0] * dx + m[i][1] * dy + m[i][2] * dz + m[i][3]
                    lo[i], hi[i] = min(lo[i], v), max(hi[i], v)
    return lo, hi


def _pieces(objects, parent, shown, out):
    identity = [[1, 0, 0, 0], [0, 1, 0, 0], [0, 0, 1, 0]]
    for o in objects:
        m = _compose(parent or identity, _matrix(o))
        visible = shown and o.get("active", True)
        for comp in o.get("components", []):
            if comp.get("type") == "Renderer":
                lo, hi = _world_box(m, comp["mesh"])
                solid = visible and not comp.get("transparent") and not comp.get("unlit") and \
                    o.get("tag") != "MapOnly"
                out.append((comp, lo, hi, solid))
        _pieces(o.get("children", []), m, visible, out)


def bake(objects, strength=0.5):
    pieces = []
    _pieces(objects, None, True, pieces)
    grid = {}
    for index, (_, lo, hi, solid) in enumerate(pieces):
        if not solid or lo[1] > CEILING or (hi[0] - lo[0]) * (hi[2] - lo[2]) < SHADING_AREA:
            continue
        for gx in range(math.floor(lo[0] / CELL), math.floor(hi[0] / CELL) + 1):
            for gz in range(math.floor(lo[2] / CELL), math.floor(hi[2] / CELL) + 1):
                grid.setdefault((gx, gz), []).append(index)
    for index, (comp, lo, hi, _) in enumerate(pieces):
        if comp.get("unlit") or comp.get("transparent") or hi[0] - lo[0] > 4 or hi[2] - lo[2] > 4:
            continue  # lamps, screens and glass; floors and walls are lit by the room itself
        covered, samples = 0, 0
        for i in range(3):
            for j in range(3):
                x = lo[0] + (hi[0] - lo[0]) * (i + 0.5) / 3
                z = lo[2] + (hi[2] - lo[2]) * (j + 0.5) / 3
                samples += 1
                for other in grid.get((math.floor(x / CELL), math.floor(z / CELL)), ()):
                    if other == index:
                        continue
                    _, olo, ohi, _ = pieces[other]
                    if not (olo[0] <= x <= ohi[0] and olo[2] <= z <= ohi[2]):
                        continue
                    overhang = olo[1] >= hi[1] + 0.03
                    holds = olo[1] >= hi[1] - 0.03 and olo[0] <= lo[0] and ohi[0] >= hi[0] and \
                        olo[2] <= lo[2] and ohi[2] >= hi[2]
                    if overhang or holds:
                        covered += 1
                        break
        if covered:
            tall = max(hi[1] - lo[1], 1e-6)
            value = strength * covered / samples * min(1.0, 0.35 / tall)
            comp["occlusion"] = round(min(value, 1.0), 2)
    return objects
