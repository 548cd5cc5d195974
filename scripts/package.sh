#!/usr/bin/env bash
# Set-up, build and make the Debian package dist/zelvo-browser_<version>_amd64.deb.
# Builds in the developers' build folder (build/, or ZELVO_BUILD_DIR), so a package costs no
# second compilation; only the program and the package's own files are built.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${ZELVO_BUILD_DIR:-build}
bash scripts/install-deps.sh
# A configured folder reconfigures itself when needed.
[ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target zelvo-browser zelvo-package-files
mkdir -p dist
rm -f dist/zelvo-browser_*.deb
staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
(cd "$build" && cpack -G DEB -B "$staging")
mv "$staging"/zelvo-browser_*.deb dist/
ls dist/zelvo-browser_*.deb
