"""The level-5 scene: back home from the clinic with the baby, an evening of chores."""
import level_rig
from dsl import group, part
from house import WHITE
from house_level5 import PIZZA

LEVEL_INDEX = 5
SCENE = "FullPrototypeLevel05_Medical"
HEADER = "Level 5: back home with the baby (Level01 with levelIndex 5)."
# The last level of the story: its end says so, and "Next level" still leads on to the free play.
END_TEXT = "The story is complete: a happy home.\nNext: free play with the eggs."

# Level01 field -> object name, besides the rig's CORE_OBJECTS.
OBJECTS = {
    # the script's own
    "photoFrameCleaningPoint": "photoFrameCleaningPoint", "photoFrameCleaningTask": "photoFrameCleaningTask",
    "shoeClothArrangePoint": "shoeClothArrangePoint", "shoeClothDragDropTask": "shoeClothDragDropTask",
    "eggDragDropTask": "eggDragDropTask",
    "kitchenPoint": "kitchenPoint", "directionArrowKitchen": "directionArrowKitchen",
    "directionArrowBathroom": "directionArrowBathroom",
    # the hand wash
    "handWashAnimTask": "handWashAnimTask", "basinTap": "BasinTap",
    # warm food for the sofa
    "ovenPlate": "OvenPlate", "ovenLight": "ovenLight", "pizzaPlateInFridge": "PizzaPlateInFridge",
    "pizzaPlateOnHand": "pizzaPlateOnHand", "pizzaPlateInOven": "PizzaPlateInOven",
    "sofaTablePoint": "SofaTableServePoint", "pizzaPlateSofaTable": "pizzaPlateSofaTable",
    "fatherIdleCharacterSofa": "fatherIdleCharacterSofa",
}


def pizza_on_hand():
    """The plate carried from the fridge to the oven and on to the sofa table, in the lower right
    of the view where the rig holds its plates."""
    return group("pizzaPlateOnHand", (0.26, -0.28, 0.55), active=False, children=[
        part("HandPizzaPlate", "Cylinder", (0, 0, 0), (0.28, 0.02, 0.28), WHITE),
        part("HandPizza", "Cylinder", (0, 0.016, 0), (0.22, 0.012, 0.22), PIZZA)])


def level_objects(wiring):
    return level_rig.level_objects(LEVEL_INDEX, wiring, END_TEXT, place={"carried": [pizza_on_hand()]})
