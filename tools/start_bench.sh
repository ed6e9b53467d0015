#!/usr/bin/env bash
# Start-up benchmark: how long the game takes to its first frame, against the smallest program
# that shows a frame with the same stack (bench/start/minimal.c: GLFW, WebGL 2 / OpenGL ES 3).
#
#   tools/start_bench.sh [--web] [--desktop] [--runs N] [--scene NAME] [--play SECONDS]
#                        [--no-build] [--check]
#
# --web (the default when neither is given): builds the minimal page with the same Emscripten
#   into build/start/web and the game into build/web (tools/web_build.sh), serves both on
#   127.0.0.1 and opens each in a fresh headless chromium N times (default 7), alternating. Prints
#   both medians of navigation to first frame, their ratio, the game's start-up marks (where
#   the time goes) and the gzip-compressed size of every file each page fetched. The game page
#   starts at FullPrototypeLevel01 unless --scene. Then the bot plays that scene for --play
#   seconds (default 20) in the page, and in the native window (build/release, under Xvfb when
#   there is no DISPLAY) for as many frames: the frame times of both, side by side.
# --desktop: builds the minimal window natively into build/start and the game in build/release,
#   then starts the window and ./play N times each (under Xvfb when there is no DISPLAY):
#   medians of process start to first frame and their ratio. The game starts at its title
#   screen unless --scene.
# --check: exit 1 when the web figures miss the targets (ratio 1.3, bundle 1.5 MB).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
web=0
desktop=0
runs=7
scene=""
play=20
build=1
check=()
status=0
while [ $# -gt 0 ]; do
    case "$1" in
        --web) web=1; shift ;;
        --desktop) desktop=1; shift ;;
        --runs) runs="${2:?--runs needs a number}"; shift 2 ;;
        --scene) scene="${2:?--scene needs a name}"; shift 2 ;;
        --play) play="${2:?--play needs seconds}"; shift 2 ;;
        --no-build) build=0; shift ;;
        --check) check=(--max-ratio 1.3 --max-bytes 1500000); shift ;;
        *) sed -n "2,22p" "$0" >&2; exit 2 ;;
    esac
done
[ "$web" = 1 ] || [ "$desktop" = 1 ] || web=1
case "$scene" in *[!A-Za-z0-9_]*) echo "start_bench: bad scene name '$scene'" >&2; exit 2 ;; esac
case "$play" in ''|*[!0-9]*) echo "start_bench: --play expects whole seconds, got '$play'" >&2; exit 2 ;; esac
mkdir -p build/start

if [ "$web" = 1 ]; then
    export NODE_PATH=/usr/share/nodejs
    command -v emcc >/dev/null || { echo "start_bench: emscripten is not installed" >&2; exit 1; }
    command -v chromium >/dev/null || { echo "start_bench: chromium is not installed" >&2; exit 1; }
    if [ "$build" = 1 ]; then
        mkdir -p build/start/web
        emcc -O2 bench/start/minimal.c -o build/start/web/minimal.js -sUSE_GLFW=3 \
            -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sENVIRONMENT=web
        cp bench/start/minimal.html build/start/web/index.html
        tools/web_build.sh >build/start/web-build.log 2>&1 ||
            { tail -n 30 build/start/web-build.log; exit 1; }
    fi
    # playwright-core as the browser tests lock it.
    if [ ! -d tests/web/node_modules/playwright-core ]; then
        (cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
    fi
    echo "web: minimal page vs the game, $runs fresh browsers each"
    node bench/start/web.mjs build/start/web build/web --runs "$runs" --play "$play" \
        --query "?scene=${scene:-FullPrototypeLevel01}" "${check[@]}" || status=$?
    if [ "$play" -gt 0 ]; then
        if [ "$build" = 1 ] || [ ! -x build/release/homelife ]; then
            [ -f build/release/build.ninja ] || cmake --preset release >/dev/null
            cmake --build build/release --target homelife -j 4 >build/start/desktop-build.log 2>&1 ||
                { tail -n 30 build/start/desktop-build.log; exit 1; }
        fi
        echo "the bot playing $((play * 30)) frames in the native window (1280x720, no vsync):"
        tools/with_display.sh build/release/homelife --scene "${scene:-FullPrototypeLevel01}" \
            --autoplay --measure "$((play * 30))" 2>/dev/null | sed -n 's/^/  /p'
    fi
fi

if [ "$desktop" = 1 ]; then
    if [ "$build" = 1 ]; then
        cc -O2 bench/start/minimal.c -o build/start/minimal -lglfw -lGLESv2
        [ -f build/release/build.ninja ] || cmake --preset release >/dev/null
        cmake --build build/release --target homelife -j 4 >build/start/desktop-build.log 2>&1 ||
            { tail -n 30 build/start/desktop-build.log; exit 1; }
    fi
    echo "desktop: minimal window vs the game, $runs starts each"
    # ./play itself, as a player starts it: its package check and build step count too.
    python3 bench/start/desktop.py --runs "$runs" ${scene:+--scene "$scene"} \
        build/start/minimal ./play
fi
exit "$status"
