#!/usr/bin/env bash
# Runs a command that needs a window. With a display set (DISPLAY or WAYLAND_DISPLAY) it runs
# as is; without one it runs on a virtual display (Xvfb on a free number), stopped by its own
# process id afterwards. Exits with the command's status.
#   tools/with_display.sh build/release/homelife --screenshot out.png --scene Sandbox
set -u

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$@"
fi
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "no display to open the game window on: set DISPLAY, or install Xvfb (apt-get install xvfb) for a virtual one" >&2
    exit 1
fi

# A display number nobody uses (no socket, no lock file); when another program takes it first,
# Xvfb stops at once and the next number is tried.
log=$(mktemp "${TMPDIR:-/tmp}/hl-xvfb.XXXXXX")
xvfb_pid=""
stop_xvfb() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -f "$log"
}
trap stop_xvfb EXIT

display=""
for n in $(seq 91 160); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1280x720x24 -nolisten tcp >"$log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 50); do
        [ -e "/tmp/.X11-unix/X$n" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$xvfb_pid" 2>/dev/null && [ -e "/tmp/.X11-unix/X$n" ]; then
        display=$n
        break
    fi
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
done
if [ -z "$display" ]; then
    echo "no display set, and no virtual display could be started on :91 to :160:" >&2
    cat "$log" >&2
    exit 1
fi

status=0
DISPLAY=":$display" "$@" || status=$?
exit $status
