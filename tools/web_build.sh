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
# Keeps a gzip (and brotli) copy beside every file that compresses, and prints the size of
# every file plain and as sent compressed.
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
# The game's own pages (privacy policy, terms, where to find it), opened from the bundle.
mkdir -p "$out/pages"
cp "$root"/assets/pages/*.html "$root"/assets/pages/*.css "$out/pages/"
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

# Precompressed copies beside the files a browser fetches, for web_serve.py to send to a browser
# that accepts them: gzip always, brotli when its tool is installed. Byte for byte the same on
# every build (no names or times in the headers). A copy that is no smaller than its file (the
# three-byte internet probe) is not kept. Images are compressed already.
have_brotli=0
command -v brotli >/dev/null && have_brotli=1
for f in $(cd "$out" && ls); do
    case "$f" in
        *.js|*.wasm|*.data|*.html|*.json|*.webmanifest|*.txt) ;;
        *) continue ;;
    esac
    size=$(stat -c %s "$out/$f")
    gzip -9 -n -c "$out/$f" >"$out/$f.gz"
    [ "$(stat -c %s "$out/$f.gz")" -lt "$size" ] || rm "$out/$f.gz"
    if [ "$have_brotli" = 1 ]; then
        brotli -q 11 -c "$out/$f" >"$out/$f.br"
        [ "$(stat -c %s "$out/$f.br")" -lt "$size" ] || rm "$out/$f.br"
    fi
done
[ "$have_brotli" = 1 ] || echo "web_build: brotli is not installed; gzip copies only" >&2

# What a browser downloads: the smallest copy it may be sent (brotli, else gzip, else the file).
total=0
gz_total=0
br_total=0
printf '%-24s %10s %10s %10s\n' file bytes gzip brotli
for f in $(cd "$out" && ls | grep -v -E '\.(gz|br)$'); do
    size=$(stat -c %s "$out/$f")
    gz=$size
    [ -f "$out/$f.gz" ] && gz=$(stat -c %s "$out/$f.gz")
    br=$gz
    [ -f "$out/$f.br" ] && br=$(stat -c %s "$out/$f.br")
    total=$((total + size))
    gz_total=$((gz_total + gz))
    br_total=$((br_total + br))
    printf '%-24s %10d %10d %10d\n' "$f" "$size" "$gz" "$br"
done
printf '%-24s %10d %10d %10d\n' total "$total" "$gz_total" "$br_total"
mib() { awk "BEGIN { printf \"%.2f\", $1 / 1048576 }"; }
echo "bundle in $out ($(mib $total) MiB plain, gzip total $(mib $gz_total) MiB, brotli total $(mib $br_total) MiB)"
