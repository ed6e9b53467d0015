#!/usr/bin/env bash
# Makes the README's screenshots of level 1 and the clinic with the full look, from the release
# build:
#
#   tools/readme_screenshots.sh [BUILD_DIR]     (default build/release)
#
# The bedroom, bathroom and kitchen shots let the autoplay bot play to the moment (the talk
# with the husband, the brushing at the mirror, breakfast carried on the tray to the husband
# at the table: the hands holding the tray); the living room one stands the player before the
# television; the fridge's dirt is shown before and while it is rubbed clean. At the end, what
# guides a new player: the controls card of a first start, the beacon at the first destination
# seen from the bedroom door, and the count beside the potato task. Needs a
# display (tools/with_display.sh runs it on a virtual one when there is none).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
game="${1:-$root/build/release}/homelife"
out="$root/docs/images"
script=$(mktemp)
trap 'rm -f "$script"' EXIT
# A player who has seen the controls card (the bot's first step puts it away by itself).
seen='{"t": 0, "pref": {"key": "ControlsCardSeen", "value": 1}}'
printf '%s\n{"t": 0, "teleport": "TelevisionViewPoint"}\n{"t": 0.1, "aim": "TvStand"}\n' "$seen" >"$script"
shot() {
    "$game" --screenshot "$out/$1" --scene FullPrototypeLevel01 --quality high --no-audio "${@:2}"
}
shot living-room.png --seconds 1.5 --script "$script"
shot bedroom.png --seconds 3.5 --autoplay
shot bathroom.png --seconds 18 --autoplay
# The three long runs side by side on the one display.
shot kitchen.png --seconds 142.8 --autoplay &
long=($!)
# The fridge's dirt (level 1's walkthrough up to the rubbing): before it, and half rubbed clean.
walk=$(mktemp)
trap 'rm -f "$script" "$walk"' EXIT
sed -n '/"FridgeDirt"/q;p' "$root/tools/scenegen/level01_walkthrough.jsonl" >"$walk"
grep '"FridgeDirt"' "$root/tools/scenegen/level01_walkthrough.jsonl" >>"$walk"
shot fridge-dirty.png --seconds 134.4 --script "$walk" &
long+=($!)
shot fridge-half-clean.png --seconds 136.0 --script "$walk" &
long+=($!)
for pid in "${long[@]}"; do wait "$pid"; done
# The film on the television (level 3), seen by the mother from the couch.
"$game" --screenshot "$out/tv-film.png" --scene FullPrototypeLevel03 --quality high --no-audio --seconds 12 --autoplay
# The clinic's reception (level 4), from the waiting area past the patient.
printf '%s\n{"t": 0.2, "teleport": "ReceptionViewPoint"}\n{"t": 0.3, "aim": "ReceptionCounter"}\n' "$seen" >"$script"
"$game" --screenshot "$out/clinic.png" --scene FullPrototypeLevel04 --quality high --no-audio --seconds 1.5 \
    --script "$script"
# The guidance: the card on a fresh save's first view, the beacon, the potatoes' count.
shot controls-card.png --seconds 1
printf '%s\n{"t": 0, "teleport": "directionArrowBedRoom"}\n{"t": 0.1, "aim": "nearBedRoomPoint"}\n' "$seen" >"$script"
shot beacon.png --seconds 1.5 --script "$script"
shot count.png --seconds 47 --autoplay
