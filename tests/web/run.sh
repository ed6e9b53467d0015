#!/usr/bin/env bash
# Browser tests of the web build: builds the bundle (tools/web_build.sh into build/web), checks
# how the server sends its compressed copies (encoding.py), installs playwright-core from the
# lock file and drives Debian's chromium through smoke.mjs, start_problems.mjs and offline.mjs.
#
#   tests/web/run.sh [BUILD_DIR]      (BUILD_DIR, the native build: when it has homelife, the
#                                      page's recording is replayed with it)
#
# Exit 77 (SKIPPED) when chromium, Emscripten or Node.js is missing.
set -u

root=$(cd "$(dirname "$0")/../.." && pwd)
if [ $# -ge 1 ] && [ -x "$1/homelife" ]; then
    export HL_NATIVE_GAME
    HL_NATIVE_GAME=$(cd "$1" && pwd)/homelife
fi
cd "$root"

if ! command -v chromium >/dev/null 2>&1; then
    echo "SKIPPED: chromium is not installed"
    exit 77
fi
if ! command -v emcmake >/dev/null 2>&1; then
    echo "SKIPPED: Emscripten is not installed"
    exit 77
fi
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
    echo "SKIPPED: Node.js and npm are not installed"
    exit 77
fi

if ! tools/web_build.sh >"$root/build/web-build.log" 2>&1; then
    echo "FAILED: the web build (see build/web-build.log)"
    tail -n 30 "$root/build/web-build.log"
    exit 1
fi
grep -E "^total|gzip total" "$root/build/web-build.log"

# The compressed copies as the server sends them, before a browser loads them.
python3 "$root/tests/web/encoding.py" "$root/build/web" || exit $?

# playwright-core exactly as locked; never a browser download (chromium comes from Debian).
cd "$root/tests/web"
locked=$(node -e "console.log(require('./package-lock.json').packages['node_modules/playwright-core'].version)")
installed=$(node -e "try { console.log(require('./node_modules/playwright-core/package.json').version) } catch { console.log('') }")
if [ "$locked" != "$installed" ]; then
    if ! PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error; then
        echo "FAILED: npm ci in tests/web"
        exit 1
    fi
fi
node smoke.mjs "$root/build/web" || exit $?
node start_problems.mjs "$root/build/web" || exit $?
exec node offline.mjs "$root/build/web"
