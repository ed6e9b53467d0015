#!/usr/bin/env python3
"""The layer check finds the arrows that run up and the C library's rounding, and nothing else."""
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools"))
import check_layers  # noqa: E402

CASES = [
    # (file under src/, its text, faults expected)
    ("platform/scene/Camera.cpp", '#include "platform/runtime/Engine.h"\n', 1),
    ("platform/ui/UiSystem.h", '#include "platform/input/Input.h"\n', 0),
    ("platform/input/Input.h", '#include "platform/ui/UiSystem.h"\n', 1),
    ("platform/controls/OnScreenControls.cpp", '#include "platform/ui/RectTransform.h"\n', 0),
    ("platform/math/Math.h", '#include "platform/log/Log.h"\n', 1),
    ("platform/physics/World.cpp", '#include "player/Door.h"\n', 1),
    ("player/Door.cpp", '#include "levels/Level01.h"\n', 1),
    ("player/Door2.cpp", '#include "shared/PrefKeys.h"\n', 1),
    ("activities/Toast.cpp", '#include "level/LevelCore.h"\n', 0),
    ("level/LevelCore.cpp", '#include "activities/Toast.h"\n', 1),
    ("menus/Menu.cpp", '#include "player/Door.h"\n', 1),
    ("app/bot/Bot.cpp", '#include "levels/Level01.h"\n#include "platform/runtime/Engine.h"\n', 0),
    ("player/Look.cpp", "float a = std::atan2(y, x);\n", 1),
    ("player/Look2.cpp", "float a = powf(y, x);\n", 1),
    ("player/Look3.cpp", "// std::sin would round differently\nfloat s = math::Sin(x);\n", 0),
    ("player/Look4.cpp", 'log::Info("sin(x)");\nconst Quat q = glm::angleAxis(a, v);\n', 1),
    ("platform/render/Mesh.cpp", "float s = std::sin(a);\n", 0),
    ("gadgets/Thing.cpp", "", 1),
    # Every include form is read: angled, relative, beside the file, and one nobody can place.
    ("platform/physics/World2.cpp", "#include <levels/LevelScripts.h>\n", 1),
    ("platform/physics/World3.cpp", "#include <glm/glm.hpp>\n#include <vector>\n", 0),
    ("platform/physics/World4.cpp", '#include "../../levels/LevelScripts.h"\n', 1),
    ("platform/physics/World5.cpp", '#include "../math/Math.h"\n', 0),
    ("platform/physics/World6.cpp", '#include "../../../outside.h"\n', 1),
    ("platform/physics/World7.cpp", '#include "stb_truetype.h"\n', 1),
    ("platform/physics/World8.cpp", "#include HEADER_OF_THE_DAY\n", 1),
    ("levels/scripts/Level9Script.cpp", '#include "levels/Level01.h"\n', 0),
    ("levels/fields/Level9Fields.h", '#include "levels/Level01.h"\n', 1),
    ("app/run/Script.cpp", '#include "app/session/GameSession.h"\n', 1),
    ("app/run/Options.cpp", '#include "app/registry/GameTypes.h"\n', 1),
]

# Files the cases include beside themselves (a relative include names a real file).
FILES = {"platform/math/Math.h": ""}


def main():
    failures = 0
    for path, text, expected in CASES:
        with tempfile.TemporaryDirectory() as src:
            full = os.path.join(src, path)
            for other, other_text in {**FILES, path: text}.items():
                os.makedirs(os.path.dirname(os.path.join(src, other)), exist_ok=True)
                with open(os.path.join(src, other), "w") as f:
                    f.write(other_text)
            faults = check_layers.check(src)
        if len(faults) != expected:
            failures += 1
            print(f"FAILED {path}: expected {expected} fault(s), got {faults}")
    print("check_layers:", "all cases right" if not failures else f"{failures} case(s) wrong")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
