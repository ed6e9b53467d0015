#!/usr/bin/env python3
"""The build refuses an include that runs up the layer table: a scratch file compiled with the
very command line of a layer's own sources finds the headers of the layers below it and none of
those above.

    include_roots_test.py BUILD_DIR      exit 0 when every case compiles or fails as it should
"""
import json
import os
import shlex
import subprocess
import sys
import tempfile

CASES = [
    # (a source folder of the layer, the include, whether it compiles)
    ("src/platform/physics/", "platform/math/Math.h", True),
    ("src/platform/physics/", "player/DetectObject.h", False),
    ("src/player/", "player/DetectObject.h", True),
    ("src/player/", "shared/PrefKeys.h", False),
    ("src/player/", "levels/Level01.h", False),
    ("src/level/", "player/DetectObject.h", True),
    ("src/level/", "activities/BabyCare.h", False),
    ("src/activities/", "level/LevelCore.h", True),
    ("src/activities/", "levels/Level01.h", False),
    ("src/levels/", "activities/BabyCare.h", True),
    ("src/levels/", "app/bot/AutoplayBot.h", False),
    ("src/menus/", "shared/PrefKeys.h", True),
    ("src/menus/", "store/StorePage.h", False),
    ("src/services/", "menus/MainMenu.h", False),
]


def command_for(commands, folder):
    """The compile command of one source of `folder`, as a list of arguments."""
    for entry in commands:
        if folder in entry["file"].replace(os.sep, "/") and entry["file"].endswith(".cpp"):
            args = entry.get("arguments") or shlex.split(entry["command"])
            return args, entry["directory"], entry["file"]
    raise SystemExit(f"no compile command for a source of {folder}")


def compiles(args, directory, source, include):
    with tempfile.TemporaryDirectory() as scratch:
        probe = os.path.join(scratch, "Probe.cpp")
        with open(probe, "w") as f:
            f.write(f'#include "{include}"\n')
        out = []
        skip = False
        for a in args:
            if skip:
                skip = False
                continue
            if a in ("-o", "-MF", "-MT", "-MQ"):
                skip = True
                continue
            if a in ("-c", "-MD", "-MMD") or a == source or os.path.abspath(
                    os.path.join(directory, a)) == source:
                continue
            out.append(a)
        out += ["-fsyntax-only", probe]
        result = subprocess.run(out, cwd=directory, capture_output=True, text=True)
        return result.returncode == 0, result.stderr


def main():
    build = sys.argv[1]
    with open(os.path.join(build, "compile_commands.json")) as f:
        commands = json.load(f)
    failures = 0
    for folder, include, expected in CASES:
        args, directory, source = command_for(commands, folder)
        ok, err = compiles(args, directory, source, include)
        if ok != expected:
            failures += 1
            said = err.strip().splitlines()[:3]
            print(f"FAILED {folder} #include \"{include}\": expected "
                  f"{'to compile' if expected else 'an error'}, got {'none' if ok else said}")
    print("include roots:", "every case right" if not failures else f"{failures} case(s) wrong")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
