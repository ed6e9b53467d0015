#!/usr/bin/env python3
"""The autoplay bot reads what to do from the level's state and what the screen shows, never
from the words of a hint: no sentence the levels or the chores show may stand as a literal in
the bot's code, or a reworded hint would leave the bot stuck without a failing build.

    bot_hints_test.py [SRC]    # SRC defaults to the src/ beside tests/
"""
import pathlib
import re
import sys
import tempfile

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
# Where the texts the player reads are written: the level core, the chores, the scripts.
TEXT_DIRS = ("level", "activities", "levels")
BOT_DIR = "app/bot"
# The input's axis names: the level's code reads them (the controls card) and the bot sets them,
# but nobody reads them on the screen.
AXES = {"Mouse X", "Mouse Y"}


def literals(paths):
    for path in paths:
        for text in LITERAL.findall(path.read_text(encoding="utf-8")):
            yield path, text


def sources(root):
    return sorted(p for p in root.rglob("*") if p.suffix in (".cpp", ".h"))


def shown_texts(src):
    """Every literal of the level code that reads as a sentence (words with spaces)."""
    texts = set()
    for d in TEXT_DIRS:
        for _, text in literals(sources(src / d)):
            if " " in text.strip() and re.search(r"[A-Za-z]{2,}", text) and text not in AXES:
                texts.add(text)
    return texts


def spelled_in_bot(src):
    texts = shown_texts(src)
    return [(p, t) for p, t in literals(sources(src / BOT_DIR)) if t in texts]


def main():
    here = pathlib.Path(__file__).resolve()
    src = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else here.parents[2] / "src"
    failures = 0
    if not shown_texts(src):
        print(f"no level texts found under {src}")
        return 1
    for path, text in spelled_in_bot(src):
        print(f'{path.relative_to(src)}: spells the level\'s text "{text}"')
        failures += 1
    # The check itself must see a bot that keys on a hint.
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp)
        (root / "activities").mkdir()
        (root / BOT_DIR).mkdir(parents=True)
        (root / "activities/Oven.cpp").write_text('level_.SetHint("Close the oven door.");\n')
        (root / BOT_DIR / "Bot.cpp").write_text('if (hint == "Close the oven door.") Shut();\n')
        if len(spelled_in_bot(root)) != 1:
            print("the check missed a hint spelled in the bot")
            failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
