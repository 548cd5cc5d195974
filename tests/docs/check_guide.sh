#!/usr/bin/env bash
# check_guide.sh <README.md> <version> <example.ini>...
# Every example in the README must work when copied: each fenced `sh` block passes `bash -n`
# without a word on standard error, and each fenced `ini` block, like each example file
# given, is well-formed INI. The administrator's guide keeps its nine numbered steps, and
# names the package of this version.
set -euo pipefail
readme=$1 version=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# Splits the fenced blocks into <n>.<language> files, without the fence's indentation
# (as a Markdown reader shows them, and as a reader copies them).
awk -v dir="$work" '
  !inside && match($0, /^ *```[a-z]*$/) {
    indent = index($0, "`") - 1
    lang = substr($0, indent + 4)
    if (lang == "") lang = "text"
    n++; file = sprintf("%s/%03d.%s", dir, n, lang); inside = 1; printf "" > file; next
  }
  inside && match($0, /^ *```$/) { inside = 0; close(file); next }
  inside { line = $0; if (substr(line, 1, indent) ~ /^ *$/) line = substr(line, indent + 1)
           print line >> file }
  END { if (inside) { print "unterminated code block" > "/dev/stderr"; exit 1 } }
' "$readme" || fail "fences in $readme do not pair up"

check_ini() {
  awk '
    /^[ \t]*$/ || /^[ \t]*[;#]/ { next }
    /^\[[^]]+\][ \t]*$/ { section = 1; next }
    /^[A-Za-z0-9_.*:-]+=.*[ \t][ \t]+\(/ { print FILENAME ":" FNR ": a remark after the value would become part of it: " $0; bad = 1; next }
    /^[A-Za-z0-9_.*:-]+=/ { if (!section) { print FILENAME ":" FNR ": key before any section"; bad = 1 }; next }
    { print FILENAME ":" FNR ": not a section or key=value line: " $0; bad = 1 }
    END { exit bad }
  ' "$1"
}

shopt -s nullglob
sh_blocks=("$work"/*.sh)
ini_blocks=("$work"/*.ini)
for block in "${sh_blocks[@]}"; do
  if ! errors=$(bash -n "$block" 2>&1) || [ -n "$errors" ]; then
    fail "shell block $(basename "$block"): $errors"
    cat "$block"
  fi
done
for block in "${ini_blocks[@]}" "$@"; do
  check_ini "$block" || fail "INI $(basename "$block") does not parse"
done
[ ${#sh_blocks[@]} -ge 5 ] || fail "only ${#sh_blocks[@]} sh blocks found"
[ ${#ini_blocks[@]} -ge 2 ] || fail "only ${#ini_blocks[@]} ini blocks found"

guide=$(sed -n '/^## Administrator.s guide/,/^## /p' "$readme")
for step in 1 2 3 4 5 6 7 8 9; do
  grep -q "^$step\. \*\*" <<<"$guide" || fail "guide has no step $step"
done

package_names=$(grep -o 'zelvo-browser_[0-9][^ ]*_amd64\.deb' "$readme" | sort -u)
[ "$package_names" = "zelvo-browser_${version}_amd64.deb" ] ||
  fail "the README names the package as: $package_names (this version: $version)"

[ $failed -eq 0 ] && echo "checked ${#sh_blocks[@]} sh and ${#ini_blocks[@]} ini blocks"
exit $failed
