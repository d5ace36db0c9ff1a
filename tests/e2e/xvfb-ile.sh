#!/usr/bin/env bash
# Runs a command on a private X server: Xvfb picks a free display itself
# (-displayfd), so parallel runs never race for a number.
set -euo pipefail
kanal=$(mktemp -u)
mkfifo "$kanal"
Xvfb -displayfd 3 -screen 0 "${XVFB_EKRAN:-1280x1024x24}" -nolisten tcp 3>"$kanal" >/dev/null 2>&1 &
sunucu=$!
trap 'kill "$sunucu" 2>/dev/null; wait "$sunucu" 2>/dev/null; rm -f "$kanal"' EXIT
read -r -t 30 ekran <"$kanal"
export DISPLAY=":$ekran"
"$@"
