#!/usr/bin/env python3
"""Checks the layers of src/ (docs/architecture.md): every #include "..." must point down or
sideways within its own layer, never up; and the game's state is computed without the C
library's trigonometric, exponential and power functions, which round differently on each
build (platform/math/Elementary.h has the game's own).

    tools/check_layers.py [SRC_DIR]       exit 0 when clean, 1 with one line per fault
"""
import os
import re
import sys

# Inside platform/: a rank per part; a part may use parts of a lower rank only. The longest
# matching path prefix names a file's part.
PLATFORM_RANKS = {
    "platform/math": 0,
    "platform/log": 0,
    "platform/file": 0,  # reading data files safely
    "platform/time": 1,
    "platform/prefs": 1,
    "platform/physics": 1,
    "platform/music": 1,  # scores and the synthesiser, rendered to plain buffers
    "platform/net": 2,  # requests are awaited by timed routines
    "platform/device": 1,
    "platform/ads": 1,
    "platform/appservices": 1,
    "platform/notify": 2,  # the schedule is kept by a prefs storage
    "platform/input": 2,  # touches and virtual axes
    "platform/scene": 3,
    "platform/ui": 4,
    "platform/review": 4,  # the rating dialog: a behaviour, the network and the link opener
    "platform/input/OnScreenControls": 5,  # UI elements that feed the input
    "platform/paint": 5,
    "platform/audio": 6,
    "platform/render": 6,
    "platform/window": 7,
    "platform/runtime": 8,
}

# The game's layers and what each may use besides itself (platform is all of platform/).
GAME_USES = {
    "shared": {"platform"},
    "player": {"platform"},
    "levels/core": {"platform", "shared", "player"},
    "activities": {"platform", "shared", "player", "levels/core"},
    "levels": {"platform", "shared", "player", "levels/core", "activities"},
    "store": {"platform", "shared"},
    "menus": {"platform", "shared"},
    "services": {"platform", "shared"},
    "app": {"platform", "shared", "player", "levels/core", "activities", "levels", "store",
            "menus", "services"},
}

# Folders whose results never reach the game's state: pictures and sound.
PRESENTATION = ("platform/render/", "platform/audio/", "platform/window/")
LIBC_MATH = re.compile(
    r"\b(?:std::)?(sin|cos|tan|asin|acos|atan|atan2|sinh|cosh|tanh|exp|exp2|expm1|log|log2|"
    r"log10|log1p|pow|cbrt|hypot|erf|tgamma|lgamma)f?\s*\(")
GLM_TRIG = re.compile(
    r"\bglm::(sin|cos|tan|asin|acos|atan|pow|exp|exp2|log|log2|angleAxis|rotate|perspective|"
    r"slerp|eulerAngles|angle|pitch|yaw|roll)\s*\(")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def part_of(path):
    """The layer of a path relative to src/ ("platform/ui/X.h" -> "platform/ui")."""
    if path.startswith("platform/"):
        return max((p for p in PLATFORM_RANKS
                    if path.startswith(p + "/") or path.startswith(p + ".")), key=len, default=None)
    for layer in sorted(GAME_USES, key=len, reverse=True):
        if path.startswith(layer + "/"):
            return layer
    return None


def may_use(user, used):
    if user == used:
        return True
    if user.startswith("platform/"):
        return used.startswith("platform/") and PLATFORM_RANKS[used] < PLATFORM_RANKS[user]
    allowed = GAME_USES[user]
    return used in allowed or (used.startswith("platform/") and "platform" in allowed)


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
                    used = part_of(m.group(1))
                    if used is not None and not may_use(user, used):
                        faults.append(f"{rel}:{number}: {user} may not use {used} "
                                      f"(#include \"{m.group(1)}\")")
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
