#!/usr/bin/env bash
# Installs the Debian packages a command needs, if any are missing. Sourced by ./play and ./test.
#   hl_need_packages cmake ninja-build ...
set -u

HL_BUILD_PACKAGES=(cmake ninja-build g++ pkg-config nlohmann-json3-dev libglm-dev libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev libglfw3-dev libgles-dev libegl-dev libopenal-dev
  libcurl4-openssl-dev fonts-dejavu-core libglib2.0-bin)
# libglib2.0-bin: gdbus, through which the desktop shows the reminder notification.
# xdotool: the window tests press keys and click through the X server like a player.
# brotli: the web bundle's brotli copies, smaller than gzip's (tools/web_build.sh).
HL_TEST_PACKAGES=(xvfb xauth libgl1-mesa-dri chromium emscripten node-acorn clang
  libclang-rt-14-dev python3 xdotool brotli)

hl_need_packages() {
  local missing=()
  local p name want ok state
  # One query for all of them: ./play runs this before every start, and a dpkg-query per
  # package adds a fifth of a second to it.
  local -A installed=()
  while read -r name want ok state; do
    [ "$want $ok $state" = "install ok installed" ] && installed[$name]=1
  done < <(dpkg-query -W -f='${Package} ${Status}\n' "$@" 2>/dev/null)
  for p in "$@"; do
    [ -n "${installed[$p]:-}" ] || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}" >&2
  local apt=(apt-get)
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      apt=(sudo apt-get)
    else
      echo "These Debian packages are missing and this user cannot install them: ${missing[*]}" >&2
      return 1
    fi
  fi
  DEBIAN_FRONTEND=noninteractive "${apt[@]}" update -qq >&2 || true
  DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# Node.js and npm for the browser tests: any install will do (Debian's, or one already on the
# machine, whose packages would conflict with Debian's npm).
hl_need_node() {
  command -v node >/dev/null 2>&1 && command -v npm >/dev/null 2>&1 && return 0
  hl_need_packages nodejs npm
}
