#!/usr/bin/env bash
# Starts of the real program on a real X display (Xvfb with openbox), each
# timed from the fork to the main window's first drawing, with the lock,
# the splash and all a person waits for; beside a plain Qt window (a
# program of its own, only Qt's widgets linked, maximized as ours first
# opens) started the same way. Each is then left a second, and its peak
# memory (VmHWM) read. Rounds are interleaved: each round starts every one
# once.
#   bench/baslangic.sh [TEKRAR] KLASÖR ...
# Needs build-bench (bench/run builds it). Prints medians, in ms and MB.
set -euo pipefail
cd "$(dirname "$0")/.."
tekrar=7
if [[ "${1:-}" =~ ^[0-9]+$ ]]; then tekrar=$1; shift; fi
[[ $# -gt 0 ]] || { echo "kullanım: bench/baslangic.sh [TEKRAR] KLASÖR ..." >&2; exit 2; }
b=$PWD/build-bench
saat=$b/dervana-pencere-saati
[[ -x $saat ]] || { echo "$saat yok: libxdamage-dev kurulu mu?" >&2; exit 2; }
gecici=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$gecici"' EXIT

kanal=$gecici/kanal
mkfifo "$kanal"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$kanal" >/dev/null 2>&1 &
read -r -t 30 ekran <"$kanal"
export DISPLAY=":$ekran" QT_QPA_PLATFORM=xcb
export XDG_CONFIG_HOME=$gecici/ayarlar XDG_DATA_HOME=$gecici/veri XDG_RUNTIME_DIR=$gecici/calisma
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
openbox --sm-disable >/dev/null 2>&1 &
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.1; done

# The program looks for its collection beside itself.
klasorler=()
for k in "$@"; do
  k=$(cd "$k" && pwd)
  cp "$b/dervana" "$k/dervana"
  klasorler+=("$k")
done
declare -A sure bellek
olc() {   # ad başlık program...
  local ad=$1 baslik=$2 s m
  shift 2
  read -r s m < <("$saat" --baslik "$baslik" --bellek 1 -- "$@")
  sure[$ad]+="$s "
  bellek[$ad]+="$m "
}
for ((t = 0; t < tekrar; t++)); do
  olc bos "Boş" "$b/dervana-bos-pencere"
  for k in "${klasorler[@]}"; do
    olc "$k" "Zey Yazılım - " "$k/dervana"
  done
done
ortanca() { tr ' ' '\n' | grep . | sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
oran() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
mb() { awk -v a="$1" 'BEGIN {printf "%.1f", a / 1024}'; }
bos=$(echo "${sure[bos]}" | ortanca)
bosb=$(echo "${bellek[bos]}" | ortanca)
echo "| gerçek ekranda ($tekrar tur) | ilk çizime kadar (ms) | boş Qt penceresi (ms) | oran | en yüksek bellek (MB) | boş Qt penceresi (MB) | oran |"
echo "|---|---:|---:|---:|---:|---:|---:|"
for k in "${klasorler[@]}"; do
  d=$(echo "${sure[$k]}" | ortanca)
  db=$(echo "${bellek[$k]}" | ortanca)
  echo "| $(basename "$k") | $d | $bos | $(oran "$d" "$bos") | $(mb "$db") | $(mb "$bosb") | $(oran "$db" "$bosb") |"
  rm -f "$k/dervana"
done
