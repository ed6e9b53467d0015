#!/usr/bin/env bash
# A game recorded in the window replays headless to the same state: runs level 1 in the window
# (on the display in DISPLAY) with a script and real key, mouse and button presses sent through
# the X server, records it, replays the recording with the headless runner and compares the
# final states.
#
#   tests/window/record_replay.sh GAME OUT_DIR      (called by tests/window/run.sh)
#
# Exit 77 (SKIPPED) when xdotool is missing.
set -u
game=$1
out=$2
if ! command -v xdotool >/dev/null 2>&1; then
    echo "SKIPPED: xdotool is not installed (record and replay)"
    exit 77
fi

rm -rf "$out/record-data"
mkdir -p "$out/record-data"
recording="$out/recording.jsonl"
rm -f "$recording"
cat >"$out/record-script.jsonl" <<'SCRIPT'
{"t": 0.5, "axis": "Vertical", "value": 1}
{"t": 1.5, "axis": "Mouse X", "value": 1.5}
{"t": 2.0, "axis": "Mouse X", "value": 0}
{"t": 3.0, "axis": "Vertical", "value": 0}
SCRIPT

"$game" --scene FullPrototypeLevel01 --no-audio --seconds 6 --data-dir "$out/record-data" \
    --pref total_score=130 --script "$out/record-script.jsonl" --record "$recording" \
    >"$out/record.log" 2>&1 &
game_pid=$!

# The player: a step to the right, a click, a jump and the action key, once the window shows.
window=$(timeout 20 xdotool search --sync --name "Homelife" 2>/dev/null | head -n 1)
if [ -z "$window" ]; then
    kill "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
    echo "FAILED: the game window did not show (see $out/record.log)"
    exit 1
fi
for _ in 1 2 3 4 5; do
    xdotool windowfocus --sync "$window" 2>/dev/null && break
    sleep 0.2
done
sleep 1
xdotool keydown d
sleep 0.6
xdotool keyup d
xdotool mousemove --window "$window" 200 150 click 1
xdotool keydown space
sleep 0.2
xdotool keyup space key e
if ! wait "$game_pid"; then
    echo "FAILED: the recorded window run (see $out/record.log)"
    cat "$out/record.log"
    exit 1
fi

# What the player did must be in the recording, not only the script.
for wanted in '"axis":"Horizontal","value":1.0' '"touch":\[{"id":0,"phase":"began"' \
    '"button":"Jump"' '"pref":{"key":"total_score","value":130}'; do
    if ! grep -q "$wanted" "$recording"; then
        echo "FAILED: the recording lacks $wanted (see $recording)"
        exit 1
    fi
done

seconds=$(sed -n 's/^# ended after [0-9]* frames: replay with --seconds \([0-9.e+-]*\)$/\1/p' "$recording")
if [ -z "$seconds" ]; then
    echo "FAILED: the recording has no end line (see $recording)"
    exit 1
fi
if ! "$game" --headless --script "$recording" --seconds "$seconds" --trace \
    >"$out/replay.jsonl" 2>"$out/replay.err"; then
    echo "FAILED: the headless replay (see $out/replay.err)"
    cat "$out/replay.err"
    exit 1
fi
python3 - "$recording" "$out/replay.jsonl" <<'CHECK'
import json, sys
recorded = next(l for l in open(sys.argv[1]) if l.startswith("# state "))[len("# state "):]
want = json.loads(recorded)
got = json.loads(open(sys.argv[2]).read().splitlines()[-1])
for key in ("t", "frame", "kind"):
    got.pop(key, None)
if want != got:
    print("FAILED: the replay ended in another state than the window run:")
    for key in want:
        if want[key] != got.get(key):
            print(" ", key, "window:", json.dumps(want[key])[:300], "replay:", json.dumps(got.get(key))[:300])
    sys.exit(1)
print("record and replay: the window run and its headless replay end in the same state",
      "(%d recorded lines)" % sum(1 for l in open(sys.argv[1]) if l.startswith("{")))
CHECK
