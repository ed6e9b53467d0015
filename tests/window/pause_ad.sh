#!/usr/bin/env bash
# Paused just after collecting, in the window with real input: level 1's first reward panel is up
# (the bot plays the opening talk), the player clicks "Collect 20" and presses Esc at once, the
# interstitial of the collection opens over the pause menu and the player clicks its close
# button. The game must still be paused then, and the +20 not yet paid.
#
#   tests/window/pause_ad.sh GAME OUT_DIR      (called by tests/window/run.sh)
#
# The internet check asks a local server that answers after half a second, as the internet does
# from far away: the moment in which a player can pause before the ad opens. Exit 77 (SKIPPED)
# when xdotool is missing.
set -u
game=$1
out=$2
if ! command -v xdotool >/dev/null 2>&1; then
    echo "SKIPPED: xdotool is not installed (pause then ad)"
    exit 77
fi
rm -f "$out/probe.port"
python3 - "$out/probe.port" >"$out/probe.log" 2>&1 <<'PROBE' &
import http.server, sys, time
class Slow(http.server.BaseHTTPRequestHandler):
    def do_HEAD(self):
        time.sleep(0.5)
        self.send_response(200)
        self.end_headers()
server = http.server.HTTPServer(("127.0.0.1", 0), Slow)
open(sys.argv[1], "w").write(str(server.server_port))
server.serve_forever()
PROBE
probe_pid=$!
for _ in $(seq 1 50); do
    [ -s "$out/probe.port" ] && break
    sleep 0.1
done
port=$(cat "$out/probe.port" 2>/dev/null)
if [ -z "$port" ]; then
    echo "FAILED: the local probe server did not start (see $out/probe.log)"
    exit 1
fi
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    kill "$probe_pid" 2>/dev/null
    wait 2>/dev/null
}
trap cleanup EXIT

recording="$out/pause-ad.jsonl"
rm -f "$recording"
rm -rf "$out/pause-ad-data"
mkdir -p "$out/pause-ad-data"
printf '%s\n' '{"t": 0, "autoplay": true}' '{"t": 5.5, "autoplay": false}' >"$out/pause-ad-script.jsonl"
"$game" --scene FullPrototypeLevel01 --no-audio --seconds 26 --script "$out/pause-ad-script.jsonl" \
    --data-dir "$out/pause-ad-data" \
    --probe-url "http://127.0.0.1:$port/" --record "$recording" >"$out/pause-ad.log" 2>&1 &
game_pid=$!

window=$(timeout 20 xdotool search --sync --name "Homelife" 2>/dev/null | head -n 1)
if [ -z "$window" ]; then
    echo "FAILED: the game window did not show (see $out/pause-ad.log)"
    exit 1
fi
for _ in 1 2 3 4 5; do
    xdotool windowfocus --sync "$window" 2>/dev/null && break
    sleep 0.2
done
# Well after the reward panel is up, also on a slow software rasteriser.
sleep 12
# "Collect 20" (the reward panel's left button at 1280x720), then Esc at once.
xdotool mousemove --window "$window" 510 485 click 1 key Escape
sleep 6
# The interstitial's close button, top right, once it shows.
xdotool mousemove --window "$window" 1222 58 click 1
if ! wait "$game_pid"; then
    game_pid=""
    echo "FAILED: the window run (see $out/pause-ad.log)"
    cat "$out/pause-ad.log"
    exit 1
fi
game_pid=""

python3 - "$recording" "$out/pause-ad.log" <<'CHECK'
import json, sys
lines = open(sys.argv[1]).read().splitlines()
log = open(sys.argv[2]).read()
state = json.loads(next(l for l in lines if l.startswith("# state "))[len("# state "):])
taps = [json.loads(l).get("tap") for l in lines if l.startswith("{") and '"tap"' in l]
touched = any('"touch"' in l for l in lines)
problems = []
if "PauseButton" not in taps:
    problems.append("Esc did not press the pause button (taps: %s)" % taps)
if "interstitial ad shown" not in log or "interstitial ad closed" not in log:
    problems.append("the interstitial did not open and close over the pause menu")
if not touched:
    problems.append("no click reached the game")
if state.get("timeScale") != 0:
    problems.append("the game runs again after the ad closed (time scale %s)" % state.get("timeScale"))
if "total_score" in state.get("prefs", {}):
    problems.append("the +20 was paid while paused: %s" % state["prefs"]["total_score"])
if problems:
    print("FAILED: pause then ad in the window:", "; ".join(problems))
    sys.exit(1)
print("pause then ad: the window stays paused after the interstitial closes")
CHECK
