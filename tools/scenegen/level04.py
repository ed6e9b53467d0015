"""The level-4 scene: the mother takes the baby to the clinic (the clinic prefab)."""
import dialogue_box
import level_rig
from dsl import box, group

LEVEL_INDEX = 4
SCENE = "FullPrototypeLevel04"
HEADER = "Level 4: the visit to the clinic (Level01 with levelIndex 4)."
END_TEXT = "Polina has her medicine: time to go home."
PREFAB = "Clinic"

# A patient in the waiting area who chats with the mother through the dialogue box.
PATIENT_AT = (-2.8, 0, -4.7)  # WaitingPatient's seat in the clinic prefab
PATIENT_LINES = ["Oh, hello! And who is this little one? What a sweetheart.",
                 "I've been waiting for almost an hour. The doctors are busy today.",
                 "Still, better in here than out there: it's pouring with rain!"]

# The core's wiring without the needs meters and the baby's care, which this level does not run;
# the baby is in her arms all through.
_HOUSE_ONLY = {"waterLevelSlider", "foodLevelSlider", "babyFoodLevelSlider", "waterLowLevelIndicator",
               "foodLowLevelIndicator", "babyFoodLowIndicator", "waterBottleTable", "waterInBottle", "foodOnTable",
               "babyAnimator", "babyCollider", "pacifierOnTable", "pacifierOnHand", "pacifierInMouth", "babyCradle",
               "BabyOnCradle"}
CORE_OBJECTS = {f: n for f, n in level_rig.CORE_OBJECTS.items() if f not in _HOUSE_ONLY}

# Level01 field -> object name, besides CORE_OBJECTS.
OBJECTS = {
    "FPSPlayerPos": "FPSPlayerPos", "medicalReceptionPoint": "medicalReceptionPoint",
    "medicalDoctorPoint": "medicalDoctorPoint", "medicalDoorPoint": "medicalDoorPoint",
    "momReceptionConversation": "momReceptionConversation", "momDoctorConversation": "momDoctorConversation",
    "appoinmentOnReception": "DoctorAppoinmentOnReception", "appoinmentOnHand": "appoinmentOnHand",
    "appoinmentOnDoctor": "appoinmentOnDoctor",
}


def card_in_hand():
    """The appointment card held up in the lower left of the view, beside the baby."""
    return group("appoinmentOnHand", (-0.28, -0.25, 0.55), active=False, rot=(-35, 20, 0), children=[
        box("HandCard", (0, 0, 0), (0.14, 0.09, 0.004), [0.98, 0.96, 0.9, 1]),
        box("HandCardStripe", (0, 0.03, -0.003), (0.14, 0.02, 0.002), [0.9, 0.25, 0.25, 1])])


def level_objects(wiring):
    # The player starts inside the main door, facing the hall, where FPSPlayerPos is.
    place = {"prefab": PREFAB, "start": ((0, 0.85, -5.6), (0, 0, 0)), "map": ((0.0, 50.0, 0.0), 30),
             "meters": False, "carried": [card_in_hand()]}
    talk, talk_button = dialogue_box.talk_trigger("WaitingPatient", "WaitingPatientDialogue", "Mrs. Green",
                                                  PATIENT_LINES, radius=2.5, at=PATIENT_AT)
    return level_rig.level_objects(LEVEL_INDEX, wiring, END_TEXT, extra_ui=[talk_button, dialogue_box.dialogue_box()],
                                   place=place) + [talk]
