#!/usr/bin/env bash
# Runs a script of the README in a fresh folder: the block after "<!-- script NAME -->" (NAME
# "example" unless given), with the orvan options given (such as --seed 1). It checks that the
# script wrote its screenshot and that its output has a line matching each --expect pattern.
#   run_readme_script.sh ORVAN README WORK [--name NAME] [--option OPTION]... [--expect REGEX]...
set -euo pipefail
orvan="$1" readme="$2" work="$3"
shift 3
name=example options=() expects=()
while (($#)); do
  case $1 in
    --name) name="$2" ;;
    --option) options+=("$2") ;;
    --expect) expects+=("$2") ;;
    *) echo "unknown argument $1" >&2; exit 2 ;;
  esac
  shift 2
done
rm -rf "$work" && mkdir -p "$work"
awk -v marker="<!-- script $name -->" '
     index($0, marker) == 1 { found = 1; next }
     found && /^```/ { if (inside) exit; inside = 1; next }
     inside { print }' "$readme" > "$work/$name.script"
[[ -s $work/$name.script ]] || { echo "no script $name in $readme" >&2; exit 1; }
cd "$work"
"$orvan" "${options[@]}" --script "$name.script" --data-dir "$work/data" | tee "$name.out"
shot=$(awk '$1 == "shot" { print $2 }' "$name.script" | tail -1)
[[ -s $shot ]] || { echo "the script $name wrote no screenshot $shot" >&2; exit 1; }
for expect in "${expects[@]}"; do
  grep -qE -e "$expect" "$name.out" || { echo "the script $name printed no line matching: $expect" >&2; exit 1; }
done
echo "README script $name ran and wrote $work/$shot"
