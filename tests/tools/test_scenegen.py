#!/usr/bin/env python3
"""The scene generator against the game's own schema dump: the generated scenes are current,
scenes that disagree with the level table are caught, and a wiring that names a field the game
does not have, or leaves a required one out, stops the generator; every store button clicks.

    python3 tests/tools/test_scenegen.py PATH/TO/homelife
"""
import copy
import json
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "scenegen"))

import chore_effects  # noqa: E402
import contact_shadows  # noqa: E402
import hands  # noqa: E402
import includes  # noqa: E402
import level01  # noqa: E402
import level_rig  # noqa: E402
import scenegen  # noqa: E402

HOMELIFE = None
DUMP = None


def scene_with_level(index):
    return {"objects": [{"name": "Level", "components": [{"type": "Level01", "levelIndex": index}]}]}


class ScenegenAgainstTheDump(unittest.TestCase):
    def test_the_generated_scenes_are_current(self):
        with tempfile.NamedTemporaryFile("w", suffix=".json") as dump:
            json.dump(DUMP, dump)
            dump.flush()
            result = subprocess.run([sys.executable, os.path.join(ROOT, "tools", "scenegen", "scenegen.py"),
                                     "--check", "--types", dump.name], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_scenes_that_disagree_with_the_level_table(self):
        cases = [
            ({"FullPrototypeLevel01": scene_with_level(1)}, []),
            ({"Sandbox": scene_with_level(0)}, []),
            ({"FullPrototypeLevel01": scene_with_level(2)}, ["the level table gives 1"]),
            ({"MyTestRoom": scene_with_level(3)}, ["gives to the scene 'FullPrototypeLevel03'"]),
        ]
        for scenes, expected in cases:
            with self.subTest(scenes=list(scenes), level=scenes[next(iter(scenes))]):
                problems = scenegen.table_problems(DUMP, scenes)
                self.assertEqual(len(problems), len(expected), problems)
                for fragment, problem in zip(expected, problems):
                    self.assertIn(fragment, problem)

    def test_a_wiring_that_does_not_fit_the_game_stops_the_generator(self):
        saved = dict(level01.OBJECTS)
        try:
            cases = [("toothPaste", None, "toothPaste: level 1 needs it"),
                     ("toothPasteTypo", "ToothPaste", "toothPasteTypo: Level01 has no such field")]
            for field, name, message in cases:
                with self.subTest(field=field):
                    level01.OBJECTS.clear()
                    level01.OBJECTS.update(saved)
                    if name is None:
                        del level01.OBJECTS[field]
                    else:
                        level01.OBJECTS[field] = name
                    with self.assertRaises(SystemExit) as stop:
                        scenegen.build(copy.deepcopy(DUMP))
                    self.assertIn(message, str(stop.exception))
        finally:
            level01.OBJECTS.clear()
            level01.OBJECTS.update(saved)


def sample(track, t):
    """A track's value at clip time t, linear between keys as the game's animator does."""
    keys = track["keys"]
    for (t0, v0), (t1, v1) in zip(keys, keys[1:]):
        if t0 <= t <= t1:
            f = (t - t0) / (t1 - t0)
            return [a + (b - a) * f for a, b in zip(v0, v1)]
    return keys[-1][1] if t > keys[-1][0] else keys[0][1]


class StoreButtonsClick(unittest.TestCase):
    def test_every_store_button_clicks_through_the_button_sound_player(self):
        """Like every other menu's, each store button also calls the button-sound player (which
        is heard only while the music plays)."""
        def buttons(objects, path=""):
            for o in objects:
                here = path + "/" + o["name"]
                for c in o.get("components", []):
                    if c["type"] == "Button":
                        yield here, c
                yield from buttons(o.get("children", []), here)
        def read(*path):
            with open(os.path.join(ROOT, "assets", *path)) as f:
                return json.loads(scenegen.strip_comments(f.read()))
        # The store comes in by its prefab, through the level rig in a level.
        prefabs = {name: read("prefabs", name + ".json") for name in ("Store", "LevelRig")}
        for name in ["Store"] + [level.SCENE for level in scenegen.LEVELS]:
            objects = includes.expand(read("scenes", name + ".json")["objects"], prefabs)
            store = [o for o in objects if o["name"] == "StoreCanvas"]
            found = list(buttons(store))
            self.assertGreater(len(found), 30, name)
            for path, button in found:
                calls = [b["call"] for b in button["onClick"]]
                self.assertIn("ButtonAudioManager.PlayButtonSound", calls, f"{name}: {path}")


class EffectLives(unittest.TestCase):
    def test_every_piece_runs_its_whole_life_once_a_period_whatever_its_phase(self):
        fall = [(0, (0, 0, 0)), (1, (0, -1, 0))]
        swell = [(0, (0.2, 0.2, 0.2)), (0.5, (1, 1, 1)), (1, (0.01, 0.01, 0.01))]
        for points, lowest, highest in ((fall, -1, 0), (swell, 0.01, 1)):
            for phase in (0, 0.25, 1 / 3, 0.5, 0.8):
                with self.subTest(points=points, phase=phase):
                    track = chore_effects.life("Piece", "position", 2.0, phase, points)
                    times = [k[0] for k in track["keys"]]
                    self.assertEqual(times, sorted(set(times)), "key times must strictly increase")
                    self.assertEqual((times[0], times[-1]), (0, 2.0))
                    ys = [sample(track, i * 0.005)[1] for i in range(401)]
                    self.assertAlmostEqual(min(ys), lowest, delta=0.02)
                    self.assertAlmostEqual(max(ys), highest, delta=0.02)
                    if points is fall:  # started `phase` of a life in: that far down
                        self.assertAlmostEqual(ys[0], -phase, delta=0.01)


class HoldingPoses(unittest.TestCase):
    def test_each_carried_thing_switches_the_hands_into_a_pose_that_holds_it(self):
        rig = level_rig.player_rig()
        eye = next(c for c in rig["children"] if c["name"] == "MainCamera")
        hand_group = next(c for c in eye["children"] if c["name"] == "Hand")
        animator = hand_group["components"][0]
        posed = {c["parameter"] for c in animator["clips"]}
        carried = next(c for c in eye["children"] if c["name"] == "HandItems")["children"]
        self.assertIn("trayOnHand", [c["name"] for c in carried])
        for item in carried:
            with self.subTest(item=item["name"]):
                poses = [c for c in item.get("components", []) if c["type"] == "HandPose"]
                self.assertEqual(len(poses), 1)
                self.assertEqual(poses[0]["hands"], level_rig.EYE + "/Hand")
                self.assertIn(poses[0]["parameter"], posed)
                self.assertIn(poses[0]["parameter"], animator["parameters"])
        # The tray lies between the posed wrists, its rim at their height.
        tray = next(c for c in carried if c["name"] == "trayOnHand")
        left, right = (hands.held_pose_wrist(side, "tray")[0] for side in ("Left", "Right"))
        self.assertLess(left[0], tray["position"][0])
        self.assertLess(tray["position"][0], right[0])
        self.assertAlmostEqual(tray["position"][1], (left[1] + right[1]) / 2, delta=0.05)


class ContactShadows(unittest.TestCase):
    def test_furniture_on_the_floor_gets_a_patch_and_nothing_else_does(self):
        def piece(name, pos, scale, **extra):
            return dict({"name": name, "position": list(pos), "scale": list(scale),
                         "components": [{"type": "Renderer", "mesh": "Box", "color": [1, 1, 1, 1]}]}, **extra)
        room = {"name": "Room", "position": [10, 0, 0], "children": [
            {"name": "Table", "position": [1, 0, 2], "children": [
                piece("TableTop", (0, 0.75, 0), (1.2, 0.05, 0.8)),
                piece("TableLeg", (0.5, 0.37, 0.3), (0.05, 0.74, 0.05))]},
            piece("HangingLamp", (0, 2.5, 0), (0.3, 0.3, 0.3)),
            piece("Rug", (0, 0.006, 0), (2, 0.012, 2)),
            piece("Shirt", (3, 0.05, 0), (0.2, 0.2, 0.2),
                  components=[{"type": "Renderer", "mesh": "Box", "color": [1, 1, 1, 1]}, {"type": "Rigidbody"}]),
            piece("Hidden", (4, 0.5, 0), (1, 1, 1), active=False)]}
        patches = contact_shadows.ground([room])["children"]
        self.assertEqual([p["name"] for p in patches], ["TableShadow", "TableShadowCore"])
        for p in patches:
            self.assertEqual(p["tag"], contact_shadows.TAG)
            self.assertTrue(p["components"][0]["transparent"])
            self.assertNotIn("BoxCollider", [c["type"] for c in p["components"]])
        wide = patches[0]
        self.assertAlmostEqual(wide["position"][0], 11.0, places=2)  # the room's offset counts
        self.assertAlmostEqual(wide["position"][2], 2.0, places=2)
        self.assertAlmostEqual(wide["scale"][0], 1.2 + 2 * contact_shadows.MARGIN, places=2)
        self.assertLess(wide["position"][1], 0.03)


if __name__ == "__main__":
    HOMELIFE = os.path.abspath(sys.argv.pop(1))
    DUMP = json.loads(subprocess.run([HOMELIFE, "--dump-types"], check=True, capture_output=True,
                                     text=True).stdout)
    unittest.main()
