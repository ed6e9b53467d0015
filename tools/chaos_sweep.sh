#!/usr/bin/env bash
# Runs the chaos player on many seeds per level, side by side, each followed by the autoplay bot,
# and reports per level how many seeds finished, the game time each took, and every seed that
# did not finish within the set game time, with the command that replays it.
#
#   tools/chaos_sweep.sh [--levels 1-6] [--seeds N] [--jobs J] [--chaos-seconds S]
#                        [--limit S] [--build DIR]
#
# Finished: the level-end panel shows within the limit (level 6, which has no end: the sixth
# egg in the holder). Seeds run from 1 to N. The defaults: levels 1-5, 200 seeds, one job per
# core, 120 s of chaos, a limit of 2400 s of game time.
set -u

root=$(cd "$(dirname "$0")/.." && pwd)
levels="1-5"
seeds=200
jobs=$(nproc)
chaos_seconds=120
limit=2400
build="$root/build/dev"

while [ $# -gt 0 ]; do
    case "$1" in
    --levels) levels=$2; shift 2 ;;
    --seeds) seeds=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --chaos-seconds) chaos_seconds=$2; shift 2 ;;
    --limit) limit=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    *) echo "usage: $0 [--levels A-B] [--seeds N] [--jobs J] [--chaos-seconds S] [--limit S] [--build DIR]" >&2
       exit 2 ;;
    esac
done
for n in "$seeds" "$jobs" "$chaos_seconds" "$limit"; do
    case "$n" in '' | *[!0-9]*) echo "error: \"$n\" is not a whole number" >&2; exit 2 ;; esac
done
case "$levels" in
[1-6]-[1-6]) first=${levels%-*}; last=${levels#*-} ;;
[1-6]) first=$levels; last=$levels ;;
*) echo "error: --levels expects A-B within 1-6, got \"$levels\"" >&2; exit 2 ;;
esac

runner="$build/homelife"
if [ ! -x "$runner" ]; then
    echo "error: no runner at $runner (build first: cmake --build build/dev)" >&2
    exit 2
fi

scene_of() {
    case "$1" in
    1) echo FullPrototypeLevel01 ;; 2) echo FullPrototypeLevel02_Medical ;;
    3) echo FullPrototypeLevel03 ;; 4) echo FullPrototypeLevel04 ;;
    5) echo FullPrototypeLevel05_Medical ;; 6) echo FullPrototypeLevel06 ;;
    esac
}

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# One run: prints "LEVEL SEED SECONDS" when it finished, "LEVEL SEED -" when not. The trace is
# read as it comes and the run stops at the first sign of the end.
run_one() {
    local level=$1 seed=$2 scene
    scene=$(scene_of "$level")
    local done_line='"kind":"shown","object":"levelEndPanel"'
    [ "$level" = 6 ] && done_line='"kind":"log","level":"info","text":"6"'
    local t
    t=$("$runner" --headless --scene "$scene" --chaos "$seed" --chaos-seconds "$chaos_seconds" \
        --autoplay --seconds "$limit" --trace 2>/dev/null |
        grep -m1 -F "$done_line" | sed -n 's/^{"t":\([0-9.]*\),.*/\1/p')
    echo "$level $seed ${t:--}"
}
export -f run_one scene_of
export runner chaos_seconds limit

start=$(date +%s.%N)
for level in $(seq "$first" "$last"); do
    for seed in $(seq 1 "$seeds"); do
        echo "$level $seed"
    done
done | xargs -P "$jobs" -n 2 bash -c 'run_one "$0" "$1"' | sort -n -k1,1 -k2,2 >"$out/results"
end=$(date +%s.%N)

for level in $(seq "$first" "$last"); do
    scene=$(scene_of "$level")
    awk -v level="$level" -v seeds="$seeds" -v scene="$scene" -v chaos="$chaos_seconds" \
        -v limit="$limit" '
        $1 == level && $3 != "-" { n++; t[n] = $3 + 0 }
        $1 == level && $3 == "-" { stranded[++s] = $2 }
        END {
            printf "level %d: %d of %d seeds finished", level, n, seeds
            if (n > 0) {
                # game times, sorted
                for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (t[j] < t[i]) { x = t[i]; t[i] = t[j]; t[j] = x }
                printf "; game time min %.0f s, median %.0f s, max %.0f s", t[1], t[int((n + 1) / 2)], t[n]
            }
            printf "\n"
            for (i = 1; i <= s; i++)
                printf "  stranded: seed %d: ./play --headless --scene %s --chaos %d --chaos-seconds %d --autoplay --seconds %d --trace\n", stranded[i], scene, stranded[i], chaos, limit
        }' "$out/results"
done
# The machine is shared: the CPU time says what the sweep cost, whatever else ran meanwhile.
times >"$out/times"
cpu=$(sed -n 2p "$out/times")
awk -v a="$start" -v b="$end" -v cpu="$cpu" -v jobs="$jobs" \
    'BEGIN { printf "wall time %.0f s with %d jobs; CPU time of the runs (user, system): %s\n", b - a, jobs, cpu }'
