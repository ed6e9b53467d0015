"""The cosmetics store: the six pages with their looks and prices, the store screen (a tab per
page, swatches, the unlock button with its price, the score) and the stage its preview camera
films: the prefab `Store`. The level rig includes it, opened from the pause menu, with the
player's hands as wearers, and a level names its baby and pacifiers; the "Store" scene includes
it alone.
"""
import figures as fig
import guidance_store
import hands
import menus
from dsl import FULL, button, group, image, obj, part, rect, text

# Variant looks per page (six each, variant 0 free): colour and surface.
def _look(color, surface="None"):
    return {"color": color, "surface": surface}


SKINS = [_look(c) for c in ([0.96, 0.78, 0.64, 1], [0.99, 0.86, 0.75, 1], [0.82, 0.6, 0.44, 1],
                            [0.62, 0.42, 0.3, 1], [0.45, 0.3, 0.22, 1], [0.93, 0.72, 0.7, 1])]
METALS = [_look(c, "Metal") for c in ([0.85, 0.7, 0.3, 1], [0.82, 0.83, 0.86, 1], [0.9, 0.6, 0.55, 1],
                                      [0.3, 0.55, 0.95, 1], [0.85, 0.2, 0.3, 1], [0.3, 0.8, 0.5, 1])]
PACIFIERS = [_look(c) for c in ([0.4, 0.75, 0.95, 1], [0.98, 0.6, 0.75, 1], [0.6, 0.88, 0.5, 1],
                                [0.99, 0.85, 0.35, 1], [0.72, 0.55, 0.95, 1], [0.98, 0.55, 0.3, 1])]
BABY_SKINS = [_look(c) for c in (fig.SKIN, [0.99, 0.88, 0.8, 1], [0.86, 0.66, 0.5, 1], [0.7, 0.5, 0.36, 1],
                                 [0.52, 0.36, 0.26, 1], [0.98, 0.8, 0.78, 1])]

# Prices of variants 1 to 5 (1 to 3 for the watch). Level 1 pays enough for the cheapest ring.
PRICES = {"hand": [220, 260, 300, 340, 380], "ring": [200, 240, 280, 320, 360],
          "bracelet": [180, 230, 280, 330, 380], "pacifier": [120, 160, 200, 240, 280], "watch": [210, 300, 420]}

PRICE_KEYS = {"StoreManageFpsHand": "hand", "StoreManageHandRing": "ring", "StoreManageHandBracelet": "bracelet",
              "StoreManageBabyPacifier": "pacifier"}
BABY_PRICES = [250, 310, 280, 330, 290]  # fixed in the baby skin's page; shown on its swatches

# (tab label, page type, variant button prefix, looks or None for the watch)
TABS = [("Skin", "StoreManageFpsHand", "HandMat", SKINS), ("Ring", "StoreManageHandRing", "RingMat", METALS),
        ("Bracelet", "StoreManageHandBracelet", "BraceletMat", METALS),
        ("Watch", "StoreManageWatchHand", "watchModel", None), ("Baby", "StoreManageBabySkin", "BabyMat", BABY_SKINS),
        ("Pacifier", "StoreManageBabyPacifier", "PacifierMat", PACIFIERS)]

STAGE = "StoreStage"
STAGE_AT = (200.0, 0.0, 200.0)  # far outside the house, where no other camera looks
PANEL = "StoreCanvas/storePanel"
SCREEN = "StoreScreen"
VIEW = [0.03, 0.1, 0.42, 0.72]  # the preview camera's rectangle: x, y (from the bottom), w, h
DARK = [0.16, 0.12, 0.2, 1]
CREAM = [0.99, 0.95, 0.88, 1]
ORANGE = [0.95, 0.55, 0.35, 1]
GREEN = [0.4, 0.7, 0.45, 1]


# --- the stage the preview camera films -------------------------------------------------------

def preview_baby(name, pos):
    """The baby on the turntable: head and hands are its skin; the swaddle is cloth."""
    return group(name, pos, rot=(-20, 0, 0), children=[
        part("StoreBabySwaddle", "Capsule", (0, -0.14, 0), (0.22, 0.44, 0.18), [0.98, 0.88, 0.92, 1]),
        group("storeBabySkinObject", children=[
            part("StoreBabyHead", "Sphere", (0, 0.14, 0), (0.2, 0.19, 0.2), fig.SKIN),
            part("StoreBabyHandL", "Sphere", (-0.09, -0.02, 0.07), (0.05, 0.05, 0.05), fig.SKIN),
            part("StoreBabyHandR", "Sphere", (0.09, -0.02, 0.07), (0.05, 0.05, 0.05), fig.SKIN)]),
        part("StoreBabyCap", "Sphere", (0, 0.19, -0.02), (0.21, 0.14, 0.21), [0.7, 0.85, 0.98, 1]),
        part("StoreBabyEyeL", "Sphere", (-0.035, 0.15, 0.09), (0.02, 0.02, 0.02), [0.15, 0.1, 0.1, 1]),
        part("StoreBabyEyeR", "Sphere", (0.035, 0.15, 0.09), (0.02, 0.02, 0.02), [0.15, 0.1, 0.1, 1]),
        part("storePacifierObject", "Sphere", (0, 0.09, 0.1), (0.06, 0.05, 0.04), PACIFIERS[0]["color"])])


def stage():
    """The turntables and the preview camera, on only while the store is open."""
    spin = {"type": "StorePreviewSpin", "degreesPerSecond": 35}
    x, y, z = STAGE_AT
    hand = obj("StorePreviewHand", (0, 1.0, 0), comps=[spin], children=[hands.preview_hand("StoreHandModel", (0, 0, 0))])
    baby = obj("StorePreviewBaby", (0, 0.98, 0.1), scale=(0.62, 0.62, 0.62), comps=[dict(spin)],
               children=[preview_baby("StoreBabyModel", (0, 0, 0))])
    floor = part("StoreStageFloor", "Cylinder", (0, 0.6, 0), (1.2, 0.04, 1.2), [0.93, 0.86, 0.95, 1])
    cam = obj("StorePreviewCamera", (0, 1.06, -0.62), (5, 0, 0), comps=[
        {"type": "Camera", "fieldOfView": 40, "depth": 3, "viewport": VIEW, "nearClip": 0.05, "farClip": 20,
         "background": [0.86, 0.8, 0.92, 1]}])
    return obj(STAGE, (x, y, z), children=[floor, hand, baby, cam], active=False)


# --- the pages -------------------------------------------------------------------------------

def _tab_path(i):
    return f"{PANEL}/StoreSide/{TABS[i][0]}Panel"


def pages(wearers):
    """The six page components on one always-active object. `wearers` maps a page's wearer field
    to its path in the level (empty on the store's own scene, where nobody wears anything)."""
    preview = STAGE + "/StorePreviewHand/StoreHandModel/"
    baby = STAGE + "/StorePreviewBaby/StoreBabyModel/"
    comps = []
    for i, (_, page, _, looks) in enumerate(TABS):
        tab = TABS[i][0]
        ui = {"UnlockButtonUI": f"{_tab_path(i)}/{tab}UnlockButton",
              ("ModelPriceTxt" if looks is None else "MatPriceTxt"): f"{_tab_path(i)}/{tab}UnlockButton/{tab}PriceTxt"}
        c = {"type": page}
        if page == "StoreManageFpsHand":
            c.update(storeHandObject=preview + "storeHandObject", handMatLists=looks, MatPriceArr=PRICES["hand"])
        elif page == "StoreManageHandRing":
            c.update(storeRingObject=preview + "storeRingObject", ringMatLists=looks, MatPriceArr=PRICES["ring"])
        elif page == "StoreManageHandBracelet":
            c.update(storeBraceletObject=preview + "storeBraceletObject", braceletMatLists=looks,
                     MatPriceArr=PRICES["bracelet"])
        elif page == "StoreManageWatchHand":
            c.update(watchModelObjects=[preview + f"StoreWatchModels/StoreWatch{n}" for n in range(4)],
                     ModelPriceArr=PRICES["watch"])
        elif page == "StoreManageBabySkin":
            c.update(storeBabySkinObject=baby + "storeBabySkinObject", babyMatLists=looks)
        else:
            c.update(storePacifierObject=baby + "storePacifierObject", pacifierMatLists=looks,
                     MatPriceArr=PRICES["pacifier"])
        c.update(ui)
        c.update({k: v for k, v in wearers.items() if k in WEARER_FIELDS[page]})
        comps.append(c)
        comps.append(guidance_store.shortfall(page, _tab_path(i), tab))
    return obj("StorePages", comps=comps)


WEARER_FIELDS = {"StoreManageFpsHand": ["playerHand"], "StoreManageHandRing": ["playerRing"],
                 "StoreManageHandBracelet": ["playerBracelet"], "StoreManageWatchHand": ["playerWatch"],
                 "StoreManageBabySkin": ["gameBabySkin"],
                 "StoreManageBabyPacifier": ["playerPacifier", "inGamePacifier", "babyPacifier"]}


# --- the screen ------------------------------------------------------------------------------

def _swatches(i, page, prefix, looks):
    """A button per variant in the variant's colour (the watch: its face colour and name), with a
    price mark while it is not owned and a tick while it is worn."""
    tab = TABS[i][0]
    prices = PRICES["watch"] if looks is None else (BABY_PRICES if page == "StoreManageBabySkin" else
                                                     PRICES[PRICE_KEYS[page]])
    out = []
    for n in range(4 if looks is None else 6):
        col, row = n % 3, n // 3
        at = [-150 + col * 150, 120 - row * 150]
        colour = looks[n]["color"] if looks else hands.WATCHES[n][3]
        label = hands.WATCHES[n][0] if looks is None else ("FREE" if n == 0 else "")
        name = f"{tab}Swatch{n}"
        sw = menus.with_click(button(name, rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], at, [120, 120]), label,
                                     f"{page}.{prefix}0{n}", colour, target="StorePages", label_size=20))
        marks = [image(name + "Worn", rect([1, 1], [1, 1], [0.5, 0.5], [-6, -6], [36, 36]), [1, 1, 1, 0.95], 18,
                       active=False, raycast=False,
                       children=[text(name + "WornTick", FULL, "\u2713", 24, color=GREEN, bold=True)])]
        badge = {"type": "StoreSwatchBadge", "page": page, "variant": n, "wornMark": f"{_tab_path(i)}/{name}/{name}Worn"}
        badge.update(guidance_store.preview_outline_fields(_tab_path(i), name))
        if n > 0:
            marks.append(image(name + "Price", rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 8], [84, 30]),
                               [0.16, 0.12, 0.2, 0.85], 15, raycast=False,
                               children=[text(name + "PriceText", FULL, str(prices[n - 1]), 20, bold=True)]))
            badge["priceMark"] = f"{_tab_path(i)}/{name}/{name}Price"
        if 0.3 * colour[0] + 0.55 * colour[1] + 0.15 * colour[2] > 0.8:  # a light swatch: dark label
            sw["children"][0]["components"][1]["color"] = [0.25, 0.2, 0.3, 1]
        sw["children"] += marks
        sw["components"].append(badge)
        out += [guidance_store.preview_outline(name, at), sw]
    return out


def _tab_panel(i, page, prefix, looks):
    tab = TABS[i][0]
    unlock = menus.with_click(button(f"{tab}UnlockButton", rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 30], [300, 80]),
                                     "UNLOCK ", f"{page}.UnlockBtn", GREEN, target="StorePages", active=False,
                                     label_size=30))
    # The unlock button's label is the page's price label: the child the page writes.
    unlock["children"][0]["name"] = f"{tab}PriceTxt"
    return obj(f"{tab}Panel", comps=[rect([0, 0], [1, 1], [0.5, 0.5], [0, -40], [0, -80])],
               children=_swatches(i, page, prefix, looks) + [unlock, guidance_store.missing_text(tab)])


def screen():
    """The store's screen and canvas, as a level has it (closed, with a Close button)."""
    x0, y0, w, h = VIEW
    x1, y1 = x0 + w, y0 + h
    frame = [image("StoreFrameTop", rect([0, y1], [x1 + 0.02, 1], [0.5, 0.5], [0, 0], [0, 0]), DARK),
             image("StoreFrameBottom", rect([0, 0], [x1 + 0.02, y0], [0.5, 0.5], [0, 0], [0, 0]), DARK),
             image("StoreFrameLeft", rect([0, y0], [x0, y1], [0.5, 0.5], [0, 0], [0, 0]), DARK),
             image("StoreFrameGap", rect([x1, y0], [x1 + 0.02, y1], [0.5, 0.5], [0, 0], [0, 0]), DARK)]
    title = text("StoreTitle", rect([0, 1], [0, 1], [0, 1], [40, -12], [300, 60]), "STORE", 44, "MiddleLeft",
                 bold=True)
    score = image("StoreScorePanel", rect([x1 + 0.02, 1], [x1 + 0.02, 1], [1, 1], [-20, -16], [190, 56]),
                  [0.98, 0.78, 0.3, 0.95], 18, children=[
                      text("storeScoreTxt", FULL, "0", 30, color=[0.25, 0.15, 0.05, 1], bold=True)])
    tabs = []
    for i, (label, _, _, _) in enumerate(TABS):
        tabs.append(menus.with_click(button(f"{label}Tab", rect([0, 1], [0, 1], [0, 1], [12 + i * 112, -12], [106, 60]),
                                            label, "StoreScreen.ShowTab", ORANGE, target=SCREEN, arg=i, label_size=20)))
    side = image("StoreSide", rect([x1 + 0.02, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), CREAM,
                 children=[obj("StoreTabs", comps=[rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])], children=tabs)]
                 + [_tab_panel(i, page, prefix, looks) for i, (_, page, prefix, looks) in enumerate(TABS)])
    close = menus.with_click(button("StoreCloseButton", rect([0, 0], [0, 0], [0, 0], [24, 14], [170, 50]), "Close",
                                    "StoreScreen.CloseStore", [0.35, 0.55, 0.75, 1], target=SCREEN, label_size=24))
    panel = obj("storePanel", active=False, comps=[FULL], children=frame + [title, score, side, close])
    fields = {"type": "StoreScreen", "storePanel": PANEL, "previewStage": STAGE,
              "tabPanels": [_tab_path(i) for i in range(len(TABS))],
              "tabPreviews": [STAGE + ("/StorePreviewHand" if i < 4 else "/StorePreviewBaby") for i in range(len(TABS))],
              "tabButtons": [f"{PANEL}/StoreSide/StoreTabs/{label}Tab" for label, _, _, _ in TABS],
              "scoreText": PANEL + "/StoreScorePanel/storeScoreTxt"}
    return [obj(SCREEN, comps=[fields]),
            obj("StoreCanvas", comps=[{"type": "Canvas", "sortOrder": 10}, {"type": "RectTransform"}], children=[panel])]


def store_button(y):
    """The pause menu's way into the store."""
    return menus.with_click(button("StoreButton", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, y], [300, 80]), "Store",
                                   "StoreScreen.OpenStore", [0.75, 0.45, 0.8, 1], target=SCREEN))


def prefab():
    """The store as a level has it (assets/prefabs/Store.json): the stage, the pages and the
    screen; whoever includes it names the wearers and what the screen covers (overrides)."""
    return {"objects": [stage(), pages({})] + screen()}


def _one(paths, name):
    found = paths.get(name, [])
    if len(found) != 1:
        raise SystemExit(f"scenegen: the store needs one object named {name!r}, the level has {found}")
    return found[0]


def _wearer_overrides(wearers):
    out = {}
    for page, fields in WEARER_FIELDS.items():
        mine = {f: wearers[f] for f in fields if f in wearers}
        if mine:
            out[f"StorePages:{page}"] = mine
    return out


def rig_overrides(paths, covered):
    """The level rig's changes to the store: the screen hides `covered` (the level's HUD) while
    open, and the pages dress the rig's hands. `paths` maps names to paths in the rig."""
    wearers = {"playerHand": _one(paths, "playerHand"), "playerRing": _one(paths, "playerRing"),
               "playerBracelet": _one(paths, "playerBracelet"),
               "playerWatch": [_one(paths, f"playerWatch{n}") for n in range(4)],
               "playerPacifier": _one(paths, "HandPacifier")}
    return dict({"StoreScreen:StoreScreen": {"coveredPanels": covered}}, **_wearer_overrides(wearers))


def baby_overrides(paths):
    """A level's own wearers: the baby in its cradle and the pacifiers of the house, or away from
    home the baby in her arms. `paths` maps object names to their paths in the level."""
    if "BabyOnCradle" in paths:
        wearers = {"gameBabySkin": _one(paths, "BabyOnCradle") + "/BabyHead",
                   "inGamePacifier": _one(paths, "Pacifier"), "babyPacifier": _one(paths, "pacifierInMouth")}
    else:
        wearers = {"gameBabySkin": _one(paths, "HeldBaby") + "/BabyHead"}
    return _wearer_overrides(wearers)


def scene():
    """The store on a scene of its own (reached from the start of the game): it opens at once and
    its Back button goes to the main menu; nobody wears anything."""
    cam = obj("MainCamera", (0, 1.6, 0), comps=[{"type": "Camera", "fieldOfView": 60, "depth": 0,
                                                 "background": DARK}])
    own = {"StoreScreen:StoreScreen": {"leaveSceneOnClose": True, "returnScene": "MainMenu", "openAtStart": True},
           f"{PANEL}/StoreCloseButton/StoreCloseButtonLabel:Text": {"text": "Back"}}
    return {"objects": [cam, {"include": "Store", "overrides": own}] + menus.sound_players()}
