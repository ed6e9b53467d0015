#!/usr/bin/env bash
# The headless runner built natively and as WebAssembly under Node must play the same game: the
# bot plays level 1 in both, and the traces, with a fingerprint of the whole game after every
# frame, must be equal line by line.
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
args=(--headless --scene FullPrototypeLevel01 --autoplay --seconds 1200 --trace --frame-hashes)
if ! "$build/homelife" "${args[@]}" >"$out/native.jsonl" 2>"$out/native.err"; then
    echo "FAILED: the native runner (see $out/native.err)"
    exit 1
fi
if ! node --no-experimental-fetch "$web_build/homelife-headless.js" "${args[@]}" \
    >"$out/wasm.jsonl" 2>"$out/wasm.err"; then
    echo "FAILED: the WebAssembly runner (see $out/wasm.err)"
    tail -n 20 "$out/wasm.err"
    exit 1
fi

# The run must be the whole level, or two equally broken runs would pass.
if ! grep -q '"kind":"bot","doing":"done"' "$out/native.jsonl" ||
    ! grep -q '"kind":"state"' "$out/native.jsonl"; then
    echo "FAILED: the bot did not finish level 1 natively (see $out/native.jsonl)"
    exit 1
fi
if ! cmp -s "$out/native.jsonl" "$out/wasm.jsonl"; then
    echo "FAILED: the native and WebAssembly traces differ; first difference:"
    diff "$out/native.jsonl" "$out/wasm.jsonl" | head -n 8
    exit 1
fi
echo "native = WebAssembly: $(wc -l <"$out/native.jsonl") trace lines equal," \
    "$(grep -c '"kind":"hash"' "$out/native.jsonl") frames"
