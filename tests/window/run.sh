#!/usr/bin/env bash
# Window tests: starts Xvfb on a free display, takes screenshots of the render demo and of the
# game (`homelife --screenshot` in the Sandbox), records a game played in the window and replays
# it headless (record_replay.sh), pauses just before an ad opens (pause_ad.sh), and runs
# hl_present_tests (CPU parts, GL checks, screenshot checks). First, a screenshot through
# tools/with_display.sh with no display set.
#
#   tests/window/run.sh [BUILD_DIR] [--measure]
#
# BUILD_DIR defaults to build/dev (configured with the dev preset if it is not yet); the script
# builds homelife, hl_render_demo and hl_present_tests there.
# --measure also times the demo room and the Sandbox at 1280x720 (median frame time, draw calls).
# Exit 77 (SKIPPED) when Xvfb or an OpenGL ES 3.0 context is not available.
set -u

root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build/dev"
measure=0
for arg in "$@"; do
    case "$arg" in
        --measure) measure=1 ;;
        *) build=$(cd "$arg" && pwd) ;;
    esac
done
demo="$build/hl_render_demo"
tests="$build/hl_present_tests"
game="$build/homelife"
out="$build/window-tests"

if [ ! -f "$build/build.ninja" ]; then
    if [ "$build" = "$root/build/dev" ]; then
        (cd "$root" && cmake --preset dev >/dev/null) || exit 1
    else
        echo "window tests: $build is not a configured build folder" >&2
        exit 1
    fi
fi
jobs=$(nproc)
[ "$jobs" -gt 4 ] && jobs=4
if ! cmake --build "$build" --target homelife hl_render_demo hl_present_tests -j "$jobs"; then
    echo "FAILED: could not build the window test programs"
    exit 1
fi
mkdir -p "$out"
if [ ! -x "$demo" ] || [ ! -x "$tests" ] || [ ! -x "$game" ]; then
    echo "SKIPPED: this build has no window front (HL_WITH_WINDOW is off)"
    exit 77
fi
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "SKIPPED: Xvfb is not installed"
    exit 77
fi

# ./play's screenshots on a machine without a display: a virtual one for the run, stopped
# afterwards; without Xvfb, one line that says what to install.
status=0
rm -f "$out/no-display.png"
if ! env -u DISPLAY -u WAYLAND_DISPLAY "$root/tools/with_display.sh" "$game" --screenshot \
    "$out/no-display.png" --scene Sandbox --seconds 0.5 --no-audio >"$out/no-display.log" 2>&1 ||
    [ ! -s "$out/no-display.png" ]; then
    echo "FAILED: a screenshot without a display"
    cat "$out/no-display.log"
    status=1
fi
# A screenshot that cannot be written (a full disk) is an error, not a file it claims to have written.
full=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/tools/with_display.sh" "$game" --screenshot \
    /dev/full --scene Sandbox --seconds 0.1 --no-audio 2>&1)
full_status=$?
if [ "$full_status" -ne 2 ] || ! printf '%s' "$full" | grep -q 'cannot write the screenshot "/dev/full"'; then
    echo "FAILED: a screenshot to /dev/full should exit 2 saying so (exit $full_status): $full"
    status=1
fi
no_xvfb=$(env -u DISPLAY -u WAYLAND_DISPLAY PATH=/nonexistent "$BASH" "$root/tools/with_display.sh" \
    "$game" 2>&1)
if [ $? -eq 0 ] || [ "$(printf '%s\n' "$no_xvfb" | wc -l)" -ne 1 ] ||
    ! printf '%s' "$no_xvfb" | grep -q "install Xvfb"; then
    echo "FAILED: without Xvfb, with_display.sh should say in one line what to install: $no_xvfb"
    status=1
fi

# A display number nobody uses: no socket and no lock file.
display=""
for n in $(seq 91 160); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
        display=$n
        break
    fi
done
if [ -z "$display" ]; then
    echo "SKIPPED: no free X display number"
    exit 77
fi

Xvfb ":$display" -screen 0 1280x720x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb_pid=$!
stop_xvfb() {
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
}
trap stop_xvfb EXIT

for _ in $(seq 1 50); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "SKIPPED: Xvfb did not start (see $out/xvfb.log)"
        exit 77
    fi
    sleep 0.1
done
export DISPLAY=":$display"

cd "$root"
if ! "$demo" --screenshot "$out/demo.png" --frames 5 --no-audio >"$out/demo.log" 2>&1; then
    if grep -q "cannot create an OpenGL ES 3.0 window\|GLFW cannot start" "$out/demo.log"; then
        echo "SKIPPED: no OpenGL ES 3.0 context on this display"
        cat "$out/demo.log"
        exit 77
    fi
    echo "FAILED: the render demo did not write a screenshot"
    cat "$out/demo.log"
    exit 1
fi
echo "demo screenshot: $out/demo.png"

# The game: the Sandbox's first view at two sizes, and while aiming at the toothpaste.
printf '{"t": 1.0, "aim": "ToothPaste"}\n' >"$out/aim.jsonl"
shoot() {
    local name=$1
    shift
    if ! "$game" --screenshot "$out/$name" --scene Sandbox --no-audio "$@" >"$out/$name.log" 2>&1; then
        echo "FAILED: homelife --screenshot $name"
        cat "$out/$name.log"
        status=1
        return 1
    fi
}
shoot sandbox.png --seconds 1.5
shoot sandbox-small.png --seconds 1.5 --size 960x540
shoot action.png --seconds 1.5 --script "$out/aim.jsonl"
echo "game screenshots: $out/sandbox.png, sandbox-small.png, action.png"
# Before the test room's neighbour, and a second after pressing Talk: the dialogue box is up.
printf '%s\n' '{"t": 0.3, "teleport": "NeighbourViewPoint"}' '{"t": 0.4, "aim": "HeadBall"}' \
    '{"t": 0.8, "tap": "TalkToNeighbourButton"}' >"$out/talk.jsonl"
shoot talk-near.png --seconds 0.7 --script "$out/talk.jsonl"
shoot talk-open.png --seconds 1.8 --script "$out/talk.jsonl"
echo "dialogue screenshots: $out/talk-near.png, talk-open.png"

# The store over level 1's pause menu (the ring tab, a red ring previewed), and the hands in
# level 1's first view: as a fresh install has them, and after buying and putting on that ring.
cat >"$out/store.jsonl" <<'JSONL'
{"t": 0.0, "pref": {"key": "total_score", "value": 460}}
{"t": 0.3, "tap": "PauseButton"}
{"t": 0.5, "tap": "StoreButton"}
{"t": 0.7, "tap": "RingTab"}
{"t": 0.9, "tap": "RingSwatch4"}
JSONL
{ cat "$out/store.jsonl"
  printf '%s\n' '{"t": 1.1, "tap": "RingUnlockButton"}' \
      '{"t": 1.3, "tap": "RingSwatch4"}' '{"t": 1.5, "tap": "StoreCloseButton"}' \
      '{"t": 1.7, "tap": "ResumeButton"}'; } >"$out/ring.jsonl"
# The house of level 1: the living room before the television, with the full look and as grey
# boxes, and the bathroom at the basin.
printf '{"t": 0, "teleport": "TelevisionViewPoint"}\n{"t": 0.1, "aim": "TvStand"}\n' >"$out/living.jsonl"
printf '{"t": 0, "teleport": "BasinViewPoint"}\n{"t": 0.1, "aim": "BathMirror"}\n' >"$out/basin.jsonl"
shoot_level() {
    local name=$1
    shift
    if ! "$game" --screenshot "$out/$name" --scene FullPrototypeLevel01 --no-audio "$@" \
        >"$out/$name.log" 2>&1; then
        echo "FAILED: homelife --screenshot $name"
        cat "$out/$name.log"
        status=1
        return 1
    fi
}
shoot_level store.png --seconds 1.5 --script "$out/store.jsonl"
shoot_level hands.png --seconds 1
shoot_level hands-ring.png --seconds 2.2 --script "$out/ring.jsonl"
echo "store screenshots: $out/store.png, hands.png, hands-ring.png"
# The hands walked up against the fridge's door, and holding the tray (the bot plays level 1 up
# to carrying breakfast), at 1280x720 and at a phone's size.
printf '%s\n' '{"t": 0, "teleport": "FridgeViewPoint"}' '{"t": 0.1, "aim": "FridgeDirt"}' \
    '{"t": 0.3, "axis": "Vertical", "value": 1}' '{"t": 2.3, "axis": "Vertical", "value": 0}' >"$out/wall.jsonl"
tray_shots=()
for size in 1280x720 844x390; do
    shoot_level "hands-wall-$size.png" --seconds 3 --size "$size" --script "$out/wall.jsonl"
    shoot_level "hands-tray-$size.png" --seconds 142.8 --size "$size" --autoplay &
    tray_shots+=($!)
done
for pid in "${tray_shots[@]}"; do wait "$pid" || status=1; done
echo "hands screenshots: $out/hands-wall-*.png, hands-tray-*.png"
# The nursery's cradle and the kids' shoe box (level 5), at both sizes.
printf '%s\n' '{"t": 0, "teleport": "NurseryViewPoint"}' '{"t": 0.1, "aim": "Cradle"}' >"$out/cradle.jsonl"
printf '%s\n' '{"t": 0, "teleport": "KidsRoomViewPoint"}' '{"t": 0.1, "aim": "ShoeBoxLabelCard"}' >"$out/box.jsonl"
for size in 1280x720 844x390; do
    for prop in cradle:cradle shoe-box:box; do
        if ! "$game" --screenshot "$out/${prop%%:*}-$size.png" --scene FullPrototypeLevel05_Medical --no-audio \
            --pref ControlsCardSeen=1 \
            --seconds 1.5 --size "$size" --script "$out/${prop##*:}.jsonl" >"$out/${prop%%:*}-$size.log" 2>&1; then
            echo "FAILED: homelife --screenshot ${prop%%:*}-$size.png"
            status=1
        fi
    done
done
shoot_level living-room.png --seconds 1.5 --script "$out/living.jsonl"
shoot_level living-room-greybox.png --seconds 1.5 --script "$out/living.jsonl" --greybox
shoot_level bathroom.png --seconds 1.5 --script "$out/basin.jsonl"
echo "house screenshots: $out/living-room.png, living-room-greybox.png, bathroom.png"

# What guides a new player, at 1280x720 and a phone's 800x360: the controls card of a first
# start, the beacon at level 1's first destination (seen from the bedroom door), the count on the
# potato task (the bot plays up to it) and the unlock button the score cannot pay for.
printf '%s\n' '{"t": 0, "pref": {"key": "ControlsCardSeen", "value": 1}}' \
    '{"t": 0, "teleport": "directionArrowBedRoom"}' '{"t": 0.1, "aim": "nearBedRoomPoint"}' >"$out/beacon.jsonl"
sed 's/"value": 460/"value": 40/' "$out/store.jsonl" >"$out/unlock.jsonl"
for size in 1280x720 800x360; do
    shoot_level "card-$size.png" --seconds 1 --size "$size"
    shoot_level "beacon-$size.png" --seconds 1.5 --size "$size" --script "$out/beacon.jsonl"
    shoot_level "count-$size.png" --seconds 47 --size "$size" --autoplay
    shoot_level "unlock-$size.png" --seconds 1.5 --size "$size" --script "$out/unlock.jsonl"
done
echo "guidance screenshots: $out/card-*.png, beacon-*.png, count-*.png, unlock-*.png"

# A game recorded in the window replays headless to the same state.
rr_status=0
"$root/tests/window/record_replay.sh" "$game" "$out" || rr_status=$?
if [ "$rr_status" -ne 0 ] && [ "$rr_status" -ne 77 ]; then status=1; fi

# Paused just after collecting, the interstitial opens and closes: the window stays paused.
pa_status=0
"$root/tests/window/pause_ad.sh" "$game" "$out" || pa_status=$?
if [ "$pa_status" -ne 0 ] && [ "$pa_status" -ne 77 ]; then status=1; fi

HL_DEMO_SCREENSHOT="$out/demo.png" HL_GAME_SCREENSHOTS="$out" "$tests" || status=1

if [ "$measure" = 1 ]; then
    "$demo" --measure 300 --no-audio || status=1
    for msaa in 0 4; do
        echo "Sandbox, MSAA $msaa:"
        "$game" --scene Sandbox --measure 300 --msaa "$msaa" --no-audio 2>/dev/null || status=1
    done
fi
exit $status
