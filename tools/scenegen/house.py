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
import figures as fig
import materials as mat
from dsl import (animator, box, box_collider, camera, clip, group, look_at, obj, part, renderer, solid_box,
                 swing, track, trigger)

H = 3.0  # wall height
T = 0.2  # wall thickness
DOOR_W, DOOR_H = 1.2, 2.1

# Palette: warm and soft.
EXTERIOR = [0.86, 0.62, 0.48, 1]
WALLS = {
    "BedRoom": [0.9, 0.84, 0.93, 1], "BathRoom": [0.8, 0.9, 0.94, 1], "KidsRoom": [0.99, 0.93, 0.7, 1],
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


def window(name, pos, width, along_x=True):
    """Glass through the wall with a white frame and a sill (the wall stays solid)."""
    w, h, d = (width, 1.2, T + 0.04) if along_x else (T + 0.04, 1.2, width)
    fw, fd = (width + 0.14, T + 0.06) if along_x else (T + 0.06, width + 0.14)
    x, y, z = pos
    return group(name, (0, 0, 0), [
        box(name + "Frame", (x, y, z), (fw, h + 0.14, fd) if along_x else (fd, h + 0.14, fw), WHITE),
        box(name + "Glass", (x, y, z), (w, h, d + 0.01) if along_x else (d + 0.01, h, w), GLASS, transparent=True),
        box(name + "Sill", (x, y - 0.66, z), (fw + 0.1, 0.05, fd + 0.12) if along_x else (fd + 0.12, 0.05, fw + 0.1),
            WHITE)])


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
        parts.append(window(f"WindowSouth{i}", (x, 1.6, -26), 1.8))
    for i, x in enumerate((-20, -12, -2.5, 1.2)):
        parts.append(window(f"WindowNorth{i}", (x, 1.7, 8), 1.8))
    parts.append(window("WindowWest", (-26, 1.6, -3), 1.6, along_x=False))
    parts.append(window("WindowEast", (16, 1.6, -18), 1.6, along_x=False))
    # Skirting boards are left out: the floors and walls meet cleanly.
    return group("Structure", children=parts)


# --- furniture helpers -----------------------------------------------------------------

def plant(name, x, z, h=1.0):
    return group(name, (x, 0, z), [
        part(name + "Pot", "Cylinder", (0, 0.18, 0), (0.36, 0.36, 0.36), POT, solid=True),
        part(name + "Leaves", "Sphere", (0, 0.36 + h * 0.35, 0), (0.6 * h, 0.7 * h, 0.6 * h), PLANT)])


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
        legs.append(box(f"{name}Leg{i}", (x + dx * (sx / 2 - leg), (top_y - 0.04) / 2, z + dz * (sz / 2 - leg)),
                        (leg, top_y - 0.04, leg), colour))
    top = solid_box(name + "Top", (x, top_y - 0.02, z), (sx, 0.04, sz), colour)
    blocker = obj(name + "Blocker", (x, (top_y - 0.04) / 2, z), comps=[box_collider((sx - 0.1, top_y - 0.04, sz - 0.1))])
    return group(name, (0, 0, 0), [top, blocker] + legs)


def chair(name, x, z, yaw=0, colour=WOOD):
    return group(name, (x, 0, z), [
        solid_box(name + "Seat", (0, 0.45, 0), (0.44, 0.05, 0.44), colour),
        box(name + "Back", (0, 0.72, -0.2), (0.44, 0.5, 0.05), colour),
        box(name + "Legs", (0, 0.22, 0), (0.4, 0.44, 0.4), [c * 0.85 for c in colour[:3]] + [1])], rot=(0, yaw, 0))


def bed(name, x, z, width, length, top, frame_colour, sheet, blanket, blanket_len=None, pillows=1):
    """A bed with its head at the -z end (headboard at z - length/2)."""
    z0 = z - length / 2
    parts = [solid_box(name + "Frame", (x, (top - 0.1) / 2, z), (width, top - 0.1, length), frame_colour),
             box(name + "Mattress", (x, top - 0.05, z + 0.02), (width - 0.08, 0.1, length - 0.08), sheet),
             solid_box(name + "Headboard", (x, top / 2 + 0.35, z0 - 0.04), (width + 0.1, top + 0.7, 0.1), frame_colour)]
    bl = blanket_len or length * 0.62
    parts.append(box(name + "Blanket", (x, top + 0.13, z + length / 2 - bl / 2 - 0.02), (width - 0.02, 0.26, bl), blanket))
    for i in range(pillows):
        px = x + (i - (pillows - 1) / 2) * (width / pillows)
        parts.append(box(f"{name}Pillow{i}", (px, top + 0.06, z0 + 0.3), (width / pillows - 0.2, 0.12, 0.38), WHITE))
    return group(name, (0, 0, 0), parts)


def inner(name, mesh, parent_scale, offset, size, colour, rot=None, active=None, comps=None, tag=None,
          transparent=False):
    """A child inside a scaled parent, given in the parent's unscaled terms (offset and size in
    metres); its local position and scale undo the parent's scale."""
    sx, sy, sz = parent_scale
    scale = list(size)
    if mesh in ("Cylinder", "Capsule"):
        scale[1] = size[1] / 2
    local_scale = (scale[0] / sx, scale[1] / sy, scale[2] / sz)
    local_pos = (offset[0] / sx, offset[1] / sy, offset[2] / sz)
    return obj(name, local_pos, rot, local_scale, [renderer(mesh, colour, transparent)] + (comps or []), tag=tag,
               active=active)


def cyl_scale(d, h):
    return (d, h / 2, d)


def arrow(name, pos, yaw):
    """A floating green arrow pointing along its +z (turned by `yaw`), bobbing; no collider."""
    green = [0.25, 0.85, 0.4, 1]
    shape = group("Shape", (0, 0, 0), [
        box("Shaft", (0, 0, -0.2), (0.14, 0.14, 0.6), green),
        box("HeadL", (-0.12, 0, 0.16), (0.14, 0.14, 0.42), green, rot=(0, 40, 0)),
        box("HeadR", (0.12, 0, 0.16), (0.14, 0.14, 0.42), green, rot=(0, -40, 0))], rot=(25, 0, 0))
    bob = clip("Bob", [swing("Shape", "position", (0, 0, 0), (0, 0.18, 0), 1.2)])
    return obj(name, pos, (0, yaw, 0), None, [animator([bob])], [shape], active=False)


# --- rooms ---------------------------------------------------------------------------------

def bedroom():
    x0, x1, z0, z1 = ROOMS["BedRoom"]
    husband = fig.person("fatherConversatonCharacterBed", fig.PYJAMA_FATHER, pose="lie", lie_height=0.38,
                         clips=fig.stir_in_bed_clips(), animator_on=False, pos=HUSBAND_BED_POS)
    mother = fig.person("motherConversatonCharacterBed", fig.MOTHER, pregnant=True, skirt=True,
                        clips=fig.talk_clips(), pos=(-16.75, 0, -20.3), rot=(0, -90, 0), active=False)
    parts = [
        bed("Bed", -18.5, -20.55, 2.4, 2.4, 0.5, DARK_WOOD, [0.97, 0.95, 0.92, 1], [0.45, 0.55, 0.8, 1],
            blanket_len=1.5, pillows=2),
        husband,
        mother,
        camera("talkCameraBedroom", (-15.0, 1.9, -17.4), (-17.7, 0.75, -20.6), active=False),
        trigger("nearBedRoomPoint", "NearBedPoint", (-15.9, 1, -19.6), (2.6, 2, 3.4)),
        table("NightstandL", -20.25, -21.35, 0.5, 0.45, 0.55, WOOD),
        table("NightstandR", -16.75, -21.35, 0.5, 0.45, 0.55, WOOD),
        part("LampL", "Cylinder", (-20.25, 0.7, -21.35), (0.22, 0.28, 0.22), [1.0, 0.9, 0.65, 1]),
        part("LampR", "Cylinder", (-16.75, 0.7, -21.35), (0.22, 0.28, 0.22), [1.0, 0.9, 0.65, 1]),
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
    brush_task = group("motherBrushTeethTask", active=False, children=[
        fig.person("MotherBrushing", fig.MOTHER, pregnant=True, skirt=True, hand_items=[brush],
                   clips=fig.brush_teeth_clips(), pos=mum_pos, rot=mum_rot),
        camera("BrushTeethCamera", (-9.9, 1.85, -11.0), (-7.7, 1.35, -12.7))])
    stream = part("TapWater", "Cylinder", (-7.28, 0.98, -12.6), (0.03, 0.16, 0.03), [0.6, 0.85, 1.0, 0.7],
                  transparent=True)
    wash_task = group("handWashAnimTask", active=False, children=[
        fig.person("MotherWashing", fig.MOTHER, pregnant=True, skirt=True, clips=fig.hand_wash_clips(),
                   pos=mum_pos, rot=mum_rot),
        stream,
        camera("HandWashCamera", (-9.7, 1.8, -14.2), (-7.5, 1.0, -12.6))])
    parts = [
        solid_box("BasinCabinet", (-7.38, 0.42, -12.6), (0.55, 0.84, 0.95), WHITE),
        box("BasinBowl", (-7.42, 0.9, -12.6), (0.42, 0.12, 0.6), [0.92, 0.95, 0.97, 1]),
        box("BasinWater", (-7.42, 0.965, -12.6), (0.34, 0.01, 0.5), [0.75, 0.88, 0.95, 1]),
        # The tap and the toothpaste are used by the view ray: renderer and collider on the object,
        # the collider off until their steps enable it.
        solid_box("BasinTap", (-7.2, 1.04, -12.6), (0.12, 0.2, 0.14), CHROME, collider_on=False),
        part("ToothPaste", "Box", (-7.45, 1.07, -13.02), (0.08, 0.22, 0.08), [0.95, 0.35, 0.35, 1], solid=True,
             collider_on=False),
        part("ToothCup", "Cylinder", (-7.45, 1.0, -12.2), (0.08, 0.12, 0.08), [0.5, 0.75, 0.95, 1]),
        box("BathMirror", (-7.12, 1.7, -12.6), (0.04, 0.8, 0.7), [0.78, 0.88, 0.93, 1]),
        solid_box("ToiletBase", (-7.55, 0.22, -17.0), (0.5, 0.44, 0.6), WHITE),
        box("ToiletSeat", (-7.55, 0.46, -17.0), (0.48, 0.04, 0.58), [0.92, 0.92, 0.92, 1]),
        solid_box("ToiletTank", (-7.3, 0.72, -17.0), (0.2, 0.56, 0.55), WHITE),
        solid_box("ShowerTray", (-12.9, 0.05, -24.9), (2.0, 0.1, 2.0), WHITE),
        solid_box("ShowerGlassN", (-12.9, 1.1, -23.9), (2.0, 2.0, 0.04), [0.75, 0.88, 0.95, 0.45], transparent=True),
        box("ShowerPipe", (-13.85, 1.3, -25.0), (0.04, 1.8, 0.04), CHROME),
        part("ShowerHead", "Cylinder", (-13.7, 2.2, -25.0), (0.22, 0.05, 0.22), CHROME),
        box("TowelRail", (-9.5, 1.2, -25.88), (0.8, 0.04, 0.04), CHROME),
        box("Towel", (-9.5, 0.95, -25.86), (0.6, 0.5, 0.04), [0.55, 0.8, 0.75, 1]),
        rug("BathMat", -8.3, -12.6, 0.7, 1.0, [0.55, 0.8, 0.75, 1]),
        brush_task,
        wash_task,
    ]
    return group("Bathroom", children=parts)


def kids_room():
    petra_root, leo_root = (-4.8, 0.42, -23.3), (0.8, 0.42, -23.3)
    girl_sleep = fig.person("idleGirlKids", fig.PETRA, pose="lie", s=0.72, clips=fig.breathe_clips(),
                            pos=petra_root, active=False)
    boy_sleep = fig.person("idleBoyKids", fig.LEO, pose="lie", s=0.72, clips=fig.breathe_clips(),
                           pos=leo_root, active=False)
    daughter_task = group("momDaughterAnimTask", active=False, children=[
        fig.person("PetraAwake", fig.PETRA, pose="sitbed", s=0.72, clips=fig.kid_wake_clips(), pos=petra_root),
        fig.person("MotherWithPetra", fig.MOTHER, pregnant=True, skirt=True, clips=fig.talk_clips(),
                   pos=(-3.75, 0, -23.5), rot=(0, -90, 0)),
        camera("PetraTalkCamera", (-2.3, 1.7, -21.2), (-4.3, 0.8, -23.8))])
    son_task = group("momSonAnimTask", active=False, children=[
        fig.person("LeoAwake", fig.LEO, pose="sitbed", s=0.72, clips=fig.kid_wake_clips(2.6), pos=leo_root),
        fig.person("MotherWithLeo", fig.MOTHER, pregnant=True, skirt=True, clips=fig.talk_clips("ArmL"),
                   pos=(-0.25, 0, -23.5), rot=(0, 90, 0)),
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


def baby_room():
    baby = fig.baby("BabyOnCradle", (6.5, 0.62, -21.7), comps=[animator(
        [clip("Fuss", [swing("BabyHead", "rotation", (0, -12, 0), (0, 12, 0), 0.8)], parameter="isBabyHungry")],
        {"isBabyHungry": False, "isPacifierInMouth": True})], children=[
        part("pacifierInMouth", "Sphere", (0, 0.16, -0.38), (0.06, 0.05, 0.04), [0.4, 0.75, 0.95, 1]),
        obj("BabyCollider", (0, 0.12, -0.3), comps=[box_collider((0.3, 0.25, 0.7), enabled=False)])])
    parts = [
        # The cradle is used by the view ray in later levels: renderer and collider on the object.
        part("Cradle", "Box", (6.5, 0.55, -22.0), (0.7, 0.3, 1.1), [0.98, 0.92, 0.8, 1], solid=True,
             collider_on=False),
        box("CradleStand", (6.5, 0.2, -22.0), (0.5, 0.4, 0.9), WOOD),
        box("CradleCanopy", (6.5, 1.05, -22.55), (0.74, 0.5, 0.06), [0.99, 0.8, 0.85, 1]),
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
    sofa = group("Sofa", (-19.6, 0, 1.0), [
        solid_box("SofaSeat", (0, 0.23, 0), (1.0, 0.46, 2.8), FABRIC_BLUE),
        box("SofaCushions", (-0.05, 0.5, 0), (0.9, 0.1, 2.6), [0.5, 0.62, 0.85, 1]),
        solid_box("SofaBack", (0.42, 0.7, 0), (0.2, 0.9, 2.8), FABRIC_BLUE),
        solid_box("SofaArmN", (0, 0.4, 1.35), (1.0, 0.5, 0.2), FABRIC_BLUE),
        solid_box("SofaArmS", (0, 0.4, -1.35), (1.0, 0.5, 0.2), FABRIC_BLUE),
        box("SofaPillowA", (0.2, 0.7, 0.8), (0.2, 0.35, 0.4), [0.98, 0.75, 0.35, 1], rot=(0, 0, -15)),
        box("SofaPillowB", (0.2, 0.7, -0.8), (0.2, 0.35, 0.4), [0.95, 0.5, 0.45, 1], rot=(0, 0, -15))])
    parts = [
        sofa,
        table("CoffeeTable", -22.4, 1.0, 0.9, 1.5, 0.42, WOOD),
        solid_box("TvStand", (-25.5, 0.3, 1.0), (0.7, 0.6, 2.4), DARK_WOOD),
        box("Television", (-25.7, 1.35, 1.0), (0.08, 0.95, 1.65), BLACK),
        box("TelevisionScreen", (-25.65, 1.35, 1.0), (0.02, 0.85, 1.55), [0.12, 0.16, 0.22, 1]),
        # Later levels use these with the view ray; their colliders start off.
        part("DVD_Player", "Box", (-25.4, 0.64, 0.3), (0.4, 0.08, 0.32), [0.2, 0.2, 0.22, 1], solid=True,
             collider_on=False),
        part("Remote", "Box", (-22.4, 0.44, 1.3), (0.06, 0.03, 0.18), BLACK, solid=True, collider_on=False),
        rug("LivingRug", -22.0, 1.0, 4.0, 3.0, [0.88, 0.55, 0.4, 1]),
        group("Armchair", (-22.4, 0, 4.6), [
            solid_box("ArmchairSeat", (0, 0.23, 0), (1.0, 0.46, 1.0), FABRIC_RED),
            solid_box("ArmchairBack", (0, 0.7, 0.42), (1.0, 0.9, 0.2), FABRIC_RED)]),
        solid_box("LivingBookshelf", (-15.0, 1.0, 7.6), (2.4, 2.0, 0.5), WOOD),
        box("LivingBooksA", (-15.6, 1.3, 7.33), (0.9, 0.3, 0.04), FABRIC_GREEN),
        box("LivingBooksB", (-14.4, 0.7, 7.33), (0.9, 0.3, 0.04), FABRIC_RED),
        part("FloorLamp", "Cylinder", (-25.4, 0.8, 4.6), (0.06, 1.6, 0.06), CHROME),
        part("FloorLampShade", "Cylinder", (-25.4, 1.7, 4.6), (0.4, 0.3, 0.4), [1.0, 0.92, 0.7, 1]),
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
        box("FridgeHandle", (-0.82, 1.15, -0.09), (0.04, 0.5, 0.04), CHROME),
        group("fridgeCleaningTask", active=False, children=[
            camera("FridgeCam", (-0.45, 1.3, -1.2), (-0.45, 1.15, 0.0), fov=60),
            obj("FridgeDirt", (-0.45, 1.15, -0.065), None, (0.72, 0.8, 1), [
                renderer("Quad", [1, 1, 1, 1]),
                box_collider((1, 1, 0.02)),
                {"type": "RubToClean", "cam": "Kitchen/FridgeUnit/Fridge/FridgeDoorFrame/fridgeCleaningTask/FridgeCam",
                 "resolution": 128, "dirtColor": [0.45, 0.36, 0.22, 1], "brushRadius": 0.16, "brushStrength": 0.9},
                {"type": "ChannelCounter", "threshold": 0.5}])])])
    fridge = group("FridgeUnit", children=[
        solid_box("FridgeBody", (15.3, 0.95, 7.5), (0.9, 1.9, 0.8), [0.93, 0.94, 0.95, 1]),
        box("FridgeInside", (15.3, 0.95, 7.12), (0.8, 1.8, 0.02), [0.85, 0.92, 0.98, 1]),
        obj("Fridge", (15.75, 0.02, 7.1), (-90, 0, 0), None,
            [box_collider((0.9, 0.06, 1.9), center=(-0.45, 0.03, 0.95))], [fridge_door_frame],
            tag="RaycastHitObject")])
    # Microwave: door hinged on its left edge.
    microwave = group("MicrowaveUnit", children=[
        solid_box("MicrowaveBody", (12.6, top + 0.17, 7.55), (0.7, 0.34, 0.5), [0.9, 0.9, 0.92, 1]),
        box("MicrowaveControls", (12.84, top + 0.17, 7.295), (0.18, 0.3, 0.02), [0.3, 0.3, 0.35, 1]),
        obj("Microwave", (12.25, top + 0.02, 7.29), None, None,
            [box_collider((0.48, 0.3, 0.04), center=(0.24, 0.15, -0.02))],
            [box("MicrowaveDoorPanel", (0.24, 0.15, -0.02), (0.48, 0.3, 0.04), [0.2, 0.22, 0.25, 1])],
            tag="RaycastHitObject")])
    parts += [fridge, microwave]

    # Toast: the raw bread on the toast plate, the toaster with its two slices.
    plate_scale = cyl_scale(0.34, 0.02)
    slices_on_plate = [
        inner("breadOnPlate1", "Box", plate_scale, (-0.05, 0.02, 0.0), (0.12, 0.015, 0.12), TOAST, active=False),
        inner("breadOnPlate2", "Box", plate_scale, (0.06, 0.03, 0.0), (0.12, 0.015, 0.12), TOAST, active=False,
              comps=[box_collider()]),
    ]
    parts += [
        obj("BreadPlate", (4.3, top + 0.01, 7.45), None, plate_scale,
            [renderer("Cylinder", WHITE), box_collider(enabled=False)], slices_on_plate),
        group("breadOnPlate", (4.3, top + 0.02, 7.45), [
            part("Bread", "Box", (0, 0.06, 0), (0.22, 0.1, 0.13), BREAD, solid=True, tag="RaycastHitObject")]),
        part("Toaster", "Box", (5.2, top + 0.1, 7.45), (0.34, 0.2, 0.22), [0.85, 0.35, 0.3, 1], solid=True,
             tag="RaycastHitObject"),
        box("ToasterSlots", (5.2, top + 0.205, 7.45), (0.24, 0.01, 0.14), BLACK),
        group("breadsOnToaster", (5.2, top + 0.2, 7.45), active=False, children=[
            part("ToasterBread1", "Box", (0, 0.03, -0.04), (0.18, 0.14, 0.03), TOAST, solid=True, collider_on=False),
            part("ToasterBread2", "Box", (0, 0.03, 0.04), (0.18, 0.14, 0.03), TOAST, solid=True, collider_on=False)]),
    ]

    # Coffee: the machine (renderer and collider on its first child), the kettle, three jars, the cup.
    def jar(name, x, colour, lid):
        return obj(name, (x, shelf, 7.78), comps=[box_collider((0.13, 0.2, 0.13), center=(0, 0.1, 0), enabled=False)],
                   children=[part(name + "Body", "Cylinder", (0, 0.08, 0), (0.12, 0.16, 0.12), colour),
                             part(name + "Lid", "Cylinder", (0, 0.17, 0), (0.13, 0.03, 0.13), lid)])

    def kettle(name, pos, active=None, rot=None, collider=True):
        comps = [box_collider((0.17, 0.22, 0.15), center=(0, 0.11, 0), enabled=False)] if collider else None
        return obj(name, pos, rot, None, comps, [
            part(name + "Body", "Cylinder", (0, 0.09, 0), (0.15, 0.18, 0.15), [0.35, 0.3, 0.28, 0.9]),
            part(name + "Lid", "Cylinder", (0, 0.19, 0), (0.12, 0.02, 0.12), BLACK),
            box(name + "Handle", (0.09, 0.1, 0), (0.03, 0.12, 0.03), BLACK)], active=active)

    cup_parts = [
        part("Cup", "Cylinder", (0, 0.05, 0), (0.09, 0.1, 0.09), WHITE, solid=True, collider_on=False),
        part("coffeeTexture", "Cylinder", (0, 0.096, 0), (0.076, 0.008, 0.076), [0.35, 0.2, 0.1, 1], active=False),
        box("CupHandle", (0.055, 0.05, 0), (0.02, 0.06, 0.015), WHITE)]
    parts += [
        group("coffeeMachine", (7.0, top, 7.5), [
            solid_box("CoffeeMachine", (0, 0.22, 0.05), (0.32, 0.44, 0.3), [0.22, 0.22, 0.25, 1], collider_on=False),
            box("CoffeeMachineTray", (0, 0.01, -0.14), (0.28, 0.02, 0.14), CHROME),
            box("CoffeeMachineSpout", (0, 0.3, -0.12), (0.08, 0.04, 0.06), CHROME),
            part("coffeeMakingLight", "Sphere", (0.11, 0.38, -0.105), (0.045, 0.045, 0.045), [1.0, 0.35, 0.2, 1],
                 active=False)]),
        kettle("KattleOnCoffeeMachine", (7.0, top + 0.02, 7.36), active=False),
        kettle("KattleOnTable", (6.0, shelf, 7.78)),
        kettle("kattleOnCup", (7.62, top + 0.18, 7.3), active=False, rot=(0, 0, 55), collider=False),
        jar("SugarPot", 6.45, WHITE, [0.9, 0.5, 0.5, 1]),
        jar("CoffeePot", 6.8, [0.45, 0.3, 0.2, 1], [0.3, 0.2, 0.15, 1]),
        part("MilkContainer", "Cylinder", (7.2, shelf + 0.11, 7.78), (0.12, 0.22, 0.12), [0.95, 0.95, 1.0, 1],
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
        obj("tray", (8.8, top + 0.01, 7.45), None, tray_scale, [renderer("Box", LIGHT_WOOD), box_collider(enabled=False)], [
            inner("cupOnTray", "Cylinder", tray_scale, (-0.12, 0.06, 0), (0.09, 0.1, 0.09), WHITE, active=False),
            inner("plateOnTray", "Cylinder", tray_scale, (0.1, 0.02, 0), (0.26, 0.02, 0.26), WHITE, active=False)]),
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
            part("CarrotPieces", "Cylinder", (10.5, top + 0.05, 7.45), (0.07, 0.12, 0.07), [0.98, 0.55, 0.15, 1],
                 rot=(0, 0, 90)),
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

    # Dining: the table with the water bottle and the sandwich, the tray marker, the father.
    tx, tz, ty = -1.0, 2.0, 0.76
    bottle_scale = cyl_scale(0.09, 0.26)
    diner_tray_scale = (0.5, 0.02, 0.36)
    parts += [
        table("DiningTable", tx, tz, 2.0, 1.1, ty, WOOD),
        chair("DiningChairSW", tx - 0.5, tz - 0.9, 0), chair("DiningChairSE", tx + 0.5, tz - 0.9, 0),
        chair("DiningChairNW", tx - 0.5, tz + 0.9, 180), chair("DiningChairNE", tx + 0.5, tz + 0.9, 180),
        obj("Drinkable", (tx + 0.6, ty + 0.13, tz + 0.25), None, bottle_scale,
            [renderer("Cylinder", [0.6, 0.82, 1.0, 0.6], transparent=True), box_collider()],
            [inner("waterInBottle", "Cylinder", bottle_scale, (0, -0.03, 0), (0.075, 0.17, 0.075),
                   [0.3, 0.6, 0.98, 0.9], active=False, transparent=True)], tag="RaycastHitObject"),
        part("SandwichPlate", "Cylinder", (tx + 0.2, ty + 0.01, tz + 0.3), (0.3, 0.02, 0.3), WHITE),
        part("Sandwich", "Box", (tx + 0.2, ty + 0.06, tz + 0.3), (0.2, 0.07, 0.15), [0.93, 0.78, 0.5, 1],
             solid=True, tag="RaycastHitObject", active=False),
        part("FruitBowl", "Sphere", (tx - 0.2, ty + 0.06, tz + 0.25), (0.34, 0.14, 0.34), [0.95, 0.7, 0.3, 1]),
        solid_box("DiningTableTrayPoint", (tx - 0.5, ty + 0.05, tz - 0.25), (0.5, 0.1, 0.36), GHOST, active=False,
                  transparent=True),
        obj("diningTray", (tx - 0.5, ty + 0.01, tz - 0.25), None, diner_tray_scale,
            [renderer("Box", LIGHT_WOOD)], [
                inner("DiningCup", "Cylinder", diner_tray_scale, (-0.12, 0.06, 0), (0.09, 0.1, 0.09), WHITE),
                inner("DiningCoffee", "Cylinder", diner_tray_scale, (-0.12, 0.106, 0), (0.076, 0.008, 0.076),
                      [0.35, 0.2, 0.1, 1]),
                inner("DiningPlate", "Cylinder", diner_tray_scale, (0.1, 0.02, 0), (0.26, 0.02, 0.26), WHITE),
                inner("DiningToastA", "Box", diner_tray_scale, (0.07, 0.035, 0), (0.12, 0.015, 0.12), TOAST),
                inner("DiningToastB", "Box", diner_tray_scale, (0.13, 0.05, 0.02), (0.12, 0.015, 0.12), TOAST)],
            active=False),
        fig.person("FatherSittlingIdleCharacter", fig.FATHER, pose="sit", pos=(tx - 0.5, 0, tz - 1.0),
                   clips=fig.talk_clips(period=3.0), active=False),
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
                       [box(name + "Panel", c, (DOOR_W, DOOR_H - 0.02, 0.08), panel_colour),
                        part(name + "Knob", "Sphere", (d * (DOOR_W - 0.12), 1.0, 0), (0.08, 0.08, 0.16), knob)],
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
             "NurseryViewPoint": (6.5, 1, -17.0), "LivingRoomViewPoint": (-17.5, 1, 1.0)}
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
    ("WallShelf", mat.WOOD), ("FloorLampShade", mat.FABRIC), ("FloorLamp", mat.METAL),
    ("BathRoomFloor", mat.TILES), ("KitchenFloor", mat.TILES), ("Floor", mat.WOOD),
    ("Ground", mat.PLASTER), ("Backsplash", mat.TILES), ("ShowerTray", mat.TILES),
    ("Wall", mat.PLASTER), ("Lintel", mat.PLASTER), ("Ceiling", mat.PLASTER),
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
    objects = [structure(), bedroom(), bathroom(), kids_room(), baby_room(), study_room(), corridor(),
               living_room(), kitchen(), doors(), arrows(), view_points(), waypoints()]
    return {"objects": mat.dress(objects, MATERIAL_BY_NAME, MATERIAL_BY_COLOUR)}
