"""What the store adds to say what things cost and what is on show: an unlock button the score
cannot pay for looks disabled with the shortfall beside it (its label stays the page's price
label), and the swatch on the preview has an outline. store.py calls these."""
from dsl import FULL, image, rect, text

OUTLINE = [0.28, 0.16, 0.26, 1]


def preview_outline(swatch_name, at):
    """Behind a swatch, a little larger: shown while the preview shows its variant."""
    return image(swatch_name + "Outline", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], at, [138, 138]), OUTLINE, 20,
                 active=False, raycast=False)


def preview_outline_fields(tab_path, swatch_name):
    return {"previewMark": f"{tab_path}/{swatch_name}Outline", "pageObject": "StorePages"}


def missing_text(tab):
    """Beside the unlock button: how much score is missing."""
    return image(f"{tab}Missing", rect([0.5, 0], [0.5, 0], [0, 0], [158, 40], [176, 60]), [0.75, 0.25, 0.25, 0.92],
                 14, active=False, raycast=False,
                 children=[text(f"{tab}MissingText", FULL, "", 20, color=[1, 1, 1, 1], bold=True)])


def shortfall(page, tab_path, tab):
    return {"type": "UnlockShortfall", "page": page, "buttonImage": f"{tab_path}/{tab}UnlockButton",
            "missingMark": f"{tab_path}/{tab}Missing", "missingText": f"{tab_path}/{tab}Missing/{tab}MissingText"}
