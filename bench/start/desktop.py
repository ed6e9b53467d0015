#!/usr/bin/env python3
"""Start-up benchmark of the desktop game against the toolchain's floor.

Starts a minimal GLFW + OpenGL ES 3 window (bench/start/minimal.c) and the game (a command
such as ./play or build/release/homelife, at its title screen unless --scene) `runs` times
each, alternating, and prints the medians of process start to first frame, and their ratio. The game reports its
first frame through its start-up marks (HL_STARTUP_MARKS=1), the minimal window on stdout;
both are wall-clock times, taken against the moment just before the process was started.

    python3 bench/start/desktop.py [--runs N] [--scene NAME] MINIMAL GAME [ARGUMENTS...]

Needs a display: DISPLAY, or Xvfb, which it then starts on a free display number.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time


def free_display():
    for n in range(91, 160):
        if not os.path.exists("/tmp/.X11-unix/X%d" % n) and not os.path.exists("/tmp/.X%d-lock" % n):
            return n
    return None


def start_xvfb():
    n = free_display()
    if n is None:
        sys.exit("desktop.py: no free X display number")
    xvfb = subprocess.Popen(["Xvfb", ":%d" % n, "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(50):
        if os.path.exists("/tmp/.X11-unix/X%d" % n):
            return xvfb, ":%d" % n
        if xvfb.poll() is not None:
            break
        time.sleep(0.1)
    xvfb.kill()
    sys.exit("desktop.py: Xvfb did not start")


def first_frame(command, env, marker):
    """Seconds from just before the start of `command` to the time on its `marker` line."""
    started = time.time()
    run = subprocess.run(command, env=env, capture_output=True, text=True, timeout=120)
    for line in (run.stdout + run.stderr).splitlines():
        if line.startswith(marker):
            return float(line.split()[-1]) - started
    sys.exit("desktop.py: %s printed no first frame (exit %d):\n%s" % (command[0], run.returncode, run.stderr[-2000:]))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--scene", default="")
    parser.add_argument("minimal")
    parser.add_argument("game", nargs=argparse.REMAINDER)
    args = parser.parse_args()

    xvfb = None
    env = dict(os.environ, HL_STARTUP_MARKS="1")
    if not env.get("DISPLAY"):
        xvfb, env["DISPLAY"] = start_xvfb()
    try:
        with tempfile.TemporaryDirectory(prefix="hl-start-") as data:
            if not args.game:
                sys.exit("desktop.py: no game command")
            game = args.game + ["--seconds", "0.3", "--data-dir", data, "--no-audio"]
            if args.scene:
                game += ["--scene", args.scene]
            minimal, ours = [], []
            for run in range(args.runs):
                minimal.append(first_frame([args.minimal], env, "first frame at"))
                ours.append(first_frame(game, env, "startup first frame"))
                print("  run %d  minimal %4.0f ms   game %4.0f ms" % (run + 1, minimal[-1] * 1e3, ours[-1] * 1e3))
                sys.stdout.flush()
        m, g = statistics.median(minimal), statistics.median(ours)
        print("minimal window: median first frame %.0f ms" % (m * 1e3))
        print("game window:    median first frame %.0f ms" % (g * 1e3))
        print("ratio game / minimal: %.2f" % (g / m))
    finally:
        if xvfb:
            xvfb.kill()
            xvfb.wait()


if __name__ == "__main__":
    main()
