#!/usr/bin/env python3
"""Checks the layers of src/ (docs/architecture.md): every include, in any form (quoted, angled,
relative), must point down the layer table or to a lower rank of its own layer, never up or
sideways, and must name a place the check knows; and the game's state is computed without the C
library's trigonometric, exponential and power functions, which round differently on each
build (platform/math/Elementary.h has the game's own).

    tools/check_layers.py [SRC_DIR]       exit 0 when clean, 1 with one line per fault
"""
import os
import re
import sys

# Every folder of src/ is a unit of one layer with a rank inside that layer. A unit may use the
# units of the layers its layer may use, and the units of its own layer of a lower rank; two
# units of one layer with the same rank may not use each other. The longest matching path
# prefix names a file's unit.
UNITS = {
    # platform/, bottom to top
    "platform/math": ("platform", 0),
    "platform/log": ("platform", 0),
    "platform/file": ("platform", 0),  # reading data files safely
    "platform/time": ("platform", 1),
    "platform/prefs": ("platform", 1),
    "platform/physics": ("platform", 1),
    "platform/music": ("platform", 1),  # scores and the synthesiser, rendered to plain buffers
    "platform/device": ("platform", 1),
    "platform/ads": ("platform", 1),
    "platform/appservices": ("platform", 1),
    "platform/net": ("platform", 2),  # requests are awaited by timed routines
    "platform/notify": ("platform", 2),  # the schedule is kept by a prefs storage
    "platform/input": ("platform", 2),  # touches and virtual axes
    "platform/scene": ("platform", 3),
    "platform/ui": ("platform", 4),
    "platform/review": ("platform", 4),  # the rating dialog: a behaviour, the network, the opener
    "platform/controls": ("platform", 5),  # on-screen controls: UI elements that feed the input
    "platform/paint": ("platform", 5),
    "platform/audio": ("platform", 6),
    "platform/render": ("platform", 6),
    "platform/window": ("platform", 7),
    "platform/runtime": ("platform", 8),
    # the game
    "shared": ("shared", 0),
    "player": ("player", 0),
    "level": ("level", 0),
    "activities": ("activities", 0),
    "levels/fields": ("levels", 0),  # the scripts' step flags and scene references
    "levels": ("levels", 1),  # Level01 and what the level table's ids stand for
    "levels/scripts": ("levels", 2),  # the scripts: Level01's RunLevelNScript and its steps
    "store": ("store", 0),
    "menus": ("menus", 0),
    "services": ("services", 0),
    # app/, bottom to top
    "app/run": ("app", 0),  # options, scenario scripts and their driver, the state dump
    "app/registry": ("app", 0),
    "app/bot": ("app", 1),
    "app/session": ("app", 2),
    "app/headless": ("app", 3),
    "app/front": ("app", 3),
    "app/desktop": ("app", 4),
    "app/web": ("app", 4),
    "app": ("app", 5),  # main.cpp
}

# The layers and what each may use besides itself.
LAYER_USES = {
    "platform": set(),
    "shared": {"platform"},
    "player": {"platform"},
    "level": {"platform", "shared", "player"},
    "activities": {"platform", "shared", "player", "level"},
    "levels": {"platform", "shared", "player", "level", "activities"},
    "store": {"platform", "shared"},
    "menus": {"platform", "shared"},
    "services": {"platform", "shared"},
    "app": {"platform", "shared", "player", "level", "activities", "levels", "store", "menus",
            "services"},
}
TOP_FOLDERS = {unit.split("/")[0] for unit in UNITS}

# Folders whose results never reach the game's state: pictures and sound.
PRESENTATION = ("platform/render/", "platform/audio/", "platform/window/")
LIBC_MATH = re.compile(
    r"\b(?:std::)?(sin|cos|tan|asin|acos|atan|atan2|sinh|cosh|tanh|exp|exp2|expm1|log|log2|"
    r"log10|log1p|pow|cbrt|hypot|erf|tgamma|lgamma)f?\s*\(")
GLM_TRIG = re.compile(
    r"\bglm::(sin|cos|tan|asin|acos|atan|pow|exp|exp2|log|log2|angleAxis|rotate|perspective|"
    r"slerp|eulerAngles|angle|pitch|yaw|roll)\s*\(")
# Every form: "quoted", <angled>, and anything else after #include (a macro), which no reader
# of the tree can place.
INCLUDE = re.compile(r'^\s*#\s*include\b\s*(?:"([^"]*)"|<([^>]*)>|(.*))')


def part_of(path):
    """The unit of a path relative to src/ ("platform/ui/X.h" -> "platform/ui")."""
    matches = [u for u in UNITS if path.startswith(u + "/") or path.startswith(u + ".")]
    return max(matches, key=len, default=None)


def may_use(user, used):
    if user == used:
        return True
    user_layer, user_rank = UNITS[user]
    used_layer, used_rank = UNITS[used]
    if user_layer == used_layer:
        return used_rank < user_rank
    return used_layer in LAYER_USES[user_layer]


def place(src, rel, quoted, angled, other):
    """The path under src/ an include names, None for a library header, or a fault text."""
    if other is not None:
        return f"cannot place #include {other.strip()} (name the file in quotes from src/)"
    if angled is not None:
        return angled if angled.split("/")[0] in TOP_FOLDERS else None
    # As the compiler does: first beside the including file (a relative include), then from
    # the include roots.
    beside = os.path.normpath(os.path.join(os.path.dirname(rel), quoted)).replace(os.sep, "/")
    if "/" not in quoted or quoted.startswith("."):
        if beside.startswith("../") or beside == "..":
            return f"#include \"{quoted}\" leaves src/"
        if os.path.exists(os.path.join(src, beside)):
            return beside
    elif os.path.isfile(os.path.join(src, os.path.dirname(rel), quoted)):
        return beside
    if quoted.split("/")[0] in TOP_FOLDERS:
        return quoted
    return f"cannot place #include \"{quoted}\" (name the file from src/)"


def code_only(line):
    """The line without a // comment or string literals (good enough for this source)."""
    line = re.sub(r'"(?:\\.|[^"\\])*"', '""', line)
    return line.split("//", 1)[0]


def check(src):
    faults = []
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            full = os.path.join(root, name)
            rel = os.path.relpath(full, src).replace(os.sep, "/")
            user = part_of(rel)
            if user is None:
                faults.append(f"{rel}: in no layer (add its folder to tools/check_layers.py)")
                continue
            with open(full, encoding="utf-8") as f:
                lines = f.readlines()
            in_block_comment = False
            for number, line in enumerate(lines, 1):
                m = INCLUDE.match(line)
                if m:
                    target = place(src, rel, *m.groups())
                    if target is None:
                        continue
                    used = part_of(target)
                    if used is None:
                        faults.append(f"{rel}:{number}: {target}")
                    elif not may_use(user, used):
                        faults.append(f"{rel}:{number}: {user} may not use {used} "
                                      f"({line.strip()})")
                    continue
                if rel.startswith("platform/math/") or rel.startswith(PRESENTATION):
                    continue
                code = line
                if in_block_comment:
                    if "*/" not in code:
                        continue
                    code = code.split("*/", 1)[1]
                    in_block_comment = False
                if "/*" in code:
                    code, _, rest = code.partition("/*")
                    in_block_comment = "*/" not in rest
                code = code_only(code)
                for pattern in (LIBC_MATH, GLM_TRIG):
                    hit = pattern.search(code)
                    if hit:
                        faults.append(f"{rel}:{number}: {hit.group(0).rstrip('( ')} rounds "
                                      "differently on each build: use platform/math/Elementary.h")
    return faults


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    faults = check(src)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} fault(s) in the layers of {src} (see docs/architecture.md)")
        return 1
    print(f"layers of {src}: every include points down")
    return 0


if __name__ == "__main__":
    sys.exit(main())
