#!/usr/bin/env bash
# The libraries the game loads on its way to the title's first frame (`orvan --first-frame`, as the
# dynamic loader reports them): it reaches the frame, and neither Qt Multimedia (the music's player
# is a module loaded later, on the music's thread) nor any of Qt's image format plugins (the title's
# pictures are raw pixels) is among them.
#   start_up_libraries.sh ORVAN
set -euo pipefail
orvan="$1"
report=$(LD_DEBUG=files "$orvan" --first-frame 2>&1)
grep -q '^first-frame$' <<<"$report" || { echo "no first frame:"; echo "$report" | tail -20; exit 1; }
loaded=$(grep -oE 'file=[^ ]+' <<<"$report" | sort -u)
unwanted=$(grep -E 'Multimedia|libpulse|/imageformats/' <<<"$loaded" || true)
if [[ -n $unwanted ]]; then
  echo "loaded before the first frame:"
  echo "$unwanted"
  exit 1
fi
echo "start-up loads $(wc -l <<<"$loaded") libraries, none of them Qt Multimedia or an image format plugin"
