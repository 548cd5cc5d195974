#!/usr/bin/env bash
# check_package_contents.sh <deb> <expected-files> <expected-depends> <version>
# Compares the package's files and the names in its Depends with written lists (the CI
# machine has every package installed, so a missing Depends would go unnoticed there), and
# runs Debian's own checks on it: lintian without errors, a valid desktop entry, a stripped
# program.
set -euo pipefail
deb=$1 expected_files=$2 expected_depends=$3 version=$4
failed=0
fail() { echo "FAIL: $*"; failed=1; }

[ -f "$deb" ] || { echo "FAIL: no package at $deb (bash scripts/package.sh makes it)"; exit 1; }

# Regular files and links, as absolute paths.
if ! diff -u <(grep -v '^#' "$expected_files" | sort) \
    <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print substr($6, 2)}' | sort); then
  fail "file list differs from $expected_files (- expected, + in the package)"
fi
if dpkg-deb -c "$deb" | grep -q ' \./etc/'; then fail "the package ships files under /etc"; fi

depends_names() { tr ',' '\n' | sed -e 's/([^)]*)//g' -e 's/^ *//' -e 's/ *$//' | grep -v '^$' | sort; }
if ! diff -u <(grep -v '^#' "$expected_depends" | sort) \
    <(dpkg-deb -f "$deb" Depends | depends_names); then
  fail "Depends differ from $expected_depends (- expected, + in the package)"
fi
recommends=$(dpkg-deb -f "$deb" Recommends)
[ "$recommends" = "qt6-speech-flite-plugin" ] || fail "Recommends is '$recommends'"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work"
desktop-file-validate "$work/usr/share/applications/zelvo-browser.desktop" ||
  fail "desktop entry does not validate"
if readelf -S "$work/usr/bin/zelvo-browser" | grep -q '\.debug_\|\.symtab'; then
  fail "/usr/bin/zelvo-browser is not stripped"
fi
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "Version is not $version"

lintian_out=$(lintian --tag-display-limit 0 "$deb" 2>&1) || true
echo "$lintian_out"
if echo "$lintian_out" | grep -q '^E: '; then fail "lintian reports errors"; fi

[ $failed -eq 0 ] && echo "package contents as expected"
exit $failed
