"""The screens outside the levels: the title screen (build position 0), the main menu with its
settings panel and rating dialog, the level menu with its lock overlays, and the pieces every
level scene shares with them (the sound players, the loading overlay, the level-end menu)."""
from dsl import FULL, button, center, image, obj, rect, text

# Our own pages, shipped with the game (assets/pages/): the browser opens them from the bundle,
# the desktop from the installed files. The scenes carry them as settings of the menus; a
# publisher's real addresses go here.
LINKS = {
    "privacyPolicy": "pages/privacy.html",
    "termsOfUse": "pages/terms.html",
    "appStoreLink": "pages/more-games.html",
    "rateAppLink": "pages/rate.html",
}

CREAM = [0.99, 0.95, 0.88, 1]
PLUM = [0.28, 0.16, 0.26, 1]
ORANGE = [0.95, 0.55, 0.35, 1]
GREEN = [0.4, 0.7, 0.45, 1]
BLUE = [0.35, 0.55, 0.75, 1]
GOLD = [0.98, 0.75, 0.3, 1]
GREY = [0.55, 0.52, 0.56, 1]
BROWN = [0.45, 0.3, 0.2, 1]

# The menus' banner ad stands at the top edge: max(40 px, 8 % of the screen's height). The
# buttons at the top start below the deepest it gets on the screens we run on (40 px on a
# 360 px tall page is 80 canvas units), with a margin.
BELOW_BANNER = -96


def start_up_services():
    """The title screen's once-only services: the ads SDK and the app-services check."""
    return [obj("AdInitialize", comps=[{"type": "AdInitialize"}]),
            obj("AppServicesInit", comps=[{"type": "AppServicesInit"}])]


def banner():
    """A banner ad at the top, loaded 5 s after the scene starts (only where it covers nothing
    a player needs: the main menu and the level menu, never over a level's hint bar)."""
    return obj("BannerAdScript", comps=[{"type": "BannerAdScript"}])


def canvas(children, sort=0):
    comps = [{"type": "Canvas"}, {"type": "RectTransform"}]
    if sort:
        comps[0]["sortOrder"] = sort
    return obj("Canvas", comps=comps, children=children)


def sound_players():
    """The music player (it keeps itself across scene loads; a second copy removes itself) and
    this scene's button-sound player."""
    return [
        obj("AudioManager", comps=[{"type": "AudioSource", "clip": "music", "loop": True, "volume": 0.5,
                                    "playOnAwake": True}, {"type": "AudioManager"}]),
        obj("ButtonAudioManager", comps=[{"type": "AudioSource", "clip": "click", "volume": 0.8},
                                         {"type": "ButtonAudioManager"}]),
    ]


def with_click(button_obj):
    """A button whose operation plays no sound of its own clicks through the button-sound player
    (heard only while the music plays)."""
    for c in button_obj["components"]:
        if c["type"] == "Button":
            c["onClick"].append({"target": "ButtonAudioManager", "call": "ButtonAudioManager.PlayButtonSound"})
    return button_obj


# What the loading overlay says on the way to each scene (LoadingCaption).
LEVEL_NAMES = {1: "the morning", 2: "the mother's morning", 3: "a day at home", 4: "the clinic",
               5: "the evening with the baby", 6: "free play with the eggs"}
LEVEL_SCENES = {1: "FullPrototypeLevel01", 2: "FullPrototypeLevel02_Medical", 3: "FullPrototypeLevel03",
                4: "FullPrototypeLevel04", 5: "FullPrototypeLevel05_Medical", 6: "FullPrototypeLevel06"}
DESTINATIONS = [("LevelMenu", "Opening the level menu"), ("Store", "Opening the store"),
                ("MainMenu", "Back to the main menu")] + [
    (LEVEL_SCENES[n], f"Level {n}: {LEVEL_NAMES[n]}") for n in sorted(LEVEL_SCENES)]


def loading_panel():
    """The full-screen loading overlay, over everything else of its canvas (the "Canvas")."""
    caption = {"type": "LoadingCaption", "caption": "Canvas/loadingPanel/LoadingSubtitle",
               "scenes": [d[0] for d in DESTINATIONS], "captions": [d[1] for d in DESTINATIONS]}
    return image("loadingPanel", FULL, [0.16, 0.1, 0.16, 0.97], 0, active=False, extra=[caption], children=[
        text("LoadingTitle", center([0, 30], [800, 80]), "Loading...", 48, bold=True),
        text("LoadingSubtitle", center([0, -40], [900, 50]), "Getting the house ready", 26,
             color=[1, 0.9, 0.8, 1])])


def padlock(name):
    """A padlock drawn from rounded rectangles: the shackle over the body."""
    return obj(name, comps=[center([0, 20], [90, 100])], children=[
        image(name + "Shackle", center([0, 22], [56, 60]), [0.85, 0.82, 0.78, 1], 28, raycast=False, children=[
            image(name + "ShackleHole", center([0, -4], [32, 44]), [0.3, 0.27, 0.3, 1], 16, raycast=False)]),
        image(name + "Body", center([0, -14], [80, 60]), [0.98, 0.75, 0.3, 1], 10, raycast=False, children=[
            image(name + "Keyhole", center([0, 2], [12, 22]), [0.35, 0.22, 0.12, 1], 6, raycast=False)])])


def house_picture(name, pos):
    """The family's house in flat shapes: walls, a stepped roof, windows with light, a door."""
    wall = [0.98, 0.93, 0.84, 1]
    roof = [0.72, 0.33, 0.28, 1]
    lit = [1.0, 0.86, 0.45, 1]
    parts = [image(name + "Roof%d" % i, center([0, 78 + i * 22], [300 - i * 70, 24]), roof, 6, raycast=False)
             for i in range(4)]
    parts += [
        image(name + "Chimney", center([80, 130], [26, 50]), roof, 4, raycast=False),
        image(name + "Walls", center([0, 0], [260, 140]), wall, 6, raycast=False),
        image(name + "WindowLeft", center([-78, 20], [58, 50]), lit, 6, raycast=False),
        image(name + "WindowRight", center([78, 20], [58, 50]), lit, 6, raycast=False),
        image(name + "Door", center([0, -30], [54, 80]), [0.55, 0.35, 0.22, 1], 8, raycast=False),
        image(name + "Path", center([0, -82], [120, 14]), [0.86, 0.6, 0.48, 1], 6, raycast=False),
    ]
    return obj(name, comps=[rect([0.5, 0], [0.5, 0], [0.5, 0], pos, [320, 240])], children=parts)


def backdrop(title, subtitle):
    return [
        image("Backdrop", FULL, [0.96, 0.84, 0.7, 1], 0, raycast=False),
        image("BackdropBand", rect([0, 0], [1, 0], [0.5, 0], [0, 0], [0, 200]), [0.9, 0.68, 0.55, 1], 0,
              raycast=False),
        text("Title", rect([0, 1], [1, 1], [0.5, 1], [0, -60], [0, 110]), title, 84, color=PLUM, bold=True),
        text("Subtitle", rect([0, 1], [1, 1], [0.5, 1], [0, -170], [0, 50]), subtitle, 30, color=BROWN),
    ]


# --- position 0: the title screen --------------------------------------------------------------

def first_scene():
    tap = button("TapToStart", FULL, "", "FirstScene.StartNextScene", [0, 0, 0, 0], target="FirstScene")
    ui = backdrop("Homelife", "A day in the family's house") + [
        house_picture("HousePicture", [0, 140]),  # below the subtitle from 800x360 up
        text("TapHint", rect([0, 0], [1, 0], [0.5, 0], [0, 60], [0, 50]), "Tap to start", 34, color=CREAM,
             bold=True),
        tap]
    return {"objects": [obj("FirstScene", comps=[{"type": "FirstScene"}])] + start_up_services() + sound_players()
            + [canvas(ui)]}


# --- the main menu --------------------------------------------------------------------------

def settings_panel():
    def row(name, label, call, y, colour=BLUE):
        return button(name, center([0, y], [420, 64]), label, "MainMenu." + call, colour, target="MainMenu",
                      label_size=26)
    def music_row():
        b = button("MusicButton", center([0, 150], [420, 64]), "Music: on", "MainMenu.PlayMusic", GREEN,
                   target="MainMenu", label_size=26, icon_shape="SoundOn")
        path = "Canvas/settingPanel/MusicButton/"
        b["components"].append({"type": "MusicButtonLabel", "label": path + "MusicButtonLabel",
                                "icon": path + "MusicButtonIcon"})
        return b
    return image("settingPanel", center([0, -20], [560, 560]), CREAM, 22, active=False, children=[
        text("SettingsTitle", rect([0, 1], [1, 1], [0.5, 1], [0, -18], [0, 60]), "Settings", 42, color=PLUM,
             bold=True),
        music_row(),
        row("PrivacyPolicyButton", "Privacy policy", "PrivacyPolicy", 70),
        row("TermsOfUseButton", "Terms of use", "TermsOfUse", -6),
        row("MoreGamesButton", "More games", "MoreGames", -82),
        row("RateGameButton", "Rate the game", "RateGame", -158, GOLD),
        button("CloseSettingsButton", rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 20], [220, 56]), "Close",
               "MainMenu.ExitSettinPanel", ORANGE, target="MainMenu")])


def review_dialog():
    """The rating dialog of the review layer: five stars and "Not now"."""
    stars = [with_click(button("Star%d" % n, center([(n - 3) * 96, -10], [80, 80]), str(n), "ReviewDialog.Rate",
                               GOLD, target="ReviewDialog", arg=n, label_size=34)) for n in range(1, 6)]
    panel = image("ReviewPanel", center([0, 0], [620, 360]), CREAM, 22, active=False, children=[
        text("ReviewTitle", rect([0, 1], [1, 1], [0.5, 1], [0, -20], [0, 56]), "Enjoying Homelife?", 40,
             color=PLUM, bold=True),
        text("ReviewQuestion", rect([0, 1], [1, 1], [0.5, 1], [0, -80], [0, 40]), "Tap the stars you would give it",
             24, color=BROWN)] + stars + [
        with_click(button("NotNowButton", rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 24], [220, 56]), "Not now",
                          "ReviewDialog.NotNow", GREY, target="ReviewDialog"))])
    return panel


def review_prompt(canvas_name):
    """The review prompt and its dialog, the panel on the canvas `canvas_name`. Only the scenes
    of levels 2 to 6 carry it, which a player reaches only by finishing a level: so every start
    of one counts as a play, the menus count nothing, and the prompt never comes before a level
    has been finished."""
    objects = [obj("ReviewDialog", comps=[{"type": "ReviewDialog", "panel": canvas_name + "/ReviewPanel",
                                           "storePage": LINKS["rateAppLink"]}]),
               obj("MyReviewManager", comps=[{"type": "MyReviewManager"}])]
    return objects, review_dialog()


def main_menu():
    behaviour = dict({"type": "MainMenu", "settingPanel": "Canvas/settingPanel", "loadingPanel": "Canvas/loadingPanel",
                      "appStoreLink": LINKS["appStoreLink"], "rateAppLink": LINKS["rateAppLink"],
                      "privacyPolicyLink": LINKS["privacyPolicy"], "termsOfUseLink": LINKS["termsOfUse"]})
    ui = backdrop("Homelife", "Look after the family, one day at a time") + [
        house_picture("HousePicture", [-420, 120]),
        button("PlayButton", center([0, -10], [360, 100]), "Play", "MainMenu.GotoLevelMenu", GREEN,
               target="MainMenu", label_size=44),
        button("StoreButton", center([0, -130], [300, 80]), "Store", "MainMenu.GotoStore", [0.75, 0.45, 0.8, 1],
               target="MainMenu", label_size=32),
        button("SettingsButton", rect([1, 1], [1, 1], [1, 1], [-24, BELOW_BANNER], [200, 64]), "Settings",
               "MainMenu.SettinPanelActive", BLUE, target="MainMenu"),  # silent, as the menu's panel buttons are
        settings_panel(),
        loading_panel()]
    objects = [obj("MainMenu", comps=[behaviour]), banner()] + sound_players() + [canvas(ui)]
    return {"objects": objects}


# --- the level menu -----------------------------------------------------------------------------

MENU_LEVELS = [
    (1, "The morning"), (2, "The mother's\nmorning"), (3, "A day\nat home"), (4, "The clinic"),
    (5, "The evening\nwith the baby"),
]


def level_menu():
    buttons, locks = [], []
    for i, (n, caption) in enumerate(MENU_LEVELS):
        x = (i - 2) * 220
        b = button("Level%dButton" % n, center([x, 0], [190, 190]), str(n), "LevelMenu.PlayLevel", ORANGE,
                   target="LevelMenu", arg=n, label_size=64)
        b["children"].append(text("Level%dCaption" % n, rect([0, 0], [1, 0], [0.5, 0], [0, 8], [0, 52]), caption,
                                  20, color=CREAM))
        buttons.append(b)
        if n > 1:
            # Over the button, not in it: a tap on a locked level lands on the lock.
            buttons.append(image("Level%dLock" % n, center([x, 0], [190, 190]), [0.24, 0.2, 0.22, 0.97], 14,
                                 children=[padlock("Level%dPadlock" % n),
                                           text("Level%dLockText" % n, rect([0, 0], [1, 0], [0.5, 0], [0, 14], [0, 34]),
                                                "Locked", 24, bold=True)]))
            locks.append("Canvas/Level%dLock" % n)
    ui = backdrop("Choose a level", "Finish a level to open the next one") + buttons + [
        button("BackButton", rect([0, 1], [0, 1], [0, 1], [24, BELOW_BANNER], [180, 64]), "Back",
               "LevelMenu.BackToMainMenu", BLUE, target="LevelMenu"),
        loading_panel()]
    behaviour = {"type": "LevelMenu", "LockedButtonLists": locks, "loadingPanel": "Canvas/loadingPanel"}
    return {"objects": [obj("LevelMenu", comps=[behaviour]), banner()] + sound_players() + [canvas(ui)]}


# --- in every level scene -----------------------------------------------------------------------

def next_menu():
    """The level-end menu's behaviour; its loading overlay is the level canvas's loadingPanel."""
    return obj("NextMenu", comps=[{"type": "NextMenu", "loadingPanel": "Canvas/loadingPanel",
                                   "rateAppLink": LINKS["rateAppLink"]}])


def level_end_panel(subtitle):
    """The level-end panel: a card in the middle of the screen (the pause button in the corner
    stays free) with the ways on: next level, replay, main menu, rate."""
    def choice(name, label, call, pos, colour):
        return button(name, center(pos, [250, 70]), label, "NextMenu." + call, colour, target="NextMenu")
    return image("levelEndPanel", center([0, -10], [640, 430]), [0.14, 0.1, 0.16, 0.92], 22, active=False,
                 children=[
        text("LevelEndTitle", rect([0, 1], [1, 1], [0.5, 1], [0, -24], [0, 70]), "Level complete!", 48, bold=True),
        text("LevelEndSubtitle", rect([0, 1], [1, 1], [0.5, 1], [0, -88], [0, 64]), subtitle, 24,
             color=[1, 0.9, 0.8, 1]),
        choice("NextLevelButton", "Next level", "GoNextLevel", [-140, -10], GREEN),
        choice("ReplayButton", "Replay", "ReplayTheLevel", [140, -10], ORANGE),
        choice("MainMenuButton", "Main menu", "goToMainMenu", [-140, -100], BLUE),
        choice("RateButton", "Rate the game", "RateGame", [140, -100], GOLD)])
