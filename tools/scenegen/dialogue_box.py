"""The dialogue box and the people who talk through it.

`dialogue_box()` is the box itself, for a scene's main canvas: a panel with the speaker's name,
the sentence being typed and a Next button, which rests just below the screen's lower edge and
slides up while its animator's "IsOpen" parameter holds (and back down the way it came when the
talk ends). `talk_trigger(...)` gives one person something to say: an object beside them with
the conversation and a talk button that shows only while the mother stands near them.

    ui = [..., dialogue_box.dialogue_box()]                     # into the Canvas's children
    world, button = dialogue_box.talk_trigger("WaitingPatient", "WaitingPatientDialogue",
                                              "Patient", ["Hello!", "Busy today."], 2.5,
                                              at=(3, 0, 4))
    objects += [world]; ui += [button]
"""
from dsl import FULL, animator, button, clip, image, obj, rect, text, track
import menus

BOX = "DialogueBox"  # the object with the animator and the DIalogueManager
PANEL = "DialogueBoxPanel"
NAME = "DialogueBoxName"
SENTENCE = "DialogueBoxText"
NEXT = "DialogueBoxNextButton"

# The look of the level's conversation panel, so both read as the game's own.
PAPER = [0.98, 0.95, 0.88, 0.96]
NAME_COLOUR = [0.55, 0.25, 0.2, 1]
INK = [0.2, 0.18, 0.2, 1]
TALK_BLUE = [0.35, 0.55, 0.75, 0.95]

PANEL_SIZE = (900, 170)
BOTTOM_GAP = 24   # reference pixels between the open box and the screen's lower edge
SLIDE_SECONDS = 0.3
PLAYER_EYE_DROP = 0.85  # the rig's origin stands this high above the floor


def dialogue_box(canvas="Canvas"):
    """The dialogue box, a child of the canvas at path `canvas`. It is closed when the scene
    starts; a DialogueTrigger's TriggerDialogue opens it."""
    box_path = canvas + "/" + BOX
    w, h = PANEL_SIZE
    rise = h + BOTTOM_GAP + 10  # from 10 px below the screen to BOTTOM_GAP above its edge
    panel = image(PANEL, rect([0.5, 0], [0.5, 0], [0.5, 1], [0, -10], [w, h]), PAPER, 18, children=[
        text(NAME, rect([0, 1], [1, 1], [0, 1], [24, -10], [-48, 40]), "", 26, "MiddleLeft", NAME_COLOUR, True),
        text(SENTENCE, rect([0, 0], [1, 1], [0.5, 0.5], [-60, -14], [-168, -70]), "", 24, "UpperLeft", INK),
        menus.with_click(button(NEXT, rect([1, 0], [1, 0], [1, 0], [-16, 14], [130, 50]), "Next",
                                "DIalogueManager.DisplayNextSentences", target=box_path))])
    slide = clip("Open", [track(PANEL, "anchoredPosition", [(0, (0, 0)), (SLIDE_SECONDS, (0, rise))])],
                 parameter="IsOpen", loop=False, rewind=True)
    return obj(BOX, comps=[FULL, animator([slide], {"IsOpen": False}),
                           {"type": "DIalogueManager", "nameText": box_path + "/" + PANEL + "/" + NAME,
                            "dialogueText": box_path + "/" + PANEL + "/" + SENTENCE,
                            "dialogAnimator": box_path}],
               children=[panel])


def talk_button_name(person_name):
    return "TalkTo" + person_name + "Button"


def talk_trigger(person_name, dialogue_name, speaker, sentences, radius=2.5, at=(0, 0, 0),
                 player="MomCharacterController", canvas="Canvas", label="Talk"):
    """One person's conversation. Returns (world object, canvas button): the world object, named
    `dialogue_name`, stands at the person's feet `at` (world metres, raised to the height of
    the player's origin) with the DialogueTrigger holding `speaker` and `sentences` and a
    ShowWhileNear that shows the button while `player` is within `radius` metres. The world
    object goes at the top of the scene's objects, the button into the canvas's children."""
    button_name = talk_button_name(person_name)
    x, y, z = at
    world = obj(dialogue_name, (x, y + PLAYER_EYE_DROP, z), comps=[
        {"type": "DialogueTrigger", "dialogue": {"name": speaker, "sentences": list(sentences)}},
        {"type": "ShowWhileNear", "player": player, "shown": canvas + "/" + button_name, "radius": radius}])
    talk = menus.with_click(button(button_name, rect([1, 0], [1, 0], [1, 0], [-40, 320], [200, 70]), label,
                                   "DialogueTrigger.TriggerDialogue", TALK_BLUE, target=dialogue_name,
                                   active=False, label_size=30))
    return world, talk
