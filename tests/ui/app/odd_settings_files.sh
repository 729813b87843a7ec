#!/usr/bin/env bash
# The game started over a data folder whose settings.ini is no regular file of its own: a link (to a
# regular file elsewhere, and dangling), a pipe, a folder, a device. Each start reaches the title
# without waiting on the file, says why the defaults hold, starts a new game and speeds it up (a
# setting written), and leaves the odd file, and whatever it points to, exactly as it was.
#   odd_settings_files.sh ORVAN WORK
set -euo pipefail
orvan="$1" work="$2"
rm -rf "$work" && mkdir -p "$work"
cat > "$work/start.script" <<'SCRIPT'
wait 1
toasts
shot title.png
click newGame
type Box/InputField 大汉国
click Box/Holder/go
click Holder/SubmitBox/success
click speed
texts
SCRIPT
toast="设置文件无法读取，已用默认设置"

# What stands at a path, down to its permissions, its device numbers, where a link points and what a
# regular file it points to holds.
describe() {
  stat -c '%F %a %t:%T %i' "$1"
  if [[ -L $1 ]]; then
    readlink "$1"
    if [[ -f $1 ]]; then stat -L -c '%a' "$1"; sha256sum < "$1"; fi
  fi
}

make_odd() {
  local kind="$1" path="$2" elsewhere="$3"
  case $kind in
    link) printf '[General]\ngameSpeed=5\n' > "$elsewhere/real.ini"; chmod 0644 "$elsewhere/real.ini"
          ln -s "$elsewhere/real.ini" "$path" ;;
    dangling) ln -s "$elsewhere/none.ini" "$path" ;;
    fifo) mkfifo -m 0644 "$path" ;;
    folder) mkdir -m 0755 "$path" ;;
    # A node of its own as root (here and in CI); elsewhere a link to the system's.
    device) if [[ $(id -u) == 0 ]]; then mknod -m 0644 "$path" c 1 3; else ln -s /dev/null "$path"; fi ;;
  esac
}

for kind in link dangling fifo folder device; do
  data="$work/$kind/data" elsewhere="$work/$kind/elsewhere"
  mkdir -p "$data" "$elsewhere"
  make_odd "$kind" "$data/settings.ini" "$elsewhere"
  before=$(describe "$data/settings.ini")
  status=0
  (cd "$work/$kind" && timeout 60 "$orvan" --script "$work/start.script" --data-dir "$data") \
    > "$work/$kind/out.txt" 2>&1 || status=$?
  [[ $status == 0 ]] || { cat "$work/$kind/out.txt"; echo "$kind: the game exited $status" >&2; exit 1; }
  grep -qxF "$toast" "$work/$kind/out.txt" || { cat "$work/$kind/out.txt"; echo "$kind: no toast" >&2; exit 1; }
  grep -qF '2倍速' "$work/$kind/out.txt" || { cat "$work/$kind/out.txt"; echo "$kind: the speed did not change" >&2; exit 1; }
  after=$(describe "$data/settings.ini")
  [[ $before == "$after" ]] || { echo "$kind: settings.ini changed: $before -> $after" >&2; exit 1; }
  leftovers=$(ls -A "$data" | grep -v -e '^settings.ini$' -e '^1.save' || true)
  [[ -z $leftovers ]] || { echo "$kind: files beside settings.ini: $leftovers" >&2; exit 1; }
  echo "$kind: refused, untouched"
done
