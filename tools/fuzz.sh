#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz", clang) and runs each fuzz_* target for a while,
# keeping its corpus under build/fuzz/corpus/<name> so later runs start where this one ended.
#
#   tools/fuzz.sh          # 60 seconds per target
#   tools/fuzz.sh 300      # 300 seconds per target
#
# A crash stops the script with the target's exit code; the crashing input is written into
# build/fuzz/artifacts/<name>/.
set -euo pipefail

seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]]; then
  echo "usage: $0 [seconds per target]" >&2
  exit 2
fi

cd "$(dirname "$0")/.."
# Coverage instrumentation for the libraries too, not only for the fuzz entry points, so the
# fuzzer sees which branches of the code under test an input reaches. The function-type check of
# -fsanitize=undefined stays off: with coverage on, clang 14 cannot emit it for the coroutine
# frames of the timed routines ("Cannot represent a difference across sections").
cmake --preset fuzz -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function"
cmake --build --preset fuzz -j 4

export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
found=0
for target in build/fuzz/fuzz/fuzz_*; do
  [[ -x "$target" && -f "$target" ]] || continue
  found=1
  name="$(basename "$target")"
  name="${name#fuzz_}"
  corpus="build/fuzz/corpus/$name"
  artifacts="build/fuzz/artifacts/$name"
  mkdir -p "$corpus" "$artifacts"
  options=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$artifacts/")
  # fuzz/<name>.dict, when there is one, lists the tokens of the target's input format.
  if [[ -f "fuzz/$name.dict" ]]; then options+=(-dict="fuzz/$name.dict"); fi
  echo "== fuzz_$name for ${seconds}s (corpus $corpus)"
  "$target" "${options[@]}" "$corpus"
done
if [[ "$found" == 0 ]]; then
  echo "no fuzz targets were built" >&2
  exit 1
fi
