#!/usr/bin/env bash
# Makes the README's screenshots of level 1 and the clinic with the full look, from the release
# build:
#
#   tools/readme_screenshots.sh [BUILD_DIR]     (default build/release)
#
# The bedroom, bathroom and kitchen shots let the autoplay bot play to the moment (the talk
# with the husband, the brushing at the mirror, breakfast carried on the tray to the husband
# at the table); the living room one stands the player before the television. Needs a
# display (tools/with_display.sh runs it on a virtual one when there is none).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
game="${1:-$root/build/release}/homelife"
out="$root/docs/images"
script=$(mktemp)
trap 'rm -f "$script"' EXIT
printf '{"t": 0, "teleport": "TelevisionViewPoint"}\n{"t": 0.1, "aim": "TvStand"}\n' >"$script"
shot() {
    "$game" --screenshot "$out/$1" --scene FullPrototypeLevel01 --quality high --no-audio "${@:2}"
}
shot living-room.png --seconds 1.5 --script "$script"
shot bedroom.png --seconds 3.5 --autoplay
shot bathroom.png --seconds 18 --autoplay
shot kitchen.png --seconds 142.8 --autoplay
# The clinic's reception (level 4), from the waiting area past the patient.
printf '{"t": 0.2, "teleport": "ReceptionViewPoint"}\n{"t": 0.3, "aim": "ReceptionCounter"}\n' >"$script"
"$game" --screenshot "$out/clinic.png" --scene FullPrototypeLevel04 --quality high --no-audio --seconds 1.5 \
    --script "$script"
