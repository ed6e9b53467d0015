"""The level-3 scene: a day at home, with the film, the cleaning and the music on the phone."""
import level_rig
from dsl import FULL, animator, button, center, clip, image, obj, rect, text, track

LEVEL_INDEX = 3
SCENE = "FullPrototypeLevel03"
HEADER = "Level 3: a day at home (Level01 with levelIndex 3)."
END_TEXT = "A film, a clean house and a song: a lovely day at home."

# Level01 field -> object name, besides the rig's CORE_OBJECTS.
OBJECTS = {
    # the script's own
    "tvCleaningPoint": "tvCleaningPoint", "tvCleaningTask": "tvCleaningTask",
    "commodeCleanPoint": "commodeCleanPoint", "commodeCleaningTask": "commodeCleaningTask",
    "directionArrowBathroom": "directionArrowBathroom", "bathPoint": "bathPoint",
    # timed chores
    "handWashAnimTask": "handWashAnimTask", "basinTap": "BasinTap", "showerAnimTask": "showerAnimTask",
    # the film
    "cdOnTable": "CDonTable", "cdOnHand": "cdOnHand", "DVDPlayer": "DVD_Player", "dvdTray": "dvdTray",
    "cdInDVD": "CDinDVD", "dvdRemote": "Remote", "dvdRemoteOnHand": "dvdRemoteOnHand",
    "sofaSeatPointWatchingTv": "SofaSeatPoint", "tvVideo": "tvVideo",
    # the phone
    "mobileOnTable": "Mobile", "mobileOnhand": "mobileOnhand", "MobileTapPoint": "MobileTapPoint",
    "mobileMusicPlayPanel": "mobileMusicPlayPanel",
}

TRACK = "Sunday Lullaby"


def music_panel():
    """The phone's music player: the track playing with a moving equaliser, and a button that
    closes it and brings up the reward for the chore."""
    bars, tracks = [], []
    for i in range(7):
        name = f"MusicBar{i}"
        bars.append(image(name, rect([0.5, 0], [0.5, 0], [0.5, 0], [-150 + i * 50, 120], [30, 40]),
                          [0.45, 0.75, 0.98, 1], 6, raycast=False))
        period = 0.5 + 0.11 * i
        tracks.append(track(name, "sizeDelta", [(0, (0, 0)), (period / 2, (0, 70 + 12 * (i % 3))), (period, (0, 0))]))
    return image("mobileMusicPlayPanel", center([0, 0], [520, 560]), [0.12, 0.13, 0.2, 0.97], 30, active=False,
                 extra=[{"type": "AudioSource", "clip": "lullaby", "loop": True, "volume": 0.9, "playOnAwake": True},
                        animator([clip("Equaliser", tracks)])], children=[
        text("MusicNowPlaying", rect([0, 1], [1, 1], [0.5, 1], [0, -30], [0, 40]), "Now playing", 26,
             color=[0.7, 0.8, 0.95, 1]),
        text("MusicTrackName", rect([0, 1], [1, 1], [0.5, 1], [0, -80], [0, 56]), TRACK, 38, bold=True),
        image("MusicArt", rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -150], [180, 180]), [0.95, 0.6, 0.55, 1], 90,
              raycast=False, children=[text("MusicArtNote", FULL, "~", 90, bold=True)]),
        *bars,
        button("mobileMusicCloseBtn", rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 30], [300, 70]), "Done listening",
               "Level01.CloseMobileMusicPanel", [0.4, 0.7, 0.45, 1]),
    ])


def level_objects(wiring):
    return level_rig.level_objects(LEVEL_INDEX, wiring, END_TEXT, extra_ui=[music_panel()])
