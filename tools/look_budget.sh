#!/usr/bin/env bash
# The cost of the full look against the grey-box look: level 1 at 1280x720 in the default look
# and with --greybox, measured in alternating pairs in one run (so both see the same machine),
# on a virtual display when there is none.
#
#   tools/look_budget.sh [BUILD_DIR] [PAIRS]      (default build/dev, 5 pairs)
#
# Prints each pair's median frame times, then the medians over the pairs and their ratio (the
# full look should stay within 1.15 of the grey boxes).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
game="${1:-$root/build/dev}/homelife"
pairs="${2:-5}"
measure() {
    "$root/tools/with_display.sh" "$game" --measure 300 --scene FullPrototypeLevel01 --size 1280x720 --no-audio "$@" \
        2>/dev/null | sed -n 's/.*median \([0-9.]*\) ms.*/\1/p'
}
full=() grey=()
for i in $(seq "$pairs"); do
    f=$(measure)
    g=$(measure --greybox)
    echo "pair $i: full look $f ms, grey boxes $g ms"
    full+=("$f") grey+=("$g")
done
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
mf=$(median "${full[@]}") mg=$(median "${grey[@]}")
awk -v f="$mf" -v g="$mg" 'BEGIN {printf "median over the pairs: full look %.2f ms, grey boxes %.2f ms, ratio %.3f\n", f, g, f / g}'
