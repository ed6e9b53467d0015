#!/usr/bin/env python3
"""Writes the house and clinic prefabs, the level scenes and the menu scenes from the builders here:

    python3 tools/scenegen/scenegen.py           # writes assets/prefabs/{House,Clinic,LevelRig,Store}.json,
                                                 # assets/scenes/FullPrototypeLevel0{1,2_Medical,3,4,5_Medical,6}.json,
                                                 # the store, the title screen and both menus
    python3 tools/scenegen/scenegen.py --check   # exits 1 if the files differ from what it would
                                                 # write, or a scene disagrees with the level table
    ... [--types FILE]                           # the schema dump to read (default: run
                                                 # build/{dev,release,asan}/homelife --dump-types)

What the game's types are, which Level01 fields a level must wire and the level table all come
from the schema dump (`homelife --dump-types`), never from the C++ source: a field the wiring
names that the game does not have, or a required reference it leaves out, stops the generator.
See README.md in this folder for the layout of the house.
"""
import json
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

import clinic  # noqa: E402
import guidance  # noqa: E402
import house  # noqa: E402
import house_chores  # noqa: E402
import house_level5  # noqa: E402
import includes  # noqa: E402
from includes import index_paths  # noqa: E402
import level01  # noqa: E402
import level02  # noqa: E402
import level03  # noqa: E402
import level04  # noqa: E402
import level05  # noqa: E402
import level06  # noqa: E402
import level_rig  # noqa: E402
import menus  # noqa: E402
import sound_cues  # noqa: E402
import store  # noqa: E402

LEVELS = [level01, level02, level03, level04, level05, level06]


def dumps(data, header):
    text = json.dumps(data, indent=1)
    # Short arrays of numbers on one line: [1, 2, 3] rather than one number per line.
    text = re.sub(r"\[\s*(-?[0-9.e]+(?:,\s*-?[0-9.e]+)*)\s*\]",
                  lambda m: "[" + ", ".join(v.strip() for v in m.group(1).split(",")) + "]", text)
    return "".join("// " + line + "\n" for line in header) + text + "\n"


def load_dump(argv):
    """The schema dump: from --types FILE, or from the newest built game binary."""
    if "--types" in argv:
        i = argv.index("--types")
        if i + 1 >= len(argv):
            sys.exit("scenegen: --types needs a file")
        with open(argv[i + 1]) as f:
            return json.load(f)
    for preset in ("dev", "release", "asan"):
        exe = os.path.join(ROOT, "build", preset, "homelife")
        if os.access(exe, os.X_OK):
            out = subprocess.run([exe, "--dump-types"], check=True, capture_output=True, text=True)
            return json.loads(out.stdout)
    sys.exit("scenegen: no schema dump: build the game first (cmake --build --preset dev) or pass "
             "--types FILE (homelife --dump-types > FILE)")


def strip_comments(text):
    return re.sub(r"(?m)^\s*//.*$", "", text)


def level_controllers(objects, prefix=""):
    """(object path, levelIndex) of every Level01 in a scene's object tree."""
    for o in objects:
        path = prefix + o.get("name", "?")
        for c in o.get("components", []):
            if c.get("type") == "Level01":
                yield path, c.get("levelIndex", 0)
        yield from level_controllers(o.get("children", []), path + "/")


def table_problems(dump, scenes):
    """Scenes whose Level01 disagrees with the level table: `scenes` is name -> scene JSON."""
    by_index = {row["levelIndex"]: row for row in dump["levels"]}
    by_scene = {row["scene"]: row for row in dump["levels"]}
    problems = []
    for name, scene in scenes.items():
        for path, index in level_controllers(scene.get("objects", [])):
            row = by_index.get(index)
            if name in by_scene and index != by_scene[name]["levelIndex"]:
                problems.append(f"{name}: {path} has levelIndex {index}, the level table gives "
                                f"{by_scene[name]['levelIndex']} for this scene")
            elif row and row["scene"] != name:
                problems.append(f"{name}: {path} has levelIndex {index}, which the level table "
                                f"gives to the scene {row['scene']!r}")
    return problems


def built_scenes(files):
    """Every scene of the build list as it will be on disk: generated text or the file."""
    build = json.loads(strip_comments(open(os.path.join(ROOT, "assets", "scenes", "build.json")).read()))
    scenes = {}
    for entry in build["scenes"]:
        path = os.path.join(ROOT, "assets", "scenes", entry["file"])
        text = files.get(path)
        if text is None and os.path.exists(path):
            text = open(path).read()
        if text is not None:
            scenes[entry["name"]] = json.loads(strip_comments(text))
    return scenes


def component_types(objects, out=None):
    out = set() if out is None else out
    for o in objects:
        for c in o.get("components", []):
            out.add(c["type"])
        component_types(o.get("children", []), out)
    return out


def types_doc(dump):
    """docs/scene-types.md: every type a scene may use, from the dump."""
    out = ["# Scene types", "",
           "Every component and behaviour type a scene may use, with its fields. Generated from",
           "`homelife --dump-types` by tools/scenegen/scenegen.py; do not edit by hand.", "",
           "A field marked *required* is a reference that a level scene must set wherever its part is",
           "used (see the level table below); a scene that leaves one out fails to load, naming the",
           "object and the field.", "",
           "## Levels", "",
           "| levelIndex | scene | meters | baby | unlocks | ends | parts |",
           "|---|---|---|---|---|---|---|"]
    for row in dump["levels"]:
        out.append(f"| {row['levelIndex']} | {row['scene']} | {'yes' if row['needsMeters'] else 'no'} | "
                   f"{row['babyCare']} | {row['unlockKey'] or '-'} | {'yes' if row['hasEnd'] else 'no'} | "
                   f"{', '.join(row['parts']) if row['hasScript'] else '(no script yet) ' + ', '.join(row['parts'])} |")
    for name, t in sorted(dump["types"].items()):
        out += ["", f"## {name}", ""]
        if t["fields"]:
            out += ["| field | holds | part | |", "|---|---|---|---|"]
            for f in t["fields"]:
                out.append(f"| `{f['name']}` | {f['type']} | {f.get('part', '')} | "
                           f"{'required' if f['required'] else ''} |")
        else:
            out.append("No fields.")
        if t["methods"]:
            out += ["", "Button operations: " + ", ".join(
                f"`{m['name']}`" + (" (takes `arg`)" if m["takesInt"] else "") for m in t["methods"])]
    return "\n".join(out) + "\n"


def house_prefab():
    prefab = house.house()
    house_chores.add_to(prefab["objects"])
    house_level5.add_to(prefab["objects"])
    sound_cues.add_to(prefab["objects"])
    return prefab


def level_wiring(level, dump, paths):
    """The Level01 wiring of one level module: field -> object path, checked against the dump."""
    fields = {f["name"]: f for f in dump["types"]["Level01"]["fields"]}
    row = next(r for r in dump["levels"] if r["levelIndex"] == level.LEVEL_INDEX)
    wiring, problems = {}, []
    core = getattr(level, "CORE_OBJECTS", level_rig.CORE_OBJECTS)
    for field, name in dict(core, **level.OBJECTS).items():
        found = paths.get(name, [])
        if field not in fields:
            problems.append(f"{field}: Level01 has no such field")
        elif len(found) != 1:
            problems.append(f"{field}: {len(found)} objects named {name!r}: {found}")
        else:
            wiring[field] = found[0]
    for f in fields.values():
        if f["required"] and f.get("part") in row["parts"] and f["name"] not in wiring:
            problems.append(f"{f['name']}: level {level.LEVEL_INDEX} needs it ({f['part']}), the wiring leaves it out")
    if problems:
        sys.exit("scenegen: " + "\n  ".join([f"the level-{level.LEVEL_INDEX} wiring does not fit the game:"] +
                                             problems))
    return wiring


def build(dump):
    prefabs = {"House": house_prefab(), "Clinic": clinic.clinic(), "Store": store.prefab(),
               "LevelRig": level_rig.prefab()}
    # What the house, the clinic and the rig sound like (the level scenes add theirs below).
    for name in ("Clinic", "LevelRig"):
        sound_cues.add_to(prefabs[name]["objects"])
    generated = "Generated by tools/scenegen/scenegen.py (edit the builders there, not this file)."
    files = {
        os.path.join(ROOT, "assets", "prefabs", "House.json"): dumps(prefabs["House"], [
            "The family's house: one floor, nine rooms, the family and the chore props of the levels.",
            generated]),
        os.path.join(ROOT, "assets", "prefabs", "Clinic.json"): dumps(prefabs["Clinic"], [
            "The clinic: two floors and a staircase, the reception, room 214 with Dr. Jane.", generated]),
        os.path.join(ROOT, "assets", "prefabs", "LevelRig.json"): dumps(prefabs["LevelRig"], [
            "What every level scene includes at its root: the player rig, the minimap, the managers, the",
            "canvas, the guidance and the store. Its paths are from the scene root.", generated]),
        os.path.join(ROOT, "assets", "prefabs", "Store.json"): dumps(prefabs["Store"], [
            "The cosmetics store: the six pages, the preview stage and the screen (in the level rig and",
            "the Store scene). Its paths are from the scene root.", generated]),
    }
    store_scene = store.scene()
    for level in LEVELS:
        # The objects as the game will build them, to learn their paths.
        level_tree = includes.expand(level.level_objects({}), prefabs)
        prefab_name = getattr(level, "PREFAB", "House")
        prefab = prefabs[prefab_name]
        paths = index_paths(prefab["objects"], prefab_name + "/")
        index_paths([o for o in level_tree if "prefab" not in o], "", paths)
        wiring = level_wiring(level, dump, paths)
        missing_types = component_types(prefab["objects"] + level_tree +
                                        includes.expand(store_scene["objects"], prefabs)) - set(dump["types"])
        if missing_types:
            sys.exit("scenegen: the game has no component types " + ", ".join(sorted(missing_types)))
        objects = level.level_objects(wiring)
        level_rig.add_store_wearers(objects, paths)  # every level brings the store, opened from its pause menu
        guidance.add_to_level(objects, level.LEVEL_INDEX, paths, prefab["objects"], prefab_name, level_tree)
        missing_types = component_types(objects) - set(dump["types"])
        if missing_types:
            sys.exit("scenegen: the game has no component types " + ", ".join(sorted(missing_types)))
        sound_cues.add_to(objects)
        files[os.path.join(ROOT, "assets", "scenes", level.SCENE + ".json")] = dumps({"objects": objects},
                                                                                    [level.HEADER, generated])
    files[os.path.join(ROOT, "assets", "scenes", "Store.json")] = dumps(store_scene, [
        "The cosmetics store on its own: the six pages, the preview stage and the screen.", generated])
    menu_scenes = {
        "FirstScene": (menus.first_scene(), "The title screen at build position 0: it goes on to the main menu."),
        "MainMenu": (menus.main_menu(), "The main menu: Play, the banner, the settings panel with music and links."),
        "LevelMenu": (menus.level_menu(), "The level menu: a button per level 1 to 5, locks over those not yet open."),
    }
    for name, (data, about) in menu_scenes.items():
        missing = component_types(data["objects"]) - set(dump["types"])
        if missing:
            sys.exit(f"scenegen: {name} uses types the game does not have: " + ", ".join(sorted(missing)))
        files[os.path.join(ROOT, "assets", "scenes", name + ".json")] = dumps(data, [
            about, generated])
    files[os.path.join(ROOT, "docs", "scene-types.md")] = types_doc(dump)
    return files


def main():
    dump = load_dump(sys.argv[1:])
    files = build(dump)
    problems = table_problems(dump, built_scenes(files))
    if problems:
        print("scenegen: " + "\n  ".join(["scenes disagree with the level table:"] + problems), file=sys.stderr)
        return 1
    if "--check" in sys.argv[1:]:
        stale = [p for p, text in files.items() if not os.path.exists(p) or open(p).read() != text]
        for p in stale:
            print("scenegen: out of date: " + os.path.relpath(p, ROOT), file=sys.stderr)
        return 1 if stale else 0
    for path, text in files.items():
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)
        print("wrote " + os.path.relpath(path, ROOT))
    return 0


if __name__ == "__main__":
    sys.exit(main())
