"""The level-2 scene: the mother's own morning in the house."""
import level_rig

LEVEL_INDEX = 2
SCENE = "FullPrototypeLevel02_Medical"
HEADER = "Level 2: the mother's morning (Level01 with levelIndex 2)."
END_TEXT = "Breakfast warmed, the oven clean: a fresh start to the day."

# Level01 field -> object name, besides the rig's CORE_OBJECTS.
OBJECTS = {
    # the script's own
    "mangoDragDropTask": "mangoDragDropTask", "treadmillPoint": "treadmillPoint",
    "ovenCleaningPoint": "ovenCleaningPoint", "ovenCleaningTask": "ovenCleaningTask",
    "kitchenPoint": "kitchenPoint", "directionArrowKitchen": "directionArrowKitchen", "bathPoint": "bathPoint",
    # timed chores
    "treadmillTask": "treadmillTask", "showerAnimTask": "showerAnimTask", "facewashTask": "facewashTask",
    "facewash": "FaceWash", "motherPerfumeTask": "motherPerfumeTask", "perfume": "Perfume",
    # warm food
    "ovenPlate": "OvenPlate", "ovenLight": "ovenLight", "fishPlateInFridge": "FishPlateInFridge",
    "fishPlateOnHand": "fishPlateOnHand", "fishPlateInOven": "FishPlateInOven",
    "fishPlateOnDiningTable": "fishPlateOnDiningTable", "fishOnHandPlate": "fishOnHandPlate",
    "diningTableTrayPoint": "DiningTableTrayPoint",
}


def level_objects(wiring):
    return level_rig.level_objects(LEVEL_INDEX, wiring, END_TEXT)
