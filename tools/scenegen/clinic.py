"""The clinic prefab: two floors joined by a staircase, furniture of primitives, the staff, a
waiting patient and the points of the level-4 visit. World coordinates (placed at the origin).

    Ground floor (y 0)                            First floor (y 3.2)
    z=8  +----------------------------+           z=8  +------+------+------+--------+
         |  waiting    reception desk |                | 214  | 213  | 212  |  211   |
         |  area       receptionist   |                | Jane |      |      |        |
         |                      stairs|           z=3.4+-door-+------+------+--------+
         |  patient            (up +z)|                | corridor              landing|
         |          entrance          |           z=0  +-201----202----203---+ stair |
    z=-8 +----------main door---------+           z=-8 +---------------------+ well  +
       x=-12                        x=12
The stairs climb along the east wall from z -6 to z 0.6, where the first floor's landing begins.
The walking surface is one sloped collider under the steps, which a walker's capsule climbs.
"""
import math

import figures as fig
import materials as mat
import occlusion
from dsl import box, box_collider, camera, group, obj, part, rbox, renderer, solid_box, trigger
from house import (CHROME, DARK_WOOD, LIGHT_WOOD, MATERIAL_BY_COLOUR, MATERIAL_BY_NAME, WHITE, WOOD, chair, glow,
                   picture, plant, rug, table, table_lamp, wall_x, wall_z, window)

X0, X1, Z0, Z1 = -12.0, 12.0, -8.0, 8.0
FLOOR = 3.2          # the first floor's level (the ground floor's ceiling at 3.0, then the slab)
CEILING = 3.0        # each floor's room height
CORRIDOR = (0.0, 3.4)  # the first floor's corridor, z
STAIR_X = (9.8, 11.9)  # the stairs' width, against the east wall
STAIR_FOOT, STAIR_TOP = -5.8, 0.6  # z where the walking slope meets each floor
DOOR_W, DOOR_H = 1.2, 2.1
DOCTOR_GAP = (-9.6, -8.4)  # room 214's doorway in the corridor's north wall

WALL = [0.9, 0.96, 0.95, 1]        # soft mint
WALL_WARM = [0.98, 0.94, 0.86, 1]  # the waiting area
EXTERIOR = [0.93, 0.93, 0.9, 1]
FLOOR_TILES = [0.84, 0.88, 0.9, 1]
CORRIDOR_FLOOR = [0.74, 0.82, 0.86, 1]
TEAL = [0.25, 0.62, 0.62, 1]
SEAT_BLUE = [0.36, 0.56, 0.78, 1]
CROSS_RED = [0.9, 0.25, 0.25, 1]
DOOR_PANEL = [0.8, 0.86, 0.9, 1]
PLATE = [0.2, 0.3, 0.45, 1]

# Who they are at a glance: the receptionist in the clinic's teal with a headset and a name
# badge; Dr. Jane, a woman with long hair, in a white coat over blue scrubs with a stethoscope
# round her neck; Mrs. Green, an old lady with grey hair in a bun and glasses, waiting with her
# handbag on her lap.
RECEPTIONIST = {"shirt": TEAL, "legs": [0.22, 0.26, 0.34, 1], "hair": [0.12, 0.08, 0.06, 1],
                "skin": fig.SKIN_DARK, "dress": TEAL, "hair_style": "bun", "lips": [0.72, 0.3, 0.36, 1],
                "earrings": True, "headset": True, "badge": WHITE}
DOCTOR = {"shirt": [0.45, 0.68, 0.86, 1], "legs": [0.45, 0.68, 0.86, 1], "hair": [0.78, 0.56, 0.26, 1],
          "skin": fig.SKIN, "coat": [0.97, 0.97, 0.98, 1], "hair_style": "long", "lips": [0.82, 0.32, 0.38, 1],
          "earrings": True, "stethoscope": True, "badge": [0.3, 0.55, 0.85, 1]}
PATIENT = {"shirt": [0.62, 0.48, 0.72, 1], "legs": [0.3, 0.3, 0.36, 1], "hair": [0.72, 0.72, 0.75, 1],
           "skin": fig.SKIN, "hair_style": "bun", "glasses": True}


# --- structure ---------------------------------------------------------------------------

def _ceiling(name, x0, x1, z0, z1, y, lamps):
    """A ceiling seen from below with long strip lights, as clinics have; `lamps` holds each
    strip's middle and the axis it runs along. The strips are longer than the renderer's largest
    shadow caster, so they throw no shadow on the floor."""
    out = [obj(name, ((x0 + x1) / 2, y - 0.001, (z0 + z1) / 2), (-90, 0, 0), (x1 - x0, z1 - z0, 1),
               [glow("Quad", (0.92, 0.92, 0.9, 1))])]
    for i, (lx, lz, along) in enumerate(lamps):
        size = (4.2, 0.03, 0.3) if along == "x" else (0.3, 0.03, 4.2)
        out.append(obj(f"{name}Lamp{i}", (lx, y - 0.02, lz), None, size, [glow("Box", (1.0, 0.98, 0.9, 1))]))
    return out


def _digit_segments(name, digit, x, y, z, facing):
    """One digit of a door number, drawn as the bars of a seven-segment figure on a plate that
    faces `facing` (+1: towards +z, -1: towards -z); a reader facing it has +x on the right
    when looking towards +z."""
    on = {0: "abcdef", 1: "bc", 2: "abged", 3: "abgcd", 4: "fgbc", 5: "afgcd", 6: "afgedc", 7: "abc",
          8: "abcdefg", 9: "abcdfg"}[digit]
    w, h, t = 0.06, 0.1, 0.014
    bars = {"a": (0, h / 2, w, t), "g": (0, 0, w, t), "d": (0, -h / 2, w, t),
            "f": (-w / 2, h / 4, t, h / 2), "b": (w / 2, h / 4, t, h / 2),
            "e": (-w / 2, -h / 4, t, h / 2), "c": (w / 2, -h / 4, t, h / 2)}
    out = []
    for s in on:
        dx, dy, sx, sy = bars[s]
        out.append(box(f"{name}{s}", (x - dx * facing, y + dy, z), (sx, sy, 0.006), WHITE))
    return out


def number_plate(name, number, x, y, z, facing):
    """A dark plate with the room's number, just in front of a wall face at z."""
    out = [box(name, (x, y, z), (0.34, 0.18, 0.01), PLATE)]
    for i, ch in enumerate(str(number)):
        out += _digit_segments(f"{name}D{i}", int(ch), x - (i - 1) * 0.095 * facing, y, z + 0.008 * facing, facing)
    return out


def painted_door(name, number, x, z, facing):
    """A closed door of a room the visit does not enter: a panel on the wall with frame, handle
    and number."""
    d = facing * 0.12
    return group(name, (0, 0, 0), [
        box(name + "Frame", (x, DOOR_H / 2 + 0.04, z + d * 0.9), (DOOR_W + 0.16, DOOR_H + 0.08, 0.02), WHITE),
        rbox(name + "Panel", (x, DOOR_H / 2, z + d), (DOOR_W, DOOR_H - 0.02, 0.04), DOOR_PANEL),
        part(name + "Handle", "Cylinder", (x + 0.45, 1.0, z + d * 1.5), (0.05, 0.05, 0.14), CHROME, rot=(90, 0, 0)),
    ] + number_plate(name + "Number", number, x, 1.75, z + d * 1.2, facing))


def ground_floor_structure():
    parts = [box("Ground", (0, -0.16, 0), (80, 0.2, 70), [0.55, 0.72, 0.42, 1]),
             box("EntrancePath", (0, -0.05, -13), (3.2, 0.1, 10), [0.82, 0.78, 0.72, 1]),
             solid_box("ClinicGroundFloor", (0, -0.05, 0), (X1 - X0, 0.1, Z1 - Z0), FLOOR_TILES)]
    # Exterior walls; the entrance in the south wall holds the glass main door.
    parts += wall_x("ClinicWallSouth", X0 - 0.1, X1 + 0.1, Z0, EXTERIOR, WALL_WARM, [(-1.2, 1.2, 2.4)])
    parts += wall_x("ClinicWallNorth", X0 - 0.1, X1 + 0.1, Z1, WALL_WARM, EXTERIOR)
    parts += wall_z("ClinicWallWest", Z0, Z1, X0, EXTERIOR, WALL_WARM)
    parts += wall_z("ClinicWallEast", Z0, Z1, X1, WALL, EXTERIOR)
    for i, x in enumerate((-8.0, -4.5, 5.0)):
        parts.append(window(f"GroundWindowSouth{i}", (x, 1.6, Z0), 1.8, inward=1))
    for i, z in enumerate((-6.2, 1.0)):
        parts.append(window(f"GroundWindowWest{i}", (X0, 1.6, z), 1.8, along_x=False, inward=1))
    parts.append(window("GroundWindowNorth", (-6.0, 1.6, Z1), 2.0, inward=-1))
    # The main door: two glass leaves, shut (the visit ends on the mat in front of them).
    for side, x in (("L", -0.6), ("R", 0.6)):
        parts += [solid_box(f"MainDoor{side}", (x, 1.2, Z0), (1.18, 2.38, 0.06), [0.8, 0.92, 1.0, 0.35],
                            transparent=True, material=mat.GLASS),
                  box(f"MainDoorBar{side}", (x - 0.35 if side == "R" else x + 0.35, 1.05, Z0 + 0.06),
                      (0.04, 0.7, 0.04), CHROME)]
    parts.append(box("MainDoorFrame", (0, 2.44, Z0 + 0.11), (2.56, 0.08, 0.02), WHITE))
    parts.append(box("EntranceMat", (0, 0.006, -7.0), (2.4, 0.012, 1.2), [0.32, 0.36, 0.42, 1]))
    # A red cross over the entrance, inside and out.
    for side, z in (("In", Z0 + 0.12), ("Out", Z0 - 0.12)):
        parts += [obj(f"EntranceCross{side}V", (0, 2.72, z), None, (0.14, 0.4, 0.02), [glow("Box", CROSS_RED)]),
                  obj(f"EntranceCross{side}H", (0, 2.72, z), None, (0.4, 0.14, 0.02), [glow("Box", CROSS_RED)])]
    # Ground floor ceiling, open over the stair well.
    sx0, sx1 = STAIR_X[0] - 0.2, X1
    parts += _ceiling("GroundCeiling", X0, sx0, Z0, Z1, CEILING,
                      [(x, z, "x") for x in (-7.5, 0.5) for z in (-4.5, 0.5, 5)])
    parts += _ceiling("GroundCeilingEastSouth", sx0, sx1, Z0, STAIR_FOOT - 0.4, CEILING, [])
    parts += _ceiling("GroundCeilingEastNorth", sx0, sx1, STAIR_TOP, Z1, CEILING, [(10.8, 4.5, "z")])
    # The first floor's slab, with the well cut out; its top is the first floor's floor.
    slab_y = FLOOR - 0.1
    parts += [solid_box("FirstFloorSlabWest", ((X0 + sx0) / 2, slab_y, 0), (sx0 - X0, 0.2, Z1 - Z0), CORRIDOR_FLOOR),
              solid_box("FirstFloorSlabNorthEast", ((sx0 + sx1) / 2, slab_y, (STAIR_TOP + Z1) / 2),
                        (sx1 - sx0, 0.2, Z1 - STAIR_TOP), CORRIDOR_FLOOR),
              solid_box("FirstFloorSlabSouthEast", ((sx0 + sx1) / 2, slab_y, (Z0 + STAIR_FOOT - 0.4) / 2),
                        (sx1 - sx0, 0.2, STAIR_FOOT - 0.4 - Z0), CORRIDOR_FLOOR)]
    return group("GroundStructure", children=parts)


def stairs():
    """Sixteen steps of 0.2 m along the east wall, a handrail on the open side, the landing at
    the top. The walk is one sloped box that runs through the middle of every tread."""
    x0, x1 = STAIR_X
    cx, w = (x0 + x1) / 2, x1 - x0
    rise, run = 0.2, 0.4
    first = STAIR_FOOT + 0.2  # the first riser; the slope meets the floor half a tread before it
    parts = []
    for i in range(16):
        z = first + run * i
        top = rise * (i + 1)
        parts.append(box(f"Step{i}", (cx, top - 0.25, z + run / 2), (w, 0.5, run), LIGHT_WOOD))
        parts.append(box(f"StepNosing{i}", (cx, top + 0.005, z + 0.03), (w, 0.012, 0.06), [0.5, 0.5, 0.52, 1]))
    angle = math.degrees(math.atan2(FLOOR, STAIR_TOP - STAIR_FOOT))
    # The slope from a little under the floor before the foot to the landing's edge.
    z_lo, y_lo = STAIR_FOOT - 0.4, -0.2
    length = math.hypot(STAIR_TOP - z_lo, FLOOR - y_lo)
    mid_z, mid_y = (z_lo + STAIR_TOP) / 2, (y_lo + FLOOR) / 2
    ny, nz = math.cos(math.radians(angle)), -math.sin(math.radians(angle))
    parts.append(obj("StairSlope", (cx, mid_y - ny * 0.1, mid_z - nz * 0.1), (-angle, 0, 0), None,
                     [box_collider((w, 0.2, length))]))
    # The soffit under the steps, seen from the hall.
    parts.append(obj("StairSoffit", (cx, mid_y - 0.55, mid_z + 0.25), (-angle, 0, 0), (w, 0.12, length - 0.4),
                     [renderer("Box", [0.9, 0.9, 0.88, 1])]))
    # The open side: a glass balustrade the walker cannot step through, and a wooden rail.
    rail_len = math.hypot(STAIR_TOP - STAIR_FOOT, FLOOR)
    rz, ry = (STAIR_FOOT + STAIR_TOP) / 2, FLOOR / 2
    parts += [
        obj("StairBalustrade", (x0 - 0.04, ry + 0.5, rz), (-angle, 0, 0), (0.03, 1.0, rail_len),
            [dict(renderer("Box", [0.8, 0.92, 1.0, 0.3], transparent=True), material=mat.GLASS), box_collider()]),
        obj("StairRail", (x0 - 0.04, ry + 1.02, rz), (-angle, 0, 0), (0.07, 0.05, rail_len),
            [renderer("Box", DARK_WOOD)]),
        obj("StairRailPostFoot", (x0 - 0.04, 0.5, STAIR_FOOT + 0.2), None, (0.06, 1.0, 0.06),
            [renderer("Box", CHROME)]),
    ]
    # The well's rail on the first floor, at its south end.
    parts.append(solid_box("WellRailSouth", (cx, FLOOR + 0.5, STAIR_FOOT - 0.45), (w + 0.2, 1.0, 0.05),
                           [0.8, 0.92, 1.0, 0.3], transparent=True, material=mat.GLASS))
    return group("Stairs", children=parts)


# --- ground floor: entrance, waiting area, reception ---------------------------------------

def waiting_area():
    parts = []
    # Two rows of seats facing each other across a low table, and a row by the entrance.
    for row, (z, yaw) in enumerate(((-1.6, 180), (-4.4, 0))):
        for i, x in enumerate((-9.25, -8.55, -7.85, -7.15)):
            parts.append(chair(f"WaitingSeat{row}{i}", x, z, yaw, SEAT_BLUE))
    parts.append(table("WaitingTable", -8.2, -3.0, 2.4, 0.8, 0.42, LIGHT_WOOD))
    parts += [box("MagazineA", (-8.8, 0.43, -3.0), (0.3, 0.015, 0.22), [0.95, 0.5, 0.4, 1], rot=(0, 12, 0)),
              box("MagazineB", (-7.7, 0.43, -2.9), (0.3, 0.015, 0.22), [0.4, 0.65, 0.9, 1], rot=(0, -8, 0))]
    for i, z in enumerate((-3.3, -4.0, -4.7, -5.4)):
        parts.append(chair(f"EntranceSeat{i}", -2.8, z, 90, SEAT_BLUE))
    patient = fig.person("WaitingPatient", PATIENT, pose="sit", clips=fig.talk_clips(period=3.4),
                         pos=(-2.8, 0, -4.7), rot=(0, 90, 0), look="player", speaker="Mrs. Green")
    patient["children"] += [
        rbox("PatientHandbag", (0, 0.62, 0.3), (0.3, 0.2, 0.12), [0.55, 0.3, 0.22, 1]),
        part("PatientHandbagHandle", "Torus", (0, 0.74, 0.3), (0.2, 0.02, 0.16), [0.45, 0.24, 0.18, 1], rot=(90, 0, 0))]
    parts.append(patient)
    parts += [
        rug("WaitingRug", -8.2, -3.0, 4.4, 3.4, [0.62, 0.78, 0.8, 1]),
        # A runner from the door into the hall.
        rug("EntranceRunner", 0.0, -4.0, 1.4, 5.0, [0.45, 0.62, 0.7, 1]),
        plant("WaitingPlantA", -11.4, -7.4, 1.3), plant("WaitingPlantB", -11.4, 2.6, 1.1),
        # A water cooler and a television showing the clinic's own channel.
        solid_box("WaterCooler", (-11.6, 0.55, -4.6), (0.4, 1.1, 0.4), WHITE),
        part("WaterCoolerBottle", "Cylinder", (-11.6, 1.3, -4.6), (0.3, 0.4, 0.3), [0.55, 0.8, 1.0, 0.6],
             transparent=True),
        box("WaitingTV", (-11.86, 1.9, -3.0), (0.06, 0.8, 1.4), [0.12, 0.12, 0.14, 1]),
        obj("WaitingTVScreen", (-11.82, 1.9, -3.0), None, (0.02, 0.7, 1.3), [glow("Box", (0.5, 0.78, 0.95, 1))]),
        obj("WaitingTVHeart", (-11.8, 1.9, -3.0), None, (0.02, 0.3, 0.3), [glow("Sphere", (0.98, 0.45, 0.5, 1))]),
        picture("WaitingPictureA", (-5.5, 1.8, Z1 - 0.12), (1.2, 0.8), [0.7, 0.85, 0.65, 1]),
        picture("WaitingPictureB", (-11.88, 1.8, 4.5), (1.0, 0.7), [0.98, 0.82, 0.55, 1], along_x=False),
    ]
    return group("WaitingArea", children=parts)


def reception():
    x, z = 4.0, 1.9  # the counter's middle
    counter_top = 1.1
    receptionist = fig.person("Receptionist", RECEPTIONIST, skirt=True, clips=fig.talk_clips(period=2.8),
                              pos=(x - 0.3, 0, 3.3), rot=(0, 180, 0),
                              look=fig.head_path("Reception/momReceptionConversation/MotherAtReception"),
                              speaker="Receptionist")
    card_size = (0.22, 0.012, 0.14)
    card = obj("DoctorAppoinmentOnReception", (x + 0.7, counter_top + 0.008, z - 0.2), (0, 18, 0), card_size,
               [{"type": "Renderer", "mesh": "Box", "color": [0.98, 0.96, 0.9, 1]},
                box_collider((1, 4, 1))],
               [obj("ReceptionCardStripe", (0, 0.6, -0.3), None, (1, 0.2, 0.25),
                    [{"type": "Renderer", "mesh": "Box", "color": CROSS_RED}])], active=False)
    # The mother and the receptionist while they talk, seen from the side.
    mother = fig.person("MotherAtReception", fig.MOTHER, pregnant=True, skirt=True, clips=fig.talk_clips(),
                        pos=(x, 0, 0.5), rot=(0, 0, 0), look=fig.head_path("Reception/Receptionist"),
                        speaker="Mother")
    mother["children"].append(fig.baby("MotherAtReceptionBaby", (0.05, 1.12, 0.34), rot=(0, 90, 0)))
    talk = group("momReceptionConversation", active=False, children=[
        mother, camera("ReceptionTalkCamera", (7.4, 1.75, 0.0), (3.9, 1.2, 2.0))])
    parts = [
        solid_box("ReceptionCounter", (x, 0.53, z), (3.4, 1.06, 0.6), WHITE),
        box("ReceptionCounterFront", (x, 0.55, z - 0.31), (3.2, 0.7, 0.02), TEAL),
        box("ReceptionCounterTop", (x, counter_top - 0.02, z), (3.6, 0.04, 0.7), LIGHT_WOOD),
        solid_box("ReceptionDesk", (x, 0.37, z + 0.75), (3.4, 0.74, 0.7), LIGHT_WOOD),
        box("ReceptionMonitor", (x + 0.6, 1.0, z + 0.8), (0.5, 0.32, 0.04), [0.15, 0.15, 0.18, 1]),
        obj("ReceptionMonitorScreen", (x + 0.6, 1.0, z + 0.775), None, (0.46, 0.28, 0.01),
            [glow("Box", (0.6, 0.8, 0.95, 1))]),
        box("ReceptionKeyboard", (x + 0.6, 0.75, z + 0.6), (0.42, 0.02, 0.14), [0.85, 0.85, 0.86, 1]),
        box("ReceptionFolders", (x - 1.2, 1.16, z + 0.1), (0.3, 0.1, 0.24), [0.4, 0.6, 0.9, 1]),
        table_lamp("ReceptionLamp", (x - 1.4, counter_top, z)),
        receptionist, card, talk,
        trigger("medicalReceptionPoint", "ReceptionPoint", (x, 1, 0.6), (2.6, 2, 1.2)),
        # A cabinet and a red cross on the wall behind.
        solid_box("ReceptionCabinet", (x, 0.9, Z1 - 0.3), (3.0, 1.8, 0.5), WOOD),
        obj("ReceptionCrossV", (x, 2.3, Z1 - 0.12), None, (0.18, 0.56, 0.02), [glow("Box", CROSS_RED)]),
        obj("ReceptionCrossH", (x, 2.3, Z1 - 0.12), None, (0.56, 0.18, 0.02), [glow("Box", CROSS_RED)]),
        plant("ReceptionPlant", 6.6, 2.0, 1.0),
    ]
    return group("Reception", children=parts)


def ground_floor_doors():
    """Rooms of the ground floor along the west wall of the hall's north end."""
    return group("GroundDoors", children=[painted_door("Room101", 101, -9.0, Z1, -1),
                                          painted_door("Room102", 102, 0.0, Z1, -1)])


# --- first floor ---------------------------------------------------------------------------

def first_floor_structure():
    """In first-floor coordinates (y 0 is its floor)."""
    c0, c1 = CORRIDOR
    sx0 = STAIR_X[0] - 0.2
    parts = []
    parts += wall_x("UpperWallSouth", X0 - 0.1, X1 + 0.1, Z0, EXTERIOR, EXTERIOR)
    parts += wall_x("UpperWallNorth", X0 - 0.1, X1 + 0.1, Z1, WALL, EXTERIOR)
    parts += wall_z("UpperWallWest", Z0, Z1, X0, EXTERIOR, WALL)
    parts += wall_z("UpperWallEast", Z0, Z1, X1, WALL, EXTERIOR)
    # The corridor: rooms 201-203 to the south, 211-214 to the north (214's door opens).
    parts += wall_x("CorridorWallSouth", X0, sx0, c0, WALL, WALL)
    parts += wall_z("WellWallWest", Z0, c0, sx0, WALL, WALL)
    parts += wall_x("CorridorWallNorth", X0, X1, c1, WALL, WALL, [DOCTOR_GAP])
    for i, x in enumerate((-6.0, 0.0, 6.0)):
        parts += wall_z(f"RoomWall{i}", c1, Z1, x, WALL, WALL)
    parts.append(window("CorridorWindowEast", (X1, 1.6, 2.0), 1.4, along_x=False, inward=-1))
    parts.append(window("WellWindowEast", (X1, 1.4, -3.0), 1.8, along_x=False, inward=-1))
    parts += _ceiling("UpperCeilingCorridor", X0, X1, c0, c1, CEILING, [(x, 1.7, "x") for x in (-8, -2, 4)])
    parts += _ceiling("UpperCeilingWell", sx0, X1, Z0, c0, CEILING, [(10.8, -3.0, "z")])
    parts += _ceiling("UpperCeilingDoctor", X0, -6, c1, Z1, CEILING, [(-9, 5.7, "x")])
    parts += [rug("CorridorRunnerUpper", -1.0, 1.7, 18.0, 1.0, [0.55, 0.72, 0.78, 1]),
              picture("CorridorPictureUpperA", (-3.0, 1.7, c0 + 0.12), (1.0, 0.6), [0.6, 0.8, 0.9, 1]),
              picture("CorridorPictureUpperB", (3.0, 1.7, c1 - 0.12), (1.0, 0.6), [0.95, 0.78, 0.6, 1]),
              # Seats to wait on outside the rooms.
              chair("CorridorSeatA", -4.5, 0.45, 0, SEAT_BLUE), chair("CorridorSeatB", -3.8, 0.45, 0, SEAT_BLUE)]
    for number, x in ((201, -9.0), (202, -3.0), (203, 4.0)):
        parts.append(painted_door(f"Room{number}", number, x, c0, 1))
    for number, x in ((211, 9.0), (212, 3.0), (213, -3.0)):
        parts.append(painted_door(f"Room{number}", number, x, c1, -1))
    parts += number_plate("Room214Number", 214, -9.0, 2.32, c1 - 0.12, -1)
    return parts


def doctor_room():
    """Room 214, in first-floor coordinates: Dr. Jane at her desk, the patient's chair, the
    examination couch, a cabinet, windows to the garden."""
    dx, dz = -9.0, 6.9  # the desk
    jane = fig.person("DoctorJane", DOCTOR, pose="sit", clips=fig.talk_clips(period=2.6), pos=(dx, 0, dz + 0.7),
                      rot=(0, 180, 0), look=fig.head_path("FirstFloor/momDoctorConversation/MotherAtDoctor"),
                      speaker="Doctor")
    copy = obj("appoinmentOnDoctor", (dx + 0.25, 0.79, dz - 0.15), (0, -12, 0), (0.22, 0.012, 0.14),
               [{"type": "Renderer", "mesh": "Box", "color": [0.98, 0.96, 0.9, 1]}],
               [obj("DoctorCardStripe", (0, 0.6, -0.3), None, (1, 0.2, 0.25),
                    [{"type": "Renderer", "mesh": "Box", "color": CROSS_RED}])], active=False)
    mother = fig.person("MotherAtDoctor", fig.MOTHER, pose="sit", pregnant=True, skirt=True, clips=fig.talk_clips(),
                        pos=(dx - 0.3, 0, dz - 1.1), look=fig.head_path("FirstFloor/DoctorJane"), speaker="Mother")
    mother["children"].append(fig.baby("MotherAtDoctorBaby", (0.05, 0.7, 0.3), rot=(0, 90, 0)))
    talk = group("momDoctorConversation", active=False, children=[
        mother, chair("PatientChairTalk", dx - 0.3, dz - 1.1, 0, SEAT_BLUE),
        camera("DoctorTalkCamera", (-6.9, 1.75, 4.4), (-9.1, 0.95, 6.6))])
    parts = [
        box("DoctorRoomFloor", (-9.0, 0.004, 5.7), (5.8, 0.008, 4.4), [0.72, 0.55, 0.38, 1]),
        table("DoctorDesk", dx, dz, 1.8, 0.8, 0.76, WOOD),
        chair("DoctorChair", dx, dz + 0.7, 180, [0.3, 0.3, 0.35, 1]),
        jane, copy, talk,
        chair("PatientChair", dx + 0.5, dz - 1.1, 0, SEAT_BLUE),
        box("DoctorLaptop", (dx - 0.4, 0.77, dz + 0.05), (0.38, 0.02, 0.28), [0.25, 0.25, 0.3, 1]),
        box("DoctorLaptopScreen", (dx - 0.4, 0.92, dz + 0.2), (0.38, 0.26, 0.02), [0.2, 0.3, 0.45, 1]),
        part("DoctorStethoscope", "Torus", (dx + 0.55, 0.77, dz + 0.1), (0.18, 0.03, 0.18), [0.2, 0.2, 0.25, 1]),
        table_lamp("DoctorLamp", (dx + 0.7, 0.76, dz + 0.25)),
        # The examination couch with its paper sheet, and a screen beside it.
        solid_box("ExamCouch", (-11.3, 0.35, 5.0), (0.8, 0.7, 2.0), [0.3, 0.55, 0.6, 1]),
        rbox("ExamCouchPillow", (-11.3, 0.76, 4.25), (0.6, 0.1, 0.35), WHITE),
        box("ExamCouchPaper", (-11.3, 0.705, 5.2), (0.6, 0.01, 1.5), [0.96, 0.96, 0.94, 1]),
        solid_box("MedicineCabinet", (-6.45, 0.9, 7.4), (0.6, 1.8, 0.9), WHITE),
        obj("MedicineCabinetCrossV", (-6.76, 1.4, 7.4), None, (0.02, 0.3, 0.1), [glow("Box", CROSS_RED)]),
        obj("MedicineCabinetCrossH", (-6.76, 1.4, 7.4), None, (0.02, 0.1, 0.3), [glow("Box", CROSS_RED)]),
        box("EyeChart", (-11.88, 1.6, 7.0), (0.02, 0.9, 0.6), WHITE),
        box("EyeChartLetters", (-11.86, 1.7, 7.0), (0.02, 0.5, 0.3), [0.2, 0.2, 0.25, 1]),
        window("DoctorWindowNorth", (-9.0, 1.6, Z1), 2.0, inward=-1),
        window("DoctorWindowWest", (X0, 1.6, 6.0), 1.4, along_x=False, inward=1),
        rug("DoctorRug", dx, dz - 0.8, 3.0, 2.4, [0.85, 0.75, 0.6, 1]),
        plant("DoctorPlant", -6.6, 3.9, 1.0),
        trigger("medicalDoctorPoint", "DoctorPoint", (dx, 1, 5.0), (2.0, 2, 1.2)),
    ]
    return parts


def doctor_door():
    """Room 214's door, the door table's DOCTOR_ROOM row: it turns about its own z, so the pivot
    stands with that axis upright; the panel runs from the hinge at the doorway's east post
    toward -x and swings into the room."""
    g0, g1 = DOCTOR_GAP
    c = (-DOOR_W / 2, 0, DOOR_H / 2)  # the panel's middle, in the pivot's frame (z up)
    panel = rbox("Doctor_RoomPanel", c, (DOOR_W, 0.06, DOOR_H - 0.02), DOOR_PANEL)
    knob = part("Doctor_RoomKnob", "Sphere", (-DOOR_W + 0.12, 0, 1.0), (0.07, 0.16, 0.07), [0.85, 0.75, 0.3, 1])
    door = obj("Doctor_Room", (g1, 0, CORRIDOR[1]), (-90, 0, 0), None,
               [box_collider((DOOR_W, 0.08, DOOR_H - 0.02), center=c)], [panel, knob], tag="RaycastHitObject")
    frame = [box("Doctor_RoomFrameL", (g0 - 0.04, DOOR_H / 2, CORRIDOR[1] - 0.11), (0.08, DOOR_H, 0.02), WHITE),
             box("Doctor_RoomFrameR", (g1 + 0.04, DOOR_H / 2, CORRIDOR[1] - 0.11), (0.08, DOOR_H, 0.02), WHITE),
             box("Doctor_RoomFrameTop", ((g0 + g1) / 2, DOOR_H + 0.04, CORRIDOR[1] - 0.11), (g1 - g0 + 0.16, 0.08, 0.02),
                 WHITE)]
    return door, frame


def first_floor():
    door, frame = doctor_door()
    pieces = first_floor_structure() + doctor_room() + frame
    occlusion.bake(pieces)
    doors = group("ClinicDoors", comps=[{"type": "DoorController", "doctorRoomDoor": "FirstFloor/ClinicDoors/Doctor_Room"}],
                  children=[door])
    return group("FirstFloor", (0, FLOOR, 0), pieces + [doors])


# --- the visit's points ----------------------------------------------------------------------

def points():
    return group("ClinicPoints", children=[
        obj("FPSPlayerPos", (0, 0.85, -5.6)),
        # Where the README's picture of the reception is taken from.
        obj("ReceptionViewPoint", (-4.6, 0.85, -7.0)),
        trigger("medicalDoorPoint", "MedicalDoorPoint", (0, 1, -7.1), (2.4, 2, 1.0)),
    ])


def waypoints():
    """Floor points the autoplay bot walks between where it cannot go straight: the hall, both
    ends and the middle of the stairs, the corridor upstairs and both sides of room 214's door."""
    cx = (STAIR_X[0] + STAIR_X[1]) / 2
    spots = [("Entrance", (0, 0, -5.0)), ("Waiting", (-5.0, 0, -3.0)), ("ReceptionFront", (4.0, 0, -0.4)),
             ("HallEast", (8.0, 0, -6.8)), ("StairFoot", (cx, 0, STAIR_FOOT - 0.8)),
             ("StairMiddle", (cx, (-2.6 - STAIR_FOOT) * 0.5, -2.6)), ("StairTop", (cx, FLOOR, STAIR_TOP + 0.8)),
             ("UpperLanding", (8.0, FLOOR, 1.7)), ("UpperCorridorA", (2.0, FLOOR, 1.7)),
             ("UpperCorridorB", (-4.0, FLOOR, 1.7)), ("Room214Outside", (-9.0, FLOOR, 1.9)),
             ("Room214Inside", (-9.0, FLOOR, 4.4))]
    return group("Waypoints", children=[obj("Waypoint" + name, pos) for name, pos in spots])


CLINIC_MATERIAL_BY_NAME = [("Ceiling", mat.PLASTER), ("ClinicGroundFloor", mat.TILES), ("FirstFloorSlab", mat.TILES),
                           ("Seat", mat.FABRIC), ("ExamCouch", mat.FABRIC)] + MATERIAL_BY_NAME


def clinic():
    ground = [ground_floor_structure(), stairs(), waiting_area(), reception(), ground_floor_doors()]
    occlusion.bake(ground)
    objects = ground + [first_floor(), points(), waypoints()]
    return {"objects": mat.dress(objects, CLINIC_MATERIAL_BY_NAME, MATERIAL_BY_COLOUR)}
