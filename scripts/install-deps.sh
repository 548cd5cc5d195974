#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the benchmarks need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache clang-format
  qt6-base-dev qt6-base-dev-tools qt6-webengine-dev libqt6sql6-sqlite
  libgl-dev libxkbcommon-dev libx11-dev
  sqlite3 xvfb xauth x11-utils imagemagick poppler-utils
  tzdata qt6-speech-dev qt6-speech-flite-plugin qt6-charts-dev
  pkg-config libpsl-dev publicsuffix
  qt6-qpa-plugins libqt6sql6-psql postgresql
  lintian desktop-file-utils
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
