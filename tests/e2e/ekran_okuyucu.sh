#!/usr/bin/env bash
# The screen-reader test's world: a private D-Bus session (and with it the
# accessibility bus), a window manager, an empty home. Run under xvfb-ile.sh.
set -euo pipefail
program=$1 kur=$2
klasor=$(mktemp -d)
trap 'rm -rf "$klasor"' EXIT
export HOME=$klasor XDG_DATA_HOME=$klasor/veri XDG_CONFIG_HOME=$klasor/ayar XDG_RUNTIME_DIR=$klasor/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Qt speaks AT-SPI only when asked or when a reader is running.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
exec dbus-run-session -- bash -c '
  openbox >/dev/null 2>&1 &
  wm=$!
  /usr/bin/python3 "$0" "$1" "$2" "$3"; rc=$?
  kill $wm 2>/dev/null
  exit $rc' "$(dirname "$0")/ekran_okuyucu.py" "$program" "$kur" "$klasor"
