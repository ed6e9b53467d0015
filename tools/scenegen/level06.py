"""The level-6 scene: the eggs for their rack in the kitchen, and nothing else; it has no end
(the pause menu's Home leaves it)."""
import level_rig

LEVEL_INDEX = 6
SCENE = "FullPrototypeLevel06"
HEADER = "Level 6: the egg rack (Level01 with levelIndex 6)."
END_TEXT = "All the eggs are in their rack."

# Level01 field -> object name, besides the rig's CORE_OBJECTS.
OBJECTS = {"eggDragDropTask": "eggDragDropTask"}


def level_objects(wiring):
    return level_rig.level_objects(LEVEL_INDEX, wiring, END_TEXT)
