#!/usr/bin/env bash
# The headless runner built natively and as WebAssembly under Node must play the same game: the
# bot plays level 1 in both, and the traces, with a fingerprint of the whole game after every
# frame, must be equal line by line; the same for levels 4 and 5, and for the chaos player's
# seeded input followed by the bot in level 5.
#
#   tests/wasm/run.sh [BUILD_DIR]      (BUILD_DIR: the native build, default build/dev)
#
# The WebAssembly runner is built in the web build's folder (build/web-cmake), so it shares the
# page's object files and costs one link when the page was just built.
# Exit 77 (SKIPPED) when Emscripten or Node.js is missing.
set -u

root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build/dev"
[ $# -ge 1 ] && build=$(cd "$1" && pwd)
cd "$root"

if ! command -v emcmake >/dev/null 2>&1; then
    echo "SKIPPED: Emscripten is not installed"
    exit 77
fi
if ! command -v node >/dev/null 2>&1; then
    echo "SKIPPED: Node.js is not installed"
    exit 77
fi

export NODE_PATH=/usr/share/nodejs
web_build="$root/build/web-cmake"
log="$root/build/wasm-build.log"
jobs=$(nproc)
[ "$jobs" -gt 4 ] && jobs=4
if { [ -f "$web_build/CMakeCache.txt" ] || cmake --preset web; } >"$log" 2>&1 &&
    cmake --build "$web_build" --target homelife_headless -j "$jobs" >>"$log" 2>&1 &&
    cmake --build "$build" --target homelife -j "$jobs" >>"$log" 2>&1; then
    :
else
    echo "FAILED: building the runners (see build/wasm-build.log)"
    tail -n 30 "$log"
    exit 1
fi

out="$build/wasm-tests"
mkdir -p "$out"
# Level 1 in the house, level 4 in the clinic (two floors, the dialogue box), level 5 back home.
for run in FullPrototypeLevel01 FullPrototypeLevel04 FullPrototypeLevel05_Medical \
    FullPrototypeLevel05_Medical:chaos; do
    scene=${run%%:*}
    args=(--headless --scene "$scene" --autoplay --seconds 1200 --trace --frame-hashes)
    if [ "$run" != "$scene" ]; then
        # A seed that once stranded the level: its chaos, then the bot to the level's end.
        args+=(--chaos 3 --chaos-seconds 60)
        scene="$scene-chaos"
    fi
    if ! "$build/homelife" "${args[@]}" >"$out/$scene-native.jsonl" 2>"$out/$scene-native.err"; then
        echo "FAILED: the native runner on $scene (see $out/$scene-native.err)"
        exit 1
    fi
    if ! node --no-experimental-fetch "$web_build/homelife-headless.js" "${args[@]}" \
        >"$out/$scene-wasm.jsonl" 2>"$out/$scene-wasm.err"; then
        echo "FAILED: the WebAssembly runner on $scene (see $out/$scene-wasm.err)"
        tail -n 20 "$out/$scene-wasm.err"
        exit 1
    fi

    # The run must be the whole level, or two equally broken runs would pass.
    if ! grep -q '"kind":"bot","doing":"done"' "$out/$scene-native.jsonl" ||
        ! grep -q '"kind":"state"' "$out/$scene-native.jsonl"; then
        echo "FAILED: the bot did not finish $scene natively (see $out/$scene-native.jsonl)"
        exit 1
    fi
    if ! cmp -s "$out/$scene-native.jsonl" "$out/$scene-wasm.jsonl"; then
        echo "FAILED: the native and WebAssembly traces of $scene differ; first difference:"
        diff "$out/$scene-native.jsonl" "$out/$scene-wasm.jsonl" | head -n 8
        exit 1
    fi
    echo "native = WebAssembly on $scene: $(wc -l <"$out/$scene-native.jsonl") trace lines equal," \
        "$(grep -c '"kind":"hash"' "$out/$scene-native.jsonl") frames"
done
