#!/usr/bin/env bash
# Builds the WebAssembly bundle and gathers it in one folder ready to serve:
# page (web/index.html, web/app.js, the service worker web/sw.js), manifest, icons, and the
# program's .js, .wasm and .data.
#
#   tools/web_build.sh [--build-dir DIR] [--out DIR] [--target TARGET] [--name NAME]
#
# Defaults: the "web" preset's folder build/web-cmake, output build/web, target homelife whose
# files are named homelife.* (the render demo: --target hl_render_demo --name render_demo).
# A build dir that is already configured is only built.
# Prints the size of every file and of the whole bundle gzip-compressed.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build_dir="$root/build/web-cmake"
out="$root/build/web"
target="homelife"
name="homelife"
while [ $# -gt 0 ]; do
    case "$1" in
        --build-dir) build_dir=$(realpath -m "$2"); shift 2 ;;
        --out) out=$(realpath -m "$2"); shift 2 ;;
        --target) target="$2"; shift 2 ;;
        --name) name="$2"; shift 2 ;;
        *) echo "usage: $0 [--build-dir DIR] [--out DIR] [--target TARGET] [--name NAME]" >&2; exit 2 ;;
    esac
done
case "$name" in
    *[!A-Za-z0-9_-]*|"") echo "web_build: bad program name '$name'" >&2; exit 2 ;;
esac

# Emscripten's link step needs acorn from Debian's node modules.
export NODE_PATH=/usr/share/nodejs
command -v emcmake >/dev/null || { echo "web_build: emscripten is not installed" >&2; exit 1; }

cd "$root"
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    if [ "$build_dir" = "$root/build/web-cmake" ]; then
        cmake --preset web
    else
        emcmake cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DHL_TESTS=OFF -DHL_BENCH=OFF -DHL_WERROR=ON
    fi
fi
cmake --build "$build_dir" --target "$target" -j4

# A fresh folder: no program of an earlier build lingers beside this one.
rm -rf "$out"
mkdir -p "$out"
for f in index.html app.js sw.js manifest.webmanifest icon-192.png icon-512.png probe.txt; do
    cp "$root/web/$f" "$out/$f"
done
files=()
for ext in js wasm data; do
    if [ -f "$build_dir/$name.$ext" ]; then
        cp "$build_dir/$name.$ext" "$out/$name.$ext"
        files+=("$name.$ext")
    fi
done
if [ ! -f "$out/$name.wasm" ] || [ ! -f "$out/$name.js" ]; then
    echo "web_build: $build_dir has no $name.js and $name.wasm" >&2
    exit 1
fi

# bundle.json tells the page which program to start and how many bytes to expect.
{
    printf '{"app": "%s", "files": {' "$name"
    sep=""
    for f in "${files[@]}"; do
        printf '%s"%s": %d' "$sep" "$f" "$(stat -c %s "$out/$f")"
        sep=", "
    done
    printf '}}\n'
} >"$out/bundle.json"
# The page reads the same list from inside itself, to start the downloads before it paints.
bundle=$(cat "$out/bundle.json")
sed -i "s|<script id=\"bundle\" type=\"application/json\">{}</script>|<script id=\"bundle\" type=\"application/json\">$bundle</script>|" "$out/index.html"
grep -q "\"app\": \"$name\"" "$out/index.html" || { echo "web_build: cannot write the file list into index.html" >&2; exit 1; }

total=0
gz_total=0
printf '%-24s %10s %10s\n' file bytes gzip
for f in $(cd "$out" && ls); do
    size=$(stat -c %s "$out/$f")
    gz=$(gzip -9 -c "$out/$f" | wc -c)
    total=$((total + size))
    gz_total=$((gz_total + gz))
    printf '%-24s %10d %10d\n' "$f" "$size" "$gz"
done
printf '%-24s %10d %10d\n' total "$total" "$gz_total"
echo "bundle in $out (gzip total $(awk "BEGIN { printf \"%.2f\", $gz_total / 1048576 }") MiB)"
