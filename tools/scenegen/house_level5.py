"""The house's props for the evening back home: the family photo in the study with its dirt
layer; the kids' shoes and clothes on a bench with their two lidded boxes; the egg rack and six
eggs on the kitchen island; the pizza in the fridge, on the turntable and on the sofa table with
the father waiting on the sofa. The cradle, the baby and the basin tap are the house's own.

`add_to(objects)` puts them into the house prefab's object list (after house_chores.add_to); the
pizza's cold and warm plates go into the fridge and onto the microwave's turntable.
"""
import figures as fig
import materials as mat
from dsl import box, box_collider, camera, group, obj, part, renderer, solid_box, trigger
from house import (CHROME, DARK_WOOD, GHOST, LIGHT_WOOD, MATERIAL_BY_COLOUR, MATERIAL_BY_NAME, WHITE, cyl_scale,
                   inner)
from house_chores import find

ISLAND_TOP = 0.9
PIZZA = [0.96, 0.74, 0.36, 1]
PEPPERONI = [0.78, 0.22, 0.16, 1]
EGG = [0.97, 0.9, 0.78, 1]


# --- the study: the family photo -----------------------------------------------------------

FRAME_WALL = (15.88, 1.55, -22.6)  # on the east wall beside the desk, facing into the room


def photo_frame():
    """A framed family photo, built facing +z at its wall's origin: the garden behind, the four
    of them in front."""
    people = []
    for i, (dx, h, shirt) in enumerate(((-0.2, 0.2, [0.3, 0.5, 0.75, 1]), (-0.07, 0.18, [0.93, 0.42, 0.5, 1]),
                                        (0.06, 0.12, [0.98, 0.75, 0.3, 1]), (0.17, 0.11, [0.4, 0.72, 0.45, 1]))):
        people += [
            box(f"PhotoBody{i}", (dx, -0.2 + h / 2, 0.03), (0.08, h, 0.005), shirt),
            part(f"PhotoHead{i}", "Sphere", (dx, -0.17 + h, 0.031), (0.06, 0.06, 0.005), [0.96, 0.78, 0.64, 1])]
    return group("PhotoFrame", children=[
        box("PhotoFrameBorder", (0, 0, 0), (0.72, 0.56, 0.04), DARK_WOOD),
        box("PhotoFrameMat", (0, 0, 0.021), (0.64, 0.48, 0.004), WHITE),
        box("PhotoSky", (0, 0.08, 0.025), (0.56, 0.24, 0.004), [0.55, 0.8, 0.98, 1]),
        box("PhotoLawn", (0, -0.12, 0.025), (0.56, 0.16, 0.004), [0.5, 0.75, 0.35, 1]),
        part("PhotoSun", "Sphere", (0.2, 0.14, 0.028), (0.07, 0.07, 0.004), [1.0, 0.88, 0.35, 1]),
        *people])


def study_chores():
    x, y, z = FRAME_WALL
    # The dust on the glass, rubbed away through the task's own camera (a step back from it): the
    # glass itself is clear, so the photo shows where it is clean.
    cam = "StudyChores/PhotoFrameWall/photoFrameCleaningTask/PhotoFrameCam"
    task = group("photoFrameCleaningTask", active=False, children=[
        camera("PhotoFrameCam", (0, 0.02, 0.9), (0, 0, 0), fov=55),
        obj("PhotoFrameDirt", (0, 0, 0.034), (0, 180, 0), (0.6, 0.46, 1), [
            renderer("Quad", [0.92, 0.96, 1.0, 0.08], transparent=True),
            box_collider((1, 1, 0.02)),
            {"type": "RubToClean", "cam": cam, "resolution": 128, "dirtColor": [0.52, 0.46, 0.36, 1],
             "brushRadius": 0.16, "brushStrength": 0.9},
            {"type": "ChannelCounter", "threshold": 0.5}])])
    wall = group("PhotoFrameWall", (x, y, z), [photo_frame(), task], rot=(0, -90, 0))
    return group("StudyChores", children=[
        wall, trigger("photoFrameCleaningPoint", "PhotoFramecleaningPoint", (x - 1.6, 1, z), (1.4, 2, 1.6))])


# --- the kids' room: shoes and clothes into their boxes --------------------------------------

ROW_X = 2.5        # along the east wall, clear of the way to the beds: the bench and both
ROW_Z = -19.4      # boxes stand in one row across the task camera's view, so that everything
BENCH_TOP = 0.45   # to carry and both lids are as far from it
BOX_TOP = 0.4


def lidded_box(name, prefix, sensor_type, z, colour, lid_colour):
    """An open box with a lid that lifts while something passes through the volume over it."""
    w, d = 0.5, 0.6
    wall = 0.03
    cap = prefix + "BoxCap"
    path = "KidsRoomChores/" + name  # references in the house are paths from its root
    volume = obj(name + "Lid", (0, BOX_TOP + 0.15, 0), comps=[
        box_collider((w - 0.06, 0.3, d - 0.06), trigger=True),
        {"type": sensor_type, prefix + "BoxCapOpenPos": f"{path}/{prefix}BoxCapOpenPos",
         prefix + "BoxCapClosePos": f"{path}/{prefix}BoxCapClosePos", prefix + "BoxCap": f"{path}/{cap}"}])
    return group(name, (ROW_X, 0, z), [
        solid_box(name + "Bottom", (0, 0.02, 0), (w, 0.04, d), colour),
        solid_box(name + "SideN", (0, BOX_TOP / 2, d / 2 - wall / 2), (w, BOX_TOP, wall), colour),
        solid_box(name + "SideS", (0, BOX_TOP / 2, -d / 2 + wall / 2), (w, BOX_TOP, wall), colour),
        solid_box(name + "SideE", (w / 2 - wall / 2, BOX_TOP / 2, 0), (wall, BOX_TOP, d), colour),
        solid_box(name + "SideW", (-w / 2 + wall / 2, BOX_TOP / 2, 0), (wall, BOX_TOP, d), colour),
        # The lid has no collider: it only shows the box opening and closing.
        part(cap, "RoundedBox", (0, BOX_TOP + 0.02, 0), (w + 0.04, 0.04, d + 0.04), lid_colour),
        obj(prefix + "BoxCapClosePos", (0, BOX_TOP + 0.02, 0)),
        obj(prefix + "BoxCapOpenPos", (0.12, BOX_TOP + 0.42, 0)),
        volume,
        # Where a finger lets go: over the middle of the opening.
        obj(name + "Top", (0, BOX_TOP + 0.2, 0)),
        # What goes in, drawn on the side that faces the room.
        label(name + "Label", (-w / 2 - 0.004, BOX_TOP * 0.5, 0), prefix)])


def label(name, at, what):
    """A white card with a dark pictogram of a shoe or a T-shirt, on a box's -x side."""
    x, y, z = at
    ink = [0.2, 0.2, 0.25, 1]
    parts = [box(name + "Card", (x, y, z), (0.006, 0.24, 0.3), WHITE)]
    if what == "Shoe":
        parts += [box(name + "ShoeSole", (x - 0.004, y - 0.06, z), (0.004, 0.03, 0.2), ink),
                  box(name + "ShoeUpper", (x - 0.004, y - 0.02, z - 0.035), (0.004, 0.06, 0.13), ink),
                  box(name + "ShoeHeel", (x - 0.004, y + 0.02, z - 0.075), (0.004, 0.06, 0.05), ink)]
    else:
        parts += [box(name + "ShirtBody", (x - 0.004, y - 0.02, z), (0.004, 0.14, 0.1), ink),
                  box(name + "ShirtSleeves", (x - 0.004, y + 0.04, z), (0.004, 0.04, 0.2), ink),
                  box(name + "ShirtNeck", (x - 0.006, y + 0.052, z), (0.004, 0.02, 0.04), WHITE)]
    return group(name, children=parts)


def shirt(name, z, colour, turn):
    """A child's T-shirt laid flat, neck to the wall: the body, the short sleeves standing out at
    the shoulders, a round neck and a stripe across the chest, so it reads as a shirt and not as
    a folded block."""
    size = (0.2, 0.05, 0.24)
    light = [min(1, c + 0.2) for c in colour[:3]] + [1]
    dark = [c * 0.75 for c in colour[:3]] + [1]
    return obj(name, (ROW_X, BENCH_TOP + 0.03, z), (0, turn, 0), size, [
        renderer("RoundedBox", colour), box_collider(), {"type": "Rigidbody", "mass": 0.2, "drag": 5}], [
        inner(name + "Collar", "Cylinder", size, (0.075, 0.022, 0), (0.055, 0.01, 0.07), dark),
        inner(name + "Sleeves", "Box", size, (0.05, 0.0, 0), (0.07, 0.036, 0.34), colour),
        inner(name + "SleeveHems", "Box", size, (0.05, 0.0, 0), (0.072, 0.038, 0.02), light),
        inner(name + "Stripe", "Box", size, (0.0, 0.026, 0), (0.035, 0.004, 0.23), light)],
        tag="MovingCloth")


def shoe(name, z, colour):
    """A child's trainer, toe to the wall: a thick white sole, a low rounded toe, the upper rising
    to the heel round a dark opening, the laces across the instep."""
    size = (0.2, 0.08, 0.1)
    return obj(name, (ROW_X, BENCH_TOP + 0.045, z), None, size, [
        renderer("RoundedBox", colour), box_collider(), {"type": "Rigidbody", "mass": 0.2, "drag": 5}], [
        inner(name + "Sole", "RoundedBox", size, (0, -0.034, 0), (0.215, 0.022, 0.108), WHITE),
        inner(name + "Toe", "LowSphere", size, (0.07, -0.012, 0), (0.09, 0.05, 0.098), colour),
        inner(name + "ToeCap", "LowSphere", size, (0.085, -0.022, 0), (0.06, 0.03, 0.09), WHITE),
        inner(name + "Heel", "RoundedBox", size, (-0.06, 0.02, 0), (0.085, 0.1, 0.1), colour),
        inner(name + "Opening", "Cylinder", size, (-0.055, 0.071, 0), (0.07, 0.004, 0.065), [0.12, 0.1, 0.1, 1]),
        inner(name + "Laces", "Box", size, (0.015, 0.041, 0), (0.07, 0.005, 0.06), WHITE),
        inner(name + "Stripe", "Box", size, (-0.01, 0.0, 0.051), (0.1, 0.018, 0.004), WHITE)],
        tag="MovingShoe")


def kids_room_chores():
    clothes = [[0.95, 0.45, 0.55, 1], [0.45, 0.65, 0.95, 1], [0.98, 0.8, 0.35, 1], [0.5, 0.8, 0.5, 1]]
    items = [shirt(f"Cloth{i + 1}", ROW_Z - 1.05 + i * 0.3, c, (-8, 5, 0, 9)[i]) for i, c in enumerate(clothes)]
    # The first shoe lies nearest its box, so that none is carried past the others.
    items += [shoe(f"Shoe{i + 1}", ROW_Z + 1.01 - i * 0.24 - (0.04 if i % 2 else 0), c)
              for i, c in enumerate([[0.9, 0.3, 0.3, 1]] * 2 + [[0.3, 0.45, 0.85, 1]] * 2)]
    cam_path = "KidsRoomChores/shoeClothDragDropTask/ShoeClothTaskCamera"
    cam = camera("ShoeClothTaskCamera", (ROW_X - 1.6, 2.5, ROW_Z), (ROW_X, BENCH_TOP, ROW_Z), fov=55, extra=[
        {"type": "MoveObect", "draggingTag": "MovingCloth", "cam": cam_path},
        {"type": "MoveObect", "draggingTag": "MovingShoe", "cam": cam_path}])
    bench = group("KidsBench", (ROW_X, 0, ROW_Z), [
        part("KidsBenchTop", "RoundedBox", (0, BENCH_TOP - 0.03, 0), (0.45, 0.06, 2.6), LIGHT_WOOD, solid=True),
        *[box(f"KidsBenchLeg{i}", (dx, (BENCH_TOP - 0.06) / 2, dz), (0.06, BENCH_TOP - 0.06, 0.06), DARK_WOOD)
          for i, (dx, dz) in enumerate(((-0.17, -1.2), (0.17, -1.2), (-0.17, 1.2), (0.17, 1.2)))]])
    return group("KidsRoomChores", children=[
        bench,
        lidded_box("ClothBox", "Cloth", "BoxTopSensor", ROW_Z - 1.75, [0.55, 0.72, 0.92, 1], [0.42, 0.58, 0.8, 1]),
        lidded_box("ShoeBox", "Shoe", "BoxTopSensor1", ROW_Z + 1.75, [0.86, 0.72, 0.55, 1], [0.7, 0.56, 0.4, 1]),
        group("shoeClothDragDropTask", active=False, children=[cam] + items),
        trigger("shoeClothArrangePoint", "ShoeClothArrangePoint", (ROW_X - 1.6, 1, ROW_Z), (1.2, 2, 2.4))])


# --- the kitchen: the egg rack -------------------------------------------------------------------

RACK_AT = (6.65, ISLAND_TOP, 4.05)  # the island's west end, clear of the way to the basket


def egg_rack():
    """A wire rack of six rings on a tray, with low rails so an egg stays in."""
    rings = [part(f"EggRackRing{i}", "Torus", ((i % 3 - 1) * 0.1, 0.05, (i // 3 - 0.5) * 0.1), (0.08, 0.012, 0.08),
                  CHROME) for i in range(6)]
    rails = [
        solid_box("EggRackTray", (0, 0.01, 0), (0.36, 0.02, 0.26), [0.85, 0.86, 0.88, 1]),
        solid_box("EggRackRailN", (0, 0.04, 0.125), (0.36, 0.06, 0.01), CHROME),
        solid_box("EggRackRailS", (0, 0.04, -0.125), (0.36, 0.06, 0.01), CHROME),
        solid_box("EggRackRailE", (0.175, 0.04, 0), (0.01, 0.06, 0.26), CHROME),
        solid_box("EggRackRailW", (-0.175, 0.04, 0), (0.01, 0.06, 0.26), CHROME)]
    posts = [part(f"EggRackPost{i}", "Cylinder", (dx, 0.1, dz), (0.012, 0.2, 0.012), CHROME)
             for i, (dx, dz) in enumerate(((-0.17, -0.12), (0.17, -0.12), (-0.17, 0.12), (0.17, 0.12)))]
    # The cage's top rim: wire only, nothing an egg could catch on as it goes in.
    rim = [box("EggRackRimN", (0, 0.2, 0.12), (0.35, 0.01, 0.01), CHROME),
           box("EggRackRimS", (0, 0.2, -0.12), (0.35, 0.01, 0.01), CHROME),
           box("EggRackRimE", (0.17, 0.2, 0), (0.01, 0.01, 0.25), CHROME),
           box("EggRackRimW", (-0.17, 0.2, 0), (0.01, 0.01, 0.25), CHROME)]
    return group("EggRack", RACK_AT, rails + rings + posts + rim)


def egg_task():
    """Six eggs beside the rack, in a row as far from the task camera as the point over the rack
    where a finger lets go (a carried thing keeps its distance from the eye). Their
    colliders are boxes: an egg let go beside the rack stays where it lands instead of rolling off
    the island, where no finger could reach it again and the step would wait for ever. The rack's
    counting volume comes with the task, so the vegetables of other levels never pass it."""
    eggs = [obj(f"Egg{i + 1}", (7.0 + i * 0.17, ISLAND_TOP + 0.035, RACK_AT[2] - 0.2), (0, 0, 90),
                (0.055, 0.075, 0.055), [renderer("Sphere", EGG), box_collider(),
                                     {"type": "Rigidbody", "mass": 0.06, "drag": 5}], tag="MovingObject")
            for i in range(6)]
    cam = camera("EggTaskCamera", (7.3, 1.8, 3.0), (7.3, ISLAND_TOP, RACK_AT[2]), fov=50, extra=[
        {"type": "MoveObect", "draggingTag": "MovingObject", "cam": "EggChores/eggDragDropTask/EggTaskCamera"}])
    holder = group("EggHolder", RACK_AT, [
        obj("EggHolderSensorVolume", (0, 0.17, -0.05), comps=[box_collider((0.4, 0.34, 0.5), trigger=True),
                                                             {"type": "BasketSensor"}]),
        # Where a finger lets go of an egg: high enough that it clears the rails on its way in.
        obj("EggHolderTop", (0, 0.25, 0))])
    return group("EggChores", children=[egg_rack(), group("eggDragDropTask", active=False,
                                                          children=[cam, holder] + eggs)])


# --- the pizza: fridge, turntable, sofa table ---------------------------------------------------

def pizza_plate(name, pos, active=None, collider=True):
    plate = cyl_scale(0.28, 0.02)
    comps = [renderer("Cylinder", WHITE)] + ([box_collider((1, 6, 1), enabled=False)] if collider else [])
    toppings = [inner(f"{name}Pepperoni{i}", "Cylinder", plate, (dx, 0.021, dz), (0.045, 0.004, 0.045), PEPPERONI)
                for i, (dx, dz) in enumerate(((-0.05, 0.03), (0.05, 0.04), (0.0, -0.05), (0.06, -0.03)))]
    return obj(name, pos, None, plate, comps, [
        inner(name + "Pizza", "Cylinder", plate, (0, 0.016, 0), (0.22, 0.012, 0.22), PIZZA)] + toppings,
        active=active)


def pizza_in_fridge():
    """An upper glass shelf in the hollow fridge with the pizza on it."""
    return [
        solid_box("FridgeShelfUpper", (15.3, 1.35, 7.5), (0.8, 0.03, 0.7), [0.8, 0.9, 0.98, 0.8], transparent=True),
        pizza_plate("PizzaPlateInFridge", (15.3, 1.375, 7.4)),
    ]


def pizza_in_oven():
    """The pizza on the turntable, hidden until the plate goes in; it turns with the turntable."""
    relative = round(0.28 / 0.36, 4)
    return dict(pizza_plate("PizzaPlateInOven", (0, 0, 0), active=False), position=[0, 2.0, 0],
                scale=[relative, 1.0, relative])


def living_room_chores():
    table_top = 0.43
    at = (-22.55, table_top, 0.85)
    father = fig.person("fatherIdleCharacterSofa", fig.FATHER, pose="sit", clips=fig.breathe_clips(),
                        pos=(-19.75, 0, 0.35), rot=(0, -90, 0), active=False)
    return group("SofaTableChores", children=[
        solid_box("SofaTableServePoint", (at[0], at[1] + 0.04, at[2]), (0.34, 0.08, 0.34), GHOST, active=False,
                  transparent=True),
        pizza_plate("pizzaPlateSofaTable", (at[0], at[1] + 0.01, at[2]), active=False, collider=False),
        father])


def add_to(objects):
    """Adds the props to the house's object list; the pizza goes into the fridge and the oven."""
    def dressed(pieces):
        return mat.dress(pieces, MATERIAL_BY_NAME, MATERIAL_BY_COLOUR)

    find(objects, "FridgeUnit")["children"] += dressed(pizza_in_fridge())
    find(objects, "OvenPlate")["children"].append(dressed([pizza_in_oven()])[0])
    objects += dressed([study_chores(), kids_room_chores(), egg_task(), living_room_chores()])
    return objects
