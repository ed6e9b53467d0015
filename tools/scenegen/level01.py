"""The level-1 scene: the family's morning in the house."""
import level_rig

LEVEL_INDEX = 1
SCENE = "FullPrototypeLevel01"
HEADER = "Level 1: the morning in the house (Level01 with levelIndex 1)."
END_TEXT = "The family is up and ready for the day."

# Level01 field -> object name, besides the rig's CORE_OBJECTS.
OBJECTS = {
    # level-1 script
    "nearBedRoomPoint": "nearBedRoomPoint", "kitchenPoint": "kitchenPoint",
    "fridgeCleaningPoint": "fridgeCleaningPoint", "kidsRoomPoint": "kidsRoomPoint",
    "kidsRoomSonPoint": "kidsRoomSonPoint", "directionArrowBedRoom": "directionArrowBedRoom",
    "directionArrowBathroom": "directionArrowBathroom", "directionArrowKitchen": "directionArrowKitchen",
    "directionArrowKidsRoom": "directionArrowKidsRoom", "talkCameraBedroom": "talkCameraBedroom",
    "motherConversatonCharacterBed": "motherConversatonCharacterBed",
    "fatherConversatonCharacterBed": "fatherConversatonCharacterBed",
    "potatoDragDropTask": "potatoDragDropTask", "tomatoDragDropTask": "tomatoDragDropTask",
    "fridgeCleaningTask": "fridgeCleaningTask", "idleBoyKids": "idleBoyKids", "idleGirlKids": "idleGirlKids",
    "momDaughterAnimTask": "momDaughterAnimTask", "momSonAnimTask": "momSonAnimTask",
    # timed chores
    "motherBrushTeethTask": "motherBrushTeethTask", "handWashAnimTask": "handWashAnimTask",
    "vegetableCuttingAnimTask": "vegetableCuttingAnimTask", "toothPaste": "ToothPaste",
    "basinTap": "BasinTap", "carrotVegetable": "Carrot",
    # toast
    "breadRenderer1": "Bread", "toasterRenderer": "Toaster", "breadOnPlate": "breadOnPlate",
    "breadInHand": "breadInHand", "breadsOnToaster": "breadsOnToaster", "breadsOnToaster1": "ToasterBread1",
    "breadsOnToaster2": "ToasterBread2", "breadOnPlate1": "breadOnPlate1", "breadOnPlate2": "breadOnPlate2",
    # coffee
    "kattleOnTable": "KattleOnTable", "kattleOnHand": "kattleOnHand",
    "kattleOnCoffeeMachine": "KattleOnCoffeeMachine", "kattleOnCup": "kattleOnCup",
    "coffeeMachine": "coffeeMachine", "coffeeMakingLight": "coffeeMakingLight", "sugarPotOnTable": "SugarPot",
    "sugarPotOnCoffeeMachine": "sugarPotOnCoffeeMachine", "coffeePotOnTable": "CoffeePot",
    "coffeePotOnCoffeeMachine": "coffeePotOnCoffeeMachine", "milkContainerOnTable": "MilkContainer",
    "milkContainerOnCoffeeMachine": "milkContainerOnCoffeeMachine", "coffeeCup": "coffeeCup",
    "coffeeTexture": "coffeeTexture",
    # breakfast on the tray
    "cupKitchen": "cupKitchen", "cupOnHand": "cupOnHand", "cupPointOnTray": "CupPointOnTray",
    "cupOnTray": "cupOnTray", "platekitchen": "BreadPlate", "plateOnHand": "plateOnHand",
    "platePointOnTray": "PlatePointOnTray", "plateOnTray": "plateOnTray", "trayKitchen": "tray",
    "trayOnHand": "trayOnHand", "diningTableTrayPoint": "DiningTableTrayPoint", "diningTray": "diningTray",
    "FatherSittlingIdleCharacter": "FatherSittlingIdleCharacter",
}


def level_objects(wiring):
    return level_rig.level_objects(LEVEL_INDEX, wiring, END_TEXT)
