#!/usr/bin/env bash
# Runs the script example of the README (the block after "<!-- script example -->") in a fresh
# folder and checks that it wrote its screenshot.
set -euo pipefail
orvan="$1" readme="$2" work="$3"
rm -rf "$work" && mkdir -p "$work"
awk '/<!-- script example -->/ { found = 1; next }
     found && /^```/ { if (inside) exit; inside = 1; next }
     inside { print }' "$readme" > "$work/example.script"
[[ -s $work/example.script ]] || { echo "no script example in $readme" >&2; exit 1; }
cd "$work"
"$orvan" --script example.script --data-dir "$work/data"
shot=$(awk '$1 == "shot" { print $2 }' example.script | tail -1)
[[ -s $shot ]] || { echo "the example wrote no screenshot $shot" >&2; exit 1; }
echo "README script example ran and wrote $work/$shot"
