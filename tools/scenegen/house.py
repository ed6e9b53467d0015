"""The house prefab: one floor, nine rooms, furniture of primitives, the family, the chore props
of level 1 and the doors. World coordinates (the prefab is placed at the origin).

    z=8   +---------------------------+-------------------------------+
          | LivingRoom  x -26..-6     | Kitchen + dining  x -6..16    |
    z=-6  +---- opening -20..-16 -----+---- opening 0..4 -------------+
          | Corridor (treadmill at the west end)       z -10..-6       |
    z=-10 +--door--+--door--+---door---+---door---+---door---+
          | BedRoom | BathRoom| KidsRoom | BabyRoom | StudyRoom |
          | -26..-14| -14..-7 | -7..3    | 3..10    | 10..16    |
    z=-26 +---------+---------+----------+----------+-----------+
"""
import chore_effects as fx
import contact_shadows
import figures as fig
import materials as mat
import occlusion
from dsl import (animator, box, box_collider, camera, clip, group, look_at, mesh_scale, obj, part, rbox, renderer,
                 solid_box, swing, track, trigger)

H = 3.0  # wall height
T = 0.2  # wall thickness
DOOR_W, DOOR_H = 1.2, 2.1

# Palette: warm and soft.
EXTERIOR = [0.86, 0.62, 0.48, 1]
WALLS = {
    "BedRoom": [0.9, 0.84, 0.93, 1], "BathRoom": [0.86, 0.95, 0.98, 1], "KidsRoom": [0.99, 0.93, 0.7, 1],
    "BabyRoom": [0.99, 0.86, 0.88, 1], "StudyRoom": [0.83, 0.89, 0.78, 1], "Corridor": [0.96, 0.91, 0.82, 1],
    "LivingRoom": [0.99, 0.86, 0.73, 1], "Kitchen": [0.86, 0.94, 0.87, 1]}
FLOORS = {
    "BedRoom": [0.7, 0.5, 0.34, 1], "BathRoom": [0.86, 0.88, 0.9, 1], "KidsRoom": [0.78, 0.6, 0.42, 1],
    "BabyRoom": [0.8, 0.64, 0.48, 1], "StudyRoom": [0.62, 0.45, 0.31, 1], "Corridor": [0.66, 0.47, 0.32, 1],
    "LivingRoom": [0.72, 0.52, 0.35, 1], "Kitchen": [0.9, 0.84, 0.74, 1]}
ROOMS = {  # x0, x1, z0, z1
    "BedRoom": (-26, -14, -26, -10), "BathRoom": (-14, -7, -26, -10), "KidsRoom": (-7, 3, -26, -10),
    "BabyRoom": (3, 10, -26, -10), "StudyRoom": (10, 16, -26, -10), "Corridor": (-26, 16, -10, -6),
    "LivingRoom": (-26, -6, -6, 8), "Kitchen": (-6, 16, -6, 8)}

WOOD = [0.62, 0.42, 0.27, 1]
DARK_WOOD = [0.42, 0.28, 0.18, 1]
LIGHT_WOOD = [0.82, 0.67, 0.48, 1]
WHITE = [0.96, 0.96, 0.95, 1]
CREAM = [0.97, 0.93, 0.84, 1]
CHROME = [0.78, 0.8, 0.84, 1]
GLASS = [0.62, 0.8, 0.95, 1]
BLACK = [0.1, 0.1, 0.12, 1]
FABRIC_BLUE = [0.42, 0.55, 0.78, 1]
FABRIC_RED = [0.82, 0.4, 0.36, 1]
FABRIC_GREEN = [0.5, 0.7, 0.5, 1]
PLANT = [0.3, 0.62, 0.32, 1]
POT = [0.76, 0.45, 0.3, 1]
GHOST = [0.45, 1.0, 0.55, 0.55]  # drop markers on the tray and the table
TOAST = [0.78, 0.55, 0.28, 1]
BREAD = [0.95, 0.83, 0.58, 1]

# The husband's bed figure: the level script puts it here whenever a husband talk runs.
HUSBAND_BED_POS = (-17.96, 0.26, -19.59)

# Door gaps in the corridor's south wall (z = -10): x0, x1.
DOOR_GAPS = {"BedRoom": (-17.2, -16.0), "BathRoom": (-11.1, -9.9), "KidsRoom": (-2.6, -1.4),
             "BabyRoom": (5.9, 7.1), "StudyRoom": (12.4, 13.6)}


# --- structure ---------------------------------------------------------------------------

def _segments(a0, a1, gaps):
    out, at = [], a0
    for g0, g1 in sorted(gaps):
        if g0 > at:
            out.append((at, g0))
        at = g1
    if at < a1:
        out.append((at, a1))
    return out


def wall_x(name, x0, x1, z, colour_south, colour_north, gaps=(), lintel=DOOR_H):
    """A wall along x at z, as two slabs (one colour per side), with gaps and lintels above them."""
    parts = []
    for i, (a, b) in enumerate(_segments(x0, x1, [(g[0], g[1]) for g in gaps])):
        for side, dz, colour in (("S", -T / 4, colour_south), ("N", T / 4, colour_north)):
            parts.append(solid_box(f"{name}{i}{side}", ((a + b) / 2, H / 2, z + dz), (b - a, H, T / 2), colour))
    for i, g in enumerate(gaps):
        top = g[2] if len(g) > 2 else lintel
        for side, dz, colour in (("S", -T / 4, colour_south), ("N", T / 4, colour_north)):
            parts.append(solid_box(f"{name}Lintel{i}{side}", ((g[0] + g[1]) / 2, (top + H) / 2, z + dz),
                                   (g[1] - g[0], H - top, T / 2), colour))
    return parts


def wall_z(name, z0, z1, x, colour_west, colour_east, gaps=(), lintel=DOOR_H):
    parts = []
    for i, (a, b) in enumerate(_segments(z0, z1, [(g[0], g[1]) for g in gaps])):
        for side, dx, colour in (("W", -T / 4, colour_west), ("E", T / 4, colour_east)):
            parts.append(solid_box(f"{name}{i}{side}", (x + dx, H / 2, (a + b) / 2), (T / 2, H, b - a), colour))
    for i, g in enumerate(gaps):
        top = g[2] if len(g) > 2 else lintel
        for side, dx, colour in (("W", -T / 4, colour_west), ("E", T / 4, colour_east)):
            parts.append(solid_box(f"{name}Lintel{i}{side}", (x + dx, (top + H) / 2, (g[0] + g[1]) / 2),
                                   (T / 2, H - top, g[1] - g[0]), colour))
    return parts


SKY = (0.62, 0.8, 0.97, 1)
HEDGE = (0.38, 0.62, 0.32, 1)
LAWN = (0.55, 0.76, 0.42, 1)


def window(name, pos, width, along_x=True, inward=1):
    """A window in a solid wall: a white frame with cross bars, glass, a sill, and behind the glass
    a view of the garden (sky, hedge, a tree) that shines in its own light. `inward` is the side
    of the wall the room is on (+1: towards +z or +x), where the view and the light pool go."""
    h = 1.2
    x, y, z = pos

    def at(u, dy, depth):  # u along the wall, depth into the room from the wall's middle
        return (x + u, y + dy, z + depth * inward) if along_x else (x + depth * inward, y + dy, z + u)

    def size(su, sy, sd):
        return (su, sy, sd) if along_x else (sd, sy, su)

    face = T / 2 + 0.005  # just in front of the wall's room side
    parts = [
        box(name + "Frame", at(0, 0, face), size(width + 0.14, h + 0.14, 0.02), WHITE),
        obj(name + "ViewSky", at(0, 0.1, face + 0.012), None, size(width, h - 0.2, 0.005), [glow("Box", SKY)]),
        obj(name + "ViewLawn", at(0, -h / 2 + 0.06, face + 0.012), None, size(width, 0.12, 0.005),
            [glow("Box", LAWN)]),
        obj(name + "ViewHedge", at(0, -h / 2 + 0.2, face + 0.014), None, size(width, 0.18, 0.005),
            [glow("Box", HEDGE)]),
        obj(name + "ViewTree", at(width * 0.22, 0.02, face + 0.016), None, size(width * 0.3, h * 0.4, 0.005),
            [glow("Sphere", (0.33, 0.58, 0.3, 1))]),
        obj(name + "ViewCloud", at(-width * 0.2, h * 0.3, face + 0.016), None, size(width * 0.28, 0.12, 0.005),
            [glow("Sphere", (0.97, 0.98, 1.0, 1))]),
        box(name + "BarV", at(0, 0, face + 0.03), size(0.05, h, 0.04), WHITE),
        box(name + "BarH", at(0, 0.1, face + 0.03), size(width, 0.05, 0.04), WHITE),
        box(name + "Glass", at(0, 0, face + 0.05), size(width, h, 0.01), [0.85, 0.93, 1.0, 0.2], transparent=True,
            material="Glass"),
        box(name + "Sill", at(0, -h / 2 - 0.06, face + 0.06), size(width + 0.24, 0.05, 0.14), WHITE),
        # The daylight falling in, a warm pool on the floor before the window.
        obj(name + "LightPool", (at(0, 0, face + 0.9)[0], 0.015, at(0, 0, face + 0.9)[2]) if along_x else
            (at(0, 0, face + 0.9)[0], 0.015, at(0, 0, face + 0.9)[2]), None, size(width * 1.1, 0.002, 1.4),
            [dict(glow("Box", (1.0, 0.93, 0.75, 0.16)), transparent=True)]),
    ]
    return group(name, (0, 0, 0), parts)


def structure():
    parts = [box("Ground", (-5, -0.16, -9), (90, 0.2, 80), [0.55, 0.72, 0.42, 1])]
    for room, (x0, x1, z0, z1) in ROOMS.items():
        parts.append(solid_box(room + "Floor", ((x0 + x1) / 2, -0.05, (z0 + z1) / 2), (x1 - x0, 0.1, z1 - z0),
                               FLOORS[room]))
    W = WALLS
    # Exterior.
    parts += wall_x("WallSouth", -26 - T / 2, 16 + T / 2, -26, EXTERIOR, EXTERIOR)
    parts += wall_x("WallNorth", -26 - T / 2, 16 + T / 2, 8, W["LivingRoom"], EXTERIOR)
    parts += wall_z("WallWest", -26, 8, -26, EXTERIOR, W["LivingRoom"])
    parts += wall_z("WallEast", -26, 8, 16, W["Kitchen"], EXTERIOR)
    # Corridor walls.
    gaps = [(g0, g1) for g0, g1 in DOOR_GAPS.values()]
    parts += wall_x("WallCorridorSouth", -26, 16, -10, W["BedRoom"], W["Corridor"], gaps)
    parts += wall_x("WallCorridorNorth", -26, 16, -6, W["Corridor"], W["LivingRoom"],
                    [(-20, -16, 2.5), (0, 4, 2.5)])
    # Partitions of the south row and between the living room and the kitchen.
    parts += wall_z("WallBedBath", -26, -10, -14, W["BedRoom"], W["BathRoom"])
    parts += wall_z("WallBathKids", -26, -10, -7, W["BathRoom"], W["KidsRoom"])
    parts += wall_z("WallKidsBaby", -26, -10, 3, W["KidsRoom"], W["BabyRoom"])
    parts += wall_z("WallBabyStudy", -26, -10, 10, W["BabyRoom"], W["StudyRoom"])
    parts += wall_z("WallLivingKitchen", -6, 8, -6, W["LivingRoom"], W["Kitchen"], [(-1, 3, 2.5)])
    # Windows.
    for i, x in enumerate((-21, -3, 6.5, 13)):
        parts.append(window(f"WindowSouth{i}", (x, 1.6, -26), 1.8, inward=1))
    parts.append(window("WindowBath", (-11.0, 1.8, -26), 1.0, inward=1))
    for i, x in enumerate((-20, -12, -2.5, 1.2)):
        parts.append(window(f"WindowNorth{i}", (x, 1.7, 8), 1.8, inward=-1))
    parts.append(window("WindowWest", (-26, 1.6, -3), 1.6, along_x=False, inward=1))
    parts.append(window("WindowEast", (16, 1.6, -18), 1.6, along_x=False, inward=-1))
    parts += ceilings()
    parts += door_frames()
    # Skirting boards are left out: the floors and walls meet cleanly.
    return group("Structure", children=parts)


def ceilings():
    """A ceiling over every room, seen from below only (the map looks down through it), with a
    glowing dome of a lamp in the middle (a lamp on a cord with a bulb cost a software
    rasteriser a quarter of its frame)."""
    out = []
    for room, (x0, x1, z0, z1) in ROOMS.items():
        cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
        out.append(obj(room + "Ceiling", (cx, H - 0.001, cz), (-90, 0, 0), (x1 - x0, z1 - z0, 1),
                       [glow("Quad", (0.9, 0.88, 0.84, 1))]))
        lamps = [(cx, cz)] if room != "Corridor" else [(x, cz) for x in (-20, -9, 2, 12)]
        for i, (lx, lz) in enumerate(lamps):
            n = f"{room}CeilingLamp{i}"
            out.append(group(n, (lx, H, lz), [
                obj(n + "Shade", (0, -0.13, 0), (180, 0, 0), (0.56, 0.26, 0.56), [glow("Cone", (1.0, 0.95, 0.82, 1))])]))
    return out


def door_frames():
    """Painted frames round the door gaps and the open doorways, on both sides of the walls."""
    out = []
    trim = [0.97, 0.95, 0.9, 1]
    for name, (g0, g1) in DOOR_GAPS.items():
        for side, dz in (("S", -T / 2 - 0.01), ("N", T / 2 + 0.01)):
            n = f"{name}Frame{side}"
            out += [box(n + "L", (g0 - 0.04, DOOR_H / 2, -10 + dz), (0.08, DOOR_H, 0.02), trim),
                    box(n + "R", (g1 + 0.04, DOOR_H / 2, -10 + dz), (0.08, DOOR_H, 0.02), trim),
                    box(n + "Top", ((g0 + g1) / 2, DOOR_H + 0.04, -10 + dz), (g1 - g0 + 0.16, 0.08, 0.02), trim)]
    return out


# --- furniture helpers -----------------------------------------------------------------

def plant(name, x, z, h=1.0):
    """A pot that widens to its rim, soil, a stem and a bush of leaves."""
    leaf = [0.36, 0.68, 0.36, 1]
    return group(name, (x, 0, z), [
        part(name + "Pot", "Cone", (0, 0.18, 0), (0.4, 0.36, 0.4), POT, rot=(180, 0, 0), solid=True),
        part(name + "Soil", "Cylinder", (0, 0.345, 0), (0.34, 0.02, 0.34), [0.35, 0.24, 0.16, 1]),
        part(name + "Stem", "Cylinder", (0, 0.36 + h * 0.15, 0), (0.04, h * 0.3, 0.04), [0.35, 0.45, 0.2, 1]),
        part(name + "Leaves", "Sphere", (0, 0.36 + h * 0.35, 0), (0.6 * h, 0.7 * h, 0.6 * h), PLANT),
        part(name + "LeavesA", "Sphere", (0.14 * h, 0.36 + h * 0.55, 0.06 * h), (0.36 * h, 0.4 * h, 0.36 * h), leaf),
        part(name + "LeavesB", "Sphere", (-0.12 * h, 0.36 + h * 0.5, -0.1 * h), (0.34 * h, 0.38 * h, 0.34 * h), leaf)])


def rug(name, x, z, sx, sz, colour):
    return box(name, (x, 0.006, z), (sx, 0.012, sz), colour)


def picture(name, pos, size, colour, along_x=True):
    w, h = size
    frame = (w + 0.08, h + 0.08, 0.04) if along_x else (0.04, h + 0.08, w + 0.08)
    art = (w, h, 0.05) if along_x else (0.05, h, w)
    return group(name, (0, 0, 0), [box(name + "Frame", pos, frame, DARK_WOOD), box(name + "Art", pos, art, colour)])


def table(name, x, z, sx, sz, top_y, colour=WOOD, leg=0.06):
    legs = []
    for i, (dx, dz) in enumerate(((-1, -1), (1, -1), (-1, 1), (1, 1))):
        legs.append(part(f"{name}Leg{i}", "Cylinder",
                         (x + dx * (sx / 2 - leg), (top_y - 0.04) / 2, z + dz * (sz / 2 - leg)),
                         (leg * 1.2, top_y - 0.04, leg * 1.2), colour))
    top = part(name + "Top", "RoundedBox", (x, top_y - 0.02, z), (sx, 0.045, sz), colour, solid=True)
    legs.append(box(name + "Apron", (x, top_y - 0.09, z), (sx - leg * 3, 0.1, sz - leg * 3), colour))
    blocker = obj(name + "Blocker", (x, (top_y - 0.04) / 2, z), comps=[box_collider((sx - 0.1, top_y - 0.04, sz - 0.1))])
    return group(name, (0, 0, 0), [top, blocker] + legs)


def chair(name, x, z, yaw=0, colour=WOOD):
    """A chair with four round legs, a cushioned seat and a back of two rails."""
    legs_colour = [c * 0.85 for c in colour[:3]] + [1]
    parts = [part(name + "Seat", "RoundedBox", (0, 0.45, 0), (0.46, 0.06, 0.46), colour, solid=True),
             rbox(name + "Back", (0, 0.86, -0.2), (0.44, 0.16, 0.05), colour)]
    for i, (dx, dz) in enumerate(((-1, -1), (1, -1), (-1, 1), (1, 1))):
        parts.append(part(f"{name}Leg{i}", "Cylinder", (dx * 0.19, 0.21, dz * 0.19), (0.045, 0.42, 0.045), legs_colour))
    for i, dx in enumerate((-1, 1)):
        parts.append(part(f"{name}Post{i}", "Cylinder", (dx * 0.19, 0.68, -0.2), (0.04, 0.46, 0.04), legs_colour))
    return group(name, (x, 0, z), parts, rot=(0, yaw, 0))


def bed(name, x, z, width, length, top, frame_colour, sheet, blanket, blanket_len=None, pillows=1):
    """A bed with its head at the -z end (headboard at z - length/2)."""
    z0 = z - length / 2
    parts = [solid_box(name + "Frame", (x, (top - 0.1) / 2 + 0.06, z), (width, top - 0.22, length), frame_colour),
             part(name + "Mattress", "RoundedBox", (x, top - 0.07, z + 0.02), (width - 0.08, 0.2, length - 0.08), sheet),
             part(name + "Headboard", "RoundedBox", (x, top / 2 + 0.35, z0 - 0.04), (width + 0.1, top + 0.7, 0.1),
                  frame_colour, solid=True),
             rbox(name + "Footboard", (x, top / 2, z + length / 2 + 0.03), (width + 0.1, top, 0.08), frame_colour)]
    for i, (dx, dz) in enumerate(((-1, 1), (1, 1))):
        parts.append(part(f"{name}Foot{i}", "Cylinder", (x + dx * (width / 2 - 0.08), 0.05, z + dz * (length / 2 - 0.1)),
                          (0.08, 0.1, 0.08), frame_colour))
    bl = blanket_len or length * 0.62
    parts.append(rbox(name + "Blanket", (x, top + 0.11, z + length / 2 - bl / 2 - 0.02), (width + 0.02, 0.22, bl),
                      blanket))
    parts.append(box(name + "BlanketFold", (x, top + 0.215, z + length / 2 - bl + 0.1), (width - 0.02, 0.02, 0.16),
                     [min(1, c * 1.12) for c in blanket[:3]] + [1]))
    for i in range(pillows):
        px = x + (i - (pillows - 1) / 2) * (width / pillows)
        parts.append(rbox(f"{name}Pillow{i}", (px, top + 0.1, z0 + 0.3), (width / pillows - 0.2, 0.16, 0.4), WHITE))
    return group(name, (0, 0, 0), parts)


def glow(mesh, colour):
    """A renderer that shines in its own colour (a lamp's shade, a screen, the view outside)."""
    r = renderer(mesh, list(colour))
    r["unlit"] = True
    return r


def table_lamp(name, pos, shade=(1.0, 0.9, 0.65, 1)):
    """A bedside or desk lamp: a round base, a thin stem and a glowing shade."""
    return group(name, pos, [
        part(name + "Base", "Cylinder", (0, 0.015, 0), (0.16, 0.03, 0.16), CHROME),
        part(name + "Stem", "Cylinder", (0, 0.15, 0), (0.025, 0.26, 0.025), CHROME),
        obj(name + "Shade", (0, 0.3, 0), None, (0.26, 0.2, 0.26), [glow("Cone", shade)]),
    ])


def inner(name, mesh, parent_scale, offset, size, colour, rot=None, active=None, comps=None, tag=None,
          transparent=False):
    """A child inside a scaled parent, given in the parent's unscaled terms (offset and size in
    metres); its local position and scale undo the parent's scale."""
    sx, sy, sz = parent_scale
    scale = mesh_scale(mesh, size)
    local_scale = (scale[0] / sx, scale[1] / sy, scale[2] / sz)
    local_pos = (offset[0] / sx, offset[1] / sy, offset[2] / sz)
    return obj(name, local_pos, rot, local_scale, [renderer(mesh, colour, transparent)] + (comps or []), tag=tag,
               active=active)


def with_children(piece, children):
    """`piece` with `children` added (each given in the piece's own unscaled terms)."""
    piece.setdefault("children", []).extend(children)
    return piece


def cyl_scale(d, h):
    return (d, h / 2, d)


def arrow(name, pos, yaw):
    """A bright green arrow sign standing upright in the air (its face along the corridor), pointing
    along its +z (turned by `yaw`) and gliding forward and back the way it points; no collider."""
    green = (0.3, 0.95, 0.45, 1)
    x, _, z = pos
    shape = group("Shape", (0, 0, 0), [
        obj("ArrowBody", (0, 0, 0), None, (0.7, 0.06, 0.9), [glow("Arrow", green)]),
        obj("ArrowEdge", (0, 0, -0.015), None, (0.84, 0.04, 1.06), [glow("Arrow", (0.08, 0.45, 0.2, 1))])],
        rot=(0, 0, 90))
    glide = clip("Glide", [swing("Shape", "position", (0, 0, -0.12), (0, 0, 0.2), 1.2)])
    return obj(name, (x, 1.9, z), (0, yaw, 0), None, [animator([glide])], [shape], active=False)


# --- rooms ---------------------------------------------------------------------------------

def bedroom():
    x0, x1, z0, z1 = ROOMS["BedRoom"]
    husband = fig.person("fatherConversatonCharacterBed", fig.PYJAMA_FATHER, pose="lie", lie_height=0.38,
                         clips=fig.get_up_clips(), animator_on=False, pos=HUSBAND_BED_POS, asleep=True,
                         look=fig.head_path("Bedroom/motherConversatonCharacterBed"), speaker="Father")
    mother = fig.person("motherConversatonCharacterBed", fig.MOTHER, pregnant=True, skirt=True,
                        clips=fig.talk_clips(), pos=(-16.75, 0, -20.3), rot=(0, -90, 0), active=False,
                        look=fig.head_path("Bedroom/fatherConversatonCharacterBed"), speaker="Mom")
    parts = [
        bed("Bed", -18.5, -20.55, 2.4, 2.4, 0.5, DARK_WOOD, [0.97, 0.95, 0.92, 1], [0.45, 0.55, 0.8, 1],
            blanket_len=1.5, pillows=2),
        husband,
        mother,
        camera("talkCameraBedroom", (-15.0, 1.9, -17.4), (-17.7, 0.75, -20.6), active=False),
        trigger("nearBedRoomPoint", "NearBedPoint", (-15.9, 1, -19.6), (2.6, 2, 3.4)),
        table("NightstandL", -20.25, -21.35, 0.5, 0.45, 0.55, WOOD),
        table("NightstandR", -16.75, -21.35, 0.5, 0.45, 0.55, WOOD),
        table_lamp("LampL", (-20.25, 0.55, -21.35)),
        table_lamp("LampR", (-16.75, 0.55, -21.35)),
        solid_box("Wardrobe", (-25.5, 1.1, -14.5), (0.8, 2.2, 2.2), WOOD),
        box("WardrobeSeam", (-25.09, 1.1, -14.5), (0.02, 2.0, 0.02), DARK_WOOD),
        solid_box("Dresser", (-22.5, 0.45, -25.55), (1.6, 0.9, 0.6), LIGHT_WOOD),
        box("DresserMirror", (-22.5, 1.5, -25.85), (1.0, 1.0, 0.04), [0.78, 0.86, 0.92, 1]),
        rug("BedroomRug", -18.5, -18.3, 3.4, 1.6, [0.85, 0.6, 0.62, 1]),
        plant("BedroomPlant", -25.4, -25.4),
        picture("BedroomPicture", (-18.5, 1.9, -25.88), (1.4, 0.7), [0.95, 0.7, 0.5, 1]),
    ]
    return group("Bedroom", children=parts)


def bathroom():
    mum_pos, mum_rot = (-8.05, 0, -12.6), (0, 90, 0)
    brush = part("Toothbrush", "Box", (0, -0.66, 0.06), (0.025, 0.025, 0.18), [0.3, 0.7, 0.95, 1])
    brush_foam = fx.foam("BrushFoamEffect", (0, -0.66, 0.14), size=0.035, spread=0.02)
    brush_task = group("motherBrushTeethTask", active=False, children=[
        fig.person("MotherBrushing", fig.MOTHER, pregnant=True, skirt=True, hand_items=[brush, brush_foam],
                   clips=fig.brush_teeth_clips(), pos=mum_pos, rot=mum_rot),
        camera("BrushTeethCamera", (-9.9, 1.85, -11.0), (-7.7, 1.35, -12.7))])
    stream = fx.tap_water("TapWaterEffect", (-7.28, 1.1, -12.6), 0.2)
    soap = fx.foam("HandFoamEffect", (0, -0.68, 0.02), size=0.055, spread=0.04)
    wash_task = group("handWashAnimTask", active=False, children=[
        fig.person("MotherWashing", fig.MOTHER, pregnant=True, skirt=True, clips=fig.hand_wash_clips(),
                   hand_items=[soap], pos=mum_pos, rot=mum_rot),
        stream,
        camera("HandWashCamera", (-9.7, 1.8, -14.2), (-7.5, 1.0, -12.6))])
    parts = [
        solid_box("BasinCabinet", (-7.38, 0.42, -12.6), (0.55, 0.84, 0.95), WHITE),
        rbox("BasinTop", (-7.38, 0.86, -12.6), (0.6, 0.05, 1.0), WHITE),
        part("BasinBowl", "Bowl", (-7.42, 0.93, -12.6), (0.46, 0.14, 0.6), [0.92, 0.95, 0.97, 1]),
        part("BasinWater", "Cylinder", (-7.42, 0.9, -12.6), (0.3, 0.01, 0.4), [0.75, 0.88, 0.95, 0.6],
             transparent=True),
        part("BasinSpout", "Cylinder", (-7.28, 1.12, -12.6), (0.035, 0.035, 0.035), CHROME, rot=(0, 0, 90)),
        part("BasinKnob", "Sphere", (-7.2, 1.16, -12.6), (0.07, 0.04, 0.07), CHROME),
        # The tap and the toothpaste are used by the view ray: renderer and collider on the object,
        # the collider off until their steps enable it.
        part("BasinTap", "Cylinder", (-7.2, 1.0, -12.6), (0.05, 0.26, 0.05), CHROME, solid=True,
             collider_on=False),
        part("ToothPaste", "RoundedBox", (-7.45, 1.07, -13.02), (0.08, 0.22, 0.08), [0.95, 0.35, 0.35, 1],
             solid=True, collider_on=False),
        part("ToothPasteCap", "Cylinder", (-7.45, 1.2, -13.02), (0.04, 0.04, 0.04), WHITE),
        part("ToothCup", "Cup", (-7.45, 0.95, -12.2), (0.08, 0.12, 0.08), [0.5, 0.75, 0.95, 1]),
        rbox("BathMirrorFrame", (-7.13, 1.7, -12.6), (0.03, 0.88, 0.78), WHITE),
        box("BathMirror", (-7.152, 1.7, -12.6), (0.01, 0.8, 0.7), [0.8, 0.9, 0.96, 1], material="Glass"),
        part("ToiletBase", "Bowl", (-7.6, 0.22, -17.0), (0.5, 0.44, 0.6), WHITE, rot=(0, 90, 0), solid=True),
        part("ToiletSeat", "Torus", (-7.6, 0.45, -17.0), (0.46, 0.05, 0.56), [0.92, 0.92, 0.92, 1]),
        part("ToiletTank", "RoundedBox", (-7.3, 0.72, -17.0), (0.2, 0.56, 0.55), WHITE, solid=True),
        solid_box("ShowerTray", (-12.9, 0.05, -24.9), (2.0, 0.1, 2.0), WHITE),
        part("BathTubBody", "RoundedBox", (-8.3, 0.28, -24.9), (1.4, 0.56, 1.8), WHITE, solid=True),
        rbox("BathTubInside", (-8.3, 0.5, -24.9), (1.15, 0.14, 1.55), [0.7, 0.86, 0.95, 1]),
        solid_box("ShowerGlassN", (-12.9, 1.1, -23.9), (2.0, 2.0, 0.04), [0.75, 0.88, 0.95, 0.45], transparent=True),
        box("ShowerPipe", (-13.85, 1.3, -25.0), (0.04, 1.8, 0.04), CHROME),
        part("ShowerHead", "Cylinder", (-13.7, 2.2, -25.0), (0.22, 0.05, 0.22), CHROME),
        # The outer wall behind the shower and the bath is tiled like the others of the room.
        box("BathTilesSouth", (-10.5, H / 2, -26 + T / 2 + 0.006), (7.0, H, 0.01), WALLS["BathRoom"]),
        box("TowelRail", (-9.5, 1.2, -25.88), (0.8, 0.04, 0.04), CHROME),
        rbox("Towel", (-9.5, 0.95, -25.86), (0.6, 0.5, 0.04), [0.55, 0.8, 0.75, 1]),
        rug("BathMat", -8.3, -12.6, 0.7, 1.0, [0.55, 0.8, 0.75, 1]),
        brush_task,
        wash_task,
    ]
    return group("Bathroom", children=parts)


def kids_room():
    petra_root, leo_root = (-4.8, 0.42, -23.3), (0.8, 0.42, -23.3)
    # Asleep on their backs, the head end raised onto the pillow.
    girl_sleep = fig.person("idleGirlKids", fig.PYJAMA_PETRA, pose="lie", s=0.72, clips=fig.sleep_clips(),
                            lie_height=0.1, upper_rest=(12, 0, 0), pos=petra_root, active=False)
    boy_sleep = fig.person("idleBoyKids", fig.PYJAMA_LEO, pose="lie", s=0.72, clips=fig.sleep_clips(),
                           lie_height=0.1, upper_rest=(12, 0, 0), pos=leo_root, active=False)
    task = "KidsBedroom/momDaughterAnimTask/"
    daughter_task = group("momDaughterAnimTask", active=False, children=[
        fig.person("PetraAwake", fig.PYJAMA_PETRA, pose="sitbed", s=0.72, clips=fig.kid_wake_clips(), pos=petra_root,
                   look=fig.head_path(task + "MotherWithPetra"), speaker="Petra"),
        fig.person("MotherWithPetra", fig.MOTHER, pregnant=True, skirt=True, clips=fig.talk_clips(),
                   pos=(-3.75, 0, -23.5), rot=(0, -90, 0), look=fig.head_path(task + "PetraAwake"), speaker="Mom"),
        camera("PetraTalkCamera", (-2.3, 1.7, -21.2), (-4.3, 0.8, -23.8))])
    task = "KidsBedroom/momSonAnimTask/"
    son_task = group("momSonAnimTask", active=False, children=[
        fig.person("LeoAwake", fig.PYJAMA_LEO, pose="sitbed", s=0.72, clips=fig.kid_wake_clips(2.6), pos=leo_root,
                   look=fig.head_path(task + "MotherWithLeo"), speaker="Leo"),
        fig.person("MotherWithLeo", fig.MOTHER, pregnant=True, skirt=True, clips=fig.talk_clips("ArmL"),
                   pos=(-0.25, 0, -23.5), rot=(0, 90, 0), look=fig.head_path(task + "LeoAwake"), speaker="Mom"),
        camera("LeoTalkCamera", (-2.0, 1.7, -21.0), (0.4, 0.8, -23.8))])
    parts = [
        bed("PetraBed", -4.8, -23.95, 1.2, 2.1, 0.42, [0.95, 0.6, 0.7, 1], WHITE, [0.98, 0.7, 0.78, 1]),
        bed("LeoBed", 0.8, -23.95, 1.2, 2.1, 0.42, [0.45, 0.6, 0.85, 1], WHITE, [0.5, 0.7, 0.95, 1]),
        girl_sleep, boy_sleep, daughter_task, son_task,
        trigger("kidsRoomPoint", "KidsRoomPoint", (-2.0, 1, -12.3), (3.0, 2, 2.6)),
        trigger("kidsRoomSonPoint", "KidsRoomSonPoint", (-0.5, 1, -22.4), (1.6, 2, 2.6)),
        table("KidsDesk", -6.3, -15.5, 0.7, 1.4, 0.7, LIGHT_WOOD),
        chair("KidsChair", -5.7, -15.5, -90, [0.98, 0.6, 0.3, 1]),
        solid_box("ToyBox", (2.4, 0.25, -15.0), (0.8, 0.5, 0.6), [0.95, 0.45, 0.35, 1]),
        part("Ball", "Sphere", (1.6, 0.15, -17.0), (0.3, 0.3, 0.3), [0.3, 0.6, 0.95, 1]),
        part("TeddyBody", "Sphere", (2.3, 0.7, -14.9), (0.3, 0.34, 0.26), [0.75, 0.55, 0.35, 1]),
        part("TeddyHead", "Sphere", (2.3, 0.95, -14.9), (0.22, 0.22, 0.22), [0.75, 0.55, 0.35, 1]),
        rug("KidsRug", -2.0, -19.0, 3.0, 3.0, [0.6, 0.85, 0.65, 1]),
        solid_box("KidsShelf", (-6.7, 0.6, -20.0), (0.5, 1.2, 1.6), [0.98, 0.85, 0.5, 1]),
        picture("KidsPicture", (-2.0, 1.8, -25.88), (1.0, 0.7), [0.6, 0.8, 0.98, 1]),
    ]
    return group("KidsBedroom", children=parts)


def cradle_stand(name, at):
    """Crossed wooden legs at both ends of the basket, standing on two curved rockers."""
    x, y, z = at
    parts = []
    for end, dz in (("N", 0.38), ("S", -0.38)):
        for side, turn in (("A", 28), ("B", -28)):
            parts.append(box(name + "Leg" + end + side, (x, y + 0.22, z + dz), (0.04, 0.46, 0.04), WOOD,
                             rot=(0, 0, turn)))
    for side, dx in (("W", -0.24), ("E", 0.24)):
        parts.append(part(name + "Rocker" + side, "Capsule", (x + dx, y + 0.025, z), (0.05, 1.0, 0.05), DARK_WOOD,
                          rot=(90, 0, 0)))
    parts.append(box(name + "Bar", (x, y + 0.24, z), (0.03, 0.03, 0.76), WOOD))
    return group(name, children=parts)


def baby_room():
    baby = fig.baby("BabyOnCradle", (6.5, 0.62, -21.7), comps=[animator(
        [clip("Fuss", fig.baby_fuss_tracks(), parameter="isBabyHungry")],
        {"isBabyHungry": False, "isPacifierInMouth": True})], children=[
        part("pacifierInMouth", "Sphere", (0, 0.16, -0.38), (0.06, 0.05, 0.04), [0.4, 0.75, 0.95, 1]),
        obj("BabyCollider", (0, 0.12, -0.3), comps=[box_collider((0.3, 0.25, 0.7), enabled=False)])])
    parts = [
        # The cradle is used by the view ray in later levels: renderer and collider on the object.
        # A bassinet: an open basket with a frilled rim and a hood over the head end, on crossed
        # legs standing on two rockers.
        part("Cradle", "Bowl", (6.5, 0.55, -22.0), (0.7, 0.3, 1.1), [0.98, 0.92, 0.8, 1], solid=True,
             collider_on=False),
        part("CradleRim", "Torus", (6.5, 0.69, -22.0), (0.72, 0.05, 1.12), [0.99, 0.8, 0.85, 1]),
        part("CradleMattress", "RoundedBox", (6.5, 0.56, -22.0), (0.6, 0.06, 0.98), [0.7, 0.85, 0.98, 1]),
        cradle_stand("CradleStand", (6.5, 0, -22.0)),
        part("CradleCanopy", "Sphere", (6.5, 0.72, -22.42), (0.7, 0.56, 0.46), [0.99, 0.8, 0.85, 1]),
        baby,
        table("BabyTable", 8.8, -19.0, 0.7, 0.6, 0.7, WHITE),
        part("Pacifier", "Sphere", (8.8, 0.74, -19.0), (0.08, 0.06, 0.08), [0.4, 0.75, 0.95, 1], solid=True,
             active=False),
        solid_box("ChangingTable", (9.45, 0.45, -13.5), (0.9, 0.9, 1.4), [0.95, 0.95, 0.9, 1]),
        group("RockingChair", (4.2, 0, -13.0), [
            solid_box("RockingSeat", (0, 0.45, 0), (0.6, 0.06, 0.6), WOOD),
            box("RockingBack", (0, 0.85, -0.28), (0.6, 0.8, 0.06), WOOD),
            box("RockingRocker", (0, 0.1, 0), (0.5, 0.2, 0.8), DARK_WOOD)], rot=(0, 135, 0)),
        rug("BabyRug", 6.5, -18.0, 2.4, 2.4, [0.7, 0.8, 0.98, 1]),
        part("CradleMobile", "Sphere", (6.5, 1.6, -22.0), (0.3, 0.08, 0.3), [0.98, 0.85, 0.4, 1]),
    ]
    return group("Nursery", children=parts)


def study_room():
    parts = [
        table("StudyDesk", 15.4, -20.0, 0.9, 1.8, 0.76, DARK_WOOD),
        chair("StudyChair", 14.5, -20.0, 90, [0.3, 0.3, 0.35, 1]),
        box("Laptop", (15.4, 0.77, -20.0), (0.4, 0.02, 0.3), [0.25, 0.25, 0.3, 1]),
        box("LaptopScreen", (15.6, 0.92, -20.0), (0.02, 0.28, 0.38), [0.2, 0.3, 0.45, 1]),
        part("DeskLamp", "Cylinder", (15.5, 0.95, -19.2), (0.16, 0.36, 0.16), [0.98, 0.85, 0.5, 1]),
        solid_box("Bookshelf", (10.4, 1.0, -18.0), (0.5, 2.0, 2.4), WOOD),
        box("BooksA", (10.66, 1.4, -18.5), (0.04, 0.3, 1.0), FABRIC_RED),
        box("BooksB", (10.66, 0.8, -17.5), (0.04, 0.3, 1.0), FABRIC_BLUE),
        box("BooksC", (10.66, 1.7, -17.4), (0.04, 0.28, 0.8), FABRIC_GREEN),
        rug("StudyRug", 13.0, -20.0, 2.0, 2.6, [0.8, 0.7, 0.55, 1]),
        plant("StudyPlant", 15.4, -25.4),
    ]
    return group("Study", children=parts)


def corridor():
    parts = [
        group("Treadmill", (-24.2, 0, -7.6), [
            solid_box("TreadmillBase", (0, 0.1, 0), (2.0, 0.2, 0.9), [0.25, 0.25, 0.28, 1]),
            box("TreadmillBelt", (0, 0.21, 0), (1.8, 0.02, 0.7), [0.12, 0.12, 0.14, 1]),
            box("TreadmillPostL", (-0.95, 0.65, -0.4), (0.06, 1.1, 0.06), CHROME),
            box("TreadmillPostR", (-0.95, 0.65, 0.4), (0.06, 1.1, 0.06), CHROME),
            box("TreadmillConsole", (-0.95, 1.2, 0), (0.2, 0.12, 0.9), [0.2, 0.2, 0.25, 1])]),
        rug("CorridorRunner", -4.0, -8.0, 30.0, 1.2, [0.75, 0.4, 0.35, 1]),
        plant("CorridorPlant", 15.4, -6.6, 1.2),
        picture("CorridorPictureA", (-12.0, 1.8, -9.88), (1.0, 0.6), [0.98, 0.8, 0.55, 1]),
        picture("CorridorPictureB", (2.0, 1.8, -9.88), (1.0, 0.6), [0.6, 0.8, 0.7, 1]),
    ]
    return group("Corridor", children=parts)


def living_room():
    cushion = [0.5, 0.62, 0.85, 1]
    sofa = group("Sofa", (-19.6, 0, 1.0), [
        part("SofaSeat", "RoundedBox", (0, 0.25, 0), (1.0, 0.34, 2.8), FABRIC_BLUE, solid=True),
        rbox("SofaCushionA", (-0.06, 0.47, 0.6), (0.86, 0.14, 1.18), cushion),
        rbox("SofaCushionB", (-0.06, 0.47, -0.6), (0.86, 0.14, 1.18), cushion),
        part("SofaBack", "RoundedBox", (0.4, 0.72, 0), (0.24, 0.86, 2.8), FABRIC_BLUE, solid=True),
        rbox("SofaBackCushionA", (0.24, 0.75, 0.6), (0.16, 0.44, 1.12), cushion, rot=(0, 0, -8)),
        rbox("SofaBackCushionB", (0.24, 0.75, -0.6), (0.16, 0.44, 1.12), cushion, rot=(0, 0, -8)),
        part("SofaArmN", "RoundedBox", (0, 0.4, 1.32), (1.0, 0.6, 0.22), FABRIC_BLUE, solid=True),
        part("SofaArmS", "RoundedBox", (0, 0.4, -1.32), (1.0, 0.6, 0.22), FABRIC_BLUE, solid=True),
        part("SofaFootA", "Cylinder", (-0.4, 0.04, 1.3), (0.06, 0.08, 0.06), DARK_WOOD),
        part("SofaFootB", "Cylinder", (-0.4, 0.04, -1.3), (0.06, 0.08, 0.06), DARK_WOOD),
        rbox("SofaPillowA", (0.14, 0.72, 0.95), (0.16, 0.36, 0.38), [0.98, 0.75, 0.35, 1], rot=(0, 0, -15)),
        rbox("SofaPillowB", (0.14, 0.72, -0.95), (0.16, 0.36, 0.38), [0.95, 0.5, 0.45, 1], rot=(0, 0, -15))])
    parts = [
        sofa,
        table("CoffeeTable", -22.4, 1.0, 0.9, 1.5, 0.42, WOOD),
        part("TvStand", "RoundedBox", (-25.5, 0.3, 1.0), (0.7, 0.6, 2.4), DARK_WOOD, solid=True),
        box("TvStandShelf", (-25.14, 0.3, 1.0), (0.02, 0.03, 2.2), [0.3, 0.2, 0.13, 1]),
        part("TvFoot", "Cylinder", (-25.6, 0.64, 1.0), (0.3, 0.04, 0.3), BLACK),
        box("TvNeck", (-25.65, 0.78, 1.0), (0.04, 0.28, 0.08), BLACK),
        rbox("Television", (-25.68, 1.35, 1.0), (0.07, 0.95, 1.65), BLACK),
        obj("TelevisionScreen", (-25.64, 1.35, 1.0), None, (0.02, 0.85, 1.55),
            [glow("Box", (0.3, 0.5, 0.72, 1))]),
        obj("TelevisionPicture", (-25.628, 1.25, 0.7), None, (0.01, 0.4, 0.6), [glow("Box", (0.45, 0.75, 0.45, 1))]),
        obj("TelevisionSun", (-25.626, 1.55, 1.45), None, (0.01, 0.2, 0.2), [glow("Sphere", (1.0, 0.9, 0.5, 1))]),
        # Later levels use these with the view ray; their colliders start off.
        part("DVD_Player", "Box", (-25.4, 0.64, 0.3), (0.4, 0.08, 0.32), [0.2, 0.2, 0.22, 1], solid=True,
             collider_on=False),
        part("Remote", "Box", (-22.4, 0.44, 1.3), (0.06, 0.03, 0.18), BLACK, solid=True, collider_on=False),
        rug("LivingRug", -22.0, 1.0, 4.0, 3.0, [0.88, 0.55, 0.4, 1]),
        group("Armchair", (-22.4, 0, 4.6), [
            part("ArmchairSeat", "RoundedBox", (0, 0.23, 0), (1.0, 0.46, 1.0), FABRIC_RED, solid=True),
            rbox("ArmchairCushion", (0, 0.5, -0.05), (0.7, 0.12, 0.8), [0.9, 0.5, 0.45, 1]),
            part("ArmchairBack", "RoundedBox", (0, 0.75, 0.4), (1.0, 0.9, 0.22), FABRIC_RED, solid=True),
            rbox("ArmchairArmW", (-0.42, 0.55, 0), (0.18, 0.3, 1.0), FABRIC_RED),
            rbox("ArmchairArmE", (0.42, 0.55, 0), (0.18, 0.3, 1.0), FABRIC_RED)]),
        solid_box("LivingBookshelf", (-15.0, 1.0, 7.6), (2.4, 2.0, 0.5), WOOD),
        box("LivingBooksA", (-15.6, 1.3, 7.33), (0.9, 0.3, 0.04), FABRIC_GREEN),
        box("LivingBooksB", (-14.4, 0.7, 7.33), (0.9, 0.3, 0.04), FABRIC_RED),
        part("FloorLampBase", "Cylinder", (-25.4, 0.02, 4.6), (0.34, 0.04, 0.34), CHROME),
        part("FloorLamp", "Cylinder", (-25.4, 0.8, 4.6), (0.05, 1.6, 0.05), CHROME),
        obj("FloorLampShade", (-25.4, 1.72, 4.6), None, (0.46, 0.34, 0.46), [glow("Cone", (1.0, 0.92, 0.7, 1))]),
        plant("LivingPlantA", -25.4, 7.4, 1.3),
        plant("LivingPlantB", -6.7, -5.4),
    ]
    return group("LivingRoom", children=parts)


def kitchen():
    top = 0.9  # counter top
    shelf = 1.37  # wall shelf top
    parts = [
        solid_box("CounterBase", (9.05, 0.43, 7.52), (11.3, 0.86, 0.75), CREAM),
        box("CounterTop", (9.05, 0.88, 7.5), (11.4, 0.04, 0.8), LIGHT_WOOD),
        box("Backsplash", (9.05, 1.1, 7.89), (11.3, 0.4, 0.02), [0.95, 0.9, 0.8, 1]),
        solid_box("WallShelf", (6.8, shelf - 0.02, 7.78), (3.6, 0.04, 0.3), WOOD),
        solid_box("UpperCabinets", (11.8, 2.1, 7.72), (4.6, 0.8, 0.4), CREAM),
    ]
    # Fridge: the body and a door hinged on its right edge, turning about the pivot's z axis (the
    # pivot is turned so that its z points up; its child frame turns back to world axes).
    fridge_door_frame = group("FridgeDoorFrame", rot=(90, 0, 0), children=[
        box("FridgeDoorPanel", (-0.45, 0.95, -0.03), (0.9, 1.9, 0.06), [0.95, 0.96, 0.97, 1]),
        part("FridgeHandle", "Cylinder", (-0.82, 1.15, -0.1), (0.035, 0.5, 0.035), CHROME),
        box("FridgeHandleTop", (-0.82, 1.38, -0.07), (0.025, 0.025, 0.06), CHROME),
        box("FridgeHandleFoot", (-0.82, 0.92, -0.07), (0.025, 0.025, 0.06), CHROME),
        # The dirt is rubbed on the closed door: a door the player left open swings shut first.
        group("fridgeCleaningTask", active=False,
              comps=[{"type": "ShutDoorWhenShown", "doors": "Doors:DoorController", "door": "FRIDGE"}], children=[
            camera("FridgeCam", (-0.45, 1.3, -1.2), (-0.45, 1.15, 0.0), fov=60),
            obj("FridgeDirt", (-0.45, 1.15, -0.065), None, (0.72, 0.8, 1), [
                renderer("Quad", [1, 1, 1, 1]),
                box_collider((1, 1, 0.02)),
                {"type": "RubToClean", "cam": "Kitchen/FridgeUnit/Fridge/FridgeDoorFrame/fridgeCleaningTask/FridgeCam",
                 "resolution": 128, "dirtColor": [0.45, 0.36, 0.22, 1], "brushRadius": 0.16, "brushStrength": 0.9},
                {"type": "ChannelCounter", "threshold": 0.5}])])])
    fridge = group("FridgeUnit", children=[
        part("FridgeBody", "RoundedBox", (15.3, 0.95, 7.5), (0.9, 1.9, 0.8), [0.93, 0.94, 0.95, 1], solid=True),
        box("FridgeShelfA", (15.3, 0.7, 7.4), (0.78, 0.02, 0.5), GLASS, material="Glass"),
        box("FridgeShelfB", (15.3, 1.2, 7.4), (0.78, 0.02, 0.5), GLASS, material="Glass"),
        box("FridgeInside", (15.3, 0.95, 7.12), (0.8, 1.8, 0.02), [0.85, 0.92, 0.98, 1]),
        obj("Fridge", (15.75, 0.02, 7.1), (-90, 0, 0), None,
            [box_collider((0.9, 0.06, 1.9), center=(-0.45, 0.03, 0.95))], [fridge_door_frame],
            tag="RaycastHitObject")])
    # Microwave: door hinged on its left edge.
    microwave = group("MicrowaveUnit", children=[
        part("MicrowaveBody", "RoundedBox", (12.6, top + 0.17, 7.55), (0.7, 0.34, 0.5), [0.9, 0.9, 0.92, 1],
             solid=True),
        box("MicrowaveControls", (12.84, top + 0.17, 7.295), (0.18, 0.3, 0.02), [0.3, 0.3, 0.35, 1]),
        obj("Microwave", (12.25, top + 0.02, 7.29), None, None,
            [box_collider((0.48, 0.3, 0.04), center=(0.24, 0.15, -0.02))],
            [box("MicrowaveDoorPanel", (0.24, 0.15, -0.02), (0.48, 0.3, 0.04), [0.2, 0.22, 0.25, 1])],
            tag="RaycastHitObject")])
    parts += [fridge, microwave]

    # Toast: the raw bread on the toast plate, the toaster with its two slices.
    plate_scale = (0.34, 0.03, 0.34)
    slices_on_plate = [
        inner("breadOnPlate1", "Box", plate_scale, (-0.05, 0.02, 0.0), (0.12, 0.015, 0.12), TOAST, active=False),
        inner("breadOnPlate2", "Box", plate_scale, (0.06, 0.03, 0.0), (0.12, 0.015, 0.12), TOAST, active=False,
              comps=[box_collider()]),
    ]
    parts += [
        obj("BreadPlate", (4.3, top + 0.01, 7.45), None, plate_scale,
            [renderer("Bowl", WHITE), box_collider(enabled=False)], slices_on_plate),
        group("breadOnPlate", (4.3, top + 0.02, 7.45), [
            part("Bread", "Box", (0, 0.06, 0), (0.22, 0.1, 0.13), BREAD, solid=True, tag="RaycastHitObject")]),
        part("Toaster", "RoundedBox", (5.2, top + 0.1, 7.45), (0.34, 0.2, 0.22), [0.85, 0.35, 0.3, 1], solid=True,
             tag="RaycastHitObject"),
        box("ToasterSlots", (5.2, top + 0.2, 7.45), (0.24, 0.012, 0.14), BLACK),
        box("ToasterLever", (5.39, top + 0.13, 7.45), (0.04, 0.025, 0.05), BLACK),
        part("ToasterFootA", "Cylinder", (5.06, top + 0.005, 7.45), (0.03, 0.01, 0.03), BLACK),
        part("ToasterFootB", "Cylinder", (5.34, top + 0.005, 7.45), (0.03, 0.01, 0.03), BLACK),
        group("breadsOnToaster", (5.2, top + 0.2, 7.45), active=False, children=[
            part("ToasterBread1", "Box", (0, 0.03, -0.04), (0.18, 0.14, 0.03), TOAST, solid=True, collider_on=False),
            part("ToasterBread2", "Box", (0, 0.03, 0.04), (0.18, 0.14, 0.03), TOAST, solid=True, collider_on=False),
            fx.toast_jump("ToastJumpEffect", [(0, 0.03, -0.04), (0, 0.03, 0.04)], (0.18, 0.14, 0.03), TOAST),
            fx.steam("ToastSteamEffect", (0, 0.1, 0), rise=0.16)]),
    ]

    # Coffee: the machine (renderer and collider on its first child), the kettle, three jars, the cup.
    def jar(name, x, colour, lid):
        return obj(name, (x, shelf, 7.78), comps=[box_collider((0.13, 0.2, 0.13), center=(0, 0.1, 0), enabled=False)],
                   children=[part(name + "Body", "Cup", (0, 0.08, 0), (0.12, 0.16, 0.12), colour),
                             part(name + "Lid", "Cylinder", (0, 0.17, 0), (0.13, 0.03, 0.13), lid),
                             part(name + "Knob", "Sphere", (0, 0.195, 0), (0.04, 0.03, 0.04), lid)])

    def kettle(name, pos, active=None, rot=None, collider=True):
        comps = [box_collider((0.17, 0.22, 0.15), center=(0, 0.11, 0), enabled=False)] if collider else None
        return obj(name, pos, rot, None, comps, [
            part(name + "Body", "Cone", (0, 0.09, 0), (0.17, 0.18, 0.17), [0.35, 0.3, 0.28, 1], material="Metal"),
            part(name + "Lid", "Cylinder", (0, 0.19, 0), (0.1, 0.02, 0.1), BLACK),
            part(name + "Handle", "Torus", (0.07, 0.11, 0), (0.14, 0.03, 0.12), BLACK, rot=(90, 0, 0)),
            part(name + "Spout", "Cone", (-0.1, 0.1, 0), (0.04, 0.08, 0.04), [0.35, 0.3, 0.28, 1], rot=(0, 0, 50))],
                   active=active)

    def pouring_kettle(k):
        """The kettle tilted over the cup (turned 55 degrees about z): the coffee runs from its
        spout's tip into the cup, which fills while it pours. The holder turns back to world axes."""
        spout_tip = (-0.131, 0.126, 0)
        tip_to_cup = (7.7 - 7.88 + 0.178, top + 0.02 - (top + 0.235 - 0.035), 0)
        k["children"].append(group("CoffeePourHolder", spout_tip, rot=(0, 0, -55), children=[
            fx.pour("CoffeePourEffect", (0, 0, 0), 0.15),
            fx.filling("CoffeeFillEffect", tip_to_cup, 0.07, 0.065, 4.0)]))
        return k

    coffee = part("coffeeTexture", "Cylinder", (0, 0.085, 0), (0.076, 0.008, 0.076), [0.35, 0.2, 0.1, 1],
                  active=False)
    coffee["children"] = [fx.unscaled("CoffeeSteamHolder", (0, 0.005, 0), coffee["scale"],
                                      fx.steam("CoffeeSteamEffect", (0, 0, 0)))]
    cup_parts = [
        part("Cup", "Cup", (0, 0.05, 0), (0.09, 0.1, 0.09), WHITE, solid=True, collider_on=False),
        coffee,
        part("CupHandle", "Torus", (0.05, 0.05, 0), (0.05, 0.012, 0.05), WHITE, rot=(90, 0, 0))]
    parts += [
        group("coffeeMachine", (7.0, top, 7.5), [
            part("CoffeeMachine", "RoundedBox", (0, 0.22, 0.05), (0.32, 0.44, 0.3), [0.22, 0.22, 0.25, 1], solid=True,
                 collider_on=False),
            part("CoffeeMachineTank", "Cylinder", (0.1, 0.3, 0.12), (0.1, 0.3, 0.1), [0.7, 0.85, 0.95, 0.5],
                 transparent=True),
            box("CoffeeMachineTray", (0, 0.01, -0.14), (0.28, 0.02, 0.14), CHROME),
            box("CoffeeMachineSpout", (0, 0.3, -0.12), (0.08, 0.04, 0.06), CHROME),
            part("coffeeMakingLight", "Sphere", (0.11, 0.38, -0.105), (0.045, 0.045, 0.045), [1.0, 0.35, 0.2, 1],
                 active=False)]),
        kettle("KattleOnCoffeeMachine", (7.0, top + 0.02, 7.36), active=False),
        kettle("KattleOnTable", (6.0, shelf, 7.78)),
        pouring_kettle(kettle("kattleOnCup", (7.88, top + 0.235, 7.3), active=False, rot=(0, 0, 55), collider=False)),
        jar("SugarPot", 6.45, WHITE, [0.9, 0.5, 0.5, 1]),
        jar("CoffeePot", 6.8, [0.45, 0.3, 0.2, 1], [0.3, 0.2, 0.15, 1]),
        part("MilkContainer", "Bottle", (7.2, shelf + 0.11, 7.78), (0.12, 0.22, 0.12), [0.95, 0.95, 1.0, 1],
             solid=True, collider_on=False),
        part("sugarPotOnCoffeeMachine", "Cylinder", (6.88, top + 0.55, 7.5), (0.12, 0.16, 0.12), WHITE,
             rot=(0, 0, -60), active=False),
        part("coffeePotOnCoffeeMachine", "Cylinder", (6.88, top + 0.55, 7.5), (0.12, 0.16, 0.12),
             [0.45, 0.3, 0.2, 1], rot=(0, 0, -60), active=False),
        part("milkContainerOnCoffeeMachine", "Cylinder", (6.86, top + 0.56, 7.5), (0.12, 0.22, 0.12),
             [0.95, 0.95, 1.0, 1], rot=(0, 0, -60), active=False),
        group("cupKitchen", (7.7, top, 7.3), [group("coffeeCup", children=cup_parts)]),
    ]

    # Breakfast: the tray (cup and plate appear on it), the drop markers.
    tray_scale = (0.5, 0.02, 0.36)
    parts += [
        obj("tray", (8.8, top + 0.01, 7.45), None, tray_scale,
            [renderer("RoundedBox", [0.3, 0.58, 0.68, 1]), box_collider(enabled=False)], [
            with_children(inner("cupOnTray", "Cup", tray_scale, (-0.12, 0.06, 0), (0.09, 0.1, 0.09), WHITE,
                                active=False), [
                inner("cupOnTrayCoffee", "Cylinder", mesh_scale("Cup", (0.09, 0.1, 0.09)), (0, 0.046, 0),
                      (0.076, 0.008, 0.076), [0.35, 0.2, 0.1, 1])]),
            with_children(inner("plateOnTray", "Bowl", tray_scale, (0.1, 0.025, 0), (0.26, 0.03, 0.26), WHITE,
                                active=False), [
                inner("plateOnTrayToastA", "Box", mesh_scale("Bowl", (0.26, 0.03, 0.26)), (-0.03, 0.01, 0),
                      (0.12, 0.015, 0.12), TOAST),
                inner("plateOnTrayToastB", "Box", mesh_scale("Bowl", (0.26, 0.03, 0.26)), (0.03, 0.025, 0.02),
                      (0.12, 0.015, 0.12), TOAST)])]),
        solid_box("CupPointOnTray", (8.68, top + 0.08, 7.45), (0.14, 0.12, 0.14), GHOST, active=False, transparent=True),
        solid_box("PlatePointOnTray", (8.9, top + 0.06, 7.45), (0.22, 0.08, 0.22), GHOST, active=False,
                  transparent=True),
    ]

    # Vegetables: the board and the carrot (used by the view ray), the cutting scene.
    knife = part("Knife", "Box", (0, -0.66, 0.1), (0.02, 0.03, 0.22), CHROME)
    parts += [
        box("CuttingBoard", (10.6, top + 0.01, 7.45), (0.46, 0.02, 0.3), LIGHT_WOOD),
        part("Carrot", "Cylinder", (10.6, top + 0.055, 7.45), (0.07, 0.26, 0.07), [0.98, 0.55, 0.15, 1],
             rot=(0, 0, 90), solid=True, collider_on=False),
        box("CarrotLeaves", (10.77, top + 0.06, 7.45), (0.08, 0.04, 0.05), PLANT),
        group("vegetableCuttingAnimTask", active=False, children=[
            fig.person("MotherCutting", fig.MOTHER, pregnant=True, skirt=True, hand_items=[knife],
                       clips=fig.cutting_clips(), pos=(10.55, 0, 6.6)),
            fx.slices("CarrotSliceEffect", (10.62, top + 0.045, 7.37), [0.98, 0.55, 0.15, 1]),
            camera("CuttingCamera", (11.9, 1.95, 5.5), (10.6, 1.0, 7.35))]),
    ]

    # The island with the basket; the two drag tasks bring their vegetables and their camera.
    basket_colour = [0.78, 0.58, 0.3, 1]
    bx, by, bz = 9.6, top, 4.0
    basket = group("Basket", (bx, by, bz), [
        solid_box("BasketBottom", (0, 0.02, 0), (1.0, 0.04, 0.7), basket_colour),
        solid_box("BasketSideN", (0, 0.11, 0.33), (1.0, 0.18, 0.04), basket_colour),
        solid_box("BasketSideS", (0, 0.11, -0.33), (1.0, 0.18, 0.04), basket_colour),
        solid_box("BasketSideE", (0.48, 0.11, 0), (0.04, 0.18, 0.7), basket_colour),
        solid_box("BasketSideW", (-0.48, 0.11, 0), (0.04, 0.18, 0.7), basket_colour),
        # The counting volume reaches above the rim and the release point above it, so a vegetable
        # counts once as it is carried in, wherever it lands on the heap.
        obj("BasketSensorVolume", (0, 0.31, 0), comps=[box_collider((0.92, 0.58, 0.62), trigger=True),
                                                         {"type": "BasketSensor"}]),
        # Where a finger should let go of a vegetable: above the middle of the basket.
        obj("BasketTop", (0, 0.5, 0))])

    def drag_task(name, item, colour, size, cam_name):
        items = []
        for i in range(7):
            x = 7.0 + (i % 4) * 0.3
            z = 3.8 + (i // 4) * 0.32
            items.append(obj(f"{item}{i + 1}", (x, top + 0.08, z), None, size,
                             [renderer("Sphere", colour), {"type": "SphereCollider", "radius": 0.5},
                              {"type": "Rigidbody", "mass": 0.2, "drag": 5}], tag="MovingObject"))
        cam = camera(cam_name, (8.3, 2.35, 2.3), (8.45, top, 4.0), fov=55, extra=[
            {"type": "MoveObect", "draggingTag": "MovingObject", "cam": f"Kitchen/{name}/{cam_name}"}])
        return group(name, active=False, children=[cam] + items)

    parts += [
        solid_box("Island", (8.4, 0.44, 4.0), (4.0, 0.88, 1.0), CREAM),
        box("IslandTop", (8.4, 0.89, 4.0), (4.1, 0.02, 1.1), LIGHT_WOOD),
        basket,
        drag_task("potatoDragDropTask", "Potato", [0.76, 0.6, 0.36, 1], (0.14, 0.12, 0.13), "PotatoTaskCamera"),
        drag_task("tomatoDragDropTask", "Tomato", [0.9, 0.2, 0.15, 1], (0.13, 0.12, 0.13), "TomatoTaskCamera"),
        trigger("kitchenPoint", "KitchenPoint", (8.4, 1, 2.2), (3.6, 2, 1.6)),
        trigger("fridgeCleaningPoint", "FridgeCleaningPoint", (15.1, 1, 5.9), (1.6, 2, 1.4)),
    ]

    def served_coffee(coffee_surface):
        """The served coffee still steams (its surface is a flat cylinder 0.076 across)."""
        coffee_surface["children"] = [fx.unscaled("DiningCoffeeSteamHolder", (0, 0.005, 0), (0.076, 0.004, 0.076),
                                                  fx.steam("DiningCoffeeSteamEffect", (0, 0, 0)))]
        return coffee_surface

    # Dining: the table with the water bottle and the sandwich, the tray marker, the father.
    tx, tz, ty = -1.0, 2.0, 0.76
    bottle_scale = (0.09, 0.26, 0.09)
    diner_tray_scale = (0.5, 0.02, 0.36)
    parts += [
        table("DiningTable", tx, tz, 2.0, 1.1, ty, WOOD),
        chair("DiningChairSW", tx - 0.5, tz - 0.9, 0), chair("DiningChairSE", tx + 0.5, tz - 0.9, 0),
        chair("DiningChairNW", tx - 0.5, tz + 0.9, 180), chair("DiningChairNE", tx + 0.5, tz + 0.9, 180),
        obj("Drinkable", (tx + 0.6, ty + 0.13, tz + 0.25), None, bottle_scale,
            [renderer("Bottle", [0.6, 0.82, 1.0, 0.6], transparent=True), box_collider()],
            [inner("waterInBottle", "Cylinder", bottle_scale, (0, -0.03, 0), (0.075, 0.17, 0.075),
                   [0.3, 0.6, 0.98, 0.9], active=False, transparent=True)], tag="RaycastHitObject"),
        part("SandwichPlate", "Bowl", (tx + 0.2, ty + 0.015, tz + 0.3), (0.3, 0.03, 0.3), WHITE),
        part("Sandwich", "Box", (tx + 0.2, ty + 0.06, tz + 0.3), (0.2, 0.07, 0.15), [0.93, 0.78, 0.5, 1],
             solid=True, tag="RaycastHitObject", active=False),
        part("FruitBowl", "Bowl", (tx - 0.2, ty + 0.05, tz + 0.25), (0.34, 0.1, 0.34), [0.95, 0.7, 0.3, 1]),
        part("FruitApple", "Sphere", (tx - 0.25, ty + 0.09, tz + 0.22), (0.08, 0.08, 0.08), [0.85, 0.2, 0.2, 1]),
        part("FruitOrange", "Sphere", (tx - 0.14, ty + 0.09, tz + 0.28), (0.08, 0.08, 0.08), [0.98, 0.6, 0.15, 1]),
        part("FruitPear", "Sphere", (tx - 0.2, ty + 0.1, tz + 0.18), (0.07, 0.09, 0.07), [0.7, 0.8, 0.3, 1]),
        solid_box("DiningTableTrayPoint", (tx - 0.5, ty + 0.05, tz - 0.25), (0.5, 0.1, 0.36), GHOST, active=False,
                  transparent=True),
        obj("diningTray", (tx - 0.5, ty + 0.01, tz - 0.25), None, diner_tray_scale,
            [renderer("RoundedBox", [0.3, 0.58, 0.68, 1])], [
                inner("DiningCup", "Cup", diner_tray_scale, (-0.12, 0.06, 0), (0.09, 0.1, 0.09), WHITE),
                served_coffee(inner("DiningCoffee", "Cylinder", diner_tray_scale, (-0.12, 0.106, 0),
                                    (0.076, 0.008, 0.076), [0.35, 0.2, 0.1, 1])),
                inner("DiningPlate", "Bowl", diner_tray_scale, (0.1, 0.025, 0), (0.26, 0.03, 0.26), WHITE),
                inner("DiningToastA", "Box", diner_tray_scale, (0.07, 0.035, 0), (0.12, 0.015, 0.12), TOAST),
                inner("DiningToastB", "Box", diner_tray_scale, (0.13, 0.05, 0.02), (0.12, 0.015, 0.12), TOAST)],
            active=False),
        fig.person("FatherSittlingIdleCharacter", fig.FATHER, pose="sit", pos=(tx - 0.5, 0, tz - 1.0),
                   clips=fig.talk_clips(period=3.0), active=False, look="player"),
        plant("KitchenPlant", -5.4, 7.4),
        rug("DiningRug", tx, tz, 3.2, 2.6, [0.95, 0.82, 0.6, 1]),
    ]
    return group("Kitchen", children=parts)


def doors():
    """The hinged room doors: the pivot carries the collider (centre offset to the panel) and the
    name the view ray reads; the DoorController turns the pivot. Panels swing into their rooms."""
    panel_colour = [0.85, 0.68, 0.5, 1]
    knob = [0.85, 0.75, 0.3, 1]
    out = []
    # name: (hinge x, panel direction along local x, start yaw)
    hinges = {"BedRoom": (DOOR_GAPS["BedRoom"][0], 1, 90),      # open at start (+90), closes with -90
            "BathRoom": (DOOR_GAPS["BathRoom"][1], -1, 0),    # opens with -90
            "KidsRoom": (DOOR_GAPS["KidsRoom"][1], -1, 0),    # opens with -90
            "BabyRoom": (DOOR_GAPS["BabyRoom"][0], 1, 0),     # opens with +90
            "StudyRoom": (DOOR_GAPS["StudyRoom"][1], -1, 0)}  # opens with -90
    for name, (hx, d, yaw) in hinges.items():
        c = (d * DOOR_W / 2, DOOR_H / 2, 0)
        out.append(obj(name, (hx, 0, -10), (0, yaw, 0), None,
                       [box_collider((DOOR_W, DOOR_H - 0.02, 0.08), center=c)],
                       [part(name + "Panel", "RoundedBox", c, (DOOR_W, DOOR_H - 0.02, 0.06), panel_colour),
                        box(name + "InsetTopA", (d * DOOR_W / 2, 1.5, -0.032), (DOOR_W - 0.36, 0.66, 0.012),
                             [v * 0.94 for v in panel_colour[:3]] + [1]),
                        box(name + "InsetBottomA", (d * DOOR_W / 2, 0.55, -0.032), (DOOR_W - 0.36, 0.66, 0.012),
                             [v * 0.94 for v in panel_colour[:3]] + [1]),
                        box(name + "InsetTopB", (d * DOOR_W / 2, 1.5, 0.032), (DOOR_W - 0.36, 0.66, 0.012),
                             [v * 0.94 for v in panel_colour[:3]] + [1]),
                        box(name + "InsetBottomB", (d * DOOR_W / 2, 0.55, 0.032), (DOOR_W - 0.36, 0.66, 0.012),
                             [v * 0.94 for v in panel_colour[:3]] + [1]),
                        part(name + "Knob", "Sphere", (d * (DOOR_W - 0.12), 1.0, 0), (0.07, 0.07, 0.16), knob)],
                       tag="RaycastHitObject"))
    controller = {"type": "DoorController", "bedRoomDoor": "Doors/BedRoom", "bathRoomDoor": "Doors/BathRoom",
                  "kidsRoomDoor": "Doors/KidsRoom", "babyRoomDoor": "Doors/BabyRoom",
                  "studyRoomDoor": "Doors/StudyRoom", "fridgeDoor": "Kitchen/FridgeUnit/Fridge",
                  "ovenDoor": "Kitchen/MicrowaveUnit/Microwave"}
    return group("Doors", comps=[controller], children=out)


def arrows():
    return group("Arrows", children=[
        arrow("directionArrowBedRoom", (-16.6, 2.3, -8.4), 180),
        arrow("directionArrowBathroom", (-10.5, 2.3, -8.4), 180),
        arrow("directionArrowKidsRoom", (-2.0, 2.3, -8.4), 180),
        arrow("directionArrowKitchen", (2.0, 2.3, -7.2), 0),
    ])


def view_points():
    """Empty markers where a player would stand to use things (scenario scripts teleport there)."""
    spots = {"BedsideViewPoint": (-15.6, 1, -19.6), "BasinViewPoint": (-8.4, 1, -12.6),
             "CounterViewPoint": (7.6, 1, 6.2), "CuttingViewPoint": (10.6, 1, 6.3),
             "FridgeViewPoint": (15.2, 1, 5.6), "DiningViewPoint": (-1.3, 1, 0.3),
             "CorridorViewPoint": (-4.0, 1, -8.0), "KidsRoomViewPoint": (-2.0, 1, -16.0),
             "NurseryViewPoint": (6.5, 1, -17.0), "LivingRoomViewPoint": (-17.5, 1, 1.0),
             "TelevisionViewPoint": (-19.5, 1, -3.6)}
    return group("ViewPoints", children=[obj(name, pos) for name, pos in spots.items()])


def waypoints():
    """Floor points the autoplay bot walks between where it cannot go straight: both sides of
    every door and opening, along the corridor and in each room, each in sight of the next."""
    spots = []
    for name, (x0, x1) in DOOR_GAPS.items():
        cx = (x0 + x1) / 2
        spots += [(name + "Corridor", (cx, 0, -8.6)), (name + "Inside", (cx, 0, -11.6))]
    for i, x in enumerate((-24, -19, -13, -7, -2, 3, 8, 14)):
        spots.append(("Corridor%d" % i, (x, 0, -8.0)))
    for name, x in (("LivingOpening", -18.0), ("KitchenOpening", 2.0)):
        spots += [(name + "South", (x, 0, -7.2)), (name + "North", (x, 0, -4.6))]
    spots += [("BedRoomMiddle", (-20, 0, -17)), ("BathRoomMiddle", (-10.5, 0, -15)),
              ("KidsRoomMiddle", (-2, 0, -15)), ("BabyRoomMiddle", (6.5, 0, -15)),
              ("StudyRoomMiddle", (13, 0, -15)), ("LivingMiddle", (-16, 0, 1)),
              ("KitchenMiddle", (4, 0, 0)), ("KitchenEast", (10, 0, 3))]
    return group("Waypoints", children=[obj("Waypoint" + name, pos) for name, pos in spots])


# Which texture each piece wears: by name first (floors by room), then by colour.
MATERIAL_BY_NAME = [
    ("WallShelf", mat.WOOD), ("WallBedBath0E", mat.TILES), ("WallBathKids0W", mat.TILES), ("FloorLampShade", mat.FABRIC), ("FloorLamp", mat.METAL),
    ("BathRoomFloor", mat.TILES), ("KitchenFloor", mat.TILES), ("Floor", mat.WOOD),
    ("Ground", mat.PLASTER), ("Backsplash", mat.TILES), ("ShowerTray", mat.TILES), ("BathTiles", mat.TILES),
    # Ceilings stay smooth paint: a plaster grain over the whole ceiling reads as noise.
    ("Wall", mat.PLASTER), ("Lintel", mat.PLASTER), ("Ceiling", None),
    ("Rug", mat.FABRIC), ("Mat", mat.FABRIC), ("Runner", mat.FABRIC), ("Blanket", mat.FABRIC),
    ("Mattress", mat.FABRIC), ("Pillow", mat.FABRIC), ("Sofa", mat.FABRIC), ("Armchair", mat.FABRIC),
    ("Towel", mat.FABRIC), ("Cushion", mat.FABRIC), ("Canopy", mat.FABRIC), ("Curtain", mat.FABRIC),
    ("RoomPanel", mat.WOOD),
]
MATERIAL_BY_COLOUR = [
    (WOOD, mat.WOOD), (DARK_WOOD, mat.WOOD), (LIGHT_WOOD, mat.WOOD), (CHROME, mat.METAL), (GLASS, mat.GLASS),
    (FABRIC_BLUE, mat.FABRIC), (FABRIC_RED, mat.FABRIC), (FABRIC_GREEN, mat.FABRIC),
    ([0.75, 0.88, 0.95, 0.45], mat.GLASS), ([0.25, 0.25, 0.28, 1], mat.METAL),
]


def house():
    rooms = [bedroom(), bathroom(), kids_room(), baby_room(), study_room(), corridor(), living_room(), kitchen()]
    objects = [structure()] + rooms + [doors(), arrows(), view_points(), waypoints()]
    objects = occlusion.bake(mat.dress(objects, MATERIAL_BY_NAME, MATERIAL_BY_COLOUR))
    return {"objects": objects + [contact_shadows.ground(rooms)]}
